// The tests of the desktop program run on the offscreen platform, in a home folder of their
// own, so that no run reads or writes the files of a real user or of another test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "gui_test.h"

namespace karvelto::test {

namespace {
QTemporaryDir* dossierPersonnel = nullptr;
}

QString DossierPersonnelDeTest() {
  return dossierPersonnel->path();
}

}  // namespace karvelto::test

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir personnel;
  if (!personnel.isValid()) return 1;
  karvelto::test::dossierPersonnel = &personnel;
  const QByteArray racine = QFile::encodeName(personnel.path());
  qputenv("HOME", racine);
  qputenv("XDG_DATA_HOME", racine + "/.local/share");
  qputenv("XDG_CONFIG_HOME", racine + "/.config");
  QDir().mkpath(personnel.path() + QStringLiteral("/runtime"));
  QFile::setPermissions(personnel.path() + QStringLiteral("/runtime"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", racine + "/runtime");
  // No update check reaches out of a test unless the test asks for it.
  qunsetenv("KARVELTO_UPDATE_URL");

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Karvelto"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
