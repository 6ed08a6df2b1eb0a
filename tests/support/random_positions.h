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

// A random deal of `cardsPerHand` (1..13) cards in each hand.
DealMasks RandomDeal(std::mt19937_64& rng, int cardsPerHand = 13);

// The position reached from a random full deal, a random strain and a random first leader after
// `played` (0..51) random legal cards: every completed trick led on by its winner, the cards of
// the trick in progress on the table (out of the hands) and its leader in `EntameurPli`.
Tdonne RandomPlayedPosition(std::mt19937_64& rng, int played);

}  // namespace karvelto::testing
