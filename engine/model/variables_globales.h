// The program-wide state: one instance, owned by the application and passed by reference to
// whatever reads or writes it. The sheets share what they know of the current deal through it
// instead of calling each other.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/cards.h"
#include "model/contraintes.h"
#include "model/contrats.h"
#include "model/deal.h"
#include "text/language_texts.h"

namespace karvelto {

inline constexpr std::string_view kMotFrancais = "français";
inline constexpr std::string_view kMotAnglais = "anglais";

// The current deal as the analysis sheets see it.
struct Tdil {
  std::array<std::string, 5> mains;  // [seat 1..4] hand strings of the deal analysed
  bool fichierCharge = false;
  std::string nomFichier;
  std::array<std::array<TmeilleurContrat, 2>, 5> meilleurs{};  // [declarer 1..4][vulnerable]
  std::array<std::array<contratPar, 3>, 4> par{};  // [vulnerability case 0..3][place 1..2]
};

// The index of an open PBN file of one kind; the arrays are indexed from 1.
struct TIndexFichier {
  std::vector<std::string> donnes;      // the Deal line of each board
  std::vector<std::int32_t> numeros;    // board numbers
  std::vector<std::string> evenements;  // event names (deal files only)
  std::int32_t nombre = 0;
  std::int32_t courant = 0;
  std::int32_t numeroCourant = 0;  // board number of the current item
};

struct TGestFic {
  std::string dossierProgramme;
  std::string dossierDonnees;
  TIndexFichier indexDonnes;
  TIndexFichier indexPuzzles;
};

// [declarer 1..4][strain 0..4][level 1..7][vulnerable 0..1]
using TPointsContrats = std::array<std::array<std::array<std::array<std::int32_t, 2>, 8>, 5>, 5>;

struct VariablesGlobales {
  std::string langue{kMotFrancais};
  LanguageTexts textes;  // the texts of `langue`, rebuilt at each change of language

  // Display: factors of the screen against the 1024 x 768 design, picture sizes and folders.
  double facteurV = 1.0, facteurH = 1.0, facteurM = 1.0, aspect = 1.0, facteurPolice = 1.0;
  int hauteurCarte = 0, largeurCarte = 0;
  std::string dossierCartes, dossierImages, dossierAide;

  TGestFic GestFic;
  Tdil dil;

  char genreFichier = 'D';                   // 'D' deals, 'P' puzzles
  CardGrid grille{};                         // the current deal
  std::array<int, 2> cartesParMain{13, 13};  // [0] deals, [1] puzzles
  std::uint64_t etatAleatoire = 0;
  int numeroDonne = 0;       // 0 = none
  TContraintes contraintes;  // bounds of generated deals and of random completions
  bool valide = false;
  bool modeAjout = false;

  int nombreProcesseurs = 1;
  int nombreTravailleurs = 1;

  // The batch of deals that the worker threads solve for one contract: the assessment on random
  // deals fills the input, the batch driver writes PlisLot. Entry 0 of each array is unused.
  std::int32_t TailleLot = 0;
  std::vector<DealMasks> DonnesLot;    // [1..TailleLot]
  Strain AtoutLot = kSansAtout;        // the contract's strain
  Seat DeclarantLot = kSud;            // the opening lead comes from the next seat
  std::vector<std::uint16_t> PlisLot;  // [1..TailleLot] the declarer's tricks, 14 if not solved
  std::string version;

  // Results of the last analysis of a deal or of a puzzle.
  TcontratsJeu ContratsDonne{};
  TcontratsJeu ContratsPuzzle{};
  std::array<std::array<std::uint8_t, 5>, 5> PlisDeclarant{};  // [declarer 1..4][strain 0..4]
  TPointsContrats PointsContrats{};
  std::array<std::array<double, 5>, 5> DureesResolution{};  // [leader 1..4][strain], in days
  std::string legendeCPU;  // "CPU = " and the elapsed time of the last analysis
};

// Worker threads for a number of processors: two are left to the interface and the system.
inline constexpr int NombreTravailleurs(int processeurs) {
  return processeurs > 2 ? processeurs - 2 : 1;
}

// The processor count given by the value of NUMBER_OF_PROCESSORS (nullptr when unset); the
// platform's count when the value is unset, not a whole number or not positive.
int NombreProcesseurs(const char* valeurEnvironnement, int nombrePlateforme);

// Sets up a fresh state: French texts, the processor and worker counts from the environment,
// everything else at its start value.
void InitialiseVariablesGlobales(VariablesGlobales& vg);

}  // namespace karvelto
