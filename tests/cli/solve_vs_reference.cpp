// Differential check of `karvelto-cli solve` against the reference solver on random end
// positions: every legal card must get the same number of tricks.
//
//   solve_vs_reference --cli PATH [--positions N] [--seed S] [--max-cards K]
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "cli_run.h"
#include "dds_oracle.h"
#include "random_positions.h"

using namespace karvelto;
using namespace karvelto::testing;

int main(int argc, char** argv) {
  std::string cli;
  int positions = 2000;
  unsigned long long seed = 20261212;
  int maxCards = 7;
  // Options are read in pairs, and any option not listed is skipped together with its value.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--cli")
      cli = argv[i + 1];
    else if (a == "--positions")
      positions = std::atoi(argv[i + 1]);
    else if (a == "--seed")
      seed = std::strtoull(argv[i + 1], nullptr, 10);
    else if (a == "--max-cards")
      maxCards = std::atoi(argv[i + 1]);
  }
  // A hand holds at most 13 cards, so --max-cards is confined to 1..13.
  if (cli.empty() || positions < 1 || maxCards < 1 || maxCards > 13) {
    std::fprintf(stderr,
                 "usage: solve_vs_reference --cli PATH [--positions N] [--seed S] "
                 "[--max-cards 1..13]\n");
    return 2;
  }

  std::mt19937_64 rng(seed);
  std::vector<Tdonne> sample;
  for (int i = 0; i < positions; ++i) {
    // Each position draws 1 to maxCards cards a hand, 0 to 3 cards already on the trick, a strain
    // from 0 to 4 and a leader from 1 to 4.
    const int cards = 1 + static_cast<int>(rng() % maxCards);
    const int onTable = static_cast<int>(rng() % 4);
    const Strain strain = static_cast<Strain>(rng() % 5);
    const Seat leader = 1 + static_cast<Seat>(rng() % 4);
    sample.push_back(RandomEndPosition(rng, cards, onTable, strain, leader));
  }

  const CardComparison c = CompareSolveWithReference(cli, sample);
  // A failed run has already printed its reason to standard error, so it exits with 1 and prints
  // no summary.
  if (!c.ran) return 1;
  std::printf("%d positions of 1 to %d cards a hand, %ld cards compared: %d disagree\n", positions,
              maxCards, c.cards, c.disagree);
  return c.disagree == 0 ? 0 : 1;
}
