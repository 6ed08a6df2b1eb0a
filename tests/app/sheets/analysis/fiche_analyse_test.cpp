// The deal analysis sheet as the entry sheet fills it: the results grid, the trick grid and the
// hands from the analysis, the language of the no trump, the sheet's own commands and the save.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "batch/cellules_analyse.h"
#include "batch/estimation_contrat.h"
#include "common/couleurs.h"
#include "common/historique_plis.h"
#include "common/images.h"
#include "common/panneau_main.h"
#include "common/program_files.h"
#include "common/sons.h"
#include "gui_test.h"
#include "model/deal.h"
#include "play/carte_tapee.h"
#include "run_cli.h"
#include "sheets/analysis/fiche_analyse.h"
#include "sheets/analysis/histogramme.h"
#include "sheets/analysis/vue_texte.h"
#include "sheets/entry/fiche_saisie.h"
#include "shell/application.h"
#include "shell/dossiers.h"
#include "shell/navigateur.h"

namespace karvelto {
namespace {

using test::Controle;
using test::ControleAttendu;
using test::FauxDialogues;

// The deal every test plays unless it sets its own, in the text form that ReadDealText reads, with
// four hands after the starting seat. The sound, judgement and assessment tests count on its play
// holding a losing second card, a position with a few best cards, and the histogram given by the
// command line for the same seed.
constexpr const char* kDonne =
    "N:AKQ2.JT4.K82.Q73 J75.AQ93.T6.K842 T64.K852.AQ3.J95 983.76.J9754.AT6";

// Each test gets a fresh Application, shown, with its dialogues answered by the FauxDialogues
// below, so answers, questions, messages and invites can be set and read by the test.
class FicheAnalyseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString donnees = DossierDonnees();
    // The saved deals of earlier runs are removed, so a save test sees only the files it writes
    // itself.
    QDir(donnees + QStringLiteral("/Donnes")).removeRecursively();
    // The application is given the test program folder, a 1024 by 768 window and the fake
    // dialogues; nothing is asked of a real user.
    app = std::make_unique<Application>(
        OptionsDemarrage{test::DossierProgrammeDeTest(), QSize(1024, 768)}, &dialogues);
    app->Montre();
  }

  // The state shared by the sheets; the tests write the deal and analysis results into it, then
  // let the sheet read them back.
  VariablesGlobales& Vg() { return app->Vg(); }
  TForm3& Fiche() { return app->AnalyseDonne(); }

  // Finds a control of the analysis sheet by its object name, cast to T, through ControleAttendu.
  template <typename T = QWidget>
  T* W(const QString& nom) {
    return ControleAttendu<T>(&Fiche(), nom);
  }
  QToolButton* Cellule(int ligne, int colonne) {
    // The results grid buttons are numbered row by row, five to a row, from 1: row 3, column 4 is
    // 3 * 5 + 4 + 1 = SpeedButton20.
    return W<QToolButton>(QStringLiteral("SpeedButton%1").arg(ligne * 5 + colonne + 1));
  }
  // The sheets record the file name of the picture they show in this property, so tests compare
  // names rather than pixels.
  static QString Image(const QWidget* w) { return w->property(kProprieteImage).toString(); }
  QString Plis(int ligne, int colonne) {
    // Rows of the trick grid are strains, with no trump on row 5 and row 0 holding the seat
    // letters; columns are seats.
    return W<QTableWidget>("StringGrid1")->item(ligne, colonne)->text();
  }
  // Until the sheet's solves and assessment are over and what they leave is drawn.
  void Attends() {
    // Events posted by the click are handled first, so a solve it starts is already counted by
    // Occupee before the wait begins.
    QCoreApplication::processEvents();
    // Waits up to two minutes for the sheet to report it is no longer busy.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Fiche().Occupee(); }, 120000));
  }
  void Clique(const char* nom) {
    QWidget* w = W(QString::fromLatin1(nom));
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton);
    Attends();
  }
  void Langue(std::string_view langue) { app->ChangeLangue(std::string(langue)); }

  // The deal of kDonne in the state, as the entry sheet leaves it after a validation.
  void PoseDonne() {
    // Only the shared state is written; nothing is drawn until the sheet is filled again, as with
    // Button1Click.
    Vg().grille = GridFromMasks(ReadDealText(kDonne).masks);
    Vg().genreFichier = 'D';
  }

  // The deal pasted on the entry sheet, validated and analysed until its sheet is shown.
  void AnalyseDepuisLaSaisie() {
    // Button4 of the main window opens the entry sheet, where the deal is pasted and the two
    // clicks below validate and analyse it.
    QTest::mouseClick(Controle(&app->Fenetre(), "Button4"), Qt::LeftButton);
    TForm2& saisie = app->Saisie();
    saisie.Colle(QString::fromLatin1(kDonne));
    QTest::mouseClick(Controle(&saisie, "SpeedButton10"), Qt::LeftButton);
    // The spy exists before the analysing click, so a signal sent while that click is handled is
    // still counted.
    QSignalSpy affichee(app.get(), &Application::AnalyseAffichee);
    QTest::mouseClick(Controle(&saisie, "SpeedButton13"), Qt::LeftButton);
    // Exactly one showing is awaited, within a minute; the analysis sheet must then be the one on
    // show.
    ASSERT_TRUE(QTest::qWaitFor([&] { return affichee.count() == 1; }, 60000));
    ASSERT_EQ(app->Fenetre().Courante(), &Fiche());
  }

  // ---- Play ----

  const EtatJeu& E() { return Fiche().Jeu(); }
  // The position in which the next card is chosen.
  const Tfutursplis& Position() { return *E().ligneAnalyse[E().cartesJouees + 1]; }
  // Each seat has its own table label; its tag holds suit * 100 + rank of the card lying there, so
  // a suit of 2 and a rank of 12 give 212.
  QLabel* Tapis(Seat s) { return W<QLabel>(QStringLiteral("Tapis%1").arg(s)); }
  QLabel* CaseHistorique(int pli, int place) {
    // Tricks and places are counted from 1, as the play test reads them: the sixth card, n = 5,
    // lands in trick 2, place 2.
    return W<HistoriquePlis>("Historique")->Case(pli, place);
  }

  // Four spades by South, validated, on the sheet on show.
  void Valide4PiquesSud() {
    PoseDonne();
    // Button1Click fills the sheet from the shared state, and the sheet is shown before the clicks
    // so that Clique's mouse clicks reach visible buttons.
    Fiche().Button1Click();
    app->Fenetre().Montre(&Fiche());
    Clique("Contrat4P");
    Clique("Declarant1");
    // SpeedButton40 validates; Clique then waits for its solve before the test plays.
    Clique("SpeedButton40");
  }

  // A click on the card where it lies: in its hand, or on the table.
  void CliqueCarte(Suit couleur, Rank hauteur) {
    // Seats are tried in turn; for each, its hand comes first, then its table label, so a card is
    // found whether it is still held or already played.
    for (Seat s = kSud; s <= kEst; ++s) {
      if (CarteMain* c = Fiche().Main(s)->Carte(couleur, hauteur)) {
        QTest::mouseClick(c, Qt::LeftButton);
        Attends();  // the sheet plays it once the click is over
        return;
      }
      // A hidden label is passed over, whatever tag it still carries.
      if (!Tapis(s)->isHidden() && Tapis(s)->property("tag").toInt() == couleur * 100 + hauteur) {
        QTest::mouseClick(Tapis(s), Qt::LeftButton);
        Attends();
        return;
      }
    }
    ADD_FAILURE() << "no card " << couleur * 100 + hauteur;
  }
  // The worst card of the hand on move, the one the solver values least.
  void CliquePireCarte() {
    const Tfutursplis& p = Position();
    // Candidate cards run from 1 to nbCartes, best first, so the last entry is the one the solver
    // values least.
    CliqueCarte(p.couleur[p.nbCartes], p.hauteur[p.nbCartes]);
  }
  void SuivantesJusqua(int cartes) {
    while (E().cartesJouees < cartes) Clique("SpeedButton41");
  }
  bool FaceDuDiable(Seat s, const CarteJeu& c) {
    // The devil face is read from the French card pictures and compared pixel by pixel with what
    // the card shows; the card must still be in its hand, as its pointer is used at once.
    const std::string dossier = Vg().dossierCartes + "francais/";
    return Fiche().Main(s)->Carte(c.couleur, c.hauteur)->pixmap().toImage() ==
           ChargeImage(dossier, fichiers::FaceCarteDuDiable(c.couleur, c.hauteur)).toImage();
  }

  // Declared before app, so it is destroyed after it: the application keeps a pointer to these
  // dialogues for its whole life.
  FauxDialogues dialogues;
  std::unique_ptr<Application> app;
};

