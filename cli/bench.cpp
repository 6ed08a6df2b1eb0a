/*
 * Times the solver on a fixed set of deals. Bench parses --deals and --cards, reads each deal
 * string from BenchDeals, keeps only the highest cards of every hand with HighestCards, and solves
 * the twenty-contract table with one solver object reused for every deal. The solver's node
 * counter keeps growing across deals, so each deal's nodes are the counter after the solve minus
 * the counter before it. Per-deal times are kept so that the end can print the totals, the tables
 * per second, the median and the worst deal.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "batch/table_contrats.h"
#include "bench_deals.h"
#include "commands.h"
#include "model/deal.h"

namespace karvelto::cli {

namespace {

constexpr const char* kHelp =
    "Usage: karvelto-cli bench [--deals N] [--cards K]\n"
    "\n"
    "Solves the contract table (twenty contracts) of each deal of a fixed set, one\n"
    "after the other on one thread, and prints for every deal and in total the\n"
    "search nodes, the time and the tables per second, then the median and the\n"
    "worst time of a deal. The node counts depend on the search only, not on the\n"
    "machine: they show whether a change altered the search.\n"
    "\n"
    "  --deals N  only the first N deals of the set\n"
    "  --cards K  only the K highest cards of each hand (ranks from the ace down,\n"
    "             spades first among equal ranks): end positions for quick runs\n";

// Keeps the `cards` highest cards of each hand so that the four hands stay the same size.
DealMasks HighestCards(const DealMasks& mains, int cards) {
  // Cards are taken rank by rank from the ace down and, within a rank, from spades down, stopping
  // at `cards`; with cards 2, a hand holding AS, AH and KS keeps AS and AH, and with 13 every card
  // is kept.
  DealMasks out{};
  for (Seat p = 1; p <= 4; ++p) {
    int kept = 0;
    for (Rank r = kAs; r >= kDeux && kept < cards; --r) {
      for (Suit s = kPique; s >= kTrefle && kept < cards; --s) {
        const auto bit = static_cast<SuitMask>(1u << r);
        if (mains[p][s] & bit) out[p][s] |= bit, ++kept;
      }
    }
  }
  return out;
}

// Accepts only a decimal whole number that fills `text` and lies within low..high; on any failure
// `value` is left unchanged and false is returned.
bool ReadCount(const std::string& text, int low, int high, int& value) {
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || v < low || v > high) return false;
  value = static_cast<int>(v);
  return true;
}

}  // namespace

int Bench(const Arguments& args) {
  const auto deals = BenchDeals();
  int count = static_cast<int>(deals.size());
  int cards = 13;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    const bool hasValue = i + 1 < args.size();
    // The upper bound is the current count, so --deals can never exceed the set size and a second
    // --deals can only lower the first.
    if (a == "--deals" && hasValue && ReadCount(args[i + 1], 1, count, count)) {
      ++i;
    } else if (a == "--cards" && hasValue && ReadCount(args[i + 1], 1, 13, cards)) {
      ++i;
    } else {
      std::fprintf(stderr, "karvelto-cli bench: bad argument '%s'\n%s", a.c_str(), kHelp);
      return 2;
    }
  }

  std::printf("Contract tables of %d fixed deals, %d cards a hand, one thread\n", count, cards);
  std::printf("%4s %15s %12s\n", "deal", "nodes", "ms");
  auto solveur = std::make_unique<SolveurDoubleMort>();
  std::vector<double> millis;
  std::uint64_t totalNodes = 0;
  double totalMillis = 0;
  for (int i = 0; i < count; ++i) {
    const DealTextResult deal = ReadDealText(deals[static_cast<std::size_t>(i)]);
    if (!deal.ok()) {
      std::fprintf(stderr, "karvelto-cli bench: deal %d: %s\n", i + 1, deal.message.c_str());
      return 1;
    }
    const DealMasks mains = HighestCards(deal.masks, cards);
    const std::uint64_t before = solveur->NoeudsCherches();
    const auto start = std::chrono::steady_clock::now();
    const TricksTable table = TableDesContrats(mains, *solveur);
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    const std::uint64_t nodes = solveur->NoeudsCherches() - before;
    // A negative entry for South in no trump is taken as the sign that the table was not filled,
    // and the run stops with status 1.
    if (table[kSud][kSansAtout] < 0) {
      std::fprintf(stderr, "karvelto-cli bench: deal %d was not solved\n", i + 1);
      return 1;
    }
    millis.push_back(spent.count());
    totalNodes += nodes;
    totalMillis += spent.count();
    std::printf("%4d %15llu %12.3f\n", i + 1, static_cast<unsigned long long>(nodes),
                spent.count());
    std::fflush(stdout);
  }

  const auto worst = std::max_element(millis.begin(), millis.end());
  std::vector<double> sorted = millis;
  std::sort(sorted.begin(), sorted.end());
  const std::size_t n = sorted.size();
  // For an even count the two middle times are averaged: times 3, 1, 2 and 8 ms sort to 1, 2, 3, 8
  // and give (2 + 3) / 2 = 2.5 ms.
  const double median = n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  std::printf("%4s %15llu %12.3f\n", "all", static_cast<unsigned long long>(totalNodes),
              totalMillis);
  // Tables per second come from the summed solve times only: 10 deals in 2500 ms give 4.000.
  std::printf("tables per second: %.3f\n", totalMillis > 0 ? 1000.0 * count / totalMillis : 0.0);
  // max_element returns the first of equal maxima; its offset plus one is the deal number used in
  // the rows.
  std::printf("per deal: median %.3f ms, worst %.3f ms (deal %d)\n", median, *worst,
              static_cast<int>(worst - millis.begin()) + 1);
  return 0;
}

}  // namespace karvelto::cli
