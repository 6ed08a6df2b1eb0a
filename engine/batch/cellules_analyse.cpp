/*
 * Decides which best contract each cell of the results grid shows and formats the best-contract
 * and par cells as text. The vulnerability comes from the row.
 */
#include "batch/cellules_analyse.h"

#include "model/text_helpers.h"

namespace karvelto {

const TmeilleurContrat& MeilleurDeLaCellule(const Tdil& dil, Seat declarant, int ligne) {
  // Row 1 (NV-V): East and West are vulnerable, so East reads meilleurs[kEst][1] while South reads
  // meilleurs[kSud][0].
  const bool vulnerable =
      SameSide(declarant, kSud) ? NordSudVulnerable(ligne) : EstOuestVulnerable(ligne);
  return dil.meilleurs[declarant][vulnerable ? 1 : 0];
}

std::string TexteMeilleurContrat(const TmeilleurContrat& meilleur, Langue langue) {
  return TricksText(meilleur.plis, langue) + "   " + PointsText(meilleur.points);
}

std::string TextePar(const contratPar& place1, const contratPar& place2, Langue langue) {
  std::string texte = " ";
  texte += place1.declarant.substr(0, 1);
  texte += place2.declarant.substr(0, 1);
  return texte + "   " + TricksText(place1.plis, langue) + PointsText(place1.points);
}

}  // namespace karvelto