// Records each sound's path instead of playing it, so a test can check which sounds came and in
// what order.
struct FauxSons : LecteurSons {
  void Joue(const QString& chemin) override { joues << chemin; }
  QStringList joues;
};

// ---- The results grid ----

TEST_F(FicheAnalyseTest, EachCellShowsTheBestContractOfItsDeclarersOwnVulnerability) {
  // Every best contract differs, so a cell that shows the wrong one is seen.
  for (Seat d = kSud; d <= kEst; ++d) {
    // Each field depends on the seat and vulnerability, so no two of the eight best contracts are
    // alike: seat 2, vulnerable, gives tricks 6 + 2 + 1 = 9 and a score of 50 * 2 + 10 = 110.
    for (int v = 0; v <= 1; ++v) {
      Vg().dil.meilleurs[d][v] = {static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(v + 1), 0,
                                  static_cast<std::uint8_t>(6 + d + v), 50 * d + 10 * v};
    }
  }
  Fiche().Button1Click();
  struct Cas {
    const char* rangee;  // the vulnerability picture of the row
    bool nordSudVulnerable, estOuestVulnerable;
  };
  // Each row is recognised by its vulnerability picture, not by its position, so the test holds
  // whatever order the rows come in.
  const Cas cas[] = {{"NV-NV.bmp", false, false},
                     {"V-NV.bmp", true, false},
                     {"NV-V.bmp", false, true},
                     {"V-V.bmp", true, true}};
  // The first four columns of the results grid are seats in this order; the fifth holds the par.
  constexpr Seat kColonnes[4] = {kNord, kEst, kSud, kOuest};
  for (const Cas& c : cas) {
    int ligne = -1;
    for (int l = 0; l < 4; ++l) {
      if (Image(W(QStringLiteral("Image%1").arg(l + 1))) == QLatin1String(c.rangee)) ligne = l;
    }
    ASSERT_GE(ligne, 0) << c.rangee;
    for (int colonne = 0; colonne < 4; ++colonne) {
      const Seat d = kColonnes[colonne];
      // North and South share a side with South, so their vulnerability comes from the row's first
      // flag and East's and West's from its second.
      const bool vulnerable = SameSide(d, kSud) ? c.nordSudVulnerable : c.estOuestVulnerable;
      const TmeilleurContrat& attendu = Vg().dil.meilleurs[d][vulnerable ? 1 : 0];
      EXPECT_EQ(Cellule(ligne, colonne)->text().toStdString(),
                TexteMeilleurContrat(attendu, Langue::Francais))
          << c.rangee << " seat " << d;
      EXPECT_EQ(Image(Cellule(ligne, colonne)),
                QString::fromStdString(
                    fichiers::ImageContrat(attendu.niveau, attendu.atout, Langue::Francais, false)))
          << c.rangee << " seat " << d;
    }
  }
}

TEST_F(FicheAnalyseTest, SacrificesAndParsShowTheirPicturesAndSeatLetters) {
  // South's best not vulnerable is five diamonds doubled, two down: a sacrifice.
  Vg().dil.meilleurs[kSud][0] = {5, kCarreau, 0, 9, -300};
  Vg().dil.meilleurs[kNord][0] = {4, kCoeur, 0, 10, 420};
  // The par of none vulnerable is reached by North and South alike; of both vulnerable by East
  // alone, in a sacrifice.
  auto& par = Vg().dil.par;
  // Each par case holds two entries for the two seats of a side; an empty second entry means one
  // seat alone reaches it.
  par[CasDeLaLigne(0)][1] = {"Nord", 4, kPique, 0, 10, 420};
  par[CasDeLaLigne(0)][2] = {"Sud", 4, kPique, 0, 10, 420};
  par[CasDeLaLigne(3)][1] = {"Est", 5, kTrefle, 0, 9, -200};
  // With only East in the par, the cell shows the single letter, while both North and South give
  // the pair of letters.
  par[CasDeLaLigne(3)][2] = {};
  Fiche().Button1Click();

  struct Cas {
    int ligne, colonne;
    QString image;
    // Each cell must start with this text; an empty prefix matches any text, so only the picture
    // is then checked.
    QString debutTexte;  // "" when only the picture is checked
  };
  const Cas cas[] = {
      {0, 2, QStringLiteral("CE/5Ket.bmp"), {}},
      {0, 0, QStringLiteral("CE/4C.bmp"), {}},
      {0, 4, QStringLiteral("CE/4P.bmp"), QStringLiteral(" NS   ")},
      {3, 4, QStringLiteral("CE/5Tet.bmp"), QStringLiteral(" E   ")},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(Image(Cellule(c.ligne, c.colonne)), c.image) << c.ligne << "," << c.colonne;
    EXPECT_TRUE(Cellule(c.ligne, c.colonne)->text().startsWith(c.debutTexte))
        << Cellule(c.ligne, c.colonne)->text().toStdString();
  }
  // The par cell's whole text is the one TextePar builds from both entries of the case, in French.
  EXPECT_EQ(Cellule(0, 4)->text().toStdString(),
            TextePar(par[CasDeLaLigne(0)][1], par[CasDeLaLigne(0)][2], Langue::Francais));
  // A row without any result yet shows nothing rather than a contract of no level.
  EXPECT_TRUE(Cellule(1, 4)->text().isEmpty());
  EXPECT_TRUE(Image(Cellule(1, 4)).isEmpty());
}

TEST_F(FicheAnalyseTest, TheNoTrumpAndWestFollowTheLanguage) {
  // East's best not vulnerable is three no trump, so the first row's East cell shows a no trump
  // picture whose name follows the language.
  Vg().dil.meilleurs[kEst][0] = {3, kSansAtout, 0, 9, 400};
  Fiche().Button1Click();
  struct Cas {
    std::string_view langue;
    QString sansAtout, ouest, imageEst, boutonMontre, boutonCache;
  };
  const Cas cas[] = {
      {kMotFrancais, "SA", "O", "CE/3SA.bmp", "Contrat3SA", "Contrat3NT"},
      {kMotAnglais, "NT", "W", "CE/3NT.bmp", "Contrat3NT", "Contrat3SA"},
  };
  for (const Cas& c : cas) {
    // Changing the language redraws the sheet at once: the grid header, the West letter, the
    // pictures and the pair of no trump buttons.
    Langue(c.langue);
    EXPECT_EQ(Plis(5, 0), c.sansAtout);
    EXPECT_EQ(Plis(0, kOuest), c.ouest);
    EXPECT_EQ(W<QToolButton>("Declarant2")->text(), c.ouest);
    EXPECT_EQ(Image(Cellule(0, 1)), c.imageEst);
    EXPECT_FALSE(W(c.boutonMontre)->isHidden()) << c.boutonMontre.toStdString();
    // Both languages have their own three no trump button; only the one of the current language is
    // visible.
    EXPECT_TRUE(W(c.boutonCache)->isHidden()) << c.boutonCache.toStdString();
    EXPECT_EQ(Image(W(c.boutonMontre)), QStringLiteral("CE/3%1.bmp").arg(c.sansAtout));
  }
}

// ---- From the entry sheet ----

TEST_F(FicheAnalyseTest, AnAnalysedDealFillsTheTrickGridAndTheHands) {
  // The analysis runs for real on kDonne, so the trick counts in the grid come from the solver
  // through the shared state.
  AnalyseDepuisLaSaisie();
  for (Seat d = kSud; d <= kEst; ++d) {
    for (Strain a = kSansAtout; a <= kPique; ++a) {
      // Suit rows take the strain's own value, and no trump, which would clash with the header
      // row, goes to row 5.
      EXPECT_EQ(Plis(a == kSansAtout ? 5 : a, d), QString::number(Vg().PlisDeclarant[d][a]))
          << "seat " << d << " strain " << a;
    }
  }
  // The best contracts come from the analysis: every cell of the grid says something.
  for (int ligne = 0; ligne < 4; ++ligne) {
    for (int colonne = 0; colonne < 5; ++colonne) {
      EXPECT_FALSE(Image(Cellule(ligne, colonne)).isEmpty()) << ligne << "," << colonne;
    }
  }
  const DealMasks donne = ReadDealText(kDonne).masks;
  for (Seat s = kSud; s <= kEst; ++s) {
    PanneauMain* m = W<PanneauMain>(QStringLiteral("PanneauMain%1").arg(s));
    EXPECT_EQ(m->Couleur(), QColor(kSarcelle));
    // Each hand starts with its thirteen cards, drawn in the teal of a hand not in play.
    EXPECT_EQ(m->findChildren<CarteMain*>().size(), 13);
    for (Suit c = kTrefle; c <= kPique; ++c) {
      for (Rank r = kDeux; r <= kAs; ++r) {
        // Each seat's suit mask holds one bit per rank, so a card must be shown exactly when its
        // bit is set.
        EXPECT_EQ(m->Carte(c, r) != nullptr, (donne[s][c] >> r & 1) != 0);
      }
    }
  }
  EXPECT_EQ(W<QLabel>("Label20")->text().toStdString(), Vg().legendeCPU);
  // Label21 shows the deal's name and is visible once the deal comes from the entry sheet.
  EXPECT_TRUE(W<QLabel>("Label21")->text().endsWith(QLatin1Char('n')));
  EXPECT_FALSE(W("Label21")->isHidden());
}

