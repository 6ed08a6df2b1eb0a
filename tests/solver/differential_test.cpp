// The solver against a plain minimax on thousands of small random end positions: every strain,
// every leader, zero to three cards on the table, both modes, every legal card's value.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>

#include "brute_force.h"
#include "random_positions.h"
#include "solve_util.h"

namespace karvelto::testing {
namespace {

class Differential : public ::testing::TestWithParam<int> {};

TEST_P(Differential, EveryCardAgreesWithMinimax) {
  const int cardsPerHand = GetParam();
  std::mt19937_64 rng(4242 + cardsPerHand);
  auto solveur = std::make_unique<SolveurDoubleMort>();
  const int rounds = cardsPerHand == 5 ? 4 : 8;
  for (int round = 0; round < rounds; ++round) {
    for (int onTable = 0; onTable <= 3; ++onTable) {
      for (Strain strain = 0; strain <= 4; ++strain) {
        for (Seat leader = 1; leader <= 4; ++leader) {
          const Tdonne p = RandomEndPosition(rng, cardsPerHand, onTable, strain, leader);
          const BruteForceAnswer expected = BruteForceSolve(p);
          SCOPED_TRACE(DescribePosition(p));

          const SolverAnswer tricks = Solve(*solveur, p, kModePlis);
          EXPECT_EQ(tricks.record.joueur, expected.toPlay);
          EXPECT_EQ(tricks.record.plis[1], expected.tricks);

          const SolverAnswer cards = Solve(*solveur, p, kModeCartes);
          EXPECT_EQ(cards.record.joueur, expected.toPlay);
          EXPECT_EQ(Sorted(cards.cards), expected.cards);
          if (HasFailure()) return;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(CardsPerHand, Differential, ::testing::Range(1, 6));

// The lead directive: a suit imposed on the opening lead, or a suit that one seat must or must
// not lead at the next trick.
TEST(DifferentialDirective, TrickCountsAgreeWithMinimax) {
  std::mt19937_64 rng(99);
  auto solveur = std::make_unique<SolveurDoubleMort>();
  for (int i = 0; i < 600; ++i) {
    const int cardsPerHand = 2 + static_cast<int>(rng() % 4);
    const int onTable = static_cast<int>(rng() % 4);
    // Drawn one statement at a time: as arguments of one call, the compiler would choose the
    // order of the draws, and with it the positions tested.
    const auto strain = static_cast<Strain>(rng() % 5);
    const Seat leader = 1 + static_cast<Seat>(rng() % 4);
    Tdonne p = RandomEndPosition(rng, cardsPerHand, onTable, strain, leader);
    switch (rng() % 3) {
      case 0:
        p.ConsigneEntame = 10;
        p.CouleurEntame = static_cast<std::uint8_t>(1 + rng() % 4);
        break;
      case 1:
        p.ConsigneEntame = static_cast<std::uint8_t>(21 + rng() % 4);
        break;
      default:
        p.ConsigneEntame = static_cast<std::uint8_t>(31 + rng() % 4);
        break;
    }
    p.JoueurConsigne = static_cast<std::uint8_t>(1 + rng() % 4);
    SCOPED_TRACE(DescribePosition(p));
    const BruteForceAnswer expected = BruteForceSolve(p);
    const SolverAnswer tricks = Solve(*solveur, p, kModePlis);
    EXPECT_EQ(tricks.record.plis[1], expected.tricks);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace karvelto::testing
