// Two solver objects on two threads share nothing but read-only tables: solving the same
// positions side by side gives the answers of one object solving them in turn.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "random_positions.h"
#include "solve_util.h"

namespace karvelto::testing {
namespace {

struct Answers {
  std::vector<int> tricks;
  std::vector<std::vector<CardTricks>> cards;
  bool operator==(const Answers&) const = default;
};

Answers SolveAll(const std::vector<Tdonne>& positions) {
  auto solveur = std::make_unique<SolveurDoubleMort>();
  Answers answers;
  for (const Tdonne& p : positions) {
    answers.tricks.push_back(Solve(*solveur, p, kModePlis).record.plis[1]);
    answers.cards.push_back(Solve(*solveur, p, kModeCartes).cards);
  }
  return answers;
}

TEST(Threads, TwoSolversSideBySideAgreeWithOne) {
  std::mt19937_64 rng(2024);
  std::vector<Tdonne> positions;
  for (int i = 0; i < 60; ++i) {
    positions.push_back(RandomEndPosition(rng, 4 + i % 3, i % 4, static_cast<Strain>(i % 5),
                                          1 + static_cast<Seat>(rng() % 4)));
  }
  const Answers alone = SolveAll(positions);

  Answers first;
  Answers second;
  std::thread a([&] { first = SolveAll(positions); });
  std::thread b([&] { second = SolveAll(positions); });
  a.join();
  b.join();
  EXPECT_EQ(first, alone);
  EXPECT_EQ(second, alone);
}

}  // namespace
}  // namespace karvelto::testing
