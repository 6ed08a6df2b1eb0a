// The analysis behind the pause screen: the same tables as the engine called directly, a bar
// that advances while the window goes on answering, and an abandon that changes nothing.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <set>

#include "batch/analyse_donne.h"
#include "gui_test.h"
#include "sheets/entry/fiche_saisie.h"
#include "shell/application.h"
#include "shell/navigateur.h"
#include "shell/pause.h"

namespace karvelto {
namespace {

using test::Controle;

constexpr const char* kDonne =
    "N:AKT.J94.KJ42.T32 J98.K2.T96.AKJ87 Q63.QT6.A53.9654 7542.A8753.Q87.Q";
constexpr const char* kPuzzle = "N:AK... ..AK. QJ... ..QJ.";

void ChargeGrille(VariablesGlobales& vg, const char* texte) {
  const DealTextResult lu = ReadDealText(texte, HandSizes::kEqual);
  ASSERT_TRUE(lu.ok()) << lu.message;
  vg.grille = GridFromMasks(lu.masks);
}

// Everything but the elapsed times, which differ from one run to the next.
void AttendMemesTables(const VariablesGlobales& a, const VariablesGlobales& b) {
  EXPECT_EQ(a.dil.mains, b.dil.mains);
  for (int s = 0; s < 5; ++s) {
    for (int j = 0; j < 5; ++j) {
      EXPECT_EQ(a.ContratsDonne[s][j].nbPlis, b.ContratsDonne[s][j].nbPlis);
      EXPECT_EQ(a.ContratsPuzzle[s][j].nbPlis, b.ContratsPuzzle[s][j].nbPlis);
    }
  }
  EXPECT_EQ(a.PlisDeclarant, b.PlisDeclarant);
  EXPECT_EQ(a.PointsContrats, b.PointsContrats);
  for (int d = 1; d <= 4; ++d) {
    for (int v = 0; v < 2; ++v) {
      EXPECT_EQ(a.dil.meilleurs[d][v].numero, b.dil.meilleurs[d][v].numero);
      EXPECT_EQ(a.dil.meilleurs[d][v].points, b.dil.meilleurs[d][v].points);
    }
  }
  for (int cas = 0; cas < 4; ++cas) {
    for (int place = 1; place <= 2; ++place) {
      EXPECT_EQ(a.dil.par[cas][place].numero, b.dil.par[cas][place].numero);
      EXPECT_EQ(a.dil.par[cas][place].points, b.dil.par[cas][place].points);
      EXPECT_EQ(a.dil.par[cas][place].declarant, b.dil.par[cas][place].declarant);
    }
  }
}

class PauseTest : public testing::Test {
 protected:
  PauseTest()
      : application(OptionsDemarrage{test::DossierProgrammeDeTest(), {1024, 768}}, &dialogues) {
    application.Montre();
    application.Fenetre().Montre(&application.Saisie());
  }

  // Runs the analysis to its end, noting the values the bar took.
  bool AnalyseJusquAuBout(GenreAnalyse genre) {
    QProgressBar* barre = Controle<QProgressBar>(&application.Fenetre(), "ProgressBar1");
    barre->setValue(0);
    valeurs.clear();
    const auto connexion =
        QObject::connect(barre, &QProgressBar::valueChanged, [this](int v) { valeurs.insert(v); });
    std::optional<bool> fin;
    const bool lancee = application.Pause().Analyse(genre, [&](bool terminee) { fin = terminee; });
    EXPECT_TRUE(lancee);
    // The call returns at once: the result comes back through the event loop, which goes on
    // painting and answering meanwhile.
    EXPECT_FALSE(fin.has_value());
    EXPECT_EQ(application.Fenetre().Courante(), &application.Pause());
    EXPECT_TRUE(QTest::qWaitFor([&] { return fin.has_value(); }, 60000));
    QObject::disconnect(connexion);
    return fin.value_or(false);
  }

  test::FauxDialogues dialogues;
  Application application;
  std::set<int> valeurs;
};

TEST_F(PauseTest, ADealGivesTheTablesOfTheEngineAndTheBarAdvances) {
  VariablesGlobales& vg = application.Vg();
  ChargeGrille(vg, kDonne);
  VariablesGlobales direct = vg;
  SolveurDoubleMort solveur;
  AnalyseDonne(direct, solveur);

  ASSERT_TRUE(AnalyseJusquAuBout(GenreAnalyse::Donne));
  AttendMemesTables(vg, direct);
  EXPECT_FALSE(vg.legendeCPU.empty());
  // Back where it started, and the interface thread went on meanwhile.
  EXPECT_EQ(application.Fenetre().Courante(), &application.Saisie());
  ASSERT_FALSE(valeurs.empty());
  EXPECT_EQ(*valeurs.rbegin(), 95);
}

TEST_F(PauseTest, APuzzleGivesTheTableOfTheEngine) {
  VariablesGlobales& vg = application.Vg();
  ChargeGrille(vg, kPuzzle);
  vg.genreFichier = 'P';
  VariablesGlobales direct = vg;
  SolveurDoubleMort solveur;
  AnalysePuzzle(direct, solveur);

  ASSERT_TRUE(AnalyseJusquAuBout(GenreAnalyse::Puzzle));
  AttendMemesTables(vg, direct);
  EXPECT_EQ(vg.ContratsPuzzle[kPique][kNord].nbPlis, 2);
}

TEST_F(PauseTest, AbandoningChangesNothingAndTellsNoResult) {
  VariablesGlobales& vg = application.Vg();
  // An earlier analysis is on the sheets: abandoning the next one must leave it there.
  ChargeGrille(vg, kPuzzle);
  ASSERT_TRUE(AnalyseJusquAuBout(GenreAnalyse::Puzzle));
  ChargeGrille(vg, kDonne);
  const VariablesGlobales avant = vg;

  QPushButton* abandon = Controle<QPushButton>(&application.Pause(), "Button1");
  std::optional<bool> fin;
  ASSERT_TRUE(application.Pause().Analyse(GenreAnalyse::Donne, [&](bool t) { fin = t; }));
  // A second analysis is refused while one runs.
  EXPECT_FALSE(application.Pause().Analyse(GenreAnalyse::Donne, [](bool) {}));
  // The button waits a moment, so that a quick analysis does not flash it.
  EXPECT_FALSE(abandon->isVisible());
  // Whether or not the work has finished by now, its result is only taken on the interface
  // thread, after this click.
  abandon->click();
  ASSERT_TRUE(fin.has_value());
  EXPECT_FALSE(*fin);
  EXPECT_EQ(application.Fenetre().Courante(), &application.Saisie());
  AttendMemesTables(vg, avant);
  EXPECT_EQ(vg.legendeCPU, avant.legendeCPU);
  EXPECT_EQ(vg.DureesResolution, avant.DureesResolution);
  // The abandoned work tells nothing later either.
  QTest::qWait(200);
  AttendMemesTables(vg, avant);

  // And the next analysis runs as usual.
  ASSERT_TRUE(AnalyseJusquAuBout(GenreAnalyse::Donne));
  EXPECT_NE(vg.legendeCPU, "");
}

}  // namespace
}  // namespace karvelto
