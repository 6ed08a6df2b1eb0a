// karvelto: the desktop program.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>

#include "shell/application.h"
#include "shell/dossiers.h"
#include "shell/ligne_de_commande.h"

namespace {

// An empty QT_QPA_PLATFORM, or one starting with xcb or wayland, falls through to the display
// check; any other value is taken as needing no display.
bool EcranDisponible() {
  // A platform chosen by hand (offscreen, vnc...) needs no display; the usual ones do, and
  // without one Qt would end the program with a long message of its own.
  const QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
  if (!plateforme.isEmpty() && !plateforme.startsWith("xcb") && !plateforme.startsWith("wayland")) {
    return true;
  }
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  // argv[0] is left out, and each argument is decoded from the local 8-bit encoding.
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const karvelto::OptionsLigne options = karvelto::LitLigneDeCommande(arguments);
  // Help, version and errors return before any application object exists, so they work without a
  // display. Exit codes are 0 for an answered request, 2 for a bad command line and 1 for a
  // missing display or program folder.
  switch (options.action) {
    case karvelto::OptionsLigne::Action::Aide:
      std::fputs(karvelto::TexteAideLigne().c_str(), stdout);
      return 0;
    case karvelto::OptionsLigne::Action::Version:
      std::printf("karvelto %s\n", karvelto::kVersionKarvelto);
      return 0;
    case karvelto::OptionsLigne::Action::DossierProgramme: {
      // No display is needed to tell where the installed files are.
      QCoreApplication app(argc, argv);
      const QString dossier = karvelto::DossierProgramme(QCoreApplication::applicationDirPath());
      if (dossier.isEmpty()) {
        std::fputs("karvelto: the program folder share/karvelto is missing\n", stderr);
        return 1;
      }
      std::printf("%s\n", qPrintable(QDir::toNativeSeparators(dossier)));
      return 0;
    }
    case karvelto::OptionsLigne::Action::Erreur:
      std::fprintf(stderr, "karvelto: %s (see karvelto --help)\n", options.message.c_str());
      return 2;
    case karvelto::OptionsLigne::Action::Lancer:
      break;
  }
  // Checked before QApplication is built, since building it is what would fail without a display.
  if (!EcranDisponible()) {
    std::fputs(
        "karvelto: no display to show the program on; without one, run it as: xvfb-run karvelto\n",
        stderr);
    return 1;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Karvelto"));
  QApplication::setApplicationVersion(QString::fromLatin1(karvelto::kVersionKarvelto));
  QApplication::setDesktopFileName(QStringLiteral("karvelto"));

  const QString programme = karvelto::DossierProgramme(QCoreApplication::applicationDirPath());
  if (programme.isEmpty()) {
    std::fprintf(stderr, "karvelto: the program folder share/karvelto is missing beside %s\n",
                 qPrintable(QDir::toNativeSeparators(QCoreApplication::applicationDirPath())));
    return 1;
  }
  karvelto::Application karvelto({programme, options.fenetre});
  // The code passed with FinDemandee becomes the value QApplication::exec returns, which is the
  // program's exit code.
  QObject::connect(&karvelto, &karvelto::Application::FinDemandee, &app, &QCoreApplication::exit);
  karvelto.Montre();
  return QApplication::exec();
}
