// The five result lines of a contract played to the end, in both languages.
#include <gtest/gtest.h>

#include "scoring/result_lines.h"

namespace karvelto {
namespace {

// Trick winners giving the declarer's side `plis` tricks: the first ones go to the declarer.
std::array<Seat, 14> Gagnants(Seat declarant, int plis) {
  // Index 0 stays value-initialized and is never read: the tricks are numbered 1 to 13, as in the
  // loop below.
  std::array<Seat, 14> g{};
  // For plis = 10, tricks 1 to 10 go to the declarer and 11 to 13 to NextSeat[declarant]. The
  // 0-trick case expecting "0 Trick made" requires that seat to be on the other side.
  for (int t = 1; t <= 13; ++t) g[t] = t <= plis ? declarant : NextSeat[declarant];
  return g;
}

// Builds the whole language table and keeps only its score texts, so each test needs a language
// name and nothing else.
LanguageTexts::Score Textes(std::string_view langue) {
  LanguageTexts t;
  BuildLanguageTexts(t, langue);
  return t.score;
}

TEST(AfficheScore, LinesOfTheResult) {
  // Expected lines are, in order: the declarer side's tricks with the result, then the points
  // undoubled non-vulnerable, undoubled vulnerable, doubled non-vulnerable and doubled vulnerable.
  // When the contract fails, the points go to the defenders and the parentheses give the declarer
  // side's vulnerability.
  const struct {
    Seat declarant;
    Strain atout;
    int niveau, plis;
    std::array<const char*, 5> lignes;
  } cas[] = {
      {kNord,
       kSansAtout,
       3,
       10,
       {"      10 Tricks made 1 more", "     430 points for North-South NV",
        "     630 points for North-South  V", "     650 points for North-South NV doubled",
        "     950 points for North-South  V doubled"}},
      {kEst,
       kPique,
       4,
       8,
       {"       8 Tricks made 2 down", "     100 points for North-South (E-W NV)",
        "     200 points for North-South (E-W  V)",
        "     300 points for North-South (E-W NV doubled)",
        "     500 points for North-South (E-W  V doubled)"}},
      {kSud,
       kSansAtout,
       3,
       9,
       {"       9 Tricks made  Just made", "     400 points for North-South NV",
        "     600 points for North-South  V", "     550 points for North-South NV doubled",
        "     750 points for North-South  V doubled"}},
      {kSud,
       kTrefle,
       1,
       13,
       {"      13 Tricks made 6 more", "     190 points for North-South NV",
        "     190 points for North-South  V", "     740 points for North-South NV doubled",
        "    1340 points for North-South  V doubled"}},
      {kOuest,
       kTrefle,
       7,
       0,
       {"       0 Trick made 13 down", "     650 points for North-South (E-W NV)",
        "    1300 points for North-South (E-W  V)",
        "    3500 points for North-South (E-W NV doubled)",
        "    3800 points for North-South (E-W  V doubled)"}},
      {kOuest,
       kCoeur,
       4,
       10,
       {"      10 Tricks made  Just made", "     420 points for East-West NV",
        "     620 points for East-West  V", "     590 points for East-West NV doubled",
        "     790 points for East-West  V doubled"}},
      {kSud,
       kCoeur,
       2,
       1,
       {"       1 Trick made 7 down", "     350 points for East-West (N-S NV)",
        "     700 points for East-West (N-S  V)", "    1700 points for East-West (N-S NV doubled)",
        "    2000 points for East-West (N-S  V doubled)"}},
  };
  const LanguageTexts::Score textes = Textes("anglais");
  for (const auto& c : cas) {
    const ResultatContrat r =
        AfficheScore(Gagnants(c.declarant, c.plis), c.declarant, c.atout, c.niveau, textes);
    // All five lines are compared for every case. The message names the declarer, level and
    // tricks, so a failure points to one row of the table.
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(r.lignes[k], c.lignes[k]) << "declarer " << c.declarant << " level " << c.niveau
                                          << " tricks " << c.plis << ", line " << k + 1;
    }
  }
}

// The winners alternate between sides, so the count must come from the side of each winner and not
// from the declarer's seat alone.
TEST(AfficheScore, TricksBySideFromTheWinners) {
  std::array<Seat, 14> gagnants{};
  const Seat ordre[] = {kSud, kOuest, kNord,  kEst,  kNord, kNord, kEst,
                        kSud, kSud,   kOuest, kNord, kSud,  kEst};
  for (int t = 1; t <= 13; ++t) gagnants[t] = ordre[t - 1];
  // North and South win tricks 1, 3, 5, 6, 8, 9, 11 and 12, which is 8; East and West win the
  // other 5. East needs 8 for two hearts, so 5 tricks is 3 down.
  const ResultatContrat r = AfficheScore(gagnants, kEst, kCoeur, 2, Textes("anglais"));
  EXPECT_EQ(r.plisNordSud, 8);
  EXPECT_EQ(r.plisEstOuest, 5);
  EXPECT_EQ(r.lignes[0], "       5 Tricks made 3 down");
}

// The same layouts with French words, including the singular "Levée réalisée" for one trick and
// E-O for East-West.
TEST(AfficheScore, FrenchWords) {
  const LanguageTexts::Score textes = Textes("français");
  const ResultatContrat fait = AfficheScore(Gagnants(kNord, 10), kNord, kSansAtout, 3, textes);
  EXPECT_EQ(fait.lignes[0], "      10 Levées réalisées 1 de mieux");
  EXPECT_EQ(fait.lignes[4], "     950 points pour Nord-Sud  V Contrés");
  const ResultatContrat chute = AfficheScore(Gagnants(kEst, 1), kEst, kPique, 1, textes);
  // One spade by East needs 7 tricks; with 1 trick it is 6 down.
  EXPECT_EQ(chute.lignes[0], "       1 Levée réalisée 6 de chute");
  EXPECT_EQ(chute.lignes[1], "     300 points pour Nord-Sud (E-O NV)");
  // With 7 tricks, one diamond is made exactly, so no overtrick count follows.
  const ResultatContrat juste = AfficheScore(Gagnants(kOuest, 7), kOuest, kCarreau, 1, textes);
  EXPECT_EQ(juste.lignes[0], "       7 Levées réalisées  Juste fait");
}

}  // namespace
}  // namespace karvelto
