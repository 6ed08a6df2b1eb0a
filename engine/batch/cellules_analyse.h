// What the cells of the deal analysis sheet's results grid say about the best contracts and the
// par. The grid has four rows of vulnerability, North-South's first: NV-NV, NV-V, V-NV, V-V.
#pragma once

#include <string>

#include "model/cards.h"
#include "model/variables_globales.h"

namespace karvelto {

inline constexpr bool NordSudVulnerable(int ligne) {
  return ligne >= 2;
}
inline constexpr bool EstOuestVulnerable(int ligne) {
  return ligne % 2 == 1;
}
// The par's vulnerability case shown in a row.
inline constexpr int CasDeLaLigne(int ligne) {
  return CasVulnerabilite(NordSudVulnerable(ligne), EstOuestVulnerable(ligne));
}

// The best contract that the cell of `declarant` shows in a row: the one of the declarer's own
// vulnerability.
const TmeilleurContrat& MeilleurDeLaCellule(const Tdil& dil, Seat declarant, int ligne);

// TricksText of the tricks, three blanks, PointsText of the points.
std::string TexteMeilleurContrat(const TmeilleurContrat& meilleur, Langue langue);

// A blank, the initials of the declarers of place 1 and place 2 (French names, whatever the
// language), three blanks, then the tricks and points of place 1.
std::string TextePar(const contratPar& place1, const contratPar& place2, Langue langue);

}  // namespace karvelto