TEST_F(FicheAnalyseTest, InitializeClearsThePlayAndKeepsTheDeal) {
  AnalyseDepuisLaSaisie();
  // Two cells of the trick grid are kept to show that Initialize clears the play but not the
  // analysis.
  const std::vector<QString> plis = {Plis(1, 1), Plis(5, 4)};
  Clique("Contrat4P");
  Clique("Declarant1");
  Clique("SpeedButton40");
  // Six solver cards are played, and a result typed and a colour changed below, so every kind of
  // state is there for SpeedButton42 to clear.
  for (int k = 0; k < 6; ++k) Clique("SpeedButton41");
  ASSERT_EQ(E().cartesJouees, 6);
  W<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("+620"));
  Fiche().Main(kNord)->FixeCouleur(Qt::red);

  // SpeedButton42 is Initialize: the contract is no longer valid and no card is played.
  Clique("SpeedButton42");
  EXPECT_FALSE(E().contratValide);
  EXPECT_EQ(E().cartesJouees, 0);
  for (Seat s = kSud; s <= kEst; ++s) {
    EXPECT_EQ(Fiche().Main(s)->findChildren<CarteMain*>().size(), 13);
    EXPECT_TRUE(Tapis(s)->isHidden());
  }
  EXPECT_TRUE(Image(CaseHistorique(1, 1)).isEmpty());
  EXPECT_TRUE(W("Label22")->isHidden());
  EXPECT_TRUE(W("Label23")->isHidden());
  EXPECT_FALSE(W<QToolButton>("Contrat4P")->isChecked());
  EXPECT_FALSE(W<QToolButton>("Declarant1")->isChecked());
  EXPECT_TRUE(W<QPlainTextEdit>("Memo1")->toPlainText().isEmpty());
  EXPECT_EQ(Fiche().Main(kNord)->Couleur(), QColor(kSarcelle));
  EXPECT_EQ(Fiche().Main(kNord)->findChildren<CarteMain*>().size(), 13);
  EXPECT_EQ(Plis(1, 1), plis[0]);
  EXPECT_EQ(Plis(5, 4), plis[1]);
  // Panel7 is visible and PaintBox1 hidden again, as before any assessment.
  EXPECT_FALSE(W("Panel7")->isHidden());
  EXPECT_TRUE(W("PaintBox1")->isHidden());
}

// ---- Commands ----

TEST_F(FicheAnalyseTest, TheSoundButtonsTakeTurns) {
  // Sound starts on, with SpeedButton97 shown to turn it off; SpeedButton114 takes its place to
  // turn it back on.
  EXPECT_TRUE(Fiche().SonActif());
  EXPECT_FALSE(W("SpeedButton97")->isHidden());
  EXPECT_TRUE(W("SpeedButton114")->isHidden());
  Fiche().SpeedButton97Click();
  EXPECT_FALSE(Fiche().SonActif());
  EXPECT_TRUE(W("SpeedButton97")->isHidden());
  EXPECT_FALSE(W("SpeedButton114")->isHidden());
  Fiche().SpeedButton114Click();
  EXPECT_TRUE(Fiche().SonActif());
  EXPECT_FALSE(W("SpeedButton97")->isHidden());
}

TEST_F(FicheAnalyseTest, HelpHomeAndQuitLeaveTheSheet) {
  app->Fenetre().Montre(&Fiche());
  QStringList ouverts;
  // The document opener is replaced so no viewer starts; returning true reports the opening as
  // done.
  app->SetOuvreurDocuments([&](const QString& chemin) {
    ouverts << chemin;
    return true;
  });
  Clique("SpeedButton111");
  Langue(kMotAnglais);
  // The help is asked for twice, once in each language, and each opens its own file.
  Clique("SpeedButton111");
  ASSERT_EQ(ouverts.size(), 2);
  EXPECT_TRUE(ouverts[0].endsWith(QLatin1String("Help/Aide_Fr.pdf"))) << ouverts[0].toStdString();
  EXPECT_TRUE(ouverts[1].endsWith(QLatin1String("Help/Aide_An.pdf"))) << ouverts[1].toStdString();

  // SpeedButton110 returns to the entry sheet.
  Clique("SpeedButton110");
  EXPECT_EQ(app->Fenetre().Courante(), &app->Saisie());
  QSignalSpy fin(app.get(), &Application::FinDemandee);
  // SpeedButton67 asks the application to end, with a code of 0 carried by the signal.
  Clique("SpeedButton67");
  ASSERT_EQ(fin.count(), 1);
  EXPECT_EQ(fin.front().front().toInt(), 0);
}

