// The histogram of an assessment, drawn at the sizes the sheet gives it, and the text view of
// the random deals.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "batch/estimation_contrat.h"
#include "common/couleurs.h"
#include "gui_test.h"
#include "sheets/analysis/histogramme.h"
#include "sheets/analysis/vue_texte.h"

namespace karvelto {
namespace {

using test::Controle;

// Tricks of deals 1..n, entry 0 unused as in the batch.
std::vector<std::uint16_t> Plis(std::vector<std::pair<int, int>> parCompte) {
  // Entry 0 stands for no deal, so a list of n deals has n + 1 entries and the count passed on is
  // its size minus one.
  std::vector<std::uint16_t> plis{0};
  // Appends nombre copies of t in the order given, e.g. Plis({{9, 1}, {10, 2}}) gives {0, 9, 10,
  // 10}.
  for (const auto& [t, nombre] : parCompte) plis.insert(plis.end(), nombre, t);
  return plis;
}

// In the cases below a bar is kRouge when its count is under niveau + 6 and kVert from there up:
// at niveau 4, 9 tricks is red and 10 is green.
constexpr QRgb kRouge = qRgb(0xFF, 0, 0);
constexpr QRgb kVert = qRgb(0, 0x80, 0);

// One bar the case expects, given on a 400 by 252 design and scaled by the widget's size.
struct BarreAttendue {
  int plis;
  QRectF dessin;  // in design units
  QRgb couleur;
};

// One drawing: the tricks of each deal, the niveau that sets the colours, the size the widget ends
// at, and every bar from the lowest count to the highest, empty counts between included.
struct CasHistogramme {
  const char* nom;
  std::vector<std::uint16_t> plis;
  int niveau;
  QSize taille;
  std::vector<BarreAttendue> barres;
};

// For two counts, w = round(397 / 6) = 66, so the pair spans 132 and starts at 196 - 66 = 130; for
// four counts, w = round(397 / 8) = 50 and the first starts at 196 - 100 = 96. Heights follow the
// largest number of deals, as in "2 of 3 made", where 1 deal gives 100 and 2 give 200.
TEST(Histogramme, BarresEtLegendesALaTailleDuWidget) {
  // Width w = round(397 / (n + 4)), the bars centred on 196, standing on 220, the tallest 200.
  const CasHistogramme cas[] = {
      {"4S, 9 or 10 tricks",
       Plis({{9, 60}, {10, 40}}),
       4,
       {400, 252},
       {{9, {130, 20, 66, 200}, kRouge},
        {10, {196, 220 - 40 * 200.0 / 60, 66, 40 * 200.0 / 60}, kVert}}},
      {"same at the large screen's size",
       Plis({{9, 60}, {10, 40}}),
       4,
       {750, 320},
       {{9, {130, 20, 66, 200}, kRouge},
        {10, {196, 220 - 40 * 200.0 / 60, 66, 40 * 200.0 / 60}, kVert}}},
      {"2 of 3 made",
       Plis({{9, 1}, {10, 2}}),
       4,
       {400, 230},
       {{9, {130, 120, 66, 100}, kRouge}, {10, {196, 20, 66, 200}, kVert}}},
      {"one count of tricks: one bar centred on 196",
       Plis({{7, 5}}),
       1,
       {400, 230},
       {{7, {157, 20, 79, 200}, kVert}}},
      {"a gap: the empty counts between keep their places",
       Plis({{8, 2}, {11, 1}}),
       3,
       {750, 320},
       {{8, {96, 20, 50, 200}, kRouge},
        {9, {146, 220, 50, 0}, kVert},
        {10, {196, 220, 50, 0}, kVert},
        {11, {246, 120, 50, 100}, kVert}}},
      {"deals without a trick scale the bars but have none",
       Plis({{0, 3}, {13, 1}}),
       7,
       {400, 252},
       {{13, {157, 220 - 200.0 / 3, 79, 200.0 / 3}, kVert}}},
  };
  for (const CasHistogramme& c : cas) {
    SCOPED_TRACE(c.nom);
    Histogramme h;
    // Starts at the design size, so the first layout is the unscaled one.
    h.resize(400, 252);
    h.show();
    // The deal count is the list's size minus its unused entry 0.
    h.Montre(FaitHistogramme(c.plis, static_cast<int>(c.plis.size()) - 1, c.niveau));
    // Placed again after it is shown, as the sheet does at every change of size.
    h.resize(c.taille);
    // Lets the resize be handled before the bars and labels are read.
    QCoreApplication::processEvents();
    // Ratios to the design size: 750 by 320 gives 1.875 and about 1.27.
    const double sx = c.taille.width() / 400.0, sy = c.taille.height() / 252.0;

    // ASSERT rather than EXPECT, since the loop indexes c.barres by the widget's own bar count.
    ASSERT_EQ(h.NombreBarres(), static_cast<int>(c.barres.size()));
    const QImage image = h.grab().toImage();
    std::vector<int> montrees;
    for (int i = 0; i < h.NombreBarres(); ++i) {
      const BarreAttendue& b = c.barres[static_cast<std::size_t>(i)];
      SCOPED_TRACE(testing::Message() << b.plis << " tricks");
      const QRectF r = h.RectangleBarre(i);
      EXPECT_NEAR(r.left(), b.dessin.left() * sx, 1e-6);
      EXPECT_NEAR(r.top(), b.dessin.top() * sy, 1e-6);
      EXPECT_NEAR(r.width(), b.dessin.width() * sx, 1e-6);
      EXPECT_NEAR(r.height(), b.dessin.height() * sy, 1e-6);
      EXPECT_EQ(h.CouleurBarre(i).rgb(), b.couleur);
      // Only bars taller than 4 pixels are sampled, so the zero-height bars of a gap are never
      // looked at and a thin bar's centre still falls inside it.
      if (r.height() > 4) {
        const QPoint centre = r.center().toPoint();
        EXPECT_EQ(image.pixel(centre), b.couleur) << "at " << centre.x() << "," << centre.y();
      }

      // The count of tricks under its bar, below the base line.
      const QLabel* l = h.Legende(b.plis);
      // The label's name is one above its count: 0 tricks is LegendeHisto1 and 13 is
      // LegendeHisto14.
      EXPECT_EQ(l->objectName(), QStringLiteral("LegendeHisto%1").arg(b.plis + 1));
      // A single-digit count is padded with one leading space, " 9" against "10".
      EXPECT_EQ(l->text().toStdString(), (b.plis < 10 ? " " : "") + std::to_string(b.plis));
      EXPECT_TRUE(l->isVisible());
      // Label geometry is in whole pixels while the bar's rectangle is not, hence the tolerance of
      // 1.
      EXPECT_NEAR(l->geometry().left(), r.left(), 1);
      EXPECT_NEAR(l->geometry().width(), r.width(), 1);
      EXPECT_GT(l->geometry().top(), 220 * sy);
      EXPECT_LE(l->geometry().bottom(), c.taille.height());
      montrees.push_back(b.plis);
    }
    // Every label whose count has no bar, 0 included when deals took no trick, must be empty and
    // hidden.
    for (int t = 0; t <= 13; ++t) {
      if (std::find(montrees.begin(), montrees.end(), t) != montrees.end()) continue;
      EXPECT_TRUE(h.Legende(t)->text().isEmpty()) << t << " tricks";
      EXPECT_FALSE(h.Legende(t)->isVisible()) << t << " tricks";
    }
  }
}

// Every pixel of the grab is the one of its corner: the widget drew nothing over the parent.
bool RienDessine(Histogramme& h) {
  const QImage image = h.grab().toImage();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != image.pixel(0, 0)) return false;
    }
  }
  return true;
}

