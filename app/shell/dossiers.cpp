/*
 * Finds the program folder next to the executable, makes the user's data folder, and reads and
 * writes the remembered language. The language lives in Donnes/langue.txt as a single word.
 * Reading falls back to French for a missing file, an unreadable file or any other word. Writing
 * goes through the atomic writer.
 */
#include "shell/dossiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "model/variables_globales.h"
#include "pbn/ecriture_atomique.h"

namespace karvelto {

namespace {

QString FichierLangue(const QString& dossierDonnees) {
  return dossierDonnees + QStringLiteral("/Donnes/langue.txt");
}

}  // namespace

QString DossierProgramme(const QString& dossierExecutable) {
  // The build-tree layout is tried before the installed one, and the first folder that exists
  // wins; canonicalFilePath resolves the "..".
  for (const char* relatif : {"/share/karvelto", "/../share/karvelto"}) {
    const QFileInfo dossier(dossierExecutable + QLatin1String(relatif));
    if (dossier.isDir()) return dossier.canonicalFilePath();
  }
  return {};
}

QString DossierDonnees() {
  const QString racine = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/Karvelto");
  // The results of mkpath are not checked, so the root is returned whether or not the folders
  // exist.
  QDir().mkpath(racine + QStringLiteral("/Donnes"));
  QDir().mkpath(racine + QStringLiteral("/Puzzles"));
  return racine;
}

std::string LangueSauvee(const QString& dossierDonnees) {
  QFile fichier(FichierLangue(dossierDonnees));
  if (!fichier.open(QIODevice::ReadOnly)) return std::string(kMotFrancais);
  // A language file is one short word: a large file is not one.
  QByteArray ligne = fichier.readLine(256);
  // A UTF-8 byte order mark at the start is dropped so that the word still compares equal.
  if (ligne.startsWith("\xEF\xBB\xBF")) ligne.remove(0, 3);
  // trimmed removes the newline that SauveLangue writes, along with any surrounding spaces.
  if (ligne.trimmed() == QByteArray(kMotAnglais.data(), kMotAnglais.size())) {
    return std::string(kMotAnglais);
  }
  return std::string(kMotFrancais);
}

bool SauveLangue(const QString& dossierDonnees, std::string_view langue) {
  // The Donnes folder is made again in case it is missing at save time.
  QDir().mkpath(dossierDonnees + QStringLiteral("/Donnes"));
  EcritureAtomique ecriture(QFile::encodeName(FichierLangue(dossierDonnees)).toStdString());
  std::string erreur;
  // The && chain stops at the first step that fails, and that failure makes the result false.
  return ecriture.Ouvre(erreur) && ecriture.Ecrit(std::string(langue) + "\n") &&
         ecriture.Termine(erreur);
}

}  // namespace karvelto
