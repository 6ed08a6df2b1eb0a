/*
 * Builds the five results-box lines of a finished contract: counts each side's tricks from the
 * trick winners, measures the declarer's side against level plus six, then reads made or penalty
 * points from the score tables for four vulnerability and doubling settings, each with a suffix
 * chosen by outcome and side.
 */
#include "scoring/result_lines.h"

#include <cstdlib>

#include "model/text_helpers.h"
#include "scoring/score_tables.h"

namespace karvelto {

ResultatContrat AfficheScore(const std::array<Seat, 14>& gagnants, Seat declarant, Strain atout,
                             int niveau, const LanguageTexts::Score& textes) {
  ResultatContrat r;
  for (int pli = 1; pli <= 13; ++pli) {
    if (SameSide(gagnants[pli], kOuest)) ++r.plisEstOuest;
  }
  // Every trick not won by East-West went to North-South, so only gagnants[1..13] are read.
  r.plisNordSud = 13 - r.plisEstOuest;

  const bool nordSud = SameSide(declarant, kSud);
  const int plis = nordSud ? r.plisNordSud : r.plisEstOuest;
  // Four spades with 11 tricks gives 1; with 9 tricks gives -1.
  const int ecart = plis - 6 - niveau;
  const ClasseAtout classe = ClasseDe(atout);

  std::string& resume = r.lignes[0];
  resume = " " + PadNumber7(plis) + (plis <= 1 ? textes.trickMade : textes.tricksMade);
  if (ecart > 0) {
    resume += std::to_string(ecart) + textes.more;
  } else if (ecart == 0) {
    resume += textes.justMade;
  } else {
    resume += std::to_string(-ecart) + textes.down;
  }

  // Lines 2 to 5: not vulnerable, vulnerable, not vulnerable doubled, vulnerable doubled.
  constexpr ColonneScore kColonnes[] = {kNonVulnerable, kVulnerable, kNonVulnerableContre,
                                        kVulnerableContre};
  const int cas = ecart >= 0 ? (nordSud ? LanguageTexts::Score::kMadeByNorthSouth
                                        : LanguageTexts::Score::kMadeByEastWest)
                             : (nordSud ? LanguageTexts::Score::kDownByNorthSouth
                                        : LanguageTexts::Score::kDownByEastWest);
  for (int k = 0; k < 4; ++k) {
    const int colonne = kColonnes[k];
    // Four spades, 11 tricks, not vulnerable: 1 * 30 + 420 = 450; one down vulnerable doubled
    // reads TableChutes[1][5], 200.
    const std::int32_t points = ecart >= 0 ? ecart * TableSurlevees[classe][colonne] +
                                                 TableContratsFaits[niveau][classe][colonne]
                                           : TableChutes[-ecart][colonne];
    r.lignes[k + 1] = " " + PadNumber7(points) + textes.suffixes[cas][k];
  }
  return r;
}

}  // namespace karvelto
