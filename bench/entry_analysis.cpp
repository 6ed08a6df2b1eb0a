// entry-analysis-bench [ROUNDS]: the time a user waits from "Analyser" on the hands entry sheet
// to the deal analysis sheet, through the pause screen, for a fixed set of deals, offscreen at
// 1920 x 1080; and the resident memory after the last one. The deals are pasted and validated
// as a user would, so the figure includes the recording and the display, not only the solves.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/dialogues.h"
#include "memoire_residente.h"
#include "sheets/analysis/fiche_analyse.h"
#include "sheets/entry/fiche_saisie.h"
#include "shell/application.h"
#include "shell/dossiers.h"
#include "shell/navigateur.h"

namespace {

// Flat, freakish and in between: what a debriefing session brings.
constexpr const char* kDonnes[] = {
    "N:AKQ2.JT4.K82.Q73 J75.AQ93.T6.K842 T64.K852.AQ3.J95 983.76.J9754.AT6",
    "E:KJT.A765.Q42.K93 Q84.KQ2.AJ96.J72 A97652.J3.K5.A64 3.T984.T873.QT85",
    "S:Q9.AKT.AKQJ7.A52 K8763.J98.5.J763 AT54.Q765.T42.K9 J2.432.9863.QT84",
    "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432",
    "W:T8.KQJ9.AT5.AQ64 AK9654.5.K98.T53 J7.A876.QJ6432.8 Q32.T432.7.KJ972",
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir donnees;
  qputenv("XDG_DATA_HOME", QFile::encodeName(donnees.path()));
  qunsetenv("KARVELTO_UPDATE_URL");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Karvelto"));
  const int tours = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 3;

  const QString programme =
      karvelto::DossierProgramme(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
  karvelto::DialoguesJournal dialogues;
  karvelto::Application karvelto({programme, {1920, 1080}}, &dialogues);
  karvelto.Montre();
  if (!QTest::qWaitForWindowExposed(&karvelto.Fenetre())) return 1;
  karvelto::TForm2& saisie = karvelto.Saisie();
  auto* valider = saisie.findChild<QToolButton*>(QStringLiteral("SpeedButton10"));
  auto* analyser = saisie.findChild<QToolButton*>(QStringLiteral("SpeedButton13"));

  std::vector<std::vector<double>> durees(std::size(kDonnes));
  for (int tour = 0; tour < tours; ++tour) {
    for (std::size_t i = 0; i < std::size(kDonnes); ++i) {
      karvelto.Fenetre().Montre(&saisie);
      saisie.Ouvre();
      saisie.Colle(QString::fromLatin1(kDonnes[i]));
      valider->click();
      QElapsedTimer chrono;
      chrono.start();
      analyser->click();
      if (!QTest::qWaitFor(
              [&] { return karvelto.Fenetre().Courante() == &karvelto.AnalyseDonne(); }, 600000)) {
        std::fprintf(stderr, "entry-analysis-bench: deal %zu was not analysed\n", i + 1);
        return 1;
      }
      durees[i].push_back(static_cast<double>(chrono.nsecsElapsed()) / 1e6);
    }
  }
  double total = 0;
  for (std::size_t i = 0; i < std::size(kDonnes); ++i) {
    std::sort(durees[i].begin(), durees[i].end());
    const double mediane = durees[i][durees[i].size() / 2];
    total += mediane;
    std::printf("deal %zu  median %8.1f ms  (min %.1f, max %.1f)  %s\n", i + 1, mediane,
                durees[i].front(), durees[i].back(), kDonnes[i]);
  }
  std::printf("Analyser to the analysis sheet: %.1f ms for the %zu deals (medians of %d rounds)\n",
              total, std::size(kDonnes), tours);
  std::printf("resident memory after the last analysis: %ld kB\n", ResidentKo());
  return 0;
}