TEST_F(FicheAnalyseTest, SaveAsksWhereTheDealGoes) {
  struct Cas {
    const char* nom;
    // The answers to the yes or no questions, taken in order as they are asked.
    std::deque<bool> reponses;
    int questions;
    bool ditOuIlEst;  // the message of a deal already in a file
    bool ecrit;       // Donnes/donne1.pbn is written
    bool ajout;       // the entry sheet opens to add the deal to a file
  };
  // The first question asks whether to add the deal to a file; for a deal already saved, a No
  // brings the message of where it is and a second question, whether to create a new file.
  const Cas cas[] = {
      // An unnamed deal: No to adding creates a file at once.
      {"/donnees/Donnes/donneSansNom.pbn", {false}, 1, false, true, false},
      {"/donnees/Donnes/club.pbn", {false, true}, 2, true, true, false},
      {"/donnees/Donnes/club.pbn", {false, false}, 2, true, false, false},
      {"/donnees/Donnes/club.pbn", {true}, 1, true, false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const QString fichier = DossierDonnees() + QStringLiteral("/Donnes/donne1.pbn");
    // The file is removed before each case, so its existence afterwards shows this case wrote it.
    QFile::remove(fichier);
    app->Fenetre().Montre(&Fiche());
    PoseDonne();
    Vg().dil.nomFichier = c.nom;
    // A fresh FauxDialogues for each case, so questions and messages left by the previous case do
    // not count.
    dialogues = {};
    dialogues.reponses = c.reponses;
    Clique("SpeedButton46");
    ASSERT_EQ(dialogues.questions.size(), c.questions);
    EXPECT_EQ(dialogues.questions.front(), TexteAffiche(Vg().textes.analysisAddDealQuestion));
    if (c.questions == 2) {
      EXPECT_EQ(dialogues.questions[1], TexteAffiche(Vg().textes.bothSheetsCreateNewFileQuestion));
    }
    // The message must be the saved-in text followed by the deal's file name, and only for the
    // cases that expect it.
    EXPECT_EQ(!dialogues.messages.empty() &&
                  dialogues.messages.front() ==
                      TexteAffiche(Vg().textes.bothSheetsAlreadySavedIn) + QLatin1String(c.nom),
              c.ditOuIlEst);
    EXPECT_EQ(QFile::exists(fichier), c.ecrit)
        << dialogues.messages.join(QLatin1Char('|')).toStdString();
    if (c.ecrit) {
      QFile f(fichier);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      // The written file must hold North's hand of kDonne, the first hand of the deal text.
      EXPECT_TRUE(f.readAll().contains("AKQ2.JT4.K82.Q73"));
    }
    EXPECT_EQ(app->Fenetre().Courante() == &app->Saisie(), c.ajout);
    EXPECT_EQ(Vg().modeAjout, c.ajout);
    // Add mode is turned off by hand, so the next case starts as the first did.
    Vg().modeAjout = false;
  }
}

TEST_F(FicheAnalyseTest, SaveAddsTheDealToAFileChosenOnTheEntrySheet) {
  AnalyseDepuisLaSaisie();
  const QString dossier = DossierDonnees() + QStringLiteral("/Donnes");
  QDir().mkpath(dossier);
  QFile club(dossier + QStringLiteral("/club.pbn"));
  ASSERT_TRUE(club.open(QIODevice::WriteOnly));
  // A file with one board already in it, with CRLF line ends; the save must keep these bytes
  // untouched at the start.
  const QByteArray avant =
      "[Event \"Club\"]\r\n[Board \"1\"]\r\n"
      "[Deal \"N:T8.KQJ9.AT5.AQ64 AK9654.5.K98.T53 J7.A876.QJ6432.8 Q32.T432.7.KJ972\"]\r\n\r\n";
  club.write(avant);
  club.close();

  dialogues = {};
  dialogues.reponses = {true};
  Clique("SpeedButton46");
  ASSERT_EQ(app->Fenetre().Courante(), &app->Saisie());
  // Choosing the file on the entry sheet completes the add: the message of success comes, and the
  // analysis sheet is shown again.
  app->Saisie().Selectionne(dossier, QStringLiteral("club.pbn"));
  EXPECT_EQ(dialogues.messages.back(), QStringLiteral(" Ajout effectué "));
  EXPECT_EQ(app->Fenetre().Courante(), &Fiche());
  ASSERT_TRUE(club.open(QIODevice::ReadOnly));
  const QByteArray apres = club.readAll();
  EXPECT_TRUE(apres.startsWith(avant));
  // The deal is added after the existing bytes as the next board, 2, so the old board is not
  // overwritten.
  EXPECT_TRUE(apres.mid(avant.size()).contains("[Board \"2\"]")) << apres.toStdString();
  EXPECT_TRUE(apres.mid(avant.size()).contains("AKQ2.JT4.K82.Q73")) << apres.toStdString();
}

TEST_F(FicheAnalyseTest, TheDealNameIsCutAfterItsLastNAndPlacedInItsFile) {
  struct Cas {
    const char* nom;
    bool fichier;
    QString attendu;
  };
  // Anything after the name's last n is cut, as " * 2" is; when the deal was loaded from a file,
  // its place in the file is added, here board 2 of 3.
  const Cas cas[] = {
      {"/donnees/Donnes/club.pbn", false, "/donnees/Donnes/club.pbn"},
      {"/donnees/Donnes/club.pbn * 2", false, "/donnees/Donnes/club.pbn"},
      {"/donnees/Donnes/club.pbn", true, "/donnees/Donnes/club.pbn    [2 / 3]  "},
  };
  for (const Cas& c : cas) {
    Vg().dil.nomFichier = c.nom;
    Vg().dil.fichierCharge = c.fichier;
    Vg().GestFic.indexDonnes.courant = 2;
    Vg().GestFic.indexDonnes.nombre = 3;
    Fiche().Button1Click();
    EXPECT_EQ(W<QLabel>("Label21")->text(), c.attendu);
  }
  // However long, the name stays on the sheet, ending at the right margin.
  Vg().dil.nomFichier = std::string(300, 'x') + ".pbn";
  Vg().dil.fichierCharge = false;
  app->Fenetre().Montre(&Fiche());
  Fiche().Button1Click();
  const QLabel* nom = W<QLabel>("Label21");
  EXPECT_GE(nom->x(), 0);
  // The label's right edge must stay at or left of 1001, inside the 1024 wide window.
  EXPECT_LE(nom->geometry().right(), 1001);
}

// ---- The play of a contract ----

TEST_F(FicheAnalyseTest, AContractIsPlayedToItsLastCardAndScored) {
  // With four spades by South validated, North is dummy and its cards are black; West, on lead, is
  // drawn as the hand on move.
  Valide4PiquesSud();
  ASSERT_TRUE(E().contratValide);
  // North is dummy, West leads.
  EXPECT_EQ(Fiche().Main(kNord)->Couleur(), QColor(Qt::black));
  EXPECT_EQ(Fiche().Main(kOuest)->Couleur(), QColor(kMainEnJeu));
  EXPECT_EQ(Fiche().Main(kSud)->Couleur(), QColor(kSarcelle));
  EXPECT_FALSE(W("Label22")->isHidden());

  bool defaitApresUnPli = false;
  while (E().cartesJouees < 52) {
    const int n = E().cartesJouees;
    // Half the cards by a click on the hand on move, the worst card it has; half by the solver.
    if (n % 2 == 0) {
      CliquePireCarte();
    } else {
      Clique("SpeedButton41");
    }
    ASSERT_EQ(E().cartesJouees, n + 1);
    // The card record is indexed from 1, so the card just played is record n + 1.
    const EnregistrementCarte& c = E().jeu[n + 1];
    SCOPED_TRACE(n + 1);
    EXPECT_EQ(Fiche().Main(c.siege)->Carte(c.couleur, c.hauteur), nullptr);
    EXPECT_FALSE(Tapis(c.siege)->isHidden());
    EXPECT_EQ(Tapis(c.siege)->property("tag").toInt(), c.couleur * 100 + c.hauteur);
    EXPECT_EQ(Image(W("Image5")), QString::fromStdString(E().imageCentre));
    EXPECT_EQ(W<QLabel>("Label22")->text(), TexteAffiche(E().texteProjection));
    EXPECT_EQ(W<QLabel>("Label23")->text(), TexteAffiche(E().commentaire));
    // A card played by Next card gives no judgement, so Label23 is hidden after every odd count.
    EXPECT_EQ(W("Label23")->isHidden(), n % 2 == 1);  // Next card gives no judgement
    EXPECT_EQ(Fiche().Main(E().aJouer)->Couleur(), QColor(kMainEnJeu));
    // The history box for this card is filled: with n = 5, trick 2, place 2.
    EXPECT_FALSE(Image(CaseHistorique(n / 4 + 1, n % 4 + 1)).isEmpty());

    // Only once, when the fifth card, the lead of the second trick, has just been played.
    if (n + 1 == 5 && !defaitApresUnPli) {
      // Undoing the lead of the second trick puts the whole first trick back on the table.
      defaitApresUnPli = true;
      // SpeedButton108 undoes the last card: it goes back to its hand, and the finished first
      // trick is shown on the table again.
      Clique("SpeedButton108");
      ASSERT_EQ(E().cartesJouees, 4);
      EXPECT_NE(Fiche().Main(c.siege)->Carte(c.couleur, c.hauteur), nullptr);
      for (int k = 1; k <= 4; ++k) {
        const EnregistrementCarte& t = E().jeu[k];
        EXPECT_FALSE(Tapis(t.siege)->isHidden());
        EXPECT_EQ(Tapis(t.siege)->property("tag").toInt(), t.couleur * 100 + t.hauteur);
      }
      EXPECT_TRUE(Image(CaseHistorique(2, 1)).isEmpty());
      EXPECT_FALSE(Image(CaseHistorique(1, 4)).isEmpty());
      EXPECT_EQ(Fiche().Main(c.siege)->Couleur(), QColor(kMainEnJeu));
    }
  }
  // After the 52nd card, the result lines are set and the memo shows them, five lines, one by one.
  ASSERT_FALSE(E().resultat[0].empty());
  const QStringList lignes = W<QPlainTextEdit>("Memo1")->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(lignes.size(), 5);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(lignes[k], TexteAffiche(E().resultat[k]));

  // Undoing the last card clears the result.
  Clique("SpeedButton108");
  EXPECT_TRUE(W<QPlainTextEdit>("Memo1")->toPlainText().isEmpty());
}

TEST_F(FicheAnalyseTest, CardsThatCannotBePlayedNowAreRefusedSilently) {
  struct Cas {
    const char* nom;
    int avant;  // cards played by the solver first
    // Picks, from the state, the card to click in this case; a default CarteJeu, with suit 0,
    // means none was found.
    std::function<CarteJeu(const EtatJeu&)> carte;
  };
  const auto horsCouleur = [](const EtatJeu& e) {
    const Seat nord = kNord;
    for (Suit s = kTrefle; s <= kPique; ++s) {
      // The suit led is skipped, so the first card found is of another suit, a revoke while North
      // still holds the led suit.
      if (s == e.jeu[1].couleur) continue;
      for (Rank r = kDeux; r <= kAs; ++r) {
        if (e.presence[nord][s][r] != 0) return CarteJeu{s, r};
      }
    }
    return CarteJeu{};
  };
  const auto deLaMain = [](Seat main) {
    return [main](const EtatJeu& e) {
      for (Suit s = kTrefle; s <= kPique; ++s) {
        for (Rank r = kDeux; r <= kAs; ++r) {
          if (e.presence[main][s][r] != 0) return CarteJeu{s, r};
        }
      }
      return CarteJeu{};
    };
  };
  const Cas cas[] = {
      {"a card of South while West leads", 0, deLaMain(kSud)},
      {"a card of East while North is on move", 1, deLaMain(kEst)},
      // North holds every suit: any other suit than the one led is a revoke.
      {"a revoke by North", 1, horsCouleur},
      {"the first card of the trick, not the last one", 2,
       [](const EtatJeu& e) {
         return CarteJeu{e.jeu[1].couleur, e.jeu[1].hauteur};
       }},
  };
  Valide4PiquesSud();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // SpeedButton112 takes the play back to no card played while the contract stays valid, so each
    // case starts from the lead.
    Clique("SpeedButton112");
    SuivantesJusqua(c.avant);
    const CarteJeu carte = c.carte(E());
    // Suits start above 0, so a suit of 0 means the lambda found no card.
    ASSERT_NE(carte.couleur, 0);
    CliqueCarte(carte.couleur, carte.hauteur);
    EXPECT_EQ(E().cartesJouees, c.avant);
    // A refused card is not played and no message is shown.
    EXPECT_TRUE(dialogues.messages.isEmpty()) << dialogues.messages.join('|').toStdString();
  }
}

