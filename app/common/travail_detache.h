// Work that runs off the interface thread and hands back a value: the analysis of a deal, the
// assessment of a contract. The interface thread, which keeps repainting, reads its progress and
// its result when it likes.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace karvelto {

// Thrown from the progress report of abandoned work, to leave it at once.
struct TravailAbandonne {};

// One piece of work on a detached thread and the small record that it shares with the interface
// thread: a progress count, the result once it is over, and an abandon flag. Nothing else is
// shared, so abandoning needs no lock: the thread, which may outlive its owner, finishes on its
// own and its result is dropped.
template <typename Resultat>
class TravailDetache {
 public:
  // Told how far the work has gone; throws TravailAbandonne once it is abandoned.
  using Avance = std::function<void(int fait, int total)>;

  struct Bilan {
    int fait = 0;
    int total = 0;
    std::optional<Resultat> resultat;  // set once, when the work is over
  };

  ~TravailDetache() { Abandonne(); }

  // Runs `travail(avance)`, which returns a Resultat, on a thread of its own; false when a
  // piece of work runs. `travail` must own everything it reads.
  template <typename Travail>
  bool Lance(Travail travail) {
    if (etat_ != nullptr) return false;
    auto etat = std::make_shared<Etat>();
    etat_ = etat;
    std::thread([etat, travail = std::move(travail)]() mutable {
      try {
        Resultat r = travail([&etat](int fait, int total) {
          if (etat->abandon.load()) throw TravailAbandonne{};
          etat->avance.store(Paire(fait, total));
        });
        const std::lock_guard verrou(etat->garde);
        etat->resultat = std::move(r);
      } catch (const TravailAbandonne&) {
      }
      etat->finie.store(true);
    }).detach();
    return true;
  }

  // The result will never be told.
  void Abandonne() {
    if (etat_ == nullptr) return;
    etat_->abandon.store(true);
    etat_.reset();
  }

  bool EnCours() const { return etat_ != nullptr; }

  // The progress told last and, when the work is over, its result; the work then no longer
  // runs. Progress told before the end is always seen with the result.
  Bilan Releve() {
    Bilan r;
    if (etat_ == nullptr) return r;
    const bool finie = etat_->finie.load();
    const std::uint64_t avance = etat_->avance.load();
    r.fait = static_cast<int>(static_cast<std::uint32_t>(avance >> 32));
    r.total = static_cast<int>(static_cast<std::uint32_t>(avance));
    if (!finie) return r;
    {
      const std::lock_guard verrou(etat_->garde);
      r.resultat = std::move(etat_->resultat);
    }
    etat_.reset();
    return r;
  }

 private:
  // Both counts in one word, so that a reader never sees one count without the other.
  static std::uint64_t Paire(int fait, int total) {
    return (std::uint64_t{static_cast<std::uint32_t>(fait)} << 32) |
           static_cast<std::uint32_t>(total);
  }

  struct Etat {
    std::atomic<std::uint64_t> avance{0};
    std::atomic<bool> abandon{false};
    std::atomic<bool> finie{false};
    std::mutex garde;
    std::optional<Resultat> resultat;  // under `garde`
  };
  std::shared_ptr<Etat> etat_;
};

}  // namespace karvelto
