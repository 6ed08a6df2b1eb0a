// Start-up as a user meets it: the language remembered between runs, the switch of the flags,
// the worker count from the environment, the folders and sizes that the screen decides, the
// buttons of the home form, and the reference grid that places every sheet.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <thread>

#include "common/compose_fiche.h"
#include "common/fiche.h"
#include "common/program_files.h"
#include "gui_test.h"
#include "sheets/entry/fiche_saisie.h"
#include "shell/accueil.h"
#include "shell/application.h"
#include "shell/dossiers.h"
#include "shell/navigateur.h"

namespace karvelto {
namespace {

using test::Controle;
using test::FauxDialogues;

// The remembered language lives under the data folder, not the program folder.
QString FichierLangue() {
  return DossierDonnees() + QStringLiteral("/Donnes/langue.txt");
}

// Parent folders are created first. A failed open ends only this helper, since a gtest ASSERT
// returns from the function it sits in.
void EcritFichier(const QString& chemin, const QByteArray& contenu) {
  QDir().mkpath(QFileInfo(chemin).path());
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(contenu);
}

// An unreadable or missing file reads as empty, the same as an empty file.
QByteArray LitFichier(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A fresh start: the language file as given (none when null), then the program's start-up.
struct Demarrage {
  // Each construction is a fresh start that reads the language file again. The window size stands
  // for the screen size.
  explicit Demarrage(QSize fenetre = {1024, 768}) {
    application = std::make_unique<Application>(
        OptionsDemarrage{test::DossierProgrammeDeTest(), fenetre}, &dialogues);
  }
  QWidget* Fenetre() { return &application->Fenetre(); }
  // The home form's own controls: other forms reuse the same names.
  QWidget* Accueil() { return &application->Accueil(); }
  // `dialogues` is declared before `application`, so the application, which was handed its
  // address, is destroyed first.
  FauxDialogues dialogues;
  std::unique_ptr<Application> application;
};

class DemarrageTest : public testing::Test {
 protected:
  // Both a file and a folder are removed at the language path, because one test leaves a folder
  // there.
  void SetUp() override {
    QFile::remove(FichierLangue());
    QDir(FichierLangue()).removeRecursively();
  }
};

TEST_F(DemarrageTest, LanguageFileAtStart) {
  struct Cas {
    const char* nom;
    bool present;
    QByteArray contenu;
    const char* langue;
  };
  // Only the first line counts. A CR LF, a missing line end or a leading byte-order mark still
  // read as "anglais", and any other word, an empty file or non-text bytes fall back to French.
  const Cas cas[] = {
      {"no file", false, {}, "français"},
      {"English", true, "anglais\n", "anglais"},
      {"English, Windows line end", true, "anglais\r\n", "anglais"},
      {"English, no line end", true, "anglais", "anglais"},
      {"English after a byte-order mark", true,
       "\xEF\xBB\xBF"
       "anglais\n",
       "anglais"},
      {"French", true,
       "fran\xC3\xA7"
       "ais\n",
       "français"},
      {"another word", true, "english\n", "français"},
      {"empty", true, "", "français"},
      {"English only on the second line", true, "allemand\nanglais\n", "français"},
      {"not text", true, QByteArray("\x00\x01\x02\xFF", 4), "français"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    QFile::remove(FichierLangue());
    if (c.present) EcritFichier(FichierLangue(), c.contenu);
    Demarrage d;
    EXPECT_EQ(d.application->Vg().langue, c.langue);
    const bool anglais = std::string_view(c.langue) == kMotAnglais;
    // Button4 of the home form shows whether the texts followed the language read at start.
    EXPECT_EQ(Controle<QPushButton>(d.Accueil(), "Button4")->text(), anglais ? "ENTER" : "ENTRER");
  }
}

// A folder at the file's path can be neither read nor written. Start-up still falls back to
// French.
TEST_F(DemarrageTest, AnUnreadableLanguageFileMeansFrench) {
  // A folder where the file should be: nothing to read, and nothing to write either.
  QDir().mkpath(FichierLangue());
  Demarrage d;
  EXPECT_EQ(d.application->Vg().langue, "français");
  // Image3 is the flag that switches to English.
  QTest::mouseClick(Controle(d.Accueil(), "Image3"), Qt::LeftButton);
  // The choice still holds for this run.
  EXPECT_EQ(d.application->Vg().langue, "anglais");
  EXPECT_EQ(Controle<QPushButton>(d.Accueil(), "Button3")->text(), "QUIT");
}

// Each block is one run. The first writes the choice, and the second must read it back.
TEST_F(DemarrageTest, TheFlagsSwitchEveryTextAndTheChoiceIsKept) {
  {
    Demarrage d;
    d.application->Montre();
    QWidget* f = d.Accueil();
    EXPECT_EQ(Controle<QLabel>(f, "Label1")->text(),
              "Karvelto, outil idéal de debriefing, permet l'étude complète et détaillée d'une "
              "donne de bridge");
    QTest::mouseClick(Controle(f, "Image3"), Qt::LeftButton);
    EXPECT_EQ(d.application->Vg().langue, "anglais");
    EXPECT_EQ(d.application->Vg().textes.homeEnter, "ENTER");
    EXPECT_EQ(Controle<QLabel>(f, "Label1")->text(),
              "Karvelto is the ideal debriefing tool for the precise study of any bridge deal");
    EXPECT_EQ(Controle<QLabel>(f, "Label7")->text(),
              "Karvelto settles many disagreements between partners...");
    EXPECT_EQ(Controle<QPushButton>(f, "Button4")->text(), "ENTER");
    EXPECT_EQ(Controle<QPushButton>(f, "Button3")->text(), "QUIT");
    // The other forms follow too.
    EXPECT_EQ(Controle(d.Fenetre(), "TForm2")->windowTitle(), "HANDS  ENTRY  SHEET");
    // The choice is written as the single word followed by a newline.
    EXPECT_EQ(LitFichier(FichierLangue()), "anglais\n");
  }
  {
    Demarrage d;  // the next start
    EXPECT_EQ(d.application->Vg().langue, "anglais");
    // Image2 switches back to French, and the file is rewritten.
    QTest::mouseClick(Controle(d.Accueil(), "Image2"), Qt::LeftButton);
    EXPECT_EQ(Controle<QPushButton>(d.Accueil(), "Button4")->text(), "ENTRER");
    EXPECT_EQ(Controle(d.Fenetre(), "TForm2")->windowTitle(), "FEUILLE  DE  SAISIE  DES  MAINS");
    EXPECT_EQ(LitFichier(FichierLangue()), "français\n");
  }
}

TEST_F(DemarrageTest, WorkersFromNumberOfProcessors) {
  const int machine = static_cast<int>(std::thread::hardware_concurrency());
  struct Cas {
    const char* valeur;  // nullptr: unset
    int processeurs, travailleurs;
  };
  // Explicit counts 1, 2 and 3 give one worker and 8 gives six. An unset, empty, non-numeric or
  // negative value falls back to the machine's hardware_concurrency and the worker count derived
  // from it.
  const Cas cas[] = {
      {"1", 1, 1},
      {"2", 2, 1},
      {"3", 3, 1},
      {"8", 8, 6},
      {nullptr, machine, NombreTravailleurs(machine)},
      {"", machine, NombreTravailleurs(machine)},
      {"huit", machine, NombreTravailleurs(machine)},
      {"-4", machine, NombreTravailleurs(machine)},
  };
  // The variable is saved and restored afterwards so that later tests see the environment as it
  // was. Only EXPECTs run in the loop, so the restore is always reached.
  const QByteArray avant = qgetenv("NUMBER_OF_PROCESSORS");
  const bool existait = qEnvironmentVariableIsSet("NUMBER_OF_PROCESSORS");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.valeur == nullptr ? "unset" : c.valeur);
    if (c.valeur == nullptr) {
      qunsetenv("NUMBER_OF_PROCESSORS");
    } else {
      qputenv("NUMBER_OF_PROCESSORS", c.valeur);
    }
    Demarrage d;
    EXPECT_EQ(d.application->Vg().nombreProcesseurs, c.processeurs);
    EXPECT_EQ(d.application->Vg().nombreTravailleurs, c.travailleurs);
  }
  if (existait) {
    qputenv("NUMBER_OF_PROCESSORS", avant);
  } else {
    qunsetenv("NUMBER_OF_PROCESSORS");
  }
}

TEST_F(DemarrageTest, FoldersAndSizesOfTheScreen) {
  struct Cas {
    QSize ecran;
    const char* cartes;
    const char* images;
    int hauteur, largeur;
  };
  // 1024×768 and 800×600 both pick the 100-high cards and XGA images, while 1920×1080 picks the
  // 125-high cards and SXGA images. Width over height is 0.64 in both card sizes.
  const Cas cas[] = {
      {{1024, 768}, "/Cartes/Cartes_100/", "/Images/XGA", 100, 64},
      {{1920, 1080}, "/Cartes/Cartes_125/", "/Images/SXGA", 125, 80},
      {{800, 600}, "/Cartes/Cartes_100/", "/Images/XGA", 100, 64},
  };
  const std::string programme = test::DossierProgrammeDeTest().toStdString();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ecran.width());
    Demarrage d(c.ecran);
    const VariablesGlobales& vg = d.application->Vg();
    EXPECT_EQ(vg.GestFic.dossierProgramme, programme);
    EXPECT_EQ(vg.dossierCartes, programme + c.cartes);
    EXPECT_EQ(vg.dossierImages, programme + c.images);
    EXPECT_EQ(vg.dossierAide, programme + "/Help");
    EXPECT_EQ(vg.hauteurCarte, c.hauteur);
    EXPECT_EQ(vg.largeurCarte, c.largeur);
    EXPECT_EQ(vg.version, "14-02-2024");
    EXPECT_EQ(QString::fromStdString(vg.GestFic.dossierDonnees), DossierDonnees());
    // Start-up creates the data subfolders for deals and puzzles.
    EXPECT_TRUE(QFileInfo(DossierDonnees() + "/Donnes").isDir());
    EXPECT_TRUE(QFileInfo(DossierDonnees() + "/Puzzles").isDir());
  }
}