TEST_F(FicheAnalyseTest, TheLastCardOnTheTableGoesBackToItsHand) {
  Valide4PiquesSud();
  CliquePireCarte();
  // The lead is copied, as the record may change when the card is taken back.
  const EnregistrementCarte entame = E().jeu[1];
  ASSERT_EQ(E().cartesJouees, 1);
  ASSERT_FALSE(W("Label23")->isHidden());
  // A click on the last card on the table takes it back to its hand, clearing the judgement, the
  // centre picture and its history box.
  QTest::mouseClick(Tapis(entame.siege), Qt::LeftButton);
  Attends();
  EXPECT_EQ(E().cartesJouees, 0);
  EXPECT_TRUE(Tapis(entame.siege)->isHidden());
  EXPECT_NE(Fiche().Main(entame.siege)->Carte(entame.couleur, entame.hauteur), nullptr);
  EXPECT_TRUE(W("Label23")->isHidden());
  EXPECT_EQ(Image(W("Image5")), QString::fromLatin1(fichiers::kSensTapis.data()));
  EXPECT_TRUE(Image(CaseHistorique(1, 1)).isEmpty());
}

TEST_F(FicheAnalyseTest, AutomaticPlayTakesAWholeNumberOfCards) {
  struct Cas {
    const char* nom;
    // One answer per automatic play, consumed in order; an empty optional cancels the box.
    std::deque<std::optional<QString>> saisies;  // one automatic play each
    int cartes;
    QStringList messages;
  };
  const QString erreur = TexteAffiche(Vg().textes.entryInputError);
  // Cards played add up but stop at 52: 50 and then 60 more stops at the last card; text that is
  // not a whole number brings the input error; zero or less plays nothing, silently.
  const Cas cas[] = {
      {"60 with 50 played stops at the last card", {"50", "60"}, 52, {}},
      {"a few cards", {" 7 "}, 7, {}},
      {"not a number", {"abc"}, 0, {erreur}},
      {"a fraction", {"2.5"}, 0, {erreur}},
      {"nothing for zero or less", {"0", "-3"}, 0, {}},
      {"the box cancelled", {std::nullopt}, 0, {}},
  };
  Valide4PiquesSud();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each case starts from no card played, so its count is the total of its own plays.
    Clique("SpeedButton112");
    dialogues.messages.clear();
    dialogues.invites.clear();
    dialogues.saisies = c.saisies;
    // SpeedButton98 is automatic play: one box is asked and answered per click.
    for (std::size_t k = 0; k < c.saisies.size(); ++k) Clique("SpeedButton98");
    EXPECT_EQ(E().cartesJouees, c.cartes);
    EXPECT_EQ(dialogues.messages, c.messages);
    ASSERT_FALSE(dialogues.invites.isEmpty());
    // The invite is recorded as the title and the prompt joined by a bar.
    EXPECT_EQ(dialogues.invites.front(), TexteAffiche(Vg().textes.analysisNumberOfCards) + '|' +
                                             TexteAffiche(Vg().textes.analysisEnterNumberOfCards));
    // The result is written only after the 52nd card, so the memo is empty whenever fewer were
    // played.
    EXPECT_EQ(W<QPlainTextEdit>("Memo1")->toPlainText().isEmpty(), c.cartes < 52);
  }
}

TEST_F(FicheAnalyseTest, ThePlayAsksForItsStepsInOrder) {
  const LanguageTexts& t = Vg().textes;
  PoseDonne();
  Fiche().Button1Click();
  app->Fenetre().Montre(&Fiche());
  struct Cas {
    const char* nom;
    const char* bouton;
    // Held by reference into the language texts, which outlive this test's loop.
    const std::string& message;
  };
  // Without a valid contract: validating asks for a contract first; Next card and automatic play
  // ask for a validation first; none opens an input box.
  const Cas sansContrat[] = {
      {"validation without a contract", "SpeedButton40", t.analysisChooseContractFirst},
      {"next card before the validation", "SpeedButton41", t.analysisValidateContractFirst},
      {"automatic play before the validation", "SpeedButton98", t.analysisValidateContractFirst},
  };
  for (const Cas& c : sansContrat) {
    SCOPED_TRACE(c.nom);
    dialogues.messages.clear();
    Clique(c.bouton);
    EXPECT_EQ(dialogues.messages, QStringList{TexteAffiche(c.message)});
    EXPECT_TRUE(dialogues.invites.isEmpty());
  }

  // Once validated, the choices are refused and the buttons show the contract being played.
  Clique("Contrat4P");
  Clique("Declarant1");
  Clique("SpeedButton40");
  // After validation, choosing another declarer or contract brings the Initialize-first message
  // and leaves the choice as it was.
  for (const char* bouton : {"Declarant3", "Contrat3SA"}) {
    SCOPED_TRACE(bouton);
    dialogues.messages.clear();
    Clique(bouton);
    EXPECT_EQ(dialogues.messages, QStringList{TexteAffiche(t.analysisInitializeFirst)});
    EXPECT_FALSE(W<QToolButton>(QString::fromLatin1(bouton))->isChecked());
    EXPECT_TRUE(W<QToolButton>("Contrat4P")->isChecked());
    EXPECT_TRUE(W<QToolButton>("Declarant1")->isChecked());
    EXPECT_EQ(E().declarant, kSud);
    EXPECT_EQ(E().atout, kPique);
  }
}

TEST_F(FicheAnalyseTest, TheHourglassIsPaintedBeforeALongSolve) {
  // Records the picture that the centre shows each time it is painted.
  struct Peintures : QObject {
    // Returning false lets each paint go on, so this filter only watches.
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Paint) vues << Image(static_cast<QWidget*>(o));
      return false;
    }
    QStringList vues;
  } peintures;
  // Every stored solve duration is set to 1.0, so the validation's solve is treated as a long one.
  for (auto& durees : Vg().DureesResolution) durees.fill(1.0);
  PoseDonne();
  Fiche().Button1Click();
  app->Fenetre().Montre(&Fiche());
  // Paints from showing the sheet are handled before the filter is installed, so only paints after
  // the clicks are recorded.
  QCoreApplication::processEvents();
  W("Image5")->installEventFilter(&peintures);
  Clique("Contrat4P");
  Clique("Declarant1");
  Clique("SpeedButton40");
  // The hourglass must have been painted at some point during the solve, and the centre shows the
  // table direction again once it is over.
  EXPECT_TRUE(peintures.vues.contains(QString::fromLatin1(fichiers::kSablier.data())))
      << peintures.vues.join('|').toStdString();
  EXPECT_EQ(Image(W("Image5")), QString::fromLatin1(fichiers::kSensTapis.data()));
}

TEST_F(FicheAnalyseTest, TheDevilCardsAreShownThenHidden) {
  Valide4PiquesSud();
  Clique("SpeedButton41");
  // SpeedButton109 shows the devil cards of the hand on move; SpeedButton113 takes its place to
  // hide them.
  Clique("SpeedButton109");
  ASSERT_FALSE(E().diable.empty());
  EXPECT_TRUE(W("SpeedButton109")->isHidden());
  EXPECT_FALSE(W("SpeedButton113")->isHidden());
  const Seat main = E().aJouer;
  const std::vector<CarteJeu> marquees = E().diable;
  // Each card listed in the state shows the devil face.
  for (const CarteJeu& c : marquees) EXPECT_TRUE(FaceDuDiable(main, c));

  // The next hand's marks replace them; the cards marked before get their faces back.
  CliqueCarte(marquees.front().couleur, marquees.front().hauteur);
  for (std::size_t k = 1; k < marquees.size(); ++k) EXPECT_FALSE(FaceDuDiable(main, marquees[k]));
  for (const CarteJeu& c : E().diable) EXPECT_TRUE(FaceDuDiable(E().aJouer, c));

  const std::vector<CarteJeu> suivantes = E().diable;
  const Seat suivante = E().aJouer;
  Clique("SpeedButton113");
  EXPECT_TRUE(E().diable.empty());
  EXPECT_FALSE(W("SpeedButton109")->isHidden());
  EXPECT_TRUE(W("SpeedButton113")->isHidden());
  // Hiding removes the list, and the cards marked last show their normal faces.
  for (const CarteJeu& c : suivantes) EXPECT_FALSE(FaceDuDiable(suivante, c));
}

