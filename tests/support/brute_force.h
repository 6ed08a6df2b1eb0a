// A plain minimax over every legal card, the reference that the solver is checked against on
// small end positions. It shares no code with the solver: only the request record and the codes.
#pragma once

#include <vector>

#include "solver/solveur.h"

namespace karvelto::testing {

struct CardTricks {
  Suit suit;
  Rank rank;
  int tricks;
  bool operator==(const CardTricks&) const = default;
};

struct BruteForceAnswer {
  Seat toPlay = 0;
  // Tricks of the side to move among those still to be decided, the current trick included.
  int tricks = 0;
  // Every legal card of the player to move with the same count after it; spades first, then
  // hearts, diamonds, clubs, each suit from the ace down.
  std::vector<CardTricks> cards;
};

// The position must be valid (equal hands, no card twice, a legal trick so far). The lead
// directive of the request is honoured: 10 restricts the opening lead to its suit when the
// leader holds it, 20 + x and 30 + x restrict the lead of the next trick by `JoueurConsigne`.
BruteForceAnswer BruteForceSolve(const Tdonne& position);

}  // namespace karvelto::testing