// In a window smaller than the 1024×768 design, the page keeps its design size and the scroll area
// gains a range on both axes.
TEST_F(DemarrageTest, ASmallWindowScrollsTheWholeDesign) {
  Demarrage d({800, 600});
  d.application->Montre();
  QWidget* accueil = Controle(d.Fenetre(), "TForm1");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(d.Fenetre()));
  QWidget* page = Controle(accueil, "page");
  EXPECT_EQ(page->size(), QSize(1024, 768));
  auto* defilement = Controle<QScrollArea>(accueil, "defilement");
  EXPECT_GT(defilement->horizontalScrollBar()->maximum(), 0);
  EXPECT_GT(defilement->verticalScrollBar()->maximum(), 0);
  // The buttons keep their design place and stay reachable.
  EXPECT_EQ(Controle(accueil, "Button3")->geometry(), QRect(656, 648, 140, 60));
}

TEST_F(DemarrageTest, TheHomeFormFollowsTheWindowSize) {
  Demarrage d({1024, 768});
  d.application->Montre();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(d.Fenetre()));
  QWidget* accueil = Controle(d.Fenetre(), "TForm1");
  EXPECT_EQ(Controle(accueil, "Image4")->geometry(), QRect(0, 0, 1024, 768));
  // At twice the design size every rectangle doubles: Button3 goes from (656, 648, 140, 60) to
  // (1312, 1296, 280, 120). The page then fits, so there is no horizontal scroll range.
  d.Fenetre()->resize(2048, 1536);
  QCoreApplication::processEvents();
  EXPECT_EQ(Controle(accueil, "Image4")->geometry(), QRect(0, 0, 2048, 1536));
  EXPECT_EQ(Controle(accueil, "Button3")->geometry(), QRect(1312, 1296, 280, 120));
  auto* defilement = Controle<QScrollArea>(accueil, "defilement");
  EXPECT_EQ(defilement->horizontalScrollBar()->maximum(), 0);
}