TEST_F(FicheAnalyseTest, TheKeysPlayOnlyWhileTheSheetIsShown) {
  Valide4PiquesSud();
  QWidget* fenetre = &app->Fenetre();
  // The window must be active for the key presses to reach it.
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre));
  struct Cas {
    Qt::Key touche;
    int cartes;  // played after the key
  };
  // Right and Space play the next card, Left and Backspace undo one, and Home goes back to no card
  // played; the counts follow each other: 1, 2, 3, 2, 1, 0.
  const Cas cas[] = {{Qt::Key_Right, 1}, {Qt::Key_Space, 2},     {Qt::Key_Right, 3},
                     {Qt::Key_Left, 2},  {Qt::Key_Backspace, 1}, {Qt::Key_Home, 0}};
  for (const Cas& c : cas) {
    QTest::keyClick(fenetre, c.touche);
    Attends();
    EXPECT_EQ(E().cartesJouees, c.cartes) << c.touche;
  }
  // D turns the devil cards on, and a second D turns them off.
  QTest::keyClick(fenetre, Qt::Key_D);
  EXPECT_TRUE(E().cartesDuDiable);
  QTest::keyClick(fenetre, Qt::Key_D);
  EXPECT_FALSE(E().cartesDuDiable);

  // With the entry sheet on show, the same keys leave the analysis play untouched.
  app->Fenetre().Montre(&app->Saisie());
  QTest::keyClick(fenetre, Qt::Key_Right);
  EXPECT_EQ(E().cartesJouees, 0);
}

TEST_F(FicheAnalyseTest, TheCardAndItsJudgementAreHeardWhileTheSoundIsOn) {
  // A sheet of its own, to hear what it plays.
  PoseDonne();
  FauxSons sons;
  // The sheet is built with its own FauxSons, so the sounds it plays can be read; it is never
  // shown, so buttons are pressed with click rather than mouse events.
  TForm3 fiche(Vg(), dialogues, sons);
  fiche.Button1Click();
  const auto attends = [&] {
    // EXPECT rather than ASSERT, so a slow solve is reported and the test goes on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fiche.Occupee(); }, 120000));
  };
  const auto bouton = [&](const char* nom) { return ControleAttendu<QToolButton>(&fiche, nom); };
  const auto clique = [&](const char* nom) {
    bouton(nom)->click();
    attends();
  };
  bouton("Contrat4P")->click();
  bouton("Declarant1")->click();
  clique("SpeedButton40");
  const auto chemin = [&](const std::string& son) {
    return CheminDans(Vg().GestFic.dossierProgramme, son);
  };

  // The solver's card makes the card sound only.
  clique("SpeedButton41");
  EXPECT_EQ(sons.joues, QStringList{chemin(std::string(fichiers::kSonCarte))});

  // A card that gives a trick away: the judgement, from its family of sounds, and no card sound.
  sons.joues.clear();
  const EtatJeu& e = fiche.Jeu();
  const Tfutursplis& p = *e.ligneAnalyse[e.cartesJouees + 1];
  // The worst candidate must give fewer tricks than the best, so playing it gives a trick away.
  ASSERT_LT(p.plis[p.nbCartes], p.plis[1]) << "the deal has no losing second card";
  // PoseCarteManuel takes the card as suit * 100 + rank, the same form as the table tags.
  fiche.PoseCarteManuel(p.couleur[p.nbCartes] * 100 + p.hauteur[p.nbCartes]);
  attends();
  ASSERT_EQ(sons.joues.size(), 1);
  // The sound is the path of the state's judgement sound, and from the negative family.
  EXPECT_EQ(sons.joues.front(), chemin(e.sonJugement));
  EXPECT_TRUE(sons.joues.front().contains(QLatin1String("/Sons/Negat")))
      << sons.joues.front().toStdString();

  // Undone, and played again with the sound off: nothing.
  bouton("SpeedButton108")->click();
  bouton("SpeedButton97")->click();
  sons.joues.clear();
  fiche.PoseCarteManuel(p.couleur[p.nbCartes] * 100 + p.hauteur[p.nbCartes]);
  attends();
  clique("SpeedButton41");
  EXPECT_EQ(e.cartesJouees, 3);
  EXPECT_TRUE(sons.joues.isEmpty());
}

