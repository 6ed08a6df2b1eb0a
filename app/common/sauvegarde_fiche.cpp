/*
 * Runs SAVE on an analysis sheet. A board read from a file is first said to be saved there. The
 * user then either adds it to an existing file, which returns true so the caller takes over, or
 * writes a new file through Enregistre, whose name input and yes/no questions are answered through
 * Dialogues.
 */
#include "common/sauvegarde_fiche.h"

#include <QString>
#include <optional>

#include "common/dialogues.h"
#include "pbn/fichiers_pbn.h"

namespace karvelto {

namespace {

// A board never saved carries the name of no file of the user's.
bool NomParDefaut(const std::string& nom) {
  constexpr std::string_view kDefaut = "SansNom.pbn";
  // A name shorter than the default one counts as default only when empty. A longer one is
  // compared on its end with case ignored, so "C:/x/SANSNOM.PBN" counts too.
  if (nom.size() < kDefaut.size()) return nom.empty();
  return QString::fromStdString(nom.substr(nom.size() - kDefaut.size()))
             .compare(QLatin1String(kDefaut.data(), kDefaut.size()), Qt::CaseInsensitive) == 0;
}

}  // namespace

std::string NomCoupeApresDernierN(std::string_view nom) {
  // Only a lowercase 'n' counts: "donne.xml" becomes "donn", and a name without one is kept whole.
  const std::size_t n = nom.find_last_of('n');
  return std::string(n == std::string_view::npos ? nom : nom.substr(0, n + 1));
}

bool SauvegardeFiche(VariablesGlobales& vg, Dialogues& dialogues, GenreSauvegarde genre) {
  const LanguageTexts& t = vg.textes;
  const bool puzzle = genre == GenreSauvegarde::Puzzle;
  const bool parDefaut = NomParDefaut(vg.dil.nomFichier);
  if (!parDefaut) {
    dialogues.Message(TexteAffiche(t.bothSheetsAlreadySavedIn) +
                      QString::fromStdString(NomCoupeApresDernierN(vg.dil.nomFichier)));
  }
  if (dialogues.Question(
          TexteAffiche(puzzle ? t.puzzleAddPuzzleQuestion : t.analysisAddDealQuestion))) {
    // Adding is left to the caller, so nothing is written here.
    return true;
  }
  // A board never saved goes straight to a new file without this second question.
  if (!parDefaut && !dialogues.Question(TexteAffiche(t.bothSheetsCreateNewFileQuestion))) {
    return false;
  }
  vg.genreFichier = puzzle ? 'P' : 'D';
  const ResultatPbn r = Enregistre(
      vg, puzzle ? kSauvegardePuzzle : kSauvegardeDonne, "",
      [&dialogues](std::string_view titre, std::string_view invite,
                   std::string_view defaut) -> std::optional<std::string> {
        const std::optional<QString> nom =
            dialogues.Saisie(TexteAffiche(titre), TexteAffiche(invite), TexteAffiche(defaut));
        // A cancelled input is passed on as nullopt rather than as an empty name.
        if (!nom) return std::nullopt;
        return nom->toStdString();
      },
      [&dialogues](std::string_view question) {
        return dialogues.Question(TexteAffiche(question));
      });
  // Only a result carrying a message is shown. The new-file path always returns false, since only
  // adding hands the board to the caller.
  if (r.message != MessagePbn::kAucun) dialogues.Message(TexteAffiche(TexteMessage(t, r.message)));
  return false;
}

}  // namespace karvelto
