// A batch of deals solved for one contract on worker threads. The deals are ordered once, before
// any worker starts, from the heaviest estimated cost down; each worker, on a solver of its own,
// takes the next deal of that order as soon as it is free, until none is left, so that the
// workers end together whatever the deals cost; the calling thread waits, telling its caller
// how far the batch has gone, until every worker has finished. The next deal is one atomic
// counter; nothing else is shared but two counters under a lock, never taken inside a search.
#pragma once

#include <array>
#include <atomic>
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

// The order in which the workers take deals 1..N of weights poids[1..N] (entry 0 unused): the
// heaviest first, deals of equal weight in their own order. Starting the long searches first
// leaves only short ones for the end, where a worker that finishes early has nothing to take.
std::vector<std::int32_t> OrdreLot(const std::vector<int>& poids);

// The request of deal i of the batch: its hands, no card on the table, no lead directive, the
// strain of the contract and the opening lead from the seat after the declarer.
Tdonne PrepareDonneLot(const VariablesGlobales& vg, int i);

// What the workers of one batch share: the requests, read only once the workers run; the order
// of the deals and the counter of the next one to take; the two counters under their lock; and
// the answers, of which each deal's entry is written by the one worker that took it.
struct TEtatLot {
  std::vector<Tdonne> Requetes;           // [1..N], each from fresh tables, the strain as its slot
  std::vector<std::int32_t> Ordre;        // the deals in the order they are taken
  std::atomic<std::int32_t> Prochain{0};  // the place in Ordre of the next deal to take
  std::mutex VerrouLot;
  std::int32_t DonnesResolues = 0;
  std::int32_t ThreadsActifs = 0;
  std::vector<Tfutursplis> ResultatsLot;  // [1..N]; plis[1] stays -1 for a deal not solved
};

// One worker, with a solver that no other thread touches.
class TListeSDM {
 public:
  explicit TListeSDM(TEtatLot& lot) : lot_(lot) {}
  ~TListeSDM();  // waits for the thread to end
  TListeSDM(const TListeSDM&) = delete;
  TListeSDM& operator=(const TListeSDM&) = delete;

  // Starts the thread once every request is in place. When the platform cannot start one, the
  // deals are solved here, on the calling thread, so that no deal is left out.
  void Demarre();
  // Takes deal after deal, each solved from fresh solver tables, until none is left, then
  // counts this worker out. A failure (memory for the solver, say) ends this worker early but
  // still counts it out, so that the driver never waits for ever; the other workers take the
  // deals left, and the deal it was solving keeps its mark.
  void Execute();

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