TEST_F(FicheAnalyseTest, EachJudgementHasItsPictureAndSoundAndATakenBackCardSolvesNothing) {
  // The number of legal cards for each best one, in the position where a card is chosen.
  const auto ratio = [](const Tfutursplis& p) {
    // Counts the candidates from the first whose tricks equal the best's; the best compares equal
    // to itself, so this is at least 1 whenever a card is legal.
    int egales = 0;
    while (egales < p.nbCartes && p.plis[egales + 1] == p.plis[1]) ++egales;
    // Integer division: 8 legal cards of which 2 are best give 4; every card best gives 1.
    return p.nbCartes / egales;
  };
  struct Cas {
    const char* nom;
    const char* donne;
    const char* contrat;
    std::function<bool(int ratio)> cherchee;  // the position to play the best card in
    const char* image;
    const char* famille;  // of the judgement sound; null for none
    bool sonCarte;
  };
  // The picture and the sound family follow the ratio: everything tied, a few best among a few, or
  // one best among many.
  const Cas cas[] = {
      // Each hand holds one suit: every card of the lead ties.
      {"a lead where every card ties",
       "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. "
       "...AKQJT98765432",
       "Contrat1T", [](int r) { return r == 1; }, "GoodMove.bmp", nullptr, true},
      {"a best card among a few", kDonne, "Contrat4P", [](int r) { return r >= 2 && r <= 5; },
       "GoodMove.bmp", "/Sons/Posit/", true},
      {"the only card of many that keeps the tricks",
       "E:KJT.A765.Q42.K93 Q84.KQ2.AJ96.J72 A97652.J3.K5.A64 3.T984.T873.QT85", "Contrat3SA",
       [](int r) { return r > 5; }, "VeryGoodMove.bmp", "/Sons/PositPlus/", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each case writes its own deal into the shared state before its sheet is built and filled.
    Vg().grille = GridFromMasks(ReadDealText(c.donne).masks);
    FauxSons sons;
    TForm3 fiche(Vg(), dialogues, sons);
    fiche.Button1Click();
    const auto attends = [&] {
      ASSERT_TRUE(QTest::qWaitFor([&] { return !fiche.Occupee(); }, 120000));
    };
    ControleAttendu<QToolButton>(&fiche, c.contrat)->click();
    ControleAttendu<QToolButton>(&fiche, "Declarant1")->click();
    fiche.SpeedButton40Click();
    attends();
    const EtatJeu& e = fiche.Jeu();
    const auto position = [&]() -> const Tfutursplis& {
      return *e.ligneAnalyse[e.cartesJouees + 1];
    };
    // Next card is played until a position with the wanted ratio comes, or until only the last
    // card is left.
    while (e.cartesJouees < 51 && !c.cherchee(ratio(position()))) {
      fiche.SpeedButton41Click();
      attends();
    }
    ASSERT_TRUE(c.cherchee(ratio(position()))) << "no such position in the play";

    const int n = e.cartesJouees + 1;
    // The first candidate is a best card, so playing it earns the case's judgement.
    const int tag = position().couleur[1] * 100 + position().hauteur[1];
    sons.joues.clear();
    fiche.PoseCarteManuel(tag);
    attends();
    ASSERT_EQ(e.cartesJouees, n);
    EXPECT_EQ(ControleAttendu<QLabel>(&fiche, "Image5")->property(kProprieteImage).toString(),
              QLatin1String(c.image));
    QStringList attendus;
    if (c.sonCarte) {
      // The fourth card of a trick, n a multiple of 4 such as 8, plays the end-of-trick sound
      // instead of the card sound.
      attendus << CheminDans(
          Vg().GestFic.dossierProgramme,
          std::string(n % 4 == 0 ? fichiers::kSonFinDePli : fichiers::kSonCarte));
    }
    // The judgement sound, when there is one, comes after the card sound and is the last one
    // played.
    ASSERT_EQ(sons.joues.size(), attendus.size() + (c.famille != nullptr ? 1 : 0))
        << sons.joues.join('|').toStdString();
    for (qsizetype k = 0; k < attendus.size(); ++k) EXPECT_EQ(sons.joues[k], attendus[k]);
    if (c.famille != nullptr) {
      EXPECT_TRUE(sons.joues.back().contains(QLatin1String(c.famille)))
          << sons.joues.back().toStdString();
    }

    // Taken back from the table and played again: its analysis is kept.
    const std::uint64_t resolutions = fiche.Resolutions();
    // The first call takes the card back, as it is the last on the table; the second plays it
    // again.
    fiche.PoseCarteManuel(tag);
    attends();
    ASSERT_EQ(e.cartesJouees, n - 1);
    fiche.PoseCarteManuel(tag);
    attends();
    EXPECT_EQ(e.cartesJouees, n);
    EXPECT_EQ(fiche.Resolutions(), resolutions);
  }
}

// ---- Solves off the interface thread ----

TEST_F(FicheAnalyseTest, ClicksDuringASolveAreRefusedNotKeptForLater) {
  PoseDonne();
  Fiche().Button1Click();
  app->Fenetre().Montre(&Fiche());
  Clique("Contrat4P");
  Clique("Declarant1");
  // Pressed one after the other with no event handled between: the validation is still
  // solving when the others come.
  W<QToolButton>("SpeedButton40")->click();
  ASSERT_TRUE(Fiche().Occupee());
  W<QToolButton>("SpeedButton41")->click();
  W<QToolButton>("SpeedButton112")->click();
  // These come during the solve and are dropped, not queued: no card played, no declarer changed,
  // no Initialize and no message.
  W<QToolButton>("Declarant3")->click();
  W<QToolButton>("SpeedButton42")->click();
  Attends();
  EXPECT_TRUE(E().contratValide);
  EXPECT_EQ(E().cartesJouees, 0);
  EXPECT_EQ(E().declarant, kSud);
  EXPECT_TRUE(W<QToolButton>("Declarant1")->isChecked());
  EXPECT_FALSE(W<QToolButton>("Declarant3")->isChecked());
  EXPECT_TRUE(dialogues.messages.isEmpty()) << dialogues.messages.join('|').toStdString();

  // Once the answer is in, the same press plays one card, and only one.
  Clique("SpeedButton41");
  EXPECT_EQ(E().cartesJouees, 1);
  // Two presses back to back: the second comes while the first is solving, so only one more card
  // is played.
  W<QToolButton>("SpeedButton41")->click();
  W<QToolButton>("SpeedButton41")->click();
  Attends();
  EXPECT_EQ(E().cartesJouees, 2);
}

// ---- The keyboard ----

TEST_F(FicheAnalyseTest, ACardTypedAsSuitAndRankIsPlayedWhenLegal) {
  Valide4PiquesSud();
  QWidget* fenetre = &app->Fenetre();
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre));
  const auto tape = [&](const std::string& lettres) {
    // Upper case letters share their codes with Qt's letter keys, so each character is sent as
    // that key.
    for (const char c : lettres) QTest::keyClick(fenetre, static_cast<Qt::Key>(c));
    Attends();
  };
  // The letters of a card of `main` for which PeutJouer gives `refus`.
  const auto lettres = [&](Seat main, RefusCarte refus, karvelto::Langue langue) {
    for (Suit s = kTrefle; s <= kPique; ++s) {
      for (Rank r = kDeux; r <= kAs; ++r) {
        // A card is skipped if its hand no longer holds it or PeutJouer gives another refusal than
        // the one wanted.
        if (E().presence[main][s][r] == 0 || Fiche().PeutJouer(s, r) != refus) continue;
        // Suits start at 1, so the suit's value minus 1 indexes its letter in the language's four.
        const char* couleurs = langue == karvelto::Langue::Francais ? "TKCP" : "CDHS";
        return std::string(1, couleurs[s - 1]) + RankLetterShown(r, langue);
      }
    }
    return std::string();
  };
  // A card of South while West is on lead is refused.
  const std::string sud = lettres(kSud, RefusCarte::MauvaiseMain, karvelto::Langue::Francais);
  ASSERT_FALSE(sud.empty());
  tape(sud);
  EXPECT_EQ(E().cartesJouees, 0) << sud;

  const std::string ouest = lettres(kOuest, RefusCarte::Aucun, karvelto::Langue::Francais);
  ASSERT_FALSE(ouest.empty());
  tape(ouest);
  ASSERT_EQ(E().cartesJouees, 1) << ouest;
  // The typed letters are read back the same way the sheet reads them, to check that the card
  // played is the one typed.
  const LectureFrappe lue = LitCarteTapee(ouest, karvelto::Langue::Francais);
  EXPECT_EQ(E().jeu[1].couleur, lue.carte.couleur);
  EXPECT_EQ(E().jeu[1].hauteur, lue.carte.hauteur);

  // In English, a D that no rank follows is the devil key, once its wait is over.
  Langue(kMotAnglais);
  // The D could start a diamond card, so it waits before acting as the devil key, up to five
  // seconds here.
  tape("D");
  EXPECT_FALSE(E().cartesDuDiable);
  ASSERT_TRUE(QTest::qWaitFor([&] { return E().cartesDuDiable; }, 5000));
  const std::string nord = lettres(kNord, RefusCarte::Aucun, karvelto::Langue::Anglais);
  ASSERT_FALSE(nord.empty());
  tape(nord);
  EXPECT_EQ(E().cartesJouees, 2) << nord;
}

// ---- The assessment on random deals ----

// The histogram of `karvelto-cli assess` for the same deal, contract and seed.
std::array<int, 14> HistogrammeDeLaLigneDeCommande(const std::string& options) {
  // The deal is passed in single quotes as one argument, followed by the options, with the output
  // asked for as JSON.
  const karvelto::testing::CliRun r = karvelto::testing::RunCli(
      KARVELTO_CLI, "assess '" + std::string(kDonne) + "' " + options + " --json", {});
  std::array<int, 14> comptes{};
  EXPECT_EQ(r.status, 0);
  // Any output other than one line, or one without a histogram, leaves all counts at zero.
  if (r.lines.size() != 1) return comptes;
  std::smatch m;
  const std::regex histogramme(R"re("histogram":\{([^}]*)\})re");
  if (!std::regex_search(r.lines[0], m, histogramme)) return comptes;
  const std::string paires = m[1];
  // Each pair is a quoted trick count and its number of deals, stored at that count's index among
  // 0 to 13.
  const std::regex paire(R"re("(\d+)":(\d+))re");
  for (auto it = std::sregex_iterator(paires.begin(), paires.end(), paire);
       it != std::sregex_iterator(); ++it) {
    comptes[static_cast<std::size_t>(std::stoi((*it)[1]))] = std::stoi((*it)[2]);
  }
  return comptes;
}

// The number of cards a hand panel still holds, counted from its card widgets.
int Cartes(const PanneauMain* main) {
  return static_cast<int>(main->findChildren<CarteMain*>().size());
}

