// The PBN files of the program: the index of an open file, loading one of its boards into the
// card grid, saving and appending boards, and the small pointer files through which the program
// finds the current file, deal and puzzle again at the next start.
//
// Nothing here talks to the user. Where a sheet shows a message, the operation returns its kind
// (`MessagePbn`) and the sheet shows TexteMessage() of it; where a sheet asks the user something
// (a file name, a confirmation), the operation takes the question as a callback.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/variables_globales.h"

namespace karvelto {

enum class MessagePbn {
  kAucun,
  kFichierInexistant,   // " Le fichier n'existe pas"
  kDonneAbsente,        // " Cette donne n'existe pas das le fichier"
  kPuzzleAbsent,        // " Ce puzzle n'existe pas dans le fichier"
  kFichierCorrompu,     // " Fichier corrompu"
  kPasUnFichierPbn,     // " Ce fichier n'est pas un fichier .pbn"
  kFichierPointeur,     // " Ne contient pas un fichier .pbn mais le nom d'un fichier .pbn courant"
  kAjoutEffectue,       // " Ajout effectué "
  kEcritureImpossible,  // " Le fichier n'a pas pu être écrit"
};

// The text of a message in the language of `textes`; "" for kAucun.
const std::string& TexteMessage(const LanguageTexts& textes, MessagePbn message);

struct ResultatPbn {
  bool reussi = true;
  MessagePbn message = MessagePbn::kAucun;  // what the sheet shows, kAucun for nothing
  std::string detail;  // English, what exactly went wrong (a write error, a bad deal); may be ""
  std::string chemin;  // the writers: the file written, "" when nothing was written
};

// 'D' deals or 'P' puzzles: the index, the cards per hand and the folder of that kind.
TIndexFichier& IndexDuGenre(VariablesGlobales& vg, char genre);
const TIndexFichier& IndexDuGenre(const VariablesGlobales& vg, char genre);
int& CartesParMainDuGenre(VariablesGlobales& vg, char genre);
// "Donnes" or "Puzzles".
std::string_view DossierDuGenre(char genre);

// Builds the index of `genre` from the file: for every board (a game with a Board or a Deal
// tag), its Deal line as the program writes it ([Deal "..."], empty when the board has none),
// its number (the Board value, its position in the file when it has none) and, for deals, its
// event in UTF-8. Sets the file-loaded flag. A missing file leaves the index as it was.
ResultatPbn IndexPbnFile(VariablesGlobales& vg, const std::string& chemin, char genre);
// The same from the text of a file.
void IndexeTexte(VariablesGlobales& vg, std::string_view texte, char genre);

// Clears the grid and loads item n of the index of `genre` into it; n becomes the current item
// and the cards per hand of the kind are set. A board with a broken deal or without one gives
// kFichierCorrompu and keeps the cards read before the fault. An item that is not in the index
// changes nothing.
ResultatPbn LoadPbnItem(VariablesGlobales& vg, int n, char genre);

// The number of the last Board tag of the file; 0 when it has none or cannot be read.
int LastBoardNumber(const std::string& chemin);

// The answer of the name box: nullopt when it was cancelled.
using DemandeNom = std::function<std::optional<std::string>(
    std::string_view titre, std::string_view invite, std::string_view defaut)>;
// True when the user confirms the question (OK of an OK / Cancel box).
using Confirmation = std::function<bool(std::string_view question)>;

inline constexpr int kSauvegardeChemin = 2;
inline constexpr int kSauvegardeDonne = 3;
inline constexpr int kSauvegardePuzzle = 5;

// dossier + "/Donnes/donne" + i + ".pbn" (or "/Puzzles/puzzle") for the smallest i >= 1 that
// does not exist.
std::string ProchainNomLibre(const std::string& dossierDonnees, char genre);

// Writes the grid as a one-board file of vg.genreFichier. Kind 2 writes to `chemin`. Kind 3
// (deals) and kind 5 (puzzles) propose the next free name through `demandeNom` (a cancelled
// box keeps the proposal) and ask `confirme` before replacing a file that exists; declined, or
// with a kind the file kind does not take, nothing is written and `chemin` of the result is "".
ResultatPbn Enregistre(VariablesGlobales& vg, int typeSauvegarde, const std::string& chemin,
                       const DemandeNom& demandeNom = {}, const Confirmation& confirme = {});

// Appends the board of the grid to the file (created when it does not exist), keeping every
// byte that is there.
ResultatPbn AppendPbnBoard(const VariablesGlobales& vg, const std::string& chemin, int numero,
                           std::string_view evenement);

// The add mode's pick of a file: the grid appended as the board after the last one, with the
// event of the current deal (deals) or none (puzzles); the add mode ends. kAjoutEffectue when
// it worked.
ResultatPbn AjouteAuFichier(VariablesGlobales& vg, const std::string& chemin);

// Path of a pointer file: quoi "fichier" or "single", genre "donne" or "puzzle"; "" otherwise.
std::string CheminPointeur(const VariablesGlobales& vg, std::string_view quoi,
                           std::string_view genre);

// Writes vg.dil.nomFichier as the only line of the pointer file.
ResultatPbn SauveNomFichierCourant(const VariablesGlobales& vg, std::string_view quoi,
                                   std::string_view genre);

// The first line of a text file, without its line end; "" when it cannot be read.
std::string IdentifieCourant(const std::string& chemin);

// Opens what a pointer file names: a .pbn file at its first board, or "path * n" at board n.
// False when the pointer file does not exist or is empty; otherwise true, with the message of
// an index or a load that failed.
ResultatPbn OpenCurrentItem(VariablesGlobales& vg, const std::string& pointeur, char genre);

// Why a file picked in the folder browser is refused: a pointer file, or a name that does not
// end in ".pbn" or ".PBN"; kAucun when it is taken.
MessagePbn ControleNomChoisi(std::string_view nom);

// The folder browser's pick outside the add mode: a pointer file is refused, a name not ending
// in ".pbn" or ".PBN" too; otherwise the file becomes the current one, is indexed and its first
// board loaded.
ResultatPbn OuvreFichierChoisi(VariablesGlobales& vg, const std::string& dossier,
                               const std::string& nom, char genre);

// What the validate button records. With a file open, the pointer files name it and its
// current item. Without one, the caller has completed the grid: it becomes the one item of the
// index, is written to the kind's unnamed file, and the pointer file names that. `chemin` of
// the result is what the file caption is built from.
ResultatPbn EnregistreCourantALaValidation(VariablesGlobales& vg, char genre);

}  // namespace karvelto
