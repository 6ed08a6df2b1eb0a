// What the hands entry sheet does when the user validates, moves among the boards of an open
// file, or needs the caption of that file: the decisions and the files written, without the
// widgets. The sheet shows the messages returned and asks its questions through callbacks, so
// that tests can answer them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/variables_globales.h"
#include "pbn/fichiers_pbn.h"

namespace karvelto {

// ---- Validation ----

// The answer of the puzzle size box (prompt and default given), nullopt when it was cancelled.
using DemandeTaille =
    std::function<std::optional<std::string>(std::string_view invite, std::string_view defaut)>;

// Smallest and largest puzzle size the box accepts.
inline constexpr int kTaillePuzzleMin = 2;
inline constexpr int kTaillePuzzleMax = 12;

struct TaillePuzzle {
  int taille = 0;         // cards per hand; 0 when the validation stops
  std::string message;    // what the sheet shows, "" for nothing
  bool demandee = false;  // the box was shown
};

// The number of cards per hand of a puzzle being validated: the largest hand of the grid, or,
// when that is under kTaillePuzzleMin, the answer of `demande`. "0" or a cancelled box stops
// quietly, as does a missing `demande`; any other answer that is no whole number in 2..12 stops
// with the input error.
TaillePuzzle TailleDuPuzzle(const VariablesGlobales& vg, const DemandeTaille& demande);

struct ResultatValidation {
  bool validee = false;               // false when the puzzle size box stopped it
  std::vector<std::string> messages;  // shown in this order
  // The file the caption is built from after the validation; "" when nothing was recorded.
  std::string cheminLegende;
};

// The validate button. With a file open, records its current item in the pointer files.
// Without one, completes the grid at random under vg.contraintes (13 cards a hand for deals,
// TailleDuPuzzle for puzzles) and writes it as the kind's one-board unnamed file, which the
// pointer file then names. vg.valide is set unless the folder browser is shown or the
// validation stopped.
ResultatValidation ValideSaisie(VariablesGlobales& vg, bool fichierOuvert, bool explorateurAffiche,
                                const DemandeTaille& demandeTaille = {});

// The deal number box: a whole number (blanks around it allowed) becomes vg.numeroDonne and
// true is returned; any other text leaves the number as it was.
bool FixeNumeroDonne(VariablesGlobales& vg, std::string_view texte);

// ---- Navigation among the boards of the open file ----

// The tags of the five navigation buttons.
inline constexpr char kPremiere = ')';
inline constexpr char kPrecedente = '*';
inline constexpr char kAllerA = '+';
inline constexpr char kSuivante = ',';
inline constexpr char kDerniere = '-';

struct ResultatNavigation {
  bool charge = false;  // an item was loaded: the sheet redisplays it and rebuilds the caption
  std::string message;  // what the sheet shows, "" for nothing
};

// One click of a navigation button of tag `bouton` on the index of vg.genreFichier. "Go to"
// asks the number through `demandeNumero` (title the file name, the current number as
// default); an answer that is no whole number from 1 to the number of boards does nothing.
// Previous at the first board, next at the last, or an unknown tag do nothing either.
ResultatNavigation NavigueDansFichier(VariablesGlobales& vg, bool fichierOuvert, char bouton,
                                      const DemandeNom& demandeNumero = {});

// ---- File caption ----

// The width of a text as the caption's font draws it.
using LargeurTexte = std::function<int(std::string_view)>;

struct LegendeFichier {
  std::string texte;
  int largeur = 0;  // the caption's width, from its left edge to the sheet's right margin
};

// The caption of `nomFichier` for the current item of the index of vg.genreFichier, shortened
// while it would pass the sheet's margin when drawn from `gauche`. Only the name is shortened
// (ShortenPath modes 1 to 4): the item count and the event stay whole.
LegendeFichier FaitLegendeFichier(const VariablesGlobales& vg, std::string_view nomFichier,
                                  int gauche, const LargeurTexte& largeurTexte);

}  // namespace karvelto