TEST_F(FicheAnalyseTest, TheAssessmentShowsTheHistogramOfTheCommandLine) {
  constexpr std::uint64_t kGraine = 424242;
  Valide4PiquesSud();
  for (int k = 0; k < 3; ++k) Clique("SpeedButton41");
  // The same seed as the command line's, so both draw the same random deals.
  Fiche().FixeGraine(kGraine);
  // SpeedButton45 starts the assessment; click returns with it still running.
  W<QToolButton>("SpeedButton45")->click();
  ASSERT_TRUE(Fiche().Occupee());
  // The cards back in their hands, the defenders' hidden, the table shown while it solves.
  EXPECT_FALSE(W("ProgressBar1")->isHidden());
  // The defenders' hands are emptied while the declarer's side keeps its 26 cards, and the table
  // panel is shown.
  EXPECT_EQ(Cartes(Fiche().Main(kOuest)), 0);
  EXPECT_EQ(Cartes(Fiche().Main(kEst)), 0);
  EXPECT_EQ(Cartes(Fiche().Main(kSud)), 13);
  EXPECT_EQ(Cartes(Fiche().Main(kNord)), 13);
  EXPECT_FALSE(W("Panel7")->isHidden());
  EXPECT_TRUE(W("PaintBox1")->isHidden());
  EXPECT_TRUE(W<QPlainTextEdit>("Memo1")->toPlainText().isEmpty());
  EXPECT_EQ(Fiche().Main(kOuest)->Couleur(), QColor(kMainEnJeu));
  // Nothing is played meanwhile, and no second assessment starts.
  W<QToolButton>("SpeedButton41")->click();
  W<QToolButton>("SpeedButton45")->click();
  Attends();
  EXPECT_EQ(E().cartesJouees, 0);
  EXPECT_TRUE(W("ProgressBar1")->isHidden());
  EXPECT_TRUE(W("Panel7")->isHidden());
  EXPECT_FALSE(W("PaintBox1")->isHidden());

  const std::array<int, 14> attendu =
      HistogrammeDeLaLigneDeCommande("--declarer S --contract 4S --samples 100 --seed 424242");
  const Histogramme* h = Fiche().ZoneHistogramme();
  EXPECT_EQ(h->Donnees().comptes, attendu);
  int reussies = 0;
  // Four spades needs 10 tricks, so deals with 10 to 13 tricks count as made.
  for (int t = 10; t <= 13; ++t) reussies += attendu[t];
  const QLabel* ligne = W<QLabel>("Label24");
  EXPECT_TRUE(ligne->isVisible());
  // The line is the success line for made deals out of 100, followed by the Wilson interval of
  // that count.
  EXPECT_EQ(ligne->text(), TexteAffiche(LigneReussite(Vg().textes, reussies, 100) +
                                        TexteIntervalle(IntervalleWilson(reussies, 100))));
  for (int i = 0; i < h->NombreBarres(); ++i) {
    EXPECT_TRUE(h->Legende(h->Donnees().barres[static_cast<std::size_t>(i)].plis)->isVisible());
  }
  // West's and East's empty panels make room for it.
  EXPECT_NEAR(h->geometry().left(), Fiche().Main(kOuest)->geometry().left(), 1);
  EXPECT_NEAR(h->geometry().right(), Fiche().Main(kEst)->geometry().right(), 1);

  // Play and the choices wait for a validation.
  dialogues.messages.clear();
  // While the assessment is shown, play and choices are refused until a new validation.
  Clique("Declarant3");
  EXPECT_EQ(dialogues.messages, QStringList{TexteAffiche(Vg().textes.analysisInitializeFirst)});
  CliqueCarte(kPique, kAs);
  EXPECT_EQ(E().cartesJouees, 0);

  // The language changes the line with the rest.
  Langue(kMotAnglais);
  EXPECT_EQ(ligne->text(), TexteAffiche(LigneReussite(Vg().textes, reussies, 100) +
                                        TexteIntervalle(IntervalleWilson(reussies, 100))));

  // The random deals in the text view, and back.
  Clique("SpeedButton106");
  TForm6& vue = app->VueTexte();
  ASSERT_EQ(app->Fenetre().Courante(), &vue);
  const QStringList lignes =
      ControleAttendu<QPlainTextEdit>(&vue, "Memo1")->toPlainText().split(QLatin1Char('\n'));
  ASSERT_GT(lignes.size(), 104);
  EXPECT_EQ(lignes[0], ligne->text());
  EXPECT_EQ(lignes[2], QStringLiteral(" A. Summary dislay"));
  EXPECT_TRUE(lignes[4].startsWith(QStringLiteral("     1  "))) << lignes[4].toStdString();
  EXPECT_TRUE(lignes.contains(QStringLiteral(" B. Classical display")));
  // The view's Button1 returns to the analysis sheet.
  QTest::mouseClick(ControleAttendu<QPushButton>(&vue, "Button1"), Qt::LeftButton);
  EXPECT_EQ(app->Fenetre().Courante(), &Fiche());

  // Next card validates first: the real deal back, and the play goes on from its first card.
  Clique("SpeedButton41");
  EXPECT_EQ(E().cartesJouees, 1);
  EXPECT_FALSE(W("Panel7")->isHidden());
  EXPECT_TRUE(W("PaintBox1")->isHidden());
  EXPECT_EQ(Cartes(Fiche().Main(kOuest)) + Cartes(Fiche().Main(kEst)), 25);
  Clique("SpeedButton41");
  EXPECT_EQ(E().cartesJouees, 2);
}

TEST_F(FicheAnalyseTest, TheSampleSizeIsAskedThenTheContractValidated) {
  const QString erreur = TexteAffiche(Vg().textes.entryInputError);
  struct Cas {
    const char* nom;
    std::optional<QString> saisie;
    // The sample size after the answer; a refused answer keeps the size before it.
    int taille;  // the sample size after it
    bool valide;
    QStringList messages;
  };
  const Cas cas[] = {
      {"three deals", QStringLiteral(" 3 "), 3, true, {}},
      {"not a number", QStringLiteral("abc"), 3, false, {erreur}},
      {"no deal", QStringLiteral("0"), 3, false, {erreur}},
      {"too many to solve", QStringLiteral("100001"), 3, false, {erreur}},
      {"the box cancelled gives the default", std::nullopt, 100, true, {}},
      {"two deals", QStringLiteral("2"), 2, true, {}},
  };
  Valide4PiquesSud();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // One solver card is played first, to show that the size question fills the sheet anew with no
    // card played.
    Clique("SpeedButton41");
    dialogues.messages.clear();
    dialogues.invites.clear();
    dialogues.saisies = {c.saisie};
    // SpeedButton44 asks for the size through an input box titled with the assessment's title.
    Clique("SpeedButton44");
    ASSERT_EQ(dialogues.invites.size(), 1);
    EXPECT_EQ(dialogues.invites.front(), TexteAffiche(Vg().textes.analysisAssessmentTitle) + '|' +
                                             TexteAffiche(Vg().textes.analysisSampleSizePrompt));
    EXPECT_EQ(dialogues.messages, c.messages);
    EXPECT_EQ(Fiche().TailleEchantillon(), c.taille);
    // The sheet is filled anew with the contract kept, and validated when the size is good.
    EXPECT_EQ(E().cartesJouees, 0);
    EXPECT_EQ(E().contratValide, c.valide);
    EXPECT_TRUE(W<QToolButton>("Contrat4P")->isChecked());
    EXPECT_TRUE(W<QToolButton>("Declarant1")->isChecked());
    // After a refused size the contract is not valid, so it is validated again for the next case.
    if (!c.valide) Clique("SpeedButton40");
  }
  // Two deals: two counts of tricks at most, adding up to the sample.
  Clique("SpeedButton45");
  int total = 0;
  // Each of the two random deals adds one to the count of its tricks, so all counts sum to 2.
  for (const int n : Fiche().ZoneHistogramme()->Donnees().comptes) total += n;
  EXPECT_EQ(total, 2);
}

TEST_F(FicheAnalyseTest, TheAssessmentNeedsAContractAndKeepsToTheCentreAgainstEastWest) {
  PoseDonne();
  Fiche().Button1Click();
  app->Fenetre().Montre(&Fiche());
  // Without a contract, the assessment asks for one and nothing is shown.
  Clique("SpeedButton45");
  EXPECT_EQ(dialogues.messages, QStringList{TexteAffiche(Vg().textes.analysisChooseContractFirst)});
  EXPECT_FALSE(E().evaluationAffichee);
  EXPECT_TRUE(W("ProgressBar1")->isHidden());

  // Two clubs by East, never validated: North's and South's cards are the hidden ones.
  dialogues = {};
  dialogues.saisies = {QStringLiteral("5")};
  Clique("Contrat2T");
  Clique("Declarant4");
  // The size question is answered with 5, then the assessment runs for the unvalidated contract.
  Clique("SpeedButton44");
  Clique("SpeedButton45");
  EXPECT_TRUE(dialogues.messages.isEmpty()) << dialogues.messages.join('|').toStdString();
  // East declaring makes North and South the defenders, whose cards are hidden.
  EXPECT_EQ(Cartes(Fiche().Main(kNord)), 0);
  EXPECT_EQ(Cartes(Fiche().Main(kSud)), 0);
  EXPECT_EQ(Cartes(Fiche().Main(kEst)), 13);
  // With the North and South panels hidden, the histogram takes the centre panel's place instead
  // of spanning West to East.
  EXPECT_EQ(Fiche().ZoneHistogramme()->geometry(), W("Panel7")->geometry());
  EXPECT_FALSE(W("PaintBox1")->isHidden());

  // INITIALIZE clears the assessment.
  Clique("SpeedButton42");
  EXPECT_FALSE(E().evaluationAffichee);
  EXPECT_TRUE(W("PaintBox1")->isHidden());
  EXPECT_TRUE(W<QLabel>("Label24")->text().isEmpty());
  EXPECT_EQ(Cartes(Fiche().Main(kNord)), 13);
}

}  // namespace
}  // namespace karvelto
