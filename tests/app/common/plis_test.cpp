// The trick piles and the trick history of the analysis sheets, fed from the play state as the
// sheets feed them: which back each trick shows and where, which miniature each cell shows, and
// how both fit the frame the sheet gives them.
#include <gtest/gtest.h>

#include <QLabel>
#include <string>
#include <vector>

#include "common/historique_plis.h"
#include "common/images.h"
#include "common/piles_plis.h"
#include "gui_test.h"
#include "play/jeu.h"

namespace karvelto {
namespace {

std::string DossierCartes(const char* taille) {
  return (test::DossierProgrammeDeTest() + QStringLiteral("/Cartes/") + QLatin1String(taille) +
          QLatin1Char('/'))
      .toStdString();
}

// A play state of `cartes` cards (seat, suit, rank), as the engine leaves it: the winner and
// the winning place of each completed trick given alongside.
struct Pli {
  Seat gagnant;
  int place;
};
EtatJeu Etat(Seat declarant, const std::vector<EnregistrementCarte>& cartes,
             const std::vector<Pli>& plis) {
  EtatJeu etat;
  etat.declarant = declarant;
  etat.cartesJouees = static_cast<int>(cartes.size());
  for (std::size_t n = 0; n < cartes.size(); ++n) etat.jeu[n + 1] = cartes[n];
  for (std::size_t t = 0; t < plis.size(); ++t) {
    etat.gagnantPli[t + 1] = static_cast<std::uint8_t>(plis[t].gagnant);
    etat.positionGagnante[t + 1] = static_cast<std::uint8_t>(plis[t].place);
  }
  return etat;
}

// West leads the spade king, North ducks, East follows, South wins with the ace; South leads a
// heart and West follows: a trick and a half.
const std::vector<EnregistrementCarte> kDebut = {{2, kPique, kRoi}, {3, kPique, 3}, {4, kPique, 8},
                                                 {1, kPique, kAs},  {1, kCoeur, 8}, {2, kCoeur, 4}};

TEST(PilesPlis, TheSideOfEachCompletedTrickAgainstTheDeclarer) {
  // Five complete tricks won by S, W, N, E, E and a trick in progress, whose winner is unknown.
  const std::vector<EnregistrementCarte> cartes(22, {1, kTrefle, 2});
  const std::vector<Pli> plis = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 1}};
  using enum CampPli;
  EXPECT_EQ(CampsDesPlis(Etat(1, cartes, plis)),
            (std::vector{Declarant, Defense, Declarant, Defense, Defense}));
  // In a puzzle led by West the "declarer" is the hand to play.
  EXPECT_EQ(CampsDesPlis(Etat(2, cartes, plis)),
            (std::vector{Defense, Declarant, Defense, Declarant, Declarant}));
  EXPECT_TRUE(CampsDesPlis(Etat(1, {}, {})).empty());
}

TEST(PilesPlis, OneBackPerTrickEachAScaledStepLower) {
  using enum CampPli;
  struct Cas {
    const char* cartes;
    QSize taille;  // of a frame designed 300 units high
    std::vector<CampPli> gagnants;
    std::vector<QString> images;
    int pas;
  };
  const QString dos = QStringLiteral("Dos.bmp"), couche = QStringLiteral("DosCouche.bmp");
  const std::vector<Cas> cas = {
      {"Cartes_100", {110, 300}, {}, {}, 15},
      {"Cartes_100", {110, 300}, {Declarant, Defense, Declarant}, {dos, couche, dos}, 15},
      // 1920 x 1080: 1.406 times the design height and the larger cards.
      {"Cartes_125", {155, 422}, {Defense, Defense}, {couche, couche}, 21},
      // A frame too short for 13 steps of 15 packs them so that the 13th back still shows whole.
      {"Cartes_100", {110, 200}, std::vector(13, Declarant), std::vector(13, dos), 8},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.cartes << " " << c.taille.height() << " high, "
                                    << c.gagnants.size() << " tricks");
    PilesPlis piles(DossierCartes(c.cartes), 300);
    piles.resize(c.taille);
    piles.show();
    piles.Montre(c.gagnants);
    EXPECT_EQ(piles.Pas(), c.pas);
    const QList<QLabel*> vus = piles.findChildren<QLabel*>();
    ASSERT_EQ(vus.size(), static_cast<qsizetype>(c.images.size()));
    for (std::size_t i = 0; i < c.images.size(); ++i) {
      const auto* d = piles.findChild<QLabel*>(QStringLiteral("Dos%1").arg(i + 1));
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->property("image").toString(), c.images[i]);
      ASSERT_FALSE(d->pixmap().isNull());
      EXPECT_EQ(d->y(), static_cast<int>(i) * c.pas);
      EXPECT_EQ(d->x(), (c.taille.width() - d->width()) / 2);  // centred, upright or sideways
      EXPECT_LE(d->geometry().bottom(), c.taille.height() - 1);
    }
  }
}

TEST(PilesPlis, AnUndoShowsFewerBacksAndEffaceNone) {
  using enum CampPli;
  PilesPlis piles(DossierCartes("Cartes_100"), 300);
  piles.resize(110, 300);
  piles.show();
  piles.Montre({Declarant, Defense, Defense});
  piles.Montre({Declarant, Defense});
  EXPECT_EQ(piles.findChildren<QLabel*>().size(), 2);
  EXPECT_EQ(piles.findChild<QLabel*>(QStringLiteral("Dos3")), nullptr);
  // A larger window puts the backs again at the new step.
  piles.resize(150, 420);
  EXPECT_EQ(piles.findChild<QLabel*>(QStringLiteral("Dos2"))->y(), 21);
  piles.Efface();
  EXPECT_TRUE(piles.findChildren<QLabel*>().isEmpty());
}

