// The contract table of a deal: how many tricks each of the four players takes as declarer in
// each of the five strains, with best play by all four hands.
#pragma once

#include <array>

#include "model/cards.h"
#include "solver/solveur.h"

namespace karvelto {

// [declarer seat 1..4][strain 0..4] tricks of the declarer's side; row 0 is unused.
using TricksTable = std::array<std::array<int, 5>, 5>;

// Solves the twenty contracts of `mains` (four hands of the same size, no trick started) one
// after the other on `solveur`, in the order that lets partners share the solver's position
// trees: strains no trump, clubs, diamonds, hearts, spades, and within each strain the leaders
// South, North, West, East. The declarer is the seat before the leader. With fewer than thirteen
// cards a hand the counts are out of the tricks that remain. An invalid position gives -1
// everywhere. The solver may come from any previous deal: its kept tables are released first. At
// the end the per-deal tables and the suit-analysis index stay in place for the card-by-card
// play that usually follows.
TricksTable TableDesContrats(const DealMasks& mains, SolveurDoubleMort& solveur);

}  // namespace karvelto
