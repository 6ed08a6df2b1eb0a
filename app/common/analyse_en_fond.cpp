#include "common/analyse_en_fond.h"

namespace karvelto {

namespace {

// Often enough for a smooth bar, rarely enough to cost nothing.
constexpr int kPeriodeReleveMs = 15;

}  // namespace

AnalyseEnFond::AnalyseEnFond(QObject* parent) : QObject(parent) {
  releve_.setInterval(kPeriodeReleveMs);
  connect(&releve_, &QTimer::timeout, this, &AnalyseEnFond::Releve);
}

AnalyseEnFond::~AnalyseEnFond() {
  Abandonne();
}

bool AnalyseEnFond::Lance(GenreAnalyse genre, const VariablesGlobales& vg) {
  // The work owns its copy and its solver; it may outlive this object when abandoned.
  const bool lance = travail_.Lance(
      [genre, entree = vg](const TravailDetache<ResultatAnalyse>::Avance& avance) mutable {
        auto solveur = std::make_unique<SolveurDoubleMort>();
        return Analyse(genre, std::move(entree), *solveur, [&avance](int p) { avance(p, 100); });
      });
  if (!lance) return false;
  pourcentage_ = 0;
  releve_.start();
  return true;
}

void AnalyseEnFond::Abandonne() {
  travail_.Abandonne();
  releve_.stop();
}

void AnalyseEnFond::Releve() {
  if (!travail_.EnCours()) return;
  auto r = travail_.Releve();
  if (r.fait != pourcentage_) {
    pourcentage_ = r.fait;
    emit Progression(r.fait);
  }
  if (travail_.EnCours()) return;
  releve_.stop();
  if (r.resultat) emit Terminee(*r.resultat);
}

}  // namespace karvelto
