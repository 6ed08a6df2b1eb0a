// What the benches of the sheets share: a few deals of every kind, and the way from the entry
// sheet to the deal analysis sheet that a user takes with each of them.
#pragma once

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "sheets/analysis/fiche_analyse.h"
#include "sheets/entry/fiche_saisie.h"
#include "shell/application.h"
#include "shell/dossiers.h"
#include "shell/navigateur.h"

namespace karvelto::bench {

// Flat, freakish and in between: what a debriefing session brings.
inline constexpr const char* kDonnes[] = {
    "N:AKQ2.JT4.K82.Q73 J75.AQ93.T6.K842 T64.K852.AQ3.J95 983.76.J9754.AT6",
    "E:KJT.A765.Q42.K93 Q84.KQ2.AJ96.J72 A97652.J3.K5.A64 3.T984.T873.QT85",
    "S:Q9.AKT.AKQJ7.A52 K8763.J98.5.J763 AT54.Q765.T42.K9 J2.432.9863.QT84",
    "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432",
    "W:T8.KQJ9.AT5.AQ64 AK9654.5.K98.T53 J7.A876.QJ6432.8 Q32.T432.7.KJ972",
};

// Offscreen, with a data folder of its own that goes with it and no update check: what every
// bench of the sheets runs in. Made before the application, which it names.
class EnvironnementBench {
 public:
  EnvironnementBench() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_DATA_HOME", QFile::encodeName(donnees_.path()));
    qunsetenv("KARVELTO_UPDATE_URL");
  }
  static void NommeApplication() { QApplication::setApplicationName(QStringLiteral("Karvelto")); }
  // The program folder beside the bench, as the build lays it out.
  static QString DossierProgramme() {
    return karvelto::DossierProgramme(QCoreApplication::applicationDirPath() +
                                      QStringLiteral("/.."));
  }

 private:
  QTemporaryDir donnees_;
};

// The deal pasted on a fresh entry sheet and validated; `analyser` is pressed once `avant` has
// run; true once the deal analysis sheet is on show.
template <typename Avant>
bool AnalyseLaDonne(Application& karvelto, const char* donne, Avant avant) {
  TForm2& saisie = karvelto.Saisie();
  karvelto.Fenetre().Montre(&saisie);
  saisie.Ouvre();
  saisie.Colle(QString::fromLatin1(donne));
  saisie.findChild<QToolButton*>(QStringLiteral("SpeedButton10"))->click();
  avant();
  saisie.findChild<QToolButton*>(QStringLiteral("SpeedButton13"))->click();
  return QTest::qWaitFor([&] { return karvelto.Fenetre().Courante() == &karvelto.AnalyseDonne(); },
                         600000);
}

}  // namespace karvelto::bench
