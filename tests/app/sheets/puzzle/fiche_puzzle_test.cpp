// The puzzle analysis sheet as the entry sheet fills it: the choice of the hand to play and of
// the strain, each refilling the sheet, and the play judged card by card as the command line
// judges it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "common/couleurs.h"
#include "common/dialogues.h"
#include "common/panneau_main.h"
#include "common/table_jeu.h"
#include "gui_test.h"
#include "model/deal.h"
#include "run_cli.h"
#include "sheets/entry/fiche_saisie.h"
#include "sheets/puzzle/fiche_puzzle.h"
#include "shell/application.h"
#include "shell/dossiers.h"
#include "shell/navigateur.h"

namespace karvelto {
namespace {

using test::ControleAttendu;
using test::FauxDialogues;

constexpr const char* kCinqCartes = "N:AK.AK.A. QJ.QJ..A T9..KQ.K 87.T9..Q";

class FichePuzzleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<Application>(
        OptionsDemarrage{test::DossierProgrammeDeTest(), QSize(1024, 768)}, &dialogues);
    app->Montre();
  }

  Tform5& Fiche() { return app->AnalysePuzzle(); }
  const EtatJeu& E() { return Fiche().Jeu(); }
  template <typename T = QWidget>
  T* W(const char* nom) {
    return ControleAttendu<T>(&Fiche(), nom);
  }
  void Attends() {
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Fiche().Occupee(); }, 120000));
  }
  void Clique(const char* nom) {
    QTest::mouseClick(W(nom), Qt::LeftButton);
    Attends();
  }
  const Tfutursplis& Position() { return *E().ligneAnalyse[E().cartesJouees + 1]; }
  void CliqueCarte(Suit couleur, Rank hauteur) {
    for (Seat s = kSud; s <= kEst; ++s) {
      if (CarteMain* c = Fiche().Main(s)->Carte(couleur, hauteur)) {
        QTest::mouseClick(c, Qt::LeftButton);
        Attends();
        return;
      }
    }
    ADD_FAILURE() << "no card " << couleur * 100 + hauteur;
  }
  QString Grille() {
    QStringList cases;
    auto* g = W<QTableWidget>("StringGrid1");
    for (int r = 0; r < g->rowCount(); ++r) {
      for (int c = 0; c < g->columnCount(); ++c) cases << g->item(r, c)->text();
    }
    return cases.join(QLatin1Char(','));
  }

  // The puzzle pasted on the entry sheet in puzzle mode, validated and analysed.
  void AnalyseLePuzzle(const char* donne) {
    QTest::mouseClick(ControleAttendu<QWidget>(&app->Fenetre(), "Button4"), Qt::LeftButton);
    TForm2& saisie = app->Saisie();
    ControleAttendu<QRadioButton>(&saisie, "RadioButton2")->click();
    saisie.Colle(QString::fromLatin1(donne));
    QTest::mouseClick(ControleAttendu<QWidget>(&saisie, "SpeedButton10"), Qt::LeftButton);
    QSignalSpy affichee(app.get(), &Application::AnalyseAffichee);
    QTest::mouseClick(ControleAttendu<QWidget>(&saisie, "SpeedButton13"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return affichee.count() == 1; }, 60000))
        << dialogues.messages.join('|').toStdString();
    ASSERT_EQ(app->Fenetre().Courante(), &Fiche());
    Attends();
  }

  FauxDialogues dialogues;
  std::unique_ptr<Application> app;
};

// The card in the command line's letters: "H9".
std::string Lettres(const EnregistrementCarte& c) {
  return std::string(1, "?CDHS"[c.couleur]) + RankLetter(c.hauteur);
}

std::string Champ(const std::string& ligne, const char* nom) {
  std::smatch m;
  const std::regex r(std::string("\"") + nom + R"re(":("([^"]*)"|null))re");
  if (!std::regex_search(ligne, m, r)) return "?";
  return m[2].matched ? m[2].str() : "";
}

