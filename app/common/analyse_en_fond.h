// The analysis of a deal or a puzzle off the interface thread. The work gets a copy of the
// state and its own solver, and hands back a value; the interface thread, which keeps
// repainting, reads its progress and its result on a timer. Nothing is shared but that small
// record, so abandoning the work needs no lock and leaves the program's state untouched.
#pragma once

#include <QObject>
#include <QTimer>

#include "batch/analyse_donne.h"
#include "common/travail_detache.h"

namespace karvelto {

class AnalyseEnFond : public QObject {
  Q_OBJECT

 public:
  explicit AnalyseEnFond(QObject* parent = nullptr);
  ~AnalyseEnFond() override;  // an analysis still running is abandoned, not waited for

  // Starts the analysis of the grid and settings of `vg` (copied now); false when one runs.
  bool Lance(GenreAnalyse genre, const VariablesGlobales& vg);
  // The result will never be told; the work stops after the solve it is in.
  void Abandonne();
  bool EnCours() const { return travail_.EnCours(); }
  // Percentage of the twenty solves done, as last told.
  int Pourcentage() const { return pourcentage_; }

 signals:
  void Progression(int pourcent);
  void Terminee(const karvelto::ResultatAnalyse& resultat);

 private:
  void Releve();

  TravailDetache<ResultatAnalyse> travail_;
  QTimer releve_;
  int pourcentage_ = 0;
};

}  // namespace karvelto
