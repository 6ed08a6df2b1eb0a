// The pause screen: shown while a deal or a puzzle is analysed, its bar following the twenty
// solves. The analysis runs off the interface thread; when it takes long, a button offers to
// abandon it, which leaves the program as it was before it started.
#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "common/analyse_en_fond.h"
#include "common/fiche.h"

namespace karvelto {

class Navigateur;

class TForm4 : public Fiche {
  Q_OBJECT

 public:
  TForm4(VariablesGlobales& vg, Navigateur& navigateur, QWidget* parent = nullptr);
  void FaitLangue() override;

  // Shows this screen in place of the current sheet and analyses the state's grid. At the end
  // the results are in the state, the sheet that was shown is shown again and `suite` is told
  // true; abandoned, nothing is written and it is told false. False when an analysis runs.
  bool Analyse(GenreAnalyse genre, std::function<void(bool terminee)> suite);
  bool EnCours() const { return travail_.EnCours(); }
  void Abandonne();  // Button1

  // How long an analysis runs before the button to abandon it appears.
  static constexpr int kDelaiAbandonMs = 1500;

 private:
  void showEvent(QShowEvent* e) override;
  void Termine(bool terminee, const ResultatAnalyse* resultat);

  Navigateur& navigateur_;
  QLabel* Image1;
  QProgressBar* ProgressBar1;
  QPushButton* Button1;  // abandon
  AnalyseEnFond travail_;
  QTimer delaiAbandon_;
  QWidget* precedente_ = nullptr;
  std::function<void(bool)> suite_;
};

}  // namespace karvelto
