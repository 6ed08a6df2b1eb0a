// The par of random deals against the reference: the contract tables come from the reference
// solver, our best-contract and par rules turn them into par scores, and each of the four
// vulnerability cases must give one of the reference's two par scores (North-South bidding
// first or East-West first).
//
//   par_vs_reference [--deals N] [--seed S]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "batch/analyse_donne.h"
#include "dds_oracle.h"
#include "random_positions.h"

int main(int argc, char** argv) {
  using namespace karvelto;
  int deals = 200;
  unsigned long long seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--deals") == 0) {
      deals = std::atoi(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--seed") == 0) {
      seed = std::strtoull(argv[i + 1], nullptr, 10);
    } else {
      std::fprintf(stderr, "unknown option %s\n", argv[i]);
      return 2;
    }
  }

  std::mt19937_64 rng(seed);
  int failed = 0;
  for (int n = 0; n < deals; ++n) {
    const DealMasks deal = testing::RandomDeal(rng);
    std::string error;
    const testing::ReferenceTricksTable table = testing::ReferenceTable(deal, error);
    if (!error.empty()) {
      std::printf("reference table failed on %s: %s\n", WriteDealText(deal).c_str(), error.c_str());
      return 2;
    }
    VariablesGlobales vg;
    for (Seat d = 1; d <= 4; ++d) {
      for (Strain s = kSansAtout; s <= kPique; ++s) NoteContrat(vg, d, s, table[d][s]);
    }
    CalculePar(vg);
    for (int cas = 0; cas < 4; ++cas) {
      const std::vector<int> reference = testing::ReferencePar(table, cas, error);
      if (reference.empty()) {
        std::printf("reference par failed: %s\n", error.c_str());
        return 2;
      }
      const int ours = ScoreParNordSud(vg.dil, cas);
      if (ours != reference[0] && ours != reference[1]) {
        ++failed;
        std::printf("%s case %d: par %d, reference %d / %d\n", WriteDealText(deal).c_str(), cas,
                    ours, reference[0], reference[1]);
      }
    }
  }
  std::printf("%d passed, %d failed\n", 4 * deals - failed, failed);
  return failed == 0 ? 0 : 1;
}
