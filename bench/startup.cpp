// startup-bench [RUNS]: the time from starting the desktop program to its home form shown, and
// its resident memory then, offscreen at 1920 x 1080. Each run is a new process, as a user's
// start is: the figure includes loading the libraries, the fonts and the pictures.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "memoire_residente.h"
#include "shell/application.h"
#include "shell/dossiers.h"
#include "shell/navigateur.h"

namespace {

// One start, in this process: prints the resident memory once the home form is on screen.
int UnDemarrage(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Karvelto"));
  const QString programme =
      karvelto::DossierProgramme(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
  karvelto::Application karvelto({programme, {1920, 1080}});
  karvelto.Montre();
  if (!QTest::qWaitForWindowExposed(&karvelto.Fenetre())) return 1;
  QCoreApplication::processEvents();
  std::printf("shown %ld\n", ResidentKo());
  std::fflush(stdout);
  return 0;
}

template <typename T>
T Mediane(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string_view(argv[1]) == "--once") return UnDemarrage(argc, argv);
  const int essais = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 10;

  QCoreApplication app(argc, argv);
  QTemporaryDir donnees;  // the start reads and may make the user's data folder
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("XDG_DATA_HOME"), donnees.path());
  env.remove(QStringLiteral("KARVELTO_UPDATE_URL"));

  std::vector<double> durees;
  std::vector<long> memoires;
  for (int i = 0; i < essais; ++i) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer chrono;
    chrono.start();
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--once")});
    if (!p.waitForReadyRead(30000)) {
      std::fprintf(stderr, "startup-bench: the program did not start\n");
      return 1;
    }
    const double ms = static_cast<double>(chrono.nsecsElapsed()) / 1e6;
    const QByteArray ligne = p.readLine().trimmed();
    p.waitForFinished(30000);
    if (!ligne.startsWith("shown ")) {
      std::fprintf(stderr, "startup-bench: unexpected answer %s\n", ligne.constData());
      return 1;
    }
    durees.push_back(ms);
    memoires.push_back(ligne.mid(6).toLong());
    std::printf("run %2d  %7.1f ms  %7ld kB\n", i + 1, ms, memoires.back());
  }
  std::printf("start-up to the home form: median %.1f ms (min %.1f, max %.1f) over %d runs\n",
              Mediane(durees), *std::min_element(durees.begin(), durees.end()),
              *std::max_element(durees.begin(), durees.end()), essais);
  std::printf("resident memory at the home form: median %ld kB\n", Mediane(memoires));
  return 0;
}
