// karvelto-screens DIR: pictures of every sheet in both languages at the sizes that matter, for
// a person to look at after each change of a sheet. Runs offscreen; each picture is the whole
// window as the user would see it at that size.
#include <QApplication>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "common/dialogues.h"
#include "shell/application.h"
#include "shell/dossiers.h"
#include "shell/navigateur.h"
#include "shell/pause.h"

namespace {

class DialoguesMuets : public karvelto::Dialogues {
 public:
  void Message(const QString& texte) override {
    std::fprintf(stderr, "message: %s\n", qPrintable(texte));
  }
  bool Question(const QString&) override { return false; }
};

bool Enregistre(QWidget* fenetre, const QString& chemin) {
  QCoreApplication::processEvents();
  if (!fenetre->grab().save(chemin)) {
    std::fprintf(stderr, "karvelto-screens: cannot write %s\n", qPrintable(chemin));
    return false;
  }
  std::printf("%s\n", qPrintable(chemin));
  return true;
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

  DialoguesMuets dialogues;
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
      fenetre->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->setValue(45);
      fenetre->findChild<QPushButton*>(QStringLiteral("Button1"))->show();
      ok &= Enregistre(fenetre, sortie.filePath(QStringLiteral("pause") + suffixe));
    }
  }
  return ok ? 0 : 1;
}
