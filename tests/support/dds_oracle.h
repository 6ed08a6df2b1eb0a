// The reference double-dummy solver, wrapped in this project's codes. Test use only.
#pragma once

#include <string>
#include <vector>

#include "solver/solveur.h"

namespace karvelto::testing {

struct CardValue {
  Suit suit;
  Rank rank;
  int tricks;
  bool operator==(const CardValue&) const = default;
};

// Every legal card of the player to move, equivalent cards listed one by one, with the tricks
// of that player's side from here (the current trick included). Suits spades first, ranks high
// to low. Empty with `error` set when the reference rejects the position.
std::vector<CardValue> ReferenceCardValues(const Tdonne& position, std::string& error);

}  // namespace karvelto::testing
