// The start-up rules of the screen: factors, font factor, picture class, card size and the
// background of the home form, for the screens the design names and the thresholds between.
#include <gtest/gtest.h>

#include "common/ecran.h"

namespace karvelto {
namespace {

struct CasEcran {
  int largeur, hauteur;
  double v, h, m;
  double police;
  bool sxga;
  int hauteurCarte, largeurCarte;
  const char* fond;
  bool defilement;
};

TEST(CalculeFacteurs, TheScreensOfTheDesign) {
  const CasEcran cas[] = {
      {1024, 768, 1.0, 1.0, 1.0, -3.0, false, 100, 64, "F_133", false},
      {1920, 1080, 1.40625, 1.875, 1.40625, -2.2, true, 125, 80, "F_177", false},
      // Smaller than the design: the factors are raised to 1 and the sheets scroll.
      {800, 600, 1.0, 1.0, 1.0, -3.0, false, 100, 64, "F_133", true},
      {1280, 1024, 1024.0 / 768, 1.25, 1.25, -3.4, false, 125, 80, "F_125", false},
      {1440, 900, 900.0 / 768, 1440.0 / 1024, 900.0 / 768, -2.5, false, 125, 80, "F_160", false},
      {1920, 1200, 1.5625, 1.875, 1.5625, -2.5, true, 150, 96, "F_160", false},
      {2560, 1080, 1.40625, 2.5, 1.40625, -2.2, true, 125, 80, "F_213", false},
      {1600, 1200, 1.5625, 1.5625, 1.5625, -3.0, true, 150, 96, "F_133", false},
      // Taller than wide: no background, the smallest font factor; m is h, the smaller.
      {768, 1024, 1024.0 / 768, 1.0, 1.0, -3.4, false, 125, 80, "", true},
  };
  for (const CasEcran& c : cas) {
    SCOPED_TRACE(testing::Message() << c.largeur << " x " << c.hauteur);
    const FacteursEcran f = CalculeFacteurs(c.largeur, c.hauteur);
    EXPECT_DOUBLE_EQ(f.v, c.v);
    EXPECT_DOUBLE_EQ(f.h, c.h);
    EXPECT_DOUBLE_EQ(f.m, c.m);
    EXPECT_DOUBLE_EQ(f.police, c.police);
    EXPECT_EQ(f.sxga, c.sxga);
    EXPECT_EQ(f.hauteurCarte, c.hauteurCarte);
    EXPECT_EQ(f.largeurCarte, c.largeurCarte);
    EXPECT_EQ(f.dossierCartes, "Cartes_" + std::to_string(c.hauteurCarte));
    EXPECT_EQ(f.fond, c.fond);
    EXPECT_EQ(f.defilement, c.defilement);
  }
}

TEST(CalculeFacteurs, AspectAndCardThresholds) {
  // 1024 x 768 reads as 1.33 in single precision, at the threshold of its background.
  EXPECT_FLOAT_EQ(CalculeFacteurs(1024, 768).aspect, 1024.0f / 768.0f);
  EXPECT_FLOAT_EQ(CalculeFacteurs(1920, 1080).aspect, 1.7777778f);
  // XGA cards by k = v x 113: 129 and 154 open the larger sizes.
  EXPECT_EQ(CalculeFacteurs(1400, 876).hauteurCarte, 100);   // k = 128.9
  EXPECT_EQ(CalculeFacteurs(1400, 877).hauteurCarte, 125);   // k = 129.05
  EXPECT_EQ(CalculeFacteurs(1300, 1046).hauteurCarte, 125);  // k = 153.9
  EXPECT_EQ(CalculeFacteurs(1300, 1047).hauteurCarte, 150);  // k = 154.05, m = h < 1.35
  // SXGA from m = 1.35; 1100 lines or more give the largest cards.
  EXPECT_FALSE(CalculeFacteurs(1400, 1036).sxga);
  EXPECT_TRUE(CalculeFacteurs(1400, 1037).sxga);
  EXPECT_EQ(CalculeFacteurs(2000, 1099).hauteurCarte, 125);
  EXPECT_EQ(CalculeFacteurs(2000, 1100).hauteurCarte, 150);
  EXPECT_STREQ(CalculeFacteurs(1024, 768).ClasseEcran(), "XGA");
  EXPECT_STREQ(CalculeFacteurs(1920, 1080).ClasseEcran(), "SXGA");
}

}  // namespace
}  // namespace karvelto
