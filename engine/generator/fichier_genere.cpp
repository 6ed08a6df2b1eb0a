#include "generator/generateur.h"
#include "pbn/ecriture_atomique.h"
#include "pbn/pbn_texte.h"

namespace karvelto {

ResultatGeneration GeneratePbnFile(const std::string& chemin, int nombre, int cartesParMain,
                                   const TContraintes& contraintes, std::uint64_t& etat,
                                   const LanguageTexts& textes) {
  ResultatGeneration resultat;
  if (cartesParMain < 1 || cartesParMain > 13) {
    resultat.issue = IssueGeneration::kTailleRefusee;
    resultat.message = textes.entryGenerationSizeRefused;
    return resultat;
  }
  if (nombre < 1) {
    resultat.issue = IssueGeneration::kNombreRefuse;
    resultat.message = textes.entryGenerationCountRefused;
    return resultat;
  }

  EcritureAtomique fichier(chemin);
  std::string erreur;
  if (!fichier.Ouvre(erreur)) {
    resultat.issue = IssueGeneration::kEcritureImpossible;
    resultat.message = erreur;
    return resultat;
  }
  DealMasks mains{};
  for (int numero = 1; numero <= nombre; ++numero) {
    // A board is written only once it is dealt: a board without its Deal would make the file
    // unreadable, so conflicting bounds leave the boards already finished and nothing more.
    if (!DrawConstrainedDeal(contraintes, cartesParMain, etat, mains)) {
      resultat.issue = IssueGeneration::kParametresContradictoires;
      resultat.message = textes.entryConflictingSettings;
      break;
    }
    if (!fichier.Ecrit(BoardFichierUnique(numero, ValeurDeal(mains, false)))) {
      // Left unfinished, the writer removes its temporary file and the target stays as it was.
      resultat.issue = IssueGeneration::kEcritureImpossible;
      resultat.message = "cannot write " + chemin;
      resultat.boardsEcrits = 0;
      return resultat;
    }
    ++resultat.boardsEcrits;
  }
  // Without a single finished board there is nothing worth keeping: an existing file of that
  // name stays as it was (the unfinished writer removes its temporary file).
  if (resultat.boardsEcrits == 0) return resultat;
  if (!fichier.Termine(erreur)) {
    resultat.issue = IssueGeneration::kEcritureImpossible;
    resultat.message = erreur;
    resultat.boardsEcrits = 0;
    return resultat;
  }
  if (resultat.issue == IssueGeneration::kTerminee) resultat.message = textes.entryGenerationDone;
  return resultat;
}

ResultatGeneration GeneratePbnFile(VariablesGlobales& vg, const std::string& chemin, int nombre,
                                   int cartesParMain) {
  vg.etatAleatoire = GraineHorloge();
  return GeneratePbnFile(chemin, nombre, cartesParMain, vg.contraintes, vg.etatAleatoire,
                         vg.textes);
}

}  // namespace karvelto
