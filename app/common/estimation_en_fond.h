// The assessment of a contract off the interface thread, as the deal analysis sheet runs it: the
// work gets a copy of the state and hands back a value, and the interface thread, which keeps
// repainting, reads its progress and its result on a timer.
#pragma once

#include <QMetaType>
#include <QObject>
#include <QTimer>
#include <cstdint>

#include "batch/estimation_contrat.h"
#include "common/travail_detache.h"

namespace karvelto {

class EstimationEnFond : public QObject {
  Q_OBJECT

 public:
  explicit EstimationEnFond(QObject* parent = nullptr);
  ~EstimationEnFond() override;  // an assessment still running is abandoned, not waited for

  // Starts the assessment of `contrat` on `taille` random deals around the declaring side's
  // hands of `donne`, with the settings of `vg` (copied now) and the generator seeded with
  // `graine`; false when one runs. An assessment that cannot start ends with its error text.
  bool Lance(const VariablesGlobales& vg, const DealMasks& donne, const TContratEstime& contrat,
             int taille, std::uint64_t graine);
  // The result will never be told; the work ends once the deals being solved are.
  void Abandonne();
  bool EnCours() const { return travail_.EnCours(); }

 signals:
  // Deals solved of the sample, as last told (0 of total at the start, total of total at the
  // end).
  void Progression(int resolues, int total);
  void Terminee(const karvelto::ResultatEstimation& resultat);

 private:
  void Releve();

  TravailDetache<ResultatEstimation> travail_;
  QTimer releve_;
  int resolues_ = -1;
};

}  // namespace karvelto

Q_DECLARE_METATYPE(karvelto::ResultatEstimation)