TEST_F(FichePuzzleTest, EveryCardIsJudgedAsTheCommandLineJudgesIt) {
  struct Cas {
    const char* nom;
    const char* donne;
    const char* atout;  // the trump button pressed, and the command line's strain
    const char* strain;
    const char* joueur;
    const char* leader;
    int cartes;  // played, by clicks and Next card in turn
  };
  const Cas cas[] = {
      {"five cards in no trump from West", kCinqCartes, "Atout5", "N", "Joueur2", "W", 20},
      {"thirteen cards in hearts from North",
       "N:AKQ2.JT4.K82.Q73 J75.AQ93.T6.K842 T64.K852.AQ3.J95 983.76.J9754.AT6", "Atout3", "H",
       "Joueur3", "N", 12},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    app = std::make_unique<Application>(
        OptionsDemarrage{test::DossierProgrammeDeTest(), QSize(1024, 768)}, &dialogues);
    app->Montre();
    AnalyseLePuzzle(c.donne);
    const QString grille = Grille();
    Clique(c.atout);
    Clique(c.joueur);
    // The analysis of the entry sheet filled the grid; the choices do not touch it.
    EXPECT_EQ(Grille(), grille);
    EXPECT_TRUE(W<QToolButton>(c.atout)->isChecked());
    EXPECT_TRUE(W<QToolButton>(c.joueur)->isChecked());
    EXPECT_EQ(Fiche().Main(E().declarant)->Couleur(), QColor(kMainEnJeu));

    std::vector<std::string> commandes;
    std::vector<std::string> jugements, images, projections;
    for (int n = 1; n <= c.cartes; ++n) {
      if (n % 2 == 1) {
        const Tfutursplis& p = Position();
        CliqueCarte(p.couleur[p.nbCartes], p.hauteur[p.nbCartes]);
        commandes.push_back(Lettres(E().jeu[n]));
      } else {
        Clique("SpeedButton41");
        commandes.push_back("next");
      }
      ASSERT_EQ(E().cartesJouees, n);
      jugements.push_back(W<QLabel>("Label23")->isHidden()
                              ? std::string()
                              : W<QLabel>("Label23")->text().toStdString());
      images.push_back(W("Image5")->property(kProprieteImage).toString().toStdString());
      projections.push_back(W<QLabel>("Label22")->text().toStdString());
    }

    std::string entree;
    const karvelto::testing::CliRun r =
        karvelto::testing::RunCli(KARVELTO_CLI,
                                  std::string("play --puzzle '") + c.donne + "' --leader " +
                                      c.leader + " --strain " + c.strain + " --lang fr --json <",
                                  commandes);
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.lines.size(), commandes.size() + 1);
    for (std::size_t k = 0; k < commandes.size(); ++k) {
      SCOPED_TRACE(::testing::Message() << "card " << k + 1 << " " << commandes[k]);
      const std::string& ligne = r.lines[k + 1];
      EXPECT_EQ(Champ(ligne, "judgement"), jugements[k]);
      EXPECT_EQ(Champ(ligne, "picture"), images[k]);
      EXPECT_EQ(Champ(ligne, "projection"), projections[k]);
    }
  }
}

TEST_F(FichePuzzleTest, AOneCardPuzzleEndsAfterItsOnlyTrick) {
  // The entry sheet takes two cards a hand at least; a file may hold one.
  app->Vg().grille = GridFromMasks(ReadDealText("N:A... K... Q... J...").masks);
  app->Vg().cartesParMain[1] = 1;
  app->Fenetre().Montre(&Fiche());
  Fiche().Button1Click();
  Attends();
  const std::uint64_t avant = Fiche().Resolutions();
  for (int n = 1; n <= 3; ++n) Clique("SpeedButton41");
  EXPECT_EQ(Fiche().Resolutions(), avant + 3);
  Clique("SpeedButton41");
  EXPECT_EQ(E().cartesJouees, 4);
  // No position is left to analyse after the fourth card, and nothing is scored.
  EXPECT_EQ(Fiche().Resolutions(), avant + 3);
  EXPECT_TRUE(E().resultat[0].empty());
  Clique("SpeedButton41");
  EXPECT_EQ(E().cartesJouees, 4);
  EXPECT_EQ(E().piles.size(), 1u);
}

