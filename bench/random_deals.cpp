// Random full deals for the speed comparison, one deal string a line, North first:
//
//   random-deals N [SEED] [--lead] [--cards K]
//
// With --lead each line also names a random strain and seat on lead (DEAL STRAIN LEADER), the
// form `karvelto-cli solve` reads. The same N and SEED give the same deals with or without it.
// --cards deals K cards a hand instead of 13 (end positions, for quick runs).
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "model/deal.h"
#include "random_positions.h"

int main(int argc, char** argv) {
  long count = -1;
  unsigned long long seed = 1;
  bool lead = false;
  long cards = 13;
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--lead") {
      lead = true;
    } else if (a == "--cards" && i + 1 < argc) {
      cards = std::strtol(argv[++i], nullptr, 10);
    } else if (positional == 0) {
      count = std::strtol(argv[i], nullptr, 10), ++positional;
    } else if (positional == 1) {
      seed = std::strtoull(argv[i], nullptr, 10), ++positional;
    } else {
      count = -1;
      break;
    }
  }
  if (count < 0 || cards < 1 || cards > 13) {
    std::fprintf(stderr, "usage: random-deals N [SEED] [--lead] [--cards 1..13]\n");
    return 2;
  }
  std::mt19937_64 deals(seed);
  std::mt19937_64 leads(seed ^ 0x5eed1eadULL);
  for (long i = 0; i < count; ++i) {
    std::string line =
        karvelto::WriteDealText(karvelto::testing::RandomDeal(deals, static_cast<int>(cards)));
    if (lead) {
      line += ' ';
      line += "NSHDC"[leads() % 5];
      line += ' ';
      line += "NESW"[leads() % 4];
    }
    std::printf("%s\n", line.c_str());
  }
  return 0;
}
