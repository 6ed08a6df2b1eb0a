/*
 * Runs a contract assessment as detached work. Lance captures copies of its inputs and starts a 15
 * ms timer. Releve polls the work, emitting Progression on each new count and Terminee when it
 * ends with a result. Abandonne drops the work and stops polling.
 */
#include "common/estimation_en_fond.h"

namespace karvelto {

namespace {

// Often enough for a smooth bar, rarely enough to cost nothing.
constexpr int kPeriodeReleveMs = 15;

}  // namespace

EstimationEnFond::EstimationEnFond(QObject* parent) : QObject(parent) {
  // The result type is registered so it can be carried by queued signals.
  qRegisterMetaType<ResultatEstimation>();
  releve_.setInterval(kPeriodeReleveMs);
  connect(&releve_, &QTimer::timeout, this, &EstimationEnFond::Releve);
}

EstimationEnFond::~EstimationEnFond() = default;

bool EstimationEnFond::Lance(const VariablesGlobales& vg, const DealMasks& donne,
                             const TContratEstime& contrat, int taille, std::uint64_t graine) {
  const bool lance =
      travail_.Lance([entree = vg, donne, contrat, taille,
                      graine](const TravailDetache<ResultatEstimation>::Avance& avance) mutable {
        return EstimeContratValeur(std::move(entree), donne, contrat, taille, graine, avance);
      });
  if (!lance) return false;
  // -1 differs from any count, so the first reading, even 0, is emitted.
  resolues_ = -1;
  releve_.start();
  return true;
}

void EstimationEnFond::Abandonne() {
  travail_.Abandonne();
  releve_.stop();
}

void EstimationEnFond::Releve() {
  if (!travail_.EnCours()) return;
  auto r = travail_.Releve();
  // No progress is told until the work knows its total.
  if (r.total > 0 && r.fait != resolues_) {
    resolues_ = r.fait;
    emit Progression(r.fait, r.total);
  }
  if (travail_.EnCours()) return;
  // The timer stops once the work ends, whether or not a result came back.
  releve_.stop();
  if (r.resultat) emit Terminee(*r.resultat);
}

}  // namespace karvelto
