// A solver position written on one line: DEAL STRAIN LEADER [CARD...].
#pragma once

#include <string>
#include <string_view>

#include "solver/solveur.h"

namespace karvelto::cli {

struct PositionLine {
  Tdonne requete;
  std::string error;  // empty when the line is a valid position
  bool ok() const { return error.empty(); }
};

// DEAL holds the cards still in the hands (any first seat); the cards already played to the
// current trick, in order, follow the seat LEADER that led it and are not in DEAL.
PositionLine ReadPositionLine(std::string_view line);

// "SA", "H9": suit letter then rank letter.
std::string CardName(Suit suit, Rank rank);

}  // namespace karvelto::cli
