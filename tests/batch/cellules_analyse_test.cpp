// Which best contract and which par each cell of the results grid shows, and the cell texts.
#include <gtest/gtest.h>

#include "batch/cellules_analyse.h"

namespace karvelto {
namespace {

TEST(CellulesAnalyse, EachSideShowsItsOwnVulnerability) {
  Tdil dil;
  for (Seat d = 1; d <= 4; ++d) {
    dil.meilleurs[d][0].points = 100 * d;       // not vulnerable
    dil.meilleurs[d][1].points = 100 * d + 50;  // vulnerable
  }
  // Rows NV-NV, NV-V, V-NV, V-V (North-South first): [row][seat] points shown.
  const int attendu[4][5] = {{0, 100, 200, 300, 400},
                             {0, 100, 250, 300, 450},
                             {0, 150, 200, 350, 400},
                             {0, 150, 250, 350, 450}};
  for (int ligne = 0; ligne < 4; ++ligne) {
    for (Seat d = 1; d <= 4; ++d) {
      EXPECT_EQ(MeilleurDeLaCellule(dil, d, ligne).points, attendu[ligne][d])
          << "row " << ligne << " seat " << d;
    }
  }
  EXPECT_EQ(CasDeLaLigne(0), 0);
  EXPECT_EQ(CasDeLaLigne(1), 2) << "NV-V: East-West vulnerable";
  EXPECT_EQ(CasDeLaLigne(2), 1) << "V-NV: North-South vulnerable";
  EXPECT_EQ(CasDeLaLigne(3), 3);
}

TEST(CellulesAnalyse, Texts) {
  const TmeilleurContrat meilleur{4, kPique, 19, 10, 420};
  EXPECT_EQ(TexteMeilleurContrat(meilleur, Langue::Francais), " 10 levées       420 Pts  ");
  const contratPar sud{"Sud   ", 4, kPique, 19, 10, 420};
  const contratPar nord{"Nord ", 4, kPique, 19, 10, 420};
  EXPECT_EQ(TextePar(sud, nord, Langue::Anglais), " SN    10 tricks    420 Pts  ");
  EXPECT_EQ(TextePar(nord, contratPar{}, Langue::Francais), " N    10 levées    420 Pts  ");
}

}  // namespace
}  // namespace karvelto
