// Contract values: made contracts undoubled, failing ones doubled, at both vulnerabilities.
#include <gtest/gtest.h>

#include "scoring/score_tables.h"

namespace karvelto {
namespace {

// vulnerable is 0 or 1. valeur is the declarer side's score and is negative when the contract
// fails.
struct CasValeur {
  Strain atout;
  int niveau, plis, vulnerable;
  std::int32_t valeur;
};

TEST(ValeurContrat, MadeOvertricksAndDoubledUndertricks) {
  const CasValeur cas[] = {
      {kCoeur, 4, 11, 1, 650},      {kCoeur, 4, 11, 0, 450},     {kCoeur, 5, 11, 1, 650},
      {kPique, 4, 8, 0, -300},  // doubled, not -100
      {kSansAtout, 6, 12, 1, 1440}, {kSansAtout, 3, 10, 0, 430}, {kSansAtout, 4, 10, 0, 430},
      {kSansAtout, 4, 10, 1, 630},  {kTrefle, 1, 13, 0, 190},    {kTrefle, 1, 13, 1, 190},
      {kTrefle, 7, 0, 0, -3500},    {kTrefle, 7, 0, 1, -3800},   {kCarreau, 2, 8, 0, 90},
      {kCarreau, 5, 11, 0, 400},  // minor part-score, minor game
      {kSansAtout, 1, 6, 0, -100},  {kSansAtout, 1, 6, 1, -200}, {kPique, 7, 13, 1, 2210},
      {kSansAtout, 7, 13, 0, 1520},
  };
  // The message repeats each input, so a failing row of the table can be told apart from the
  // others.
  for (const CasValeur& c : cas) {
    EXPECT_EQ(ValeurContrat(c.atout, c.niveau, c.plis, c.vulnerable), c.valeur)
        << "strain " << c.atout << " level " << c.niveau << " tricks " << c.plis << " vulnerable "
        << c.vulnerable;
  }
}

// Rows are numbered by undertricks from 1; row 0 is never checked.
TEST(ScoreTables, UndertricksGrowByTheDoubledScale) {
  // Not vulnerable doubled: 100, then 200 for the second and third, then 300 each.
  const std::int32_t attendu[] = {0, 100, 300, 500, 800, 1100, 1400, 1700};
  // Non-vulnerable doubled values are pinned only up to 7 undertricks: 100, +200, +200, then +300
  // each.
  for (int u = 1; u <= 7; ++u) EXPECT_EQ(TableChutes[u][kNonVulnerableContre], attendu[u]) << u;
  for (int u = 1; u <= 13; ++u) {
    // For u = 13 this gives 3800, the figure ValeurContrat gives for seven clubs with no trick,
    // vulnerable.
    EXPECT_EQ(TableChutes[u][kVulnerableContre], 200 + 300 * (u - 1)) << u;
    // The redoubled column is checked only as twice the doubled one, for all 13 rows.
    EXPECT_EQ(TableChutes[u][kNonVulnerableSurcontre], 2 * TableChutes[u][kNonVulnerableContre]);
  }
}

}  // namespace
}  // namespace karvelto
