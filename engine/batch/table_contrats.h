// The contract table of a deal: how many tricks each of the four players takes as declarer in
// each of the five strains, with best play by all four hands.
#pragma once

#include <array>
#include <functional>

#include "model/cards.h"
#include "solver/solveur.h"

namespace karvelto {

// [declarer seat 1..4][strain 0..4] tricks of the declarer's side; row 0 is unused.
using TricksTable = std::array<std::array<int, 5>, 5>;

// One of the twenty solves, as it finishes.
struct SolveContrat {
  int rang = 0;  // 1..20, the order of the solves
  Strain atout = kSansAtout;
  Seat entameur = kSud;
  int plisEntameur = 0;  // tricks of the side on lead out of those that remain; -1 if invalid
  double secondes = 0.0;
};

// Solves the twenty contracts of `mains` (four hands of the same size, no trick started) one
// after the other on `solveur`, in the order that lets partners share the solver's position
// trees: strains no trump, clubs, diamonds, hearts, spades, and within each strain the leaders
// South, North, West, East. The solver may come from any previous deal: its kept tables are
// released first. At the end the per-deal tables and the suit-analysis index stay in place for
// the card-by-card play that usually follows.
void ResoudreVingtContrats(const DealMasks& mains, SolveurDoubleMort& solveur,
                           const std::function<void(const SolveContrat&)>& apresChaque);

// The same solves as declarer tricks: the declarer is the seat before the leader. With fewer
// than thirteen cards a hand the counts are out of the tricks that remain. An invalid position
// gives -1 everywhere.
TricksTable TableDesContrats(const DealMasks& mains, SolveurDoubleMort& solveur);

}  // namespace karvelto
