// What the differential programs share: positions written as `solve` lines, karvelto-cli run on
// a file of lines, and the card values read back from its answers.
#pragma once

#include <string>
#include <vector>

#include "dds_oracle.h"
#include "run_cli.h"
#include "solver/solveur.h"

namespace karvelto::testing {

// DEAL STRAIN LEADER [CARD...], as `karvelto-cli solve` reads it.
std::string PositionText(const Tdonne& position);

// The card values of a `solve` answer, in the order written.
std::vector<CardValue> ParseCardValues(const std::string& json);

// "SA:2 SK:2 " for messages.
std::string DescribeCards(const std::vector<CardValue>& cards);

struct CardComparison {
  bool ran = false;  // karvelto-cli answered every position and exited with 0
  int disagree = 0;  // positions with at least one card valued differently
  long cards = 0;    // cards compared
};

// Runs `cli solve` on `sample` and compares the value of every legal card with the reference
// solver's, printing the first disagreements to standard error.
CardComparison CompareSolveWithReference(const std::string& cli, const std::vector<Tdonne>& sample);

}  // namespace karvelto::testing