// What each cell of a row of the history shows: the miniature's name, "*" after the winner.
QStringList Ligne(const HistoriquePlis& h, int pli) {
  QStringList ligne;
  for (int place = 1; place <= 4; ++place) {
    const QLabel* c = h.Case(pli, place);
    ligne << c->property("image").toString() +
                 (c->property("gagnante").toBool() ? QStringLiteral("*") : QString());
  }
  return ligne;
}

const QStringList kVide = {"", "", "", ""};

TEST(HistoriquePlis, EachCardInItsRowAndPlaceWithTheWinnerMarked) {
  HistoriquePlis h(DossierCartes("Cartes_100"));
  h.resize(170, 330);
  h.show();
  h.Montre(PlisJoues(Etat(1, kDebut, {{1, 4}})), Langue::Francais);
  EXPECT_EQ(Ligne(h, 1),
            (QStringList{"CT/CTRp.bmp", "CT/CT5p.bmp", "CT/CTXp.bmp", "CT/CTAp.bmp*"}));
  EXPECT_EQ(Ligne(h, 2), (QStringList{"CT/CTXc.bmp", "CT/CT6c.bmp", "", ""}));
  for (int pli = 3; pli <= 13; ++pli) EXPECT_EQ(Ligne(h, pli), kVide) << pli;
  EXPECT_FALSE(h.Case(1, 1)->pixmap().isNull());
  EXPECT_TRUE(h.Case(2, 3)->pixmap().isNull());

  // The same cards with the English letters.
  h.Montre(PlisJoues(Etat(1, kDebut, {{1, 4}})), Langue::Anglais);
  EXPECT_EQ(Ligne(h, 1),
            (QStringList{"CT/CTKp.bmp", "CT/CT5p.bmp", "CT/CTTp.bmp", "CT/CTAp.bmp*"}));

  // Taking back the last two cards empties the second row, pictures included; taking back the
  // fourth card of a trick removes its winner.
  std::vector<EnregistrementCarte> moins(kDebut.begin(), kDebut.begin() + 3);
  h.Montre(PlisJoues(Etat(1, moins, {{1, 4}})), Langue::Anglais);
  EXPECT_EQ(Ligne(h, 1), (QStringList{"CT/CTKp.bmp", "CT/CT5p.bmp", "CT/CTTp.bmp", ""}));
  EXPECT_EQ(Ligne(h, 2), kVide);
  EXPECT_TRUE(h.Case(2, 1)->pixmap().isNull());
  EXPECT_TRUE(h.Case(1, 4)->pixmap().isNull());

  h.Efface();
  EXPECT_EQ(Ligne(h, 1), kVide);
}

TEST(HistoriquePlis, APuzzleShowsOneRowPerCardOfAHand) {
  HistoriquePlis h(DossierCartes("Cartes_100"));
  h.resize(170, 330);
  h.show();
  h.Montre(PlisJoues(Etat(1, kDebut, {{1, 4}})), Langue::Francais);
  h.FixeNombreLignes(1);
  EXPECT_EQ(h.NombreLignes(), 1);
  EXPECT_EQ(Ligne(h, 1), kVide);  // a new puzzle starts from an empty grid
  EXPECT_FALSE(h.Case(1, 1)->isHidden());
  EXPECT_TRUE(h.Case(2, 1)->isHidden());
  // A trick past the last row has no place to go.
  h.Montre(PlisJoues(Etat(1, kDebut, {{1, 4}})), Langue::Francais);
  EXPECT_EQ(Ligne(h, 1)[3], QStringLiteral("CT/CTAp.bmp*"));
  EXPECT_EQ(Ligne(h, 2), kVide);
  // The few rows keep about the height of a deal's.
  EXPECT_LE(h.Case(1, 1)->height(), 2 * 20);

  h.FixeNombreLignes(13);
  EXPECT_FALSE(h.Case(13, 4)->isHidden());
}

TEST(HistoriquePlis, TheGridFillsItsFrameAndEveryMiniatureFitsItsCell) {
  struct Cas {
    const char* cartes;
    QSize taille;
    bool reduite;  // the cells are too small for the miniatures drawn for the card size
  };
  const std::vector<Cas> cas = {{"Cartes_100", {170, 330}, false},
                                {"Cartes_125", {320, 460}, false},
                                {"Cartes_150", {120, 200}, true}};
  std::vector<EnregistrementCarte> donne;
  for (int n = 0; n < 52; ++n) donne.push_back({Seat(n % 4 + 1), Suit(n / 13 + 1), Rank(n % 13)});
  const std::vector<Pli> plis(13, {1, 2});
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cartes);
    HistoriquePlis h(DossierCartes(c.cartes));
    h.resize(c.taille);
    h.show();
    h.Montre(PlisJoues(Etat(1, donne, plis)), Langue::Anglais);
    const QPixmap modele = ChargeImage(DossierCartes(c.cartes), "CT/CTAp.bmp");
    for (int pli = 1; pli <= 13; ++pli) {
      for (int place = 1; place <= 4; ++place) {
        const QLabel* cellule = h.Case(pli, place);
        EXPECT_TRUE(h.rect().contains(cellule->geometry())) << pli << "," << place;
        const QSize image = cellule->pixmap().size();
        EXPECT_LE(image.width(), cellule->contentsRect().width());
        EXPECT_LE(image.height(), cellule->contentsRect().height());
        EXPECT_EQ(image == modele.size(), !c.reduite);
      }
    }
    // The last row reaches the bottom of the frame, whatever its height.
    EXPECT_GE(h.Case(13, 1)->geometry().bottom(), c.taille.height() - 13);
    EXPECT_GE(h.Case(1, 4)->geometry().right(), c.taille.width() - 1);
  }
}

}  // namespace
}  // namespace karvelto
