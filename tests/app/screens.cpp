// karvelto-screens DIR: pictures of every sheet in both languages at the sizes that matter, for
// a person to look at after each change of a sheet. Runs offscreen; each picture is the whole
// window as the user would see it at that size.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdio>

#include "common/dialogues.h"
#include "sheets/analysis/fiche_analyse.h"
#include "sheets/entry/fiche_saisie.h"
#include "sheets/entry/parametres_generateur.h"
#include "sheets/puzzle/fiche_puzzle.h"
#include "shell/application.h"
#include "shell/dossiers.h"
#include "shell/navigateur.h"
#include "shell/pause.h"

namespace {

bool Enregistre(QWidget* fenetre, const QString& chemin) {
  QCoreApplication::processEvents();
  if (!fenetre->grab().save(chemin)) {
    std::fprintf(stderr, "karvelto-screens: cannot write %s\n", qPrintable(chemin));
    return false;
  }
  std::printf("%s\n", qPrintable(chemin));
  return true;
}

// A small library of boards, as a user keeps them in the deals folder.
QString EcritBibliotheque(const karvelto::VariablesGlobales& vg) {
  const QString dossier = QString::fromStdString(vg.GestFic.dossierDonnees) +
                          QStringLiteral("/Donnes/Championnat de France par paires 2024");
  QDir().mkpath(dossier);
  QDir().mkpath(dossier + QStringLiteral("/Archives"));
  QFile f(dossier + QStringLiteral("/Finale interclubs Division Nationale.pbn"));
  if (!f.open(QIODevice::WriteOnly)) return {};
  const char* donnes[] = {
      "N:AKQ2.J104.K82.Q73 J75.AQ93.106.K842 1064.K852.AQ3.J95 983.76.J9754.A106",
      "E:KJ10.A765.Q42.K93 Q84.KQ2.AJ96.J72 A97652.J3.K5.A64 3.10984.10873.Q1085",
      "S:Q9.AK10.AKQJ7.A52 K8763.J98.5.J763 A1054.Q765.1042.K9 J2.432.9863.Q1084"};
  int numero = 1;
  for (const char* d : donnes) {
    QByteArray deal(d);
    deal.replace("10", "T");
    f.write("[Event \"Finale interclubs, seance ");
    f.write(QByteArray::number(numero));
    f.write("\"]\r\n[Board \"");
    f.write(QByteArray::number(numero++));
    f.write("\"]\r\n[Deal \"" + deal + "\"]\r\n*\r\n");
  }
  f.write("\r\n");
  QFile(dossier + QStringLiteral("/Tournoi du jeudi.pbn")).open(QIODevice::WriteOnly);
  return dossier;
}

// The deal that the pictures of a whole deal show.
const QString kDonneComplete =
    QStringLiteral("N:AKQ2.JT4.K82.Q73 J75.AQ93.T6.K842 T64.K852.AQ3.J95 983.76.J9754.AT6");

// The entry sheet shown, fresh, as the home form opens it.
karvelto::TForm2& OuvreSaisie(karvelto::Application& karvelto) {
  karvelto::TForm2& saisie = karvelto.Saisie();
  karvelto.Fenetre().Montre(&saisie);
  saisie.Ouvre();
  return saisie;
}

// The entry sheet as a user meets it: empty, half typed, a whole deal, a file loaded, puzzle
// mode, the folder browser, the generator's bounds.
bool EntreeDesMains(karvelto::Application& karvelto, const QDir& sortie, const QString& suffixe) {
  using namespace karvelto;
  QWidget* fenetre = &karvelto.Fenetre();
  TForm2& saisie = OuvreSaisie(karvelto);
  bool ok = Enregistre(fenetre, sortie.filePath(QStringLiteral("saisie_vide") + suffixe));

  auto* edit = saisie.findChild<QLineEdit*>(QStringLiteral("Edit1"));
  const bool anglais = karvelto.Vg().langue == kMotAnglais;
  const char* tenues[] = {anglais ? "AKQ2" : "ARD2", anglais ? "JT4" : "VX4",
                          anglais ? "K82" : "R82", anglais ? "Q73" : "D73",
                          anglais ? "J75" : "V75"};
  for (const char* t : tenues) {
    edit->setText(QString::fromLatin1(t));
    saisie.SortieEdit();
  }
  edit->setText(QStringLiteral("AQ"));
  ok &= Enregistre(fenetre, sortie.filePath(QStringLiteral("saisie_partielle") + suffixe));

  saisie.Colle(kDonneComplete);
  ok &= Enregistre(fenetre, sortie.filePath(QStringLiteral("saisie_complete") + suffixe));

  const QString dossier = EcritBibliotheque(karvelto.Vg());
  saisie.Reinitialise();
  saisie.Selectionne(dossier, QStringLiteral("Finale interclubs Division Nationale.pbn"));
  saisie.Navigue(',');
  ok &= Enregistre(fenetre, sortie.filePath(QStringLiteral("saisie_fichier") + suffixe));

  saisie.OuvreExplorateur();
  QTest::qWait(300);  // the folders are read in the background
  ok &= Enregistre(fenetre, sortie.filePath(QStringLiteral("saisie_explorateur") + suffixe));

  saisie.FermeExplorateur();
  saisie.findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->click();
  saisie.Colle(QStringLiteral("N:AK.Q.. QJ..A. .AK.K. ..QJ.K"));
  ok &= Enregistre(fenetre, sortie.filePath(QStringLiteral("saisie_puzzle") + suffixe));
  saisie.findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->click();

  TForm12& parametres = karvelto.Parametres();
  parametres.show();
  QCoreApplication::processEvents();
  ok &= Enregistre(&parametres, sortie.filePath(QStringLiteral("generateur") + suffixe));
  parametres.hide();
  return ok;
}

// The assessment's pictures show the sample a user gets; under a sanitizer, which makes every
// solve many times slower, a smaller one.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kTailleEchantillonImages = 12;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kTailleEchantillonImages = 12;
#else
constexpr int kTailleEchantillonImages = karvelto::kTailleEchantillonDefaut;
#endif
#else
constexpr int kTailleEchantillonImages = karvelto::kTailleEchantillonDefaut;
#endif

// Until the sheet has the answer of its solve or of its assessment.
bool Attends(const karvelto::TForm3& fiche) {
  QCoreApplication::processEvents();
  if (QTest::qWaitFor([&] { return !fiche.Occupee(); }, 120000)) return true;
  std::fprintf(stderr, "karvelto-screens: the deal sheet did not finish\n");
  return false;
}

// The play of four spades by South on the analysed deal: the contract chosen, a card that gives
// a trick away, the devil cards of the next hand, and the result after the last card; then the
// assessment of the contract, its histogram and its random deals.
bool JeuDuContrat(karvelto::Application& karvelto, const QDir& sortie, const QString& suffixe) {
  using namespace karvelto;
  TForm3& fiche = karvelto.AnalyseDonne();
  QWidget* fenetre = &karvelto.Fenetre();
  fiche.findChild<QToolButton*>(QStringLiteral("Contrat4P"))->click();
  fiche.findChild<QToolButton*>(QStringLiteral("Declarant1"))->click();
  bool ok = Enregistre(fenetre, sortie.filePath(QStringLiteral("jeu_contrat") + suffixe));

  fiche.SpeedButton40Click();
  ok &= Attends(fiche);
  // The best cards until a hand on move has one that costs a trick, then that card.
  const EtatJeu& etat = fiche.Jeu();
  const auto position = [&]() -> const Tfutursplis& {
    return *etat.ligneAnalyse[etat.cartesJouees + 1];
  };
  while (etat.cartesJouees < 40 && position().plis[position().nbCartes] == position().plis[1]) {
    fiche.SpeedButton41Click();
    ok &= Attends(fiche);
  }
  const int pire = position().nbCartes;
  fiche.PoseCarteManuel(position().couleur[pire] * 100 + position().hauteur[pire]);
  ok &= Attends(fiche);
  ok &= Enregistre(fenetre, sortie.filePath(QStringLiteral("jeu_mauvaise_carte") + suffixe));

  fiche.SpeedButton109Click();
  ok &= Enregistre(fenetre, sortie.filePath(QStringLiteral("jeu_diable") + suffixe));
  fiche.SpeedButton113Click();

  while (ok && etat.cartesJouees < 52) {
    fiche.SpeedButton41Click();
    ok &= Attends(fiche);
  }
  ok &= Enregistre(fenetre, sortie.filePath(QStringLiteral("jeu_resultat") + suffixe));

  // Three no trump by South, which makes on some layouts and not on others; the same deals
  // every time, so that two runs give the same pictures.
  fiche.SpeedButton42Click();
  const bool anglais = karvelto.Vg().langue == kMotAnglais;
  fiche
      .findChild<QToolButton*>(anglais ? QStringLiteral("Contrat3NT")
                                       : QStringLiteral("Contrat3SA"))
      ->click();
  fiche.findChild<QToolButton*>(QStringLiteral("Declarant1"))->click();
  fiche.FixeGraine(20261216);
  fiche.FixeTailleEchantillon(kTailleEchantillonImages);
  fiche.SpeedButton45Click();
  ok &= Attends(fiche);
  ok &= Enregistre(fenetre, sortie.filePath(QStringLiteral("estimation") + suffixe));
  fiche.SpeedButton106Click();
  ok &= Enregistre(fenetre, sortie.filePath(QStringLiteral("donnes_aleatoires") + suffixe));
  karvelto.Fenetre().Montre(&fiche);

  // Against a declarer of East-West the histogram keeps to the centre.
  fiche.SpeedButton42Click();
  fiche.findChild<QToolButton*>(QStringLiteral("Contrat2T"))->click();
  fiche.findChild<QToolButton*>(QStringLiteral("Declarant4"))->click();
  fiche.SpeedButton45Click();
  ok &= Attends(fiche);
  ok &= Enregistre(fenetre, sortie.filePath(QStringLiteral("estimation_est") + suffixe));
  return ok;
}

// The deal analysis sheet just after the analysis of a deal pasted on the entry sheet.
bool AnalyseDeDonne(karvelto::Application& karvelto, const QDir& sortie, const QString& suffixe) {
  using namespace karvelto;
  TForm2& saisie = OuvreSaisie(karvelto);
  saisie.Colle(kDonneComplete);
  saisie.findChild<QToolButton*>(QStringLiteral("SpeedButton10"))->click();
  saisie.findChild<QToolButton*>(QStringLiteral("SpeedButton13"))->click();
  if (!QTest::qWaitFor(
          [&] { return karvelto.Fenetre().currentWidget() == &karvelto.AnalyseDonne(); }, 60000)) {
    std::fprintf(stderr, "karvelto-screens: the analysis did not end\n");
    return false;
  }
  bool ok = Enregistre(&karvelto.Fenetre(), sortie.filePath(QStringLiteral("analyse") + suffixe));
  ok &= JeuDuContrat(karvelto, sortie, suffixe);
  return ok;
}

// A five-card end position analysed from the entry sheet, then played in no trump from West:
// a card that gives a trick away, the devil cards, the last card.
bool AnalyseDePuzzle(karvelto::Application& karvelto, const QDir& sortie, const QString& suffixe) {
  using namespace karvelto;
  TForm2& saisie = OuvreSaisie(karvelto);
  saisie.findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->click();
  saisie.Colle(QStringLiteral("N:AK.AK.A. QJ.QJ..A T9..KQ.K 87.T9..Q"));
  saisie.findChild<QToolButton*>(QStringLiteral("SpeedButton10"))->click();
  saisie.findChild<QToolButton*>(QStringLiteral("SpeedButton13"))->click();
  Tform5& fiche = karvelto.AnalysePuzzle();
  if (!QTest::qWaitFor([&] { return karvelto.Fenetre().currentWidget() == &fiche; }, 60000) ||
      !QTest::qWaitFor([&] { return !fiche.Occupee(); }, 60000)) {
    std::fprintf(stderr, "karvelto-screens: the puzzle was not analysed\n");
    return false;
  }
  QWidget* fenetre = &karvelto.Fenetre();
  bool ok = Enregistre(fenetre, sortie.filePath(QStringLiteral("puzzle_analyse") + suffixe));

  const auto attends = [&] {
    QCoreApplication::processEvents();
    return QTest::qWaitFor([&] { return !fiche.Occupee(); }, 60000);
  };
  fiche.findChild<QToolButton*>(QStringLiteral("Atout5"))->click();
  ok &= attends();
  fiche.findChild<QToolButton*>(QStringLiteral("Joueur2"))->click();
  ok &= attends();
  const EtatJeu& etat = fiche.Jeu();
  const auto position = [&]() -> const Tfutursplis& {
    return *etat.ligneAnalyse[etat.cartesJouees + 1];
  };
  while (ok && etat.cartesJouees < 16 &&
         position().plis[position().nbCartes] == position().plis[1]) {
    fiche.SpeedButton41Click();
    ok &= attends();
  }
  const int pire = position().nbCartes;
  fiche.PoseCarteManuel(position().couleur[pire] * 100 + position().hauteur[pire]);
  ok &= attends();
  ok &= Enregistre(fenetre, sortie.filePath(QStringLiteral("puzzle_mauvaise_carte") + suffixe));
  fiche.SpeedButton6Click();
  ok &= Enregistre(fenetre, sortie.filePath(QStringLiteral("puzzle_diable") + suffixe));
  fiche.SpeedButton9Click();
  while (ok && etat.cartesJouees < 20) {
    fiche.SpeedButton41Click();
    ok &= attends();
  }
  ok &= Enregistre(fenetre, sortie.filePath(QStringLiteral("puzzle_fin") + suffixe));
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The language switch writes the user's language file: here, a throw-away one.
  QTemporaryDir donnees;
  if (!donnees.isValid()) return 1;
  qputenv("XDG_DATA_HOME", QFile::encodeName(donnees.path()));
  qunsetenv("KARVELTO_UPDATE_URL");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Karvelto"));
  if (argc != 3) {
    std::fprintf(stderr, "usage: karvelto-screens PROGRAM_FOLDER OUTPUT_DIR\n");
    return 2;
  }
  const QString programme = QString::fromLocal8Bit(argv[1]);
  const QDir sortie(QString::fromLocal8Bit(argv[2]));
  QDir().mkpath(sortie.path());

  karvelto::DialoguesJournal dialogues;
  bool ok = true;
  for (const QSize taille : {QSize(1024, 768), QSize(1920, 1080), QSize(800, 600)}) {
    for (const char* langue : {"français", "anglais"}) {
      karvelto::Application karvelto({programme, taille}, &dialogues);
      karvelto.ChangeLangue(langue);
      karvelto.Montre();
      QWidget* fenetre = &karvelto.Fenetre();
      if (!QTest::qWaitForWindowExposed(fenetre)) return 1;
      const QString suffixe = QStringLiteral("_%1_%2x%3.png")
                                  .arg(langue == std::string_view("anglais") ? "en" : "fr")
                                  .arg(taille.width())
                                  .arg(taille.height());
      ok &= Enregistre(fenetre, sortie.filePath(QStringLiteral("accueil") + suffixe));

      // The pause screen halfway through an analysis that runs long.
      karvelto.Fenetre().Montre(&karvelto.Pause());
      karvelto.Pause().findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->setValue(45);
      karvelto.Pause().findChild<QPushButton*>(QStringLiteral("Button1"))->show();
      ok &= Enregistre(fenetre, sortie.filePath(QStringLiteral("pause") + suffixe));

      ok &= EntreeDesMains(karvelto, sortie, suffixe);
      ok &= AnalyseDeDonne(karvelto, sortie, suffixe);
      ok &= AnalyseDePuzzle(karvelto, sortie, suffixe);
    }
  }
  return ok ? 0 : 1;
}
