// Best contracts and par from a table of declarer tricks.
#include <gtest/gtest.h>

#include <string>

#include "batch/analyse_donne.h"

namespace karvelto {
namespace {

// Declarer tricks by seat: {no trump, clubs, diamonds, hearts, spades}.
struct Plis {
  // Each array is indexed by Strain, from kSansAtout to kPique, in the order the struct comment
  // gives.
  std::array<int, 5> sud, ouest, nord, est;
};

VariablesGlobales Analyse(const Plis& plis) {
  VariablesGlobales vg;
  // Index 0 is empty so that seat numbers 1 to 4 pick South, West, North and East, in field order.
  const std::array<int, 5>* parSiege[] = {nullptr, &plis.sud, &plis.ouest, &plis.nord, &plis.est};
  for (Seat d = 1; d <= 4; ++d) {
    // CalculePar runs only after all twenty seat and strain entries have been noted.
    for (Strain s = kSansAtout; s <= kPique; ++s) NoteContrat(vg, d, s, (*parSiege[d])[s]);
  }
  CalculePar(vg);
  return vg;
}

// A par record as "declarer level strain points", e.g. "Sud    4 4 420"; "-" for an empty place.
std::string Record(const contratPar& p) {
  // An empty declarant marks an unused place, shown as "-".
  if (p.declarant.empty()) return "-";
  return p.declarant + " " + std::to_string(p.niveau) + " " + std::to_string(p.atout) + " " +
         std::to_string(p.points);
}

std::string Par(const VariablesGlobales& vg, int cas) {
  // Shows place 1 and place 2 of a case. In the cases below, a second record appears only when the
  // partner also makes the par contract.
  return Record(vg.dil.par[cas][1]) + " | " + Record(vg.dil.par[cas][2]);
}

TEST(MeilleurContrat, HighestOfEqualValues) {
  // Ten tricks in no trump: 3NT and 4NT score the same, so 4NT.
  const VariablesGlobales vg =
      Analyse({{10, 6, 6, 6, 6}, {3, 7, 7, 7, 7}, {10, 6, 6, 6, 6}, {3, 7, 7, 7, 7}});
  for (int v = 0; v <= 1; ++v) {
    const TmeilleurContrat& m = vg.dil.meilleurs[kSud][v];
    EXPECT_EQ(m.niveau, 4);
    EXPECT_EQ(m.atout, kSansAtout);
    // 4NT has number 20 here. Below, 1NT is 5, 7NT is 35 and 1 spade is 4, so no trump numbers
    // above spades at each level.
    EXPECT_EQ(m.numero, 20);
    EXPECT_EQ(m.plis, 10);
    // Ten tricks in 4NT score 40 + 3 × 30 = 130. A 300 game bonus makes 430; the vulnerable bonus
    // of 500 makes 630.
    EXPECT_EQ(m.points, v == 0 ? 430 : 630);
  }
  // West takes seven tricks in every suit: 1 of a major beats 1 of a minor, and 1 spade is the
  // highest of the two majors' equal 80.
  EXPECT_EQ(vg.dil.meilleurs[kOuest][0].numero, 4);
  // 1 spade making 7 tricks scores 30 plus a 50 part-score bonus.
  EXPECT_EQ(vg.dil.meilleurs[kOuest][0].points, 80);
}

TEST(MeilleurContrat, NothingMadeGivesTheCheapestHighestDoubledContract) {
  const VariablesGlobales vg =
      Analyse({{0, 0, 0, 0, 0}, {13, 13, 13, 13, 13}, {0, 0, 0, 0, 0}, {13, 13, 13, 13, 13}});
  // Doubled and seven down, 1NT costs 100 + 2 × 200 + 4 × 300 = 1700 not vulnerable, and 200 + 6 ×
  // 300 = 2000 vulnerable.
  EXPECT_EQ(vg.dil.meilleurs[kSud][0].numero, 5);  // 1NT, seven down
  EXPECT_EQ(vg.dil.meilleurs[kSud][0].points, -1700);
  EXPECT_EQ(vg.dil.meilleurs[kSud][1].points, -2000);
  EXPECT_EQ(vg.dil.meilleurs[kOuest][1].numero, 35);  // 7NT, all thirteen
  // 7NT scores 220 for the tricks, plus 500 for a vulnerable game and 1500 for the grand slam.
  EXPECT_EQ(vg.dil.meilleurs[kOuest][1].points, 2220);
}

TEST(Par, CasesOfTheDeal) {
  const struct {
    const char* nom;
    Plis plis;
    // Case 1 has North-South vulnerable and case 2 has East-West vulnerable, as the sacrifice rows
    // show. There, 5 hearts two down doubled costs 300 not vulnerable or 500 vulnerable, against
    // the 420 or 620 of 4 spades. Points are the declaring side's own score: -300 for a sacrifice,
    // 70 for 1 club made by East-West.
    std::array<const char*, 4> par;  // vulnerability cases 0..3
  } cas[] = {
      {"partners equal in the par strain: two records",
       {{8, 8, 8, 8, 10}, {5, 5, 5, 5, 3}, {8, 8, 8, 8, 10}, {5, 5, 5, 5, 3}},
       {"Sud    4 4 420 | Nord  4 4 420", "Sud    4 4 620 | Nord  4 4 620",
        "Sud    4 4 420 | Nord  4 4 420", "Sud    4 4 620 | Nord  4 4 620"}},
      {"only North makes the par contract",
       {{8, 8, 8, 8, 9}, {5, 5, 5, 5, 3}, {8, 8, 8, 8, 10}, {5, 5, 5, 5, 3}},
       {"Nord  4 4 420 | -", "Nord  4 4 620 | -", "Nord  4 4 420 | -", "Nord  4 4 620 | -"}},
      {"a sacrifice, cheap enough only when East-West are not vulnerable",
       {{7, 7, 7, 4, 10}, {3, 3, 3, 9, 3}, {7, 7, 7, 4, 10}, {3, 3, 3, 9, 3}},
       {"Ouest  5 3 -300 | Est     5 3 -300", "Ouest  5 3 -300 | Est     5 3 -300",
        "Sud    4 4 420 | Nord  4 4 420", "Ouest  5 3 -500 | Est     5 3 -500"}},
      {"game at the five level: a sacrifice one higher pays only at favourable vulnerability",
       {{7, 7, 7, 4, 11}, {3, 3, 3, 9, 2}, {7, 7, 7, 4, 11}, {3, 3, 3, 9, 2}},
       {"Sud    5 4 450 | Nord  5 4 450", "Ouest  6 3 -500 | Est     6 3 -500",
        "Sud    5 4 450 | Nord  5 4 450", "Sud    5 4 650 | Nord  5 4 650"}},
      {"the same opening contract, made by North-South only, stays theirs",
       {{7, 6, 6, 6, 6}, {6, 6, 6, 6, 6}, {7, 6, 6, 6, 6}, {6, 6, 6, 6, 6}},
       {"Sud    1 0 90 | Nord  1 0 90", "Sud    1 0 90 | Nord  1 0 90",
        "Sud    1 0 90 | Nord  1 0 90", "Sud    1 0 90 | Nord  1 0 90"}},
      {"the same opening contract made by South only, East-West going down",
       {{7, 6, 6, 6, 6}, {6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}},
       {"Sud    1 0 90 | -", "Sud    1 0 90 | -", "Sud    1 0 90 | -", "Sud    1 0 90 | -"}},
      {"the same opening contract made by both sides: East-West are written last",
       {{7, 6, 6, 6, 6}, {7, 6, 6, 6, 6}, {7, 6, 6, 6, 6}, {7, 6, 6, 6, 6}},
       {"Ouest  1 0 90 | Est     1 0 90", "Ouest  1 0 90 | Est     1 0 90",
        "Ouest  1 0 90 | Est     1 0 90", "Ouest  1 0 90 | Est     1 0 90"}},
      {"North-South's best is a failing contract above the one East-West make",
       {{6, 6, 6, 6, 5}, {6, 7, 5, 5, 6}, {6, 6, 6, 6, 5}, {6, 7, 5, 5, 6}},
       {"Ouest  1 1 70 | Est     1 1 70", "Ouest  1 1 70 | Est     1 1 70",
        "Ouest  1 1 70 | Est     1 1 70", "Ouest  1 1 70 | Est     1 1 70"}},
      {"East-West's best is a failing contract above the one North-South make",
       {{6, 7, 7, 7, 7}, {6, 6, 5, 6, 6}, {6, 7, 7, 7, 7}, {6, 6, 5, 6, 6}},
       {"Sud    1 4 80 | Nord  1 4 80", "Sud    1 4 80 | Nord  1 4 80",
        "Sud    1 4 80 | Nord  1 4 80", "Sud    1 4 80 | Nord  1 4 80"}},
      {"nobody makes anything, the two sides' cheapest contracts differing: passed out",
       {{6, 6, 6, 6, 6}, {5, 6, 6, 6, 6}, {6, 6, 6, 6, 6}, {5, 6, 6, 6, 6}},
       {"Ouest  0 4 0 | Est     0 4 0", "Ouest  0 4 0 | Est     0 4 0",
        "Ouest  0 4 0 | Est     0 4 0", "Ouest  0 4 0 | Est     0 4 0"}},
      {"nobody makes anything: passed out, West and East remain",
       {{6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}},
       {"Ouest  0 0 0 | Est     0 0 0", "Ouest  0 0 0 | Est     0 0 0",
        "Ouest  0 0 0 | Est     0 0 0", "Ouest  0 0 0 | Est     0 0 0"}},
  };
  for (const auto& c : cas) {
    const VariablesGlobales vg = Analyse(c.plis);
    // Each case is checked under all four vulnerabilities from one analysis.
    for (int t = 0; t < 4; ++t) EXPECT_EQ(Par(vg, t), c.par[t]) << c.nom << ", case " << t;
  }
}

TEST(Par, RecordsCarryContractNumberAndDeclarerTricks) {
  const VariablesGlobales vg =
      Analyse({{7, 7, 7, 4, 10}, {3, 3, 3, 9, 3}, {7, 7, 7, 4, 10}, {3, 3, 3, 8, 3}});
  const contratPar& p = vg.dil.par[0][1];
  // West takes 9 tricks in hearts, so 5 hearts goes two down. East, with 8 tricks, is left out of
  // place 2.
  EXPECT_EQ(p.declarant, "Ouest ");
  EXPECT_EQ(p.numero, NumeroContrat(5, kCoeur));
  EXPECT_EQ(p.plis, 9);
  EXPECT_TRUE(vg.dil.par[0][2].declarant.empty()) << "East takes one trick fewer";
  // Passed out: the contract number of the opening choice and level 0.
  const VariablesGlobales passe =
      Analyse({{6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}});
  // A passed-out deal keeps the number of 1NT (5) and West's 6 no-trump tricks, at level 0.
  EXPECT_EQ(passe.dil.par[3][1].numero, 5);
  EXPECT_EQ(passe.dil.par[3][1].niveau, 0);
  EXPECT_EQ(passe.dil.par[3][1].plis, 6);
}

TEST(Par, RecomputedFromScratch) {
  VariablesGlobales vg =
      Analyse({{8, 8, 8, 8, 10}, {5, 5, 5, 5, 3}, {8, 8, 8, 8, 10}, {5, 5, 5, 5, 3}});
  // Now South alone makes it: North's old place-2 record must not survive.
  NoteContrat(vg, kNord, kPique, 9);
  CalculePar(vg);
  EXPECT_EQ(Par(vg, 0), "Sud    4 4 420 | -");
}

TEST(NomSiege, FrenchNamesPadded) {
  EXPECT_EQ(NomSiege(kSud), "Sud   ");
  EXPECT_EQ(NomSiege(kOuest), "Ouest ");
  EXPECT_EQ(NomSiege(kNord), "Nord ");
  EXPECT_EQ(NomSiege(kEst), "Est    ");
  // Seat 0 is not a seat and gets an empty name.
  EXPECT_EQ(NomSiege(0), "");
}

TEST(LegendeCPU, HoursMinutesSeconds) {
  EXPECT_EQ(LegendeCPU(0.0), "CPU = 00:00:00");
  // The argument is a fraction of a day: 65.4 / 86400 is 65.4 seconds, shown as 00:01:05 with the
  // tenths dropped.
  EXPECT_EQ(LegendeCPU(65.4 / 86400), "CPU = 00:01:05");
  EXPECT_EQ(LegendeCPU(3725.0 / 86400), "CPU = 01:02:05");
}

}  // namespace
}  // namespace karvelto
