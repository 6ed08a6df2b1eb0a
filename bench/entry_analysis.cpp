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
#include "parcours_fiches.h"
#include "sheets/analysis/fiche_analyse.h"
#include "sheets/entry/fiche_saisie.h"
#include "shell/application.h"
#include "shell/dossiers.h"
#include "shell/navigateur.h"

using karvelto::bench::kDonnes;

int main(int argc, char** argv) {
  const karvelto::bench::EnvironnementBench environnement;
  QApplication app(argc, argv);
  karvelto::bench::EnvironnementBench::NommeApplication();
  const int tours = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 3;

  const QString programme = karvelto::bench::EnvironnementBench::DossierProgramme();
  karvelto::DialoguesJournal dialogues;
  karvelto::Application karvelto({programme, {1920, 1080}}, &dialogues);
  karvelto.Montre();
  if (!QTest::qWaitForWindowExposed(&karvelto.Fenetre())) return 1;

  std::vector<std::vector<double>> durees(std::size(kDonnes));
  for (int tour = 0; tour < tours; ++tour) {
    for (std::size_t i = 0; i < std::size(kDonnes); ++i) {
      QElapsedTimer chrono;
      if (!karvelto::bench::AnalyseLaDonne(karvelto, kDonnes[i], [&] { chrono.start(); })) {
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