TEST_F(DemarrageTest, EnterShowsTheEntrySheetInDealModeAndQuitEndsWithZero) {
  Demarrage d;
  d.application->Montre();
  VariablesGlobales& vg = d.application->Vg();
  // Values that Enter must reset: the file kind back to 'D' and the loaded flag to false.
  vg.genreFichier = 'P';
  vg.dil.fichierCharge = true;
  QSignalSpy fin(d.application.get(), &Application::FinDemandee);
  QTest::mouseClick(Controle(d.Accueil(), "Button4"), Qt::LeftButton);
  EXPECT_EQ(d.application->Fenetre().Courante()->objectName(), "TForm2");
  EXPECT_EQ(d.Fenetre()->windowTitle(), "FEUILLE  DE  SAISIE  DES  MAINS");
  EXPECT_EQ(vg.genreFichier, 'D');
  EXPECT_FALSE(vg.dil.fichierCharge);
  EXPECT_EQ(fin.count(), 0);

  // Back on the home form, Quit emits FinDemandee exactly once with code 0.
  d.application->Fenetre().Montre(&d.application->Accueil());
  QTest::mouseClick(Controle(d.Accueil(), "Button3"), Qt::LeftButton);
  ASSERT_EQ(fin.count(), 1);
  EXPECT_EQ(fin.at(0).at(0).toInt(), 0);
}

