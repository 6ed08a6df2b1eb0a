// The reference double-dummy solver, wrapped in this project's codes. Test use only.
#pragma once

#include <array>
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

// [declarer seat 1..4][strain 0..4]: the tricks of the declarer's side, with the opening lead
// from the seat after the declarer. With fewer than thirteen cards a hand (four equal hands) the
// counts are out of the tricks that remain. All -1 with `error` set when the reference rejects
// the deal.
using ReferenceTricksTable = std::array<std::array<int, 5>, 5>;
ReferenceTricksTable ReferenceTable(const DealMasks& deal, std::string& error);

// The reference's two par scores of a full deal's table for vulnerability case 0..3 (nobody,
// North-South, East-West, both), from North-South's side: [0] with North-South bidding first,
// [1] with East-West first. Empty with `error` set when the reference fails.
std::vector<int> ReferencePar(const ReferenceTricksTable& table, int cas, std::string& error);

}  // namespace karvelto::testing
