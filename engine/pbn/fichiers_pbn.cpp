/*
 * Manages the program's PBN files through the shared VariablesGlobales: it reads whole files,
 * builds the per-kind index (slot 0 is a placeholder, so items run from 1 to nombre), loads one
 * indexed Deal value into the card grid, and writes boards and pointer files through
 * EcritureAtomique. vg.dil.nomFichier carries the current file name, possibly as "path * n",
 * between the openers and the validate step. An index must be built by IndexPbnFile or IndexeTexte
 * before LoadPbnItem can reach its items. Failures come back as a ResultatPbn with a MessagePbn
 * for the sheet, never as exceptions.
 */
#include "pbn/fichiers_pbn.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/deal.h"
#include "pbn/ecriture_atomique.h"
#include "pbn/lecture_pbn.h"
#include "pbn/pbn_texte.h"

namespace karvelto {
namespace {

// Joins a file path and an item number into a current name; FichierDuNom splits on its last
// occurrence.
constexpr std::string_view kSeparateurCourant = " * ";

// The error_code overload keeps filesystem errors from throwing; any error simply reads as false.
bool FichierOrdinaire(const std::string& chemin) {
  std::error_code ignore;
  return std::filesystem::is_regular_file(chemin, ignore);
}

bool Existe(const std::string& chemin) {
  std::error_code ignore;
  return std::filesystem::exists(chemin, ignore);
}

// The whole file; nullopt when it is no file or cannot be read.
std::optional<std::string> LitTout(const std::string& chemin) {
  // A missing path or a folder gives nullopt before any open, while an empty file gives "".
  if (!FichierOrdinaire(chemin)) return std::nullopt;
  std::ifstream in(chemin, std::ios::binary);
  if (!in) return std::nullopt;
  std::string texte((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return texte;
}

bool FinitPar(std::string_view texte, std::string_view fin) {
  return texte.size() >= fin.size() && texte.substr(texte.size() - fin.size()) == fin;
}

char Minuscule(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Folds ASCII letters only, so ".PBN" and ".Pbn" both match ".pbn".
bool FinitParSansCasse(std::string_view texte, std::string_view fin) {
  if (texte.size() < fin.size()) return false;
  const std::string_view bout = texte.substr(texte.size() - fin.size());
  for (std::size_t i = 0; i < fin.size(); ++i) {
    if (Minuscule(bout[i]) != Minuscule(fin[i])) return false;
  }
  return true;
}

// A failure carries no chemin, since nothing was written.
ResultatPbn Echec(MessagePbn message, std::string detail = {}) {
  ResultatPbn r;
  r.reussi = false;
  r.message = message;
  r.detail = std::move(detail);
  return r;
}

ResultatPbn EcritFichier(const std::string& chemin, std::string_view texte, bool ajoute) {
  std::string erreur;
  EcritureAtomique ecriture(chemin);
  // With ajoute, Ouvre copies the target's bytes into the temporary file first, so the new text
  // lands after them.
  if (!ecriture.Ouvre(erreur, ajoute)) return Echec(MessagePbn::kEcritureImpossible, erreur);
  if (ajoute) {
    // A board must start on its own line even when the file's last line has no line end.
    const std::optional<std::string> ancien = LitTout(chemin);
    if (ancien && !ancien->empty() && ancien->back() != '\n') ecriture.Ecrit("\r\n");
  }
  // The result is not checked: a failed write sets the writer's failure flag, and Termine then
  // reports it and removes the temporary file.
  ecriture.Ecrit(texte);
  if (!ecriture.Termine(erreur)) return Echec(MessagePbn::kEcritureImpossible, erreur);
  ResultatPbn r;
  r.chemin = chemin;
  return r;
}

std::string UnFichier(const VariablesGlobales& vg) {
  return BoardFichierUnique(1, ValeurDeal(MasksFromGrid(vg.grille), true));
}

// For example, folder "/d" and 'P' give "/d/Puzzles/puzzleSansNom.pbn"; any other kind gives the
// Donnes folder and name.
std::string NomSansNom(const VariablesGlobales& vg, char genre) {
  return vg.GestFic.dossierDonnees + "/" + std::string(DossierDuGenre(genre)) +
         (genre == 'P' ? "/puzzleSansNom.pbn" : "/donneSansNom.pbn");
}

// The file of a current name "path * n", or the name itself when it has no item number.
std::string FichierDuNom(const std::string& nom) {
  const auto etoile = nom.rfind(kSeparateurCourant);
  return etoile == std::string::npos ? nom : nom.substr(0, etoile);
}

}  // namespace

const std::string& TexteMessage(const LanguageTexts& t, MessagePbn message) {
  // Every case returns either a reference into `t` or this static, so the reference lasts as long
  // as `t`.
  static const std::string kVide;
  switch (message) {
    case MessagePbn::kAucun:
      return kVide;
    case MessagePbn::kFichierInexistant:
      return t.entryFileMissing;
    case MessagePbn::kDonneAbsente:
      return t.entryDealNotInFile;
    case MessagePbn::kPuzzleAbsent:
      return t.entryPuzzleNotInFile;
    case MessagePbn::kFichierCorrompu:
      return t.entryCorruptedFile;
    case MessagePbn::kPasUnFichierPbn:
      return t.entryNotPbnFile;
    case MessagePbn::kFichierPointeur:
      return t.entryNotPbnButCurrentName;
    case MessagePbn::kAjoutEffectue:
      return t.entryFileAdded;
    case MessagePbn::kEcritureImpossible:
      return t.entryFileNotWritten;
  }
  // Reached only for a value outside the listed enumerators.
  return kVide;
}

// Any kind other than 'P' means deals.
TIndexFichier& IndexDuGenre(VariablesGlobales& vg, char genre) {
  return genre == 'P' ? vg.GestFic.indexPuzzles : vg.GestFic.indexDonnes;
}

const TIndexFichier& IndexDuGenre(const VariablesGlobales& vg, char genre) {
  return genre == 'P' ? vg.GestFic.indexPuzzles : vg.GestFic.indexDonnes;
}

int& CartesParMainDuGenre(VariablesGlobales& vg, char genre) {
  // Slot 1 holds the puzzles' cards per hand and slot 0 the deals'.
  return vg.cartesParMain[genre == 'P' ? 1 : 0];
}

std::string_view DossierDuGenre(char genre) {
  return genre == 'P' ? "Puzzles" : "Donnes";
}

ResultatPbn IndexPbnFile(VariablesGlobales& vg, const std::string& chemin, char genre) {
  const std::optional<std::string> texte = LitTout(chemin);
  // Returns before indexing, so the old index and the file-loaded flag stay as they were.
  if (!texte) return Echec(MessagePbn::kFichierInexistant, chemin);
  IndexeTexte(vg, *texte, genre);
  return {};
}

void IndexeTexte(VariablesGlobales& vg, std::string_view texte, char genre) {
  TIndexFichier index;
  // The empty entry at position 0 lets item n sit at index n in all three parallel vectors.
  index.donnes.emplace_back();
  index.numeros.push_back(0);
  index.evenements.emplace_back();
  for (const PartiePbn& partie : LitPartiesPbn(texte)) {
    const TagPbn* board = partie.Tag("Board");
    const TagPbn* deal = partie.Tag("Deal");
    // A game without either tag, such as a file header, takes no slot.
    if (board == nullptr && deal == nullptr) continue;  // a header or a game without a deal
    const int position = static_cast<int>(index.donnes.size());
    index.donnes.push_back(deal ? "[Deal \"" + deal->valeur + "\"]" : std::string());
    // A board without a Board tag is numbered by its slot, so the second such board gets 2.
    index.numeros.push_back(board ? NumeroDeBoard(board->valeur) : position);
    const TagPbn* evenement = partie.Tag("Event");
    index.evenements.push_back(genre == 'D' && evenement ? VersUtf8(evenement->valeur)
                                                         : std::string());
  }
  // For example, a header and three boards give donnes of size 4 and nombre 3.
  index.nombre = static_cast<std::int32_t>(index.donnes.size() - 1);
  TIndexFichier& cible = IndexDuGenre(vg, genre);
  // The current item and its number carry over from the previous index unchanged; they are not
  // checked against the new count.
  index.courant = cible.courant;
  index.numeroCourant = cible.numeroCourant;
  cible = std::move(index);
  // Set even when the file holds no board.
  vg.dil.fichierCharge = true;
}

ResultatPbn LoadPbnItem(VariablesGlobales& vg, int n, char genre) {
  TIndexFichier& index = IndexDuGenre(vg, genre);
  // The range check comes before ClearGrid, so an item that is not in the index leaves the grid
  // and the index untouched.
  if (n < 1 || n > index.nombre) {
    return Echec(genre == 'P' ? MessagePbn::kPuzzleAbsent : MessagePbn::kDonneAbsente);
  }
  ClearGrid(vg.grille);
  // The item becomes current before its deal is checked, so a corrupt board still becomes the
  // current item.
  index.courant = n;
  index.numeroCourant = index.numeros[n];

  const std::string& ligne = index.donnes[n];
  // The value is taken between the first and last quotes. For `[Deal "N:..."]`, ouvre is 6. An
  // empty line (a board without Deal) or a single quote falls into the failure branch.
  const auto ouvre = ligne.find('"');
  const auto ferme = ligne.rfind('"');
  if (ouvre == std::string::npos || ferme <= ouvre) {
    return Echec(MessagePbn::kFichierCorrompu, "board " + std::to_string(n) + " has no deal");
  }
  const LectureDeal lu =
      LitValeurDeal(std::string_view(ligne).substr(ouvre + 1, ferme - ouvre - 1), vg.grille);
  // Only kCorrompu counts as a failure; the cards per hand are then left as they were.
  if (lu.etat == EtatDeal::kCorrompu) return Echec(MessagePbn::kFichierCorrompu, lu.raison);
  CartesParMainDuGenre(vg, genre) = lu.cartesParMain;
  return {};
}

int LastBoardNumber(const std::string& chemin) {
  const std::optional<std::string> texte = LitTout(chemin);
  if (!texte) return 0;
  int numero = 0;
  // Keeps the number of the last Board tag in file order, not the largest one, so boards 5 then 2
  // give 2.
  for (const PartiePbn& partie : LitPartiesPbn(*texte)) {
    if (const TagPbn* board = partie.Tag("Board")) numero = NumeroDeBoard(board->valeur);
  }
  return numero;
}

std::string ProchainNomLibre(const std::string& dossierDonnees, char genre) {
  const std::string debut = dossierDonnees + "/" + std::string(DossierDuGenre(genre)) +
                            (genre == 'P' ? "/puzzle" : "/donne");
  // The loop stops at the first name Existe rejects, so with donne1 and donne2 present it returns
  // donne3.
  for (int i = 1;; ++i) {
    std::string nom = debut + std::to_string(i) + ".pbn";
    if (!Existe(nom)) return nom;
  }
}

ResultatPbn Enregistre(VariablesGlobales& vg, int typeSauvegarde, const std::string& chemin,
                       const DemandeNom& demandeNom, const Confirmation& confirme) {
  const char genre = vg.genreFichier;
  // Kind 2 writes to `chemin` for either file kind, with no name box and no confirmation.
  if (typeSauvegarde == kSauvegardeChemin) return EcritFichier(chemin, UnFichier(vg), false);

  const bool accepte = (genre == 'D' && typeSauvegarde == kSauvegardeDonne) ||
                       (genre == 'P' && typeSauvegarde == kSauvegardePuzzle);
  // A default result means success with an empty chemin, which tells the caller nothing was
  // written.
  if (!accepte) return {};
  const std::string propose = ProchainNomLibre(vg.GestFic.dossierDonnees, genre);
  std::string cible = propose;
  if (demandeNom) {
    const std::string& titre =
        genre == 'P' ? vg.textes.entryPuzzleNameToSave : vg.textes.entryDealNameToSave;
    if (auto reponse = demandeNom(titre, vg.textes.entryFileName, propose)) cible = *reponse;
  }
  // A file that exists is replaced only when a confirmation callback is given and returns true.
  if (Existe(cible) && !(confirme && confirme(vg.textes.entryReplaceFileQuestion))) return {};
  return EcritFichier(cible, UnFichier(vg), false);
}

ResultatPbn AppendPbnBoard(const VariablesGlobales& vg, const std::string& chemin, int numero,
                           std::string_view evenement) {
  return EcritFichier(
      chemin, BoardAjoute(evenement, numero, ValeurDeal(MasksFromGrid(vg.grille), true)), true);
}

ResultatPbn AjouteAuFichier(VariablesGlobales& vg, const std::string& chemin) {
  // The add mode ends even when the append then fails.
  vg.modeAjout = false;
  std::string evenement;
  if (vg.genreFichier == 'D') {
    const TIndexFichier& index = vg.GestFic.indexDonnes;
    // Bounds-checks the current item against the events so that a stale index cannot read past the
    // end.
    if (index.courant >= 1 && index.courant < static_cast<int>(index.evenements.size())) {
      evenement = index.evenements[index.courant];
    }
  }
  // For example, a file whose last Board is 7 gets board 8; a missing or board-less file gets
  // board 1.
  ResultatPbn r = AppendPbnBoard(vg, chemin, LastBoardNumber(chemin) + 1, evenement);
  if (r.reussi) r.message = MessagePbn::kAjoutEffectue;
  return r;
}

std::string CheminPointeur(const VariablesGlobales& vg, std::string_view quoi,
                           std::string_view genre) {
  const std::string& d = vg.GestFic.dossierDonnees;
  // Matches are exact and case-sensitive; any other pair gives "".
  if (quoi == "fichier" && genre == "donne") return d + "/Donnes/fichierDonnesCourant.pbn";
  if (quoi == "fichier" && genre == "puzzle") return d + "/Puzzles/fichierPuzzlesCourant.pbn";
  if (quoi == "single" && genre == "donne") return d + "/Donnes/donneCourante.pbn";
  if (quoi == "single" && genre == "puzzle") return d + "/Puzzles/puzzleCourant.pbn";
  return {};
}

ResultatPbn SauveNomFichierCourant(const VariablesGlobales& vg, std::string_view quoi,
                                   std::string_view genre) {
  const std::string chemin = CheminPointeur(vg, quoi, genre);
  // An unknown pointer gives success with nothing written.
  if (chemin.empty()) return {};
  // The pointer file is replaced whole, so it always holds exactly one line.
  return EcritFichier(chemin, vg.dil.nomFichier + "\r\n", false);
}

std::string IdentifieCourant(const std::string& chemin) {
  const std::optional<std::string> texte = LitTout(chemin);
  if (!texte) return {};
  std::string_view ligne = *texte;
  // Drops a UTF-8 byte order mark so that the path compares and opens as plain text.
  if (ligne.substr(0, 3) == "\xEF\xBB\xBF") ligne.remove_prefix(3);
  // With no '\n', find gives npos and the whole text is kept.
  ligne = ligne.substr(0, ligne.find('\n'));
  if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
  return std::string(ligne);
}

ResultatPbn OpenCurrentItem(VariablesGlobales& vg, const std::string& pointeur, char genre) {
  if (!Existe(pointeur)) {
    ResultatPbn r;
    r.reussi = false;
    return r;
  }
  const std::string nom = IdentifieCourant(pointeur);
  // The raw name is stored before any check, so an empty pointer file leaves nomFichier "".
  vg.dil.nomFichier = nom;
  if (nom.empty()) {
    ResultatPbn r;
    r.reussi = false;
    return r;
  }
  std::string chemin = nom;
  int n = 1;
  // A name ending in ".pbn" in any case is taken whole at board 1. For example, "a.pbn * 3" takes
  // board 3 of "a.pbn", with the space before the star dropped.
  if (!FinitParSansCasse(nom, "SansNom.pbn") && !FinitParSansCasse(nom, ".pbn")) {
    const auto etoile = nom.rfind('*');
    if (etoile != std::string::npos) {
      n = NumeroDeBoard(std::string_view(nom).substr(etoile + 1));
      chemin = nom.substr(0, etoile > 0 && nom[etoile - 1] == ' ' ? etoile - 1 : etoile);
    }
  }
  vg.dil.nomFichier = chemin;
  // Setting the current item before indexing means IndexeTexte carries it over, and it stays even
  // when the index fails.
  IndexDuGenre(vg, genre).courant = n;
  ResultatPbn r = IndexPbnFile(vg, chemin, genre);
  if (r.reussi) r = LoadPbnItem(vg, n, genre);
  // Forced true so that callers only tell "no pointer" apart from "pointer found"; an index or
  // load failure is reported through its message.
  r.reussi = true;
  return r;
}

MessagePbn ControleNomChoisi(std::string_view nom) {
  // Pointer files also end in ".pbn", so they must be refused first. The test is case-sensitive,
  // so ".Pbn" is refused.
  if (FinitPar(nom, "Courant.pbn") || FinitPar(nom, "Courante.pbn")) {
    return MessagePbn::kFichierPointeur;
  }
  if (!FinitPar(nom, ".pbn") && !FinitPar(nom, ".PBN")) return MessagePbn::kPasUnFichierPbn;
  return MessagePbn::kAucun;
}

ResultatPbn OuvreFichierChoisi(VariablesGlobales& vg, const std::string& dossier,
                               const std::string& nom, char genre) {
  const std::string chemin =
      dossier.empty() || dossier.back() == '/' ? dossier + nom : dossier + "/" + nom;
  if (const MessagePbn refus = ControleNomChoisi(nom); refus != MessagePbn::kAucun) {
    return Echec(refus);
  }
  // Becomes the current name before indexing, so a missing file still replaces the previous name.
  vg.dil.nomFichier = chemin;
  ResultatPbn r = IndexPbnFile(vg, chemin, genre);
  if (r.reussi) r = LoadPbnItem(vg, 1, genre);
  return r;
}

ResultatPbn EnregistreCourantALaValidation(VariablesGlobales& vg, char genre) {
  const std::string_view motGenre = genre == 'P' ? "puzzle" : "donne";
  if (vg.dil.fichierCharge && !FinitParSansCasse(vg.dil.nomFichier, "SansNom.pbn")) {
    // The "fichier" pointer must hold the bare path, so any " * n" is removed first.
    const std::string fichier = FichierDuNom(vg.dil.nomFichier);
    vg.dil.nomFichier = fichier;
    ResultatPbn r = SauveNomFichierCourant(vg, "fichier", motGenre);
    // For example, "/d/Donnes/a.pbn" with current item 4 becomes "/d/Donnes/a.pbn * 4", which the
    // "single" pointer records.
    vg.dil.nomFichier =
        fichier + std::string(kSeparateurCourant) + std::to_string(IndexDuGenre(vg, genre).courant);
    if (r.reussi) r = SauveNomFichierCourant(vg, "single", motGenre);
    r.chemin = vg.dil.nomFichier;
    return r;
  }
  // A loaded unnamed file only refreshes the "single" pointer, with the name as it stands.
  if (vg.dil.fichierCharge) {
    ResultatPbn r = SauveNomFichierCourant(vg, "single", motGenre);
    r.chemin = vg.dil.nomFichier;
    return r;
  }
  TIndexFichier& index = IndexDuGenre(vg, genre);
  // With no file loaded, the index is rebuilt with the placeholder at 0 and the grid as its one
  // item, matching what the unnamed file will hold.
  index = TIndexFichier{};
  index.nombre = 1;
  index.courant = 1;
  index.numeroCourant = 1;
  index.donnes = {"", "[Deal \"" + ValeurDeal(MasksFromGrid(vg.grille), true) + "\"]"};
  index.numeros = {0, 1};
  index.evenements = {"", ""};
  vg.dil.nomFichier = NomSansNom(vg, genre);
  ResultatPbn r = EcritFichier(vg.dil.nomFichier, UnFichier(vg), false);
  if (r.reussi) r = SauveNomFichierCourant(vg, "single", motGenre);
  // The caption of a deal typed in shows the current-deal pointer; the puzzle side shows the
  // current-file pointer, as the sheet always did.
  r.chemin = genre == 'P' ? CheminPointeur(vg, "fichier", "puzzle")
                          : CheminPointeur(vg, "single", "donne");
  return r;
}

}  // namespace karvelto
