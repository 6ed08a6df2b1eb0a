// Random legal end positions for the solver's differential tests and benchmarks.
#pragma once

#include <random>

#include "solver/solveur.h"

namespace karvelto::testing {

// `cardsPerHand` cards in each hand at the start of the current trick, then `onTable` (0..3)
// legal cards already played to it by `leader` and the seats after him; those cards are taken
// out of the hands, as the solver expects.
Tdonne RandomEndPosition(std::mt19937_64& rng, int cardsPerHand, int onTable, Strain strain,
                         Seat leader);

}  // namespace karvelto::testing
