// deal-sheet-bench: the deal analysis sheet as a user drives it, offscreen at 1920 x 1080. For
// each deal, analysed from the entry sheet: the validation of three no trump by North, the
// automatic play of its 52 cards (the whole of it and the slowest card, each drawn before the
// next is asked for), then the assessment of four spades by South on 100 random deals; and the
// resident memory at the end.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdio>

#include "common/dialogues.h"
#include "memoire_residente.h"
#include "parcours_fiches.h"
#include "sheets/analysis/fiche_analyse.h"
#include "shell/application.h"
#include "shell/dossiers.h"

namespace {

using karvelto::TForm3;

// The automatic play asks how many cards: all of them.
struct DialoguesBench : karvelto::DialoguesJournal {
  std::optional<QString> Saisie(const QString&, const QString&, const QString&) override {
    return QStringLiteral("52");
  }
};

void Presse(TForm3& fiche, const char* nom) {
  fiche.findChild<QToolButton*>(QString::fromLatin1(nom))->click();
}

// Milliseconds from the press until the sheet has drawn the answer. The event loop runs as the
// program's own does, with no pause between two looks at the sheet.
double Chronometre(TForm3& fiche, const char* nom) {
  QElapsedTimer chrono;
  chrono.start();
  Presse(fiche, nom);
  if (fiche.Occupee()) {
    QEventLoop boucle;
    const auto fin = QObject::connect(&fiche, &TForm3::OperationTerminee, &boucle, [&] {
      if (!fiche.Occupee()) boucle.quit();
    });
    boucle.exec();
    QObject::disconnect(fin);
  }
  return static_cast<double>(chrono.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  const karvelto::bench::EnvironnementBench environnement;
  QApplication app(argc, argv);
  karvelto::bench::EnvironnementBench::NommeApplication();

  const QString programme = karvelto::bench::EnvironnementBench::DossierProgramme();
  DialoguesBench dialogues;
  karvelto::Application karvelto({programme, {1920, 1080}}, &dialogues);
  karvelto.Montre();
  if (!QTest::qWaitForWindowExposed(&karvelto.Fenetre())) return 1;
  TForm3& fiche = karvelto.AnalyseDonne();

  double totalJeu = 0, totalEstimation = 0, pireCarte = 0;
  for (std::size_t i = 0; i < std::size(karvelto::bench::kDonnes); ++i) {
    const char* donne = karvelto::bench::kDonnes[i];
    if (!karvelto::bench::AnalyseLaDonne(karvelto, donne, [] {})) {
      std::fprintf(stderr, "deal-sheet-bench: deal %zu was not analysed\n", i + 1);
      return 1;
    }
    Presse(fiche, "Contrat3SA");
    Presse(fiche, "Declarant3");
    const double validation = Chronometre(fiche, "SpeedButton40");

    // Each card is timed from the end of the one before, drawing included.
    QElapsedTimer carte;
    double pire = 0;
    int pireNumero = 0;
    const auto connexion = QObject::connect(&fiche, &TForm3::OperationTerminee, [&] {
      const double ms = static_cast<double>(carte.nsecsElapsed()) / 1e6;
      if (ms > pire) {
        pire = ms;
        pireNumero = fiche.Jeu().cartesJouees;
      }
      carte.start();
    });
    carte.start();
    const double jeu = Chronometre(fiche, "SpeedButton98");
    QObject::disconnect(connexion);
    if (fiche.Jeu().cartesJouees != 52) {
      std::fprintf(stderr, "deal-sheet-bench: deal %zu stopped at card %d\n", i + 1,
                   fiche.Jeu().cartesJouees);
      return 1;
    }

    Presse(fiche, "SpeedButton42");
    Presse(fiche, "Contrat4P");
    Presse(fiche, "Declarant1");
    fiche.FixeGraine(i + 1);
    const double estimation = Chronometre(fiche, "SpeedButton45");

    std::printf(
        "deal %zu  validation %7.1f ms  52 cards %8.1f ms (slowest: card %2d, %6.1f ms)"
        "  assessment of 100 deals %8.1f ms  %s\n",
        i + 1, validation, jeu, pireNumero, pire, estimation, donne);
    totalJeu += jeu;
    totalEstimation += estimation;
    pireCarte = std::max(pireCarte, pire);
  }
  std::printf("automatic play of 52 cards: %.1f ms in all for %zu deals, slowest card %.1f ms\n",
              totalJeu, std::size(karvelto::bench::kDonnes), pireCarte);
  std::printf("assessment of 100 deals: %.1f ms in all\n", totalEstimation);
  std::printf("resident memory at the end: %ld kB\n", ResidentKo());
  return 0;
}