TEST(Histogramme, SansPliNiEffaceRienNestDessine) {
  Histogramme h;
  h.resize(400, 230);
  h.show();
  const std::vector<std::uint16_t> sansPli = Plis({{0, 10}});
  // Ten deals, all without a trick, give no bar at all.
  h.Montre(FaitHistogramme(sansPli, 10, 1));
  EXPECT_EQ(h.NombreBarres(), 0);
  EXPECT_TRUE(RienDessine(h));

  const std::vector<std::uint16_t> plis = Plis({{9, 3}, {10, 2}});
  h.Montre(FaitHistogramme(plis, 5, 4));
  ASSERT_EQ(h.NombreBarres(), 2);
  EXPECT_FALSE(RienDessine(h));
  // Efface must clear both the bars and every label.
  h.Efface();
  EXPECT_EQ(h.NombreBarres(), 0);
  EXPECT_TRUE(RienDessine(h));
  for (int t = 0; t <= 13; ++t) {
    EXPECT_TRUE(h.Legende(t)->text().isEmpty()) << t;
    EXPECT_FALSE(h.Legende(t)->isVisible()) << t;
  }
}

class VueTexte : public testing::Test {
 protected:
  // vg is declared before vue, so it is built first and is ready when vue is built from it.
  VueTexte() : vg(Etat()), vue(vg) {}

