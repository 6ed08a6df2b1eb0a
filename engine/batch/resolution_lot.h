// A batch of deals solved for one contract on worker threads. The deals are split once, before
// any worker starts, into contiguous shares of about equal estimated cost; each worker solves its
// share one deal after the other on a solver of its own, and the calling thread waits, telling
// its caller how far the batch has gone, until every worker has finished. There is no shared
// queue: nothing is locked but two counters, and no lock is taken inside a search.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "model/variables_globales.h"
#include "solver/solveur.h"

namespace karvelto {

// The estimated cost of a deal by [voids 0..4][singletons 0..6] among its sixteen holdings, in
// no trump and in a suit contract. Long suits facing voids are what makes a search expensive,
// and more so in no trump; many short suits end the play early.
using TPoids = std::array<std::array<std::uint16_t, 7>, 5>;
inline constexpr TPoids PoidsSansAtout{{
    {50, 55, 61, 64, 73, 60, 55},
    {79, 82, 91, 109, 80, 70, 50},
    {111, 146, 157, 75, 29, 21, 20},
    {192, 231, 255, 255, 200, 200, 200},
    {100, 80, 80, 80, 80, 80, 80},
}};
inline constexpr TPoids PoidsAtout{{
    {60, 64, 68, 70, 74, 61, 42},
    {90, 95, 102, 108, 76, 61, 53},
    {139, 150, 140, 100, 64, 50, 50},
    {165, 255, 255, 169, 40, 40, 40},
    {255, 255, 200, 200, 100, 100, 80},
}};

// The weight of `donne` (hands [seat 1..4][suit 1..4]) for a contract in `atout` (0 = no trump).
int PoidsDonne(const DealMasks& donne, Strain atout);

// The deals Premiere..Derniere of one worker; empty when Derniere < Premiere.
struct TPlage {
  std::int32_t Premiere = 1;
  std::int32_t Derniere = 0;
  bool operator==(const TPlage&) const = default;
};

// Splits deals 1..N into `nbThreads` contiguous shares, from the cumulative weights
// cumul[0..N] (cumul[0] = 0): with share = cumul[N] div nbThreads, worker k < nbThreads ends at
// the first deal whose cumulative weight reaches k * share (where the previous worker ended
// when it already does), and the last worker takes the rest. Later workers get empty shares
// when there are fewer deals than workers or when one deal outweighs a share. Entry 0 of the
// result is unused.
std::vector<TPlage> PlagesLot(const std::vector<std::int64_t>& cumul, int nbThreads);

// The request of deal i of the batch: its hands, no card on the table, no lead directive, the
// strain of the contract and the opening lead from the seat after the declarer.
Tdonne PrepareDonneLot(const VariablesGlobales& vg, int i);

// What a worker needs besides the request of a deal.
struct TParametresThread {
  std::int32_t NumeroDonne = 0;
  std::uint8_t IndiceAtout = 5;  // strain slot: 1..4 the suits, 5 no trump
  std::unique_ptr<Tfutursplis> Resultat;
  std::uint8_t serie = 0;
};

// What the workers of one batch share: the two counters, the lock that guards them, and the
// answers, of which each worker writes only the entries of its own deals.
struct TEtatLot {
  std::mutex VerrouLot;
  std::int32_t DonnesResolues = 0;
  std::int32_t ThreadsActifs = 0;
  std::vector<Tfutursplis> ResultatsLot;  // [1..N]; plis[1] stays -1 for a deal not solved
};

// One worker: its share of the batch, the requests and parameters of its deals (entry 0
// unused), and a solver that no other thread touches.
class TListeSDM {
 public:
  explicit TListeSDM(TEtatLot& lot) : lot_(lot) {}
  ~TListeSDM();  // waits for the thread to end
  TListeSDM(const TListeSDM&) = delete;
  TListeSDM& operator=(const TListeSDM&) = delete;

  void FixePlage(std::int32_t premiere, std::int32_t derniere);
  // Starts the thread once every request and parameter is in place. When the platform cannot
  // start one, the share is solved here, on the calling thread, so that no deal is left out.
  void Demarre();
  // Solves the share one deal after the other, each from fresh solver tables, then counts this
  // worker out. A failure (memory for the solver, say) ends the share early but still counts
  // the worker out, so that the driver never waits for ever; the deals left keep their mark.
  void Execute();

  std::int32_t Premiere = 1;
  std::int32_t Derniere = 0;
  std::vector<Tdonne> ListeDonnes;
  std::vector<TParametresThread> ListeParametres;
  std::int32_t NumeroDonne = 0;
  std::int32_t IndiceAtout = 0;
  futPli Resultat = nullptr;
  Tdonne DonneCourante;

 private:
  TEtatLot& lot_;
  std::unique_ptr<SolveurDoubleMort> solveur_;
  std::thread thread_;
};

// Told on the calling thread how many deals of the batch are solved: 0 before the workers start,
// then each time the count grows (N when the last deal is solved).
using ProgresLot = std::function<void(int resolues, int total)>;

// Solves deals 1..vg.TailleLot of vg.DonnesLot for the contract in vg.AtoutLot declared by
// vg.DeclarantLot, on vg.nombreTravailleurs worker threads (at least one), and writes
// vg.PlisLot[0..N]: entry i the tricks that the declarer's side takes in deal i with best play
// from the opening lead. A deal that is not a valid position gets 14. Returns true when every
// deal was solved. Progress is reported through `progres`, checked every 10 ms.
bool SolvePlayTH(VariablesGlobales& vg, const ProgresLot& progres = {});

}  // namespace karvelto
