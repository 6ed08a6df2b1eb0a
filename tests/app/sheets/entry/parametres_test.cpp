// The generator's bounds dialog, driven by the names of its controls.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

#include "gui_test.h"
#include "sheets/entry/parametres_generateur.h"

namespace karvelto {
namespace {

using test::Controle;

// The fixture builds the global state first and then a TForm12 dialog from it. `vg` is declared
// before `dialogue`, so it is fully initialised when the dialog is built from it, and the tests
// then change `vg.contraintes` and read it back through the dialog.
class Parametres : public testing::Test {
 protected:
  Parametres() : vg(Etat()), dialogue(vg) {}

  // Starts from the program's defaults, then points the image folder at the test program's XGA
  // images, which the pixmaps checked in LesImagesDesCouleurs are loaded from.
  static VariablesGlobales Etat() {
    VariablesGlobales vg;
    InitialiseVariablesGlobales(vg);
    vg.dossierImages = test::DossierProgrammeDeTest().toStdString() + "/Images/XGA";
    return vg;
  }

  // Looks the box up by its object name, so box 7 is "ComboBox7". A missing box records a
  // non-fatal failure and returns null.
  QComboBox* Boite(int n) {
    QComboBox* b = Controle<QComboBox>(&dialogue, QStringLiteral("ComboBox%1").arg(n));
    EXPECT_NE(b, nullptr) << "ComboBox" << n;
    return b;
  }
  // Chooses the item whose text reads as `valeur`.
  void Choisit(int n, int valeur) {
    QComboBox* b = Boite(n);
    // Items are compared after trimming and converting to a number, so a padded item such as "
    // 9" matches 9. When nothing matches, the selection stays as it was and the test is marked
    // failed.
    for (int i = 0; i < b->count(); ++i) {
      if (b->itemText(i).trimmed().toInt() == valeur) {
        b->setCurrentIndex(i);
        return;
      }
    }
    ADD_FAILURE() << "ComboBox" << n << " has no item " << valeur;
  }
  // Reads the shown value the same way Choisit matches it: trimmed, then read as a number.
  int Valeur(int n) { return Boite(n)->currentText().trimmed().toInt(); }
  // Tries a label, then a push button, then a group box (its title) under the same name. If none
  // exists, it records a failure and returns an empty string.
  QString Texte(const char* nom) {
    if (auto* l = Controle<QLabel>(&dialogue, nom)) return l->text();
    if (auto* b = Controle<QPushButton>(&dialogue, nom)) return b->text();
    if (auto* g = Controle<QGroupBox>(&dialogue, nom)) return g->title();
    ADD_FAILURE() << "no control " << nom;
    return {};
  }