TEST_F(FichePuzzleTest, TheChoicesRefillTheSheetAndThePlayGoesBack) {
  AnalyseLePuzzle(kCinqCartes);
  EXPECT_EQ(E().declarant, kSud);
  EXPECT_EQ(E().atout, kTrefle);
  EXPECT_TRUE(W<QToolButton>("Joueur1")->isChecked());
  EXPECT_TRUE(W<QToolButton>("Atout1")->isChecked());

  // The no trump solves the same position again: the tricks of the side on lead are those of
  // the analysis.
  for (int k = 0; k < 2; ++k) Clique("SpeedButton41");
  Clique("Atout5");
  EXPECT_EQ(E().cartesJouees, 0);
  EXPECT_EQ(E().atout, 5);
  EXPECT_EQ(E().ligneAnalyse[1]->plis[1], app->Vg().ContratsPuzzle[kSansAtout][kSud].nbPlis);

  Clique("Joueur4");
  EXPECT_EQ(E().declarant, kEst);
  EXPECT_EQ(E().aJouer, kEst);
  EXPECT_EQ(Fiche().Main(kEst)->Couleur(), QColor(kMainEnJeu));
  EXPECT_EQ(E().ligneAnalyse[1]->plis[1], app->Vg().ContratsPuzzle[kSansAtout][kEst].nbPlis);

  // Undo, the devil cards, Beginning and INITIALIZE.
  Clique("SpeedButton41");
  Clique("SpeedButton41");
  Clique("SpeedButton1");
  EXPECT_EQ(E().cartesJouees, 1);
  Clique("SpeedButton6");
  EXPECT_FALSE(E().diable.empty());
  EXPECT_FALSE(W("SpeedButton9")->isHidden());
  EXPECT_TRUE(W("SpeedButton6")->isHidden());
  Clique("SpeedButton9");
  EXPECT_TRUE(E().diable.empty());
  Clique("SpeedButton10");
  EXPECT_EQ(E().cartesJouees, 0);
  EXPECT_EQ(E().declarant, kEst);
  Clique("SpeedButton41");
  Clique("SpeedButton42");
  EXPECT_EQ(E().cartesJouees, 0);

  // Home: the first hand and strain for the next puzzle.
  Clique("SpeedButton7");
  EXPECT_EQ(app->Fenetre().Courante(), &app->Saisie());
  EXPECT_EQ(E().declarant, kSud);
  EXPECT_EQ(E().atout, kTrefle);
}

TEST_F(FichePuzzleTest, SaveWritesAPuzzleFileOrHandsTheAddModeToTheEntrySheet) {
  AnalyseLePuzzle(kCinqCartes);
  const QDir puzzles(DossierDonnees() + QStringLiteral("/Puzzles"));
  const QStringList avant = puzzles.entryList({QStringLiteral("*.pbn")}, QDir::Files);

  // No to adding: a new file of one puzzle, named as the questions propose.
  dialogues = {};
  dialogues.reponses = {false};
  Clique("SpeedButton46");
  ASSERT_FALSE(dialogues.questions.isEmpty());
  EXPECT_EQ(dialogues.questions.front(), TexteAffiche(app->Vg().textes.puzzleAddPuzzleQuestion));
  QStringList nouveaux = puzzles.entryList({QStringLiteral("*.pbn")}, QDir::Files);
  for (const QString& f : avant) nouveaux.removeAll(f);
  ASSERT_EQ(nouveaux.size(), 1) << dialogues.messages.join('|').toStdString();
  QFile f(puzzles.filePath(nouveaux.front()));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains("AK.AK.A."));

  // Yes: the entry sheet opens its file selection to add the puzzle.
  dialogues = {};
  dialogues.reponses = {true};
  Clique("SpeedButton46");
  EXPECT_EQ(app->Fenetre().Courante(), &app->Saisie());
  EXPECT_TRUE(app->Vg().modeAjout);
}

}  // namespace
}  // namespace karvelto
