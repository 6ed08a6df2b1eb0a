// The analyses run on the solver: a deal against the reference's table, a puzzle's table of the
// side on lead, the progress and the elapsed-time caption.
#include <gtest/gtest.h>

#include <vector>

#include "batch/analyse_donne.h"
#include "dds_oracle.h"
#include "scoring/score_tables.h"

namespace karvelto {
namespace {

// Builds a fresh VariablesGlobales whose only set field is the grid of the given deal. The text
// must hold equal hands; a reading error is reported as a test failure, and the grid is still
// built from whatever masks came back.
VariablesGlobales AvecGrille(const char* donne) {
  VariablesGlobales vg;
  const DealTextResult lu = ReadDealText(donne, HandSizes::kEqual);
  EXPECT_TRUE(lu.ok()) << lu.message;
  vg.grille = GridFromMasks(lu.masks);
  return vg;
}

// The progress values both analyses are expected to report, in rising order: 5, 10 and so on up to
// 100, which is twenty calls.
std::vector<int> Attendus() {
  std::vector<int> v;
  for (int p = 5; p <= 100; p += 5) v.push_back(p);
  return v;
}

TEST(AnalyseDonne, TricksOfTheReferenceAndEveryTableFilled) {
  constexpr const char* kDonne =
      "N:AKT.J94.KJ42.T32 J98.K2.T96.AKJ87 Q63.QT6.A53.9654 7542.A8753.Q87.Q";
  VariablesGlobales vg = AvecGrille(kDonne);
  SolveurDoubleMort solveur;
  std::vector<int> progression;
  AnalyseDonne(vg, solveur, [&](int p) { progression.push_back(p); });

  std::string erreur;
  const testing::ReferenceTricksTable reference =
      testing::ReferenceTable(MasksFromGrid(vg.grille), erreur);
  ASSERT_TRUE(erreur.empty()) << erreur;
  // PlisDeclarant is indexed [seat][strain] and ContratsDonne [strain][seat], and both must give
  // the reference's tricks. Only the score entry at indices 3 and 1 is checked, against
  // ValeurContrat called with the same 3 and 1.
  for (Seat d = 1; d <= 4; ++d) {
    for (Strain s = kSansAtout; s <= kPique; ++s) {
      EXPECT_EQ(vg.PlisDeclarant[d][s], reference[d][s]) << d << " " << s;
      EXPECT_EQ(vg.ContratsDonne[s][d].nbPlis, reference[d][s]);
      EXPECT_EQ(vg.PointsContrats[d][s][3][1], ValeurContrat(s, 3, reference[d][s], 1));
      EXPECT_GE(vg.DureesResolution[d][s], 0.0);
    }
  }
  EXPECT_EQ(progression, Attendus());
  EXPECT_EQ(vg.dil.mains[kNord], "AKT.J94.KJ42.T32 ");
  EXPECT_EQ(vg.dil.mains[kSud], "Q63.QT6.A53.9654 ");
  // The solving time varies from run to run, so only the prefix is checked: rfind from position 0
  // returns 0 only when the caption starts with it.
  EXPECT_EQ(vg.legendeCPU.rfind("CPU = ", 0), 0u) << vg.legendeCPU;
  EXPECT_EQ(vg.dil.par[0][1].declarant, "Ouest ");
  EXPECT_EQ(vg.dil.meilleurs[kEst][1].numero, NumeroContrat(1, kTrefle));
}

TEST(AnalysePuzzle, TricksOfTheSideOnLead) {
  // Three cards a hand; declarer tricks [declarer][strain] as the reference gives them.
  VariablesGlobales vg = AvecGrille("N:A6...8 .T..A2 8.A3.. 3.Q6..");
  SolveurDoubleMort solveur;
  std::vector<int> progression;
  AnalysePuzzle(vg, solveur, [&](int p) { progression.push_back(p); });

  std::string erreur;
  const testing::ReferenceTricksTable declarant =
      testing::ReferenceTable(MasksFromGrid(vg.grille), erreur);
  ASSERT_TRUE(erreur.empty()) << erreur;
  for (Seat entameur = 1; entameur <= 4; ++entameur) {
    for (Strain s = kSansAtout; s <= kPique; ++s) {
      // The leader's side takes what the declarer on its right does not. If the reference gives
      // PreviousSeat[leader] 2 of the 3 tricks, the puzzle table must hold 1.
      EXPECT_EQ(vg.ContratsPuzzle[s][entameur].nbPlis, 3 - declarant[PreviousSeat[entameur]][s])
          << "leader " << entameur << " strain " << s;
    }
  }
  EXPECT_EQ(progression, Attendus());
  EXPECT_EQ(vg.dil.mains[kOuest], "3.Q6.. ");
  EXPECT_EQ(vg.legendeCPU, "CPU = 00:00:00");
  // A puzzle has no scores, best contracts or par.
  EXPECT_EQ(vg.dil.par[0][1].declarant, "");
  EXPECT_EQ(vg.PlisDeclarant[kSud][kSansAtout], 0);
}

}  // namespace
}  // namespace karvelto