  VariablesGlobales vg;
  TForm12 dialogue;
};

TEST_F(Parametres, LesItemsDesBoites) {
  struct Genre {
    const char* nom;
    int premiere, derniere;  // the boxes of that kind: every other one from `premiere`
    int nombre;              // of items, the value of item i being i
    std::vector<std::pair<int, QString>> items;  // (index, text)
  };
  // Lengths and points pad values to four characters and HCP to three, so 9 reads "   9" and 10
  // reads " 10" in a length box but "  9" and "10" in an HCP box. The sixteen odd boxes from 1 to
  // 31 each hold 10 items, 0 to 9.
  const Genre genres[] = {
      {"longueur min", 1, 31, 10, {{0, "   0"}, {9, "   9"}}},
      {"longueur max", 2, 32, 14, {{0, "   0"}, {9, "   9"}, {10, " 10"}, {13, " 13"}}},
      {"points min", 33, 63, 11, {{0, "   0"}, {9, "   9"}, {10, " 10"}}},
      {"points max", 34, 64, 11, {{0, "   0"}, {10, " 10"}}},
      {"PH min", 65, 71, 29, {{0, "  0"}, {9, "  9"}, {10, "10"}, {28, "28"}}},
      {"PH max", 66, 72, 41, {{0, "  0"}, {40, "40"}}},
  };
  for (const Genre& g : genres) {
    // Stepping by two interleaves the kinds: odd boxes are minimums and even boxes the maximum
    // beside them. That gives 16 + 16 length boxes, 16 + 16 points boxes and 4 + 4 HCP boxes, 72
    // in all.
    for (int n = g.premiere; n <= g.derniere; n += 2) {
      SCOPED_TRACE(testing::Message() << g.nom << " ComboBox" << n);
      QComboBox* b = Boite(n);
      ASSERT_NE(b, nullptr);
      EXPECT_FALSE(b->isEditable());
      ASSERT_EQ(b->count(), g.nombre);
      for (const auto& [indice, texte] : g.items) EXPECT_EQ(b->itemText(indice), texte);
      for (int i = 0; i < b->count(); ++i) EXPECT_EQ(b->itemText(i).trimmed().toInt(), i);
    }
  }
  // No box exists past the last HCP maximum.
  EXPECT_EQ(Controle<QComboBox>(&dialogue, "ComboBox73"), nullptr);
}

TEST_F(Parametres, RetourRangeChaqueBoiteDansSaBorne) {
  using Champ = std::function<std::uint8_t&(TContraintes&)>;
  struct Cas {
    int boite;
    int valeur;
    Champ champ;
  };
  // The cases trace the box-to-field layout. For lengths, box n goes to
  // [(n-1)/8+1][((n-1)%8)/2+1]; box 11 gives [2][2] and box 31 gives [4][4]. Points follow the
  // same rule with n-32, so box 46 gives 14 and then [2][3]. HCP box n goes to index (n-65)/2+1,
  // so box 68 gives hcpMax[2].
  const Cas cas[] = {
      {1, 3, [](TContraintes& c) -> std::uint8_t& { return c.longueurMin[1][1]; }},
      {2, 7, [](TContraintes& c) -> std::uint8_t& { return c.longueurMax[1][1]; }},
      {8, 11, [](TContraintes& c) -> std::uint8_t& { return c.longueurMax[1][4]; }},
      {11, 4, [](TContraintes& c) -> std::uint8_t& { return c.longueurMin[2][2]; }},
      {17, 2, [](TContraintes& c) -> std::uint8_t& { return c.longueurMin[3][1]; }},
      {31, 5, [](TContraintes& c) -> std::uint8_t& { return c.longueurMin[4][4]; }},
      {33, 1, [](TContraintes& c) -> std::uint8_t& { return c.pointsMin[1][1]; }},
      {40, 6, [](TContraintes& c) -> std::uint8_t& { return c.pointsMax[1][4]; }},
      {46, 8, [](TContraintes& c) -> std::uint8_t& { return c.pointsMax[2][3]; }},
      {57, 2, [](TContraintes& c) -> std::uint8_t& { return c.pointsMin[4][1]; }},
      {64, 9, [](TContraintes& c) -> std::uint8_t& { return c.pointsMax[4][4]; }},
      {65, 12, [](TContraintes& c) -> std::uint8_t& { return c.hcpMin[1]; }},
      {68, 30, [](TContraintes& c) -> std::uint8_t& { return c.hcpMax[2]; }},
      {69, 28, [](TContraintes& c) -> std::uint8_t& { return c.hcpMin[3]; }},
      {72, 17, [](TContraintes& c) -> std::uint8_t& { return c.hcpMax[4]; }},
  };
  // Shown first so that the click reaches a visible dialog and the hiding on RETURN can be
  // checked.
  dialogue.show();
  // Starts from the default record; each case then writes its value into the field its lambda
  // picks. The whole expected record is therefore the defaults plus these 15 changes.
  TContraintes attendu;
  for (const Cas& c : cas) {
    Choisit(c.boite, c.valeur);
    c.champ(attendu) = static_cast<std::uint8_t>(c.valeur);
  }
  // Button1 is RETURN, as FaitLangue shows. Accepting it stores every box and closes the dialog.
  QTest::mouseClick(Controle<QPushButton>(&dialogue, "Button1"), Qt::LeftButton);
  EXPECT_EQ(dialogue.result(), QDialog::Accepted);
  EXPECT_FALSE(dialogue.isVisible());
  // The whole record: a box stored into a wrong field shows as two differences.
  EXPECT_TRUE(vg.contraintes == attendu);
  // This check repeats field by field, so a failure names the box whose value went astray.
  for (const Cas& c : cas) EXPECT_EQ(c.champ(vg.contraintes), c.valeur) << "box " << c.boite;
}

// RETURN stores a minimum above its maximum as given; no check or swap happens. Button1Click is
// called directly, without showing the dialog.
TEST_F(Parametres, UnMinimumAuDessusDuMaximumEstGarde) {
  Choisit(13, 9);  // West hearts at least 9 ...
  Choisit(14, 2);  // ... and at most 2
  // By the HCP rule, box 67 is hcpMin[2] and box 68 is hcpMax[2].
  Choisit(67, 28);
  Choisit(68, 5);
  dialogue.Button1Click();
  EXPECT_EQ(dialogue.result(), QDialog::Accepted);
  EXPECT_EQ(vg.contraintes.longueurMin[2][3], 9);
  EXPECT_EQ(vg.contraintes.longueurMax[2][3], 2);
  EXPECT_EQ(vg.contraintes.hcpMin[2], 28);
  EXPECT_EQ(vg.contraintes.hcpMax[2], 5);
}

// Button2 is INITIALIZE.
TEST_F(Parametres, InitialiserRemetToutParDefaut) {
  vg.contraintes.longueurMin[4][2] = 5;
  vg.contraintes.pointsMax[1][3] = 2;
  vg.contraintes.hcpMin[3] = 15;
  dialogue.show();
  // Showing loads the record into the boxes: box 27 maps to longueurMin[4][2], set to 5 above.
  EXPECT_EQ(Valeur(27), 5);
  Choisit(1, 4);
  Choisit(72, 20);
  QTest::mouseClick(Controle<QPushButton>(&dialogue, "Button2"), Qt::LeftButton);
  // INITIALIZE resets the record at once and leaves the dialog open.
  EXPECT_TRUE(dialogue.isVisible());
  // The default record equals a value-initialised TContraintes.
  EXPECT_TRUE(vg.contraintes == TContraintes{});
  // If the boxes had kept the 4 and 20 chosen before INITIALIZE, RETURN would store them here. The
  // equality shows the boxes were reset as well.
  QTest::mouseClick(Controle<QPushButton>(&dialogue, "Button1"), Qt::LeftButton);
  EXPECT_TRUE(vg.contraintes == TContraintes{});
}

// Box 24 maps to longueurMax[3][4] and box 66 to hcpMax[1], so the values set here are what those
// boxes show.
TEST_F(Parametres, FermerSansRetourNeRangeRien) {
  vg.contraintes.longueurMax[3][4] = 6;
  vg.contraintes.hcpMax[1] = 22;
  dialogue.show();
  EXPECT_EQ(Valeur(24), 6);
  EXPECT_EQ(Valeur(66), 22);
  Choisit(24, 12);
  Choisit(66, 35);
  // Escape rejects the dialog, so the changed boxes are never stored.
  QTest::keyClick(&dialogue, Qt::Key_Escape);
  EXPECT_FALSE(dialogue.isVisible());
  EXPECT_EQ(dialogue.result(), QDialog::Rejected);
  EXPECT_EQ(vg.contraintes.longueurMax[3][4], 6);

  // Shown again, the boxes show the record, not what was left in them.
  vg.contraintes.pointsMin[2][1] = 3;
  dialogue.show();
  EXPECT_EQ(Valeur(24), 6);
  EXPECT_EQ(Valeur(66), 22);
  // Box 41 maps to pointsMin[2][1], set only after the first closing. This proves each showing
  // reloads from the record.
  EXPECT_EQ(Valeur(41), 3);
  dialogue.close();
  EXPECT_EQ(vg.contraintes.hcpMax[1], 22);
}

// Each language rebuilds the text table, and FaitLangue reapplies it to the controls. "Points",
// "S" and the window title read the same in both languages.
TEST_F(Parametres, FaitLangue) {
  struct Cas {
    std::string_view langue;
    const char *longueurs, *hcp, *ouest, *retour, *initialiser, *memo;
  };
  const Cas cas[] = {
      {kMotAnglais, "Lengths", "HCP", "W", "RETURN", "INITIALIZE", "For each suit"},
      {kMotFrancais, "Longueurs", "PH", "O", "RETOUR", "INITIALISER", "Pour chaque couleur"},
  };
  // Before any FaitLangue call, the controls hold the French texts.
  EXPECT_EQ(Texte("GroupBox1"), "Longueurs");
  EXPECT_EQ(Texte("Label2"), "O");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.langue);
    BuildLanguageTexts(vg.textes, c.langue);
    dialogue.FaitLangue();
    EXPECT_EQ(Texte("GroupBox1"), c.longueurs);
    EXPECT_EQ(Texte("GroupBox2"), "Points");
    EXPECT_EQ(Texte("GroupBox3"), c.hcp);
    for (const char* ouest : {"Label2", "Label6", "Label10"}) EXPECT_EQ(Texte(ouest), c.ouest);
    EXPECT_EQ(Texte("Label1"), "S");
    EXPECT_EQ(Texte("Button1"), c.retour);
    EXPECT_EQ(Texte("Button2"), c.initialiser);
    EXPECT_TRUE(Controle<QPlainTextEdit>(&dialogue, "Memo1")->toPlainText().startsWith(c.memo));
    EXPECT_EQ(dialogue.windowTitle(), "Fixe paramètres donne aléatoire");
  }
}

// Each of the eight suit pictures must have loaded a pixmap from the image folder set in Etat.
TEST_F(Parametres, LesImagesDesCouleurs) {
  for (int i = 1; i <= 8; ++i) {
    const QLabel* image = Controle<QLabel>(&dialogue, QStringLiteral("Image%1").arg(i));
    ASSERT_NE(image, nullptr) << i;
    EXPECT_FALSE(image->pixmap().isNull()) << i;
  }
}

}  // namespace
}  // namespace karvelto
