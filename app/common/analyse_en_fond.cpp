#include "common/analyse_en_fond.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

namespace karvelto {

namespace {

// Thrown from the progress report of an abandoned analysis, to leave the solves at once.
struct Abandon {};

// Often enough for a smooth bar, rarely enough to cost nothing.
constexpr int kPeriodeReleveMs = 15;

}  // namespace

struct AnalyseEnFond::Etat {
  std::atomic<int> pourcent{0};
  std::atomic<bool> abandon{false};
  std::atomic<bool> finie{false};
  std::mutex garde;
  std::optional<ResultatAnalyse> resultat;  // under `garde`
};

AnalyseEnFond::AnalyseEnFond(QObject* parent) : QObject(parent) {
  releve_.setInterval(kPeriodeReleveMs);
  connect(&releve_, &QTimer::timeout, this, &AnalyseEnFond::Releve);
}

AnalyseEnFond::~AnalyseEnFond() {
  Abandonne();
}

bool AnalyseEnFond::Lance(GenreAnalyse genre, const VariablesGlobales& vg) {
  if (etat_ != nullptr) return false;
  auto etat = std::make_shared<Etat>();
  etat_ = etat;
  pourcentage_ = 0;
  // The thread owns its copy and its solver; it may outlive this object when abandoned.
  std::thread([etat, genre, entree = vg]() mutable {
    try {
      auto solveur = std::make_unique<SolveurDoubleMort>();
      ResultatAnalyse r = Analyse(genre, std::move(entree), *solveur, [&etat](int p) {
        if (etat->abandon.load()) throw Abandon{};
        etat->pourcent.store(p);
      });
      const std::lock_guard verrou(etat->garde);
      etat->resultat = std::move(r);
    } catch (const Abandon&) {
    }
    etat->finie.store(true);
  }).detach();
  releve_.start();
  return true;
}

void AnalyseEnFond::Abandonne() {
  if (etat_ == nullptr) return;
  etat_->abandon.store(true);
  etat_.reset();
  releve_.stop();
}

void AnalyseEnFond::Releve() {
  if (etat_ == nullptr) return;
  const int p = etat_->pourcent.load();
  if (p != pourcentage_) {
    pourcentage_ = p;
    emit Progression(p);
  }
  if (!etat_->finie.load()) return;
  std::optional<ResultatAnalyse> r;
  {
    const std::lock_guard verrou(etat_->garde);
    r = std::move(etat_->resultat);
  }
  etat_.reset();
  releve_.stop();
  if (r) emit Terminee(*r);
}

}  // namespace karvelto