  static VariablesGlobales Etat() {
    VariablesGlobales vg;
    InitialiseVariablesGlobales(vg);
    return vg;
  }
  // The texts must be rebuilt for the new language before FaitLangue puts them on the controls.
  void ChangeLangue(std::string_view langue) {
    vg.langue = std::string(langue);
    BuildLanguageTexts(vg.textes, vg.langue);
    vue.FaitLangue();
  }

  VariablesGlobales vg;
  TForm6 vue;
};

TEST_F(VueTexte, AfficheLesLignesTellesQuelles) {
  auto* memo = Controle<QPlainTextEdit>(&vue, QStringLiteral("Memo1"));
  ASSERT_NE(memo, nullptr);
  EXPECT_TRUE(memo->isReadOnly());
  // Leading blanks, empty lines and accented letters all kept; a second list replaces the first.
  vue.Affiche({"first", "second"});
  const std::vector<std::string> lignes = {" Le contrat est atteint dans 66% des donnes",
                                           " A. Affichage résumé", "",
                                           "  0001  AK.Q.J.T - 2 - 3 -  9", ""};
  // This second call must replace the two lines shown before, not add to them.
  vue.Affiche(lignes);
  const QStringList lues = memo->toPlainText().split(QLatin1Char('\n'));
  // Split on newlines, the trailing empty line still counts, so five lines are expected back.
  ASSERT_EQ(lues.size(), static_cast<qsizetype>(lignes.size()));
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    EXPECT_EQ(lues[static_cast<qsizetype>(i)].toStdString(), lignes[i]) << "line " << i;
  }
}

TEST_F(VueTexte, PoliceAChasseFixeAToutesLesTailles) {
  auto* memo = Controle<QPlainTextEdit>(&vue, QStringLiteral("Memo1"));
  ASSERT_NE(memo, nullptr);
  vue.show();
  for (const QSize taille : {QSize(1024, 768), QSize(1920, 1080)}) {
    SCOPED_TRACE(taille.width());
    vue.resize(taille);
    QCoreApplication::processEvents();
    // QFontInfo reports the font actually matched, not the one asked for.
    const QFontInfo police(memo->font());
    EXPECT_TRUE(police.fixedPitch()) << police.family().toStdString();
    EXPECT_GE(police.pixelSize(), 12);
  }
}

TEST_F(VueTexte, RetourEmetLaDemande) {
  auto* bouton = Controle<QPushButton>(&vue, QStringLiteral("Button1"));
  ASSERT_NE(bouton, nullptr);
  // The spy is connected before the click so the signal is recorded.
  QSignalSpy retour(&vue, &TForm6::RetourDemande);
  vue.show();
  QTest::mouseClick(bouton, Qt::LeftButton);
  EXPECT_EQ(retour.count(), 1);
}

TEST_F(VueTexte, FaitLangueChangeLesTextes) {
  // For each language, the button's caption and the window title it must show.
  const struct {
    std::string_view langue;
    const char* bouton;
    const char* titre;
  } cas[] = {{kMotAnglais, "RETURN", "See the random deals"},
             {kMotFrancais, "RETOUR", "Voir les donnes aléatoires"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.langue));
    ChangeLangue(c.langue);
    EXPECT_EQ(Controle<QPushButton>(&vue, QStringLiteral("Button1"))->text(),
              QString::fromUtf8(c.bouton));
    EXPECT_EQ(vue.windowTitle(), QString::fromUtf8(c.titre));
  }
}

}  // namespace
}  // namespace karvelto