TEST_F(DemarrageTest, TheGuidesOpenFromTheProgramFolder) {
  Demarrage d;
  QStringList demandes;
  // The document opener is replaced by a lambda that records the path and reports success. No real
  // document opens, and no message should be shown.
  d.application->SetOuvreurDocuments([&](const QString& chemin) {
    demandes << chemin;
    return true;
  });
  EXPECT_TRUE(d.application->OuvreAide(fichiers::kAideAnglais));
  ASSERT_EQ(demandes.size(), 1);
  EXPECT_EQ(demandes.front(), test::DossierProgrammeDeTest() + "/Help/Aide_An.pdf");
  EXPECT_TRUE(d.dialogues.messages.isEmpty());
}

TEST(ComposeFiche, FontRulesOfEachKind) {
  struct Cas {
    GenreControle genre;
    int tag, hauteur;
    QSize taille;
    int police;
  };
  const Cas cas[] = {
      // label: height / (F / 0.8); F = -3.0 at 4:3, -2.2 at 16:9
      {GenreControle::Etiquette, 0, 50, {1024, 768}, 13},
      {GenreControle::Etiquette, 0, 50, {1920, 1080}, 18},
      // the title label: the width of the sheet / 30, whatever its height
      {GenreControle::Etiquette, kTagTitreEcran, 50, {1024, 768}, 34},
      {GenreControle::Etiquette, kTagTitreEcran, 50, {1920, 1080}, 64},
      // speed button: height / F; button: height / (F / 0.7)
      {GenreControle::BoutonImage, 0, 40, {1024, 768}, 13},
      {GenreControle::BoutonImage, 0, 40, {1920, 1080}, 18},
      {GenreControle::Bouton, 0, 60, {1024, 768}, 14},
      {GenreControle::Bouton, 0, 60, {1280, 1024}, 12},  // F = -3.4
      // pictures and frames keep their font
      {GenreControle::Image, 0, 60, {1024, 768}, 0},
      {GenreControle::Cadre, 0, 60, {1024, 768}, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(c.genre) << " " << c.hauteur << " " << c.taille.width());
    EXPECT_EQ(HauteurPolice(c.genre, c.tag, c.hauteur, FacteursPour(c.taille)), c.police);
  }
}

TEST(ComposeFiche, PicturesByTag) {
  QWidget page;
  ComposeFiche g;
  QLabel entiere(&page), glissee(&page), fixe(&page);
  g.Ajoute(&entiere, {100, 100, 200, 50}, GenreControle::Image, 10);
  g.Ajoute(&glissee, {100, 100, 200, 50}, GenreControle::Image, 80);
  g.Ajoute(&fixe, {100, 100, 200, 50}, GenreControle::Image, 96);
  // 2048×1536 is twice the design size. Tag 10 doubles position and size and scales the picture's
  // contents, tag 80 doubles only x (100 to 200), and tag 96 keeps its design rectangle.
  g.Place(FacteursPour({2048, 1536}));
  EXPECT_EQ(entiere.geometry(), QRect(200, 200, 400, 100));
  EXPECT_TRUE(entiere.hasScaledContents());
  EXPECT_EQ(glissee.geometry(), QRect(200, 100, 200, 50));
  EXPECT_EQ(fixe.geometry(), QRect(100, 100, 200, 50));
}

}  // namespace
}  // namespace karvelto
