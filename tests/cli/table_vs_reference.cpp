// Differential check against the reference solver on deals: `karvelto-cli table --json` must
// give the reference's twenty contracts, and `karvelto-cli solve` the reference's value of every
// legal card in positions reached by random legal play from full deals.
//
//   table_vs_reference --cli PATH [--deals N] [--cards K] [--positions M]
//                      [--played MIN MAX] [--seed S]
//
// --cards sets the hand size of the table deals (13, full deals, by default); --played the
// range of cards played from the full deal before the position is solved (1 to 47).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "cli_run.h"
#include "dds_oracle.h"
#include "model/deal.h"
#include "random_positions.h"

using namespace karvelto;
using namespace karvelto::testing;

namespace {

constexpr char kSeatLetters[] = {'?', 'S', 'W', 'N', 'E'};
constexpr const char* kStrainNames[] = {"NT", "C", "D", "H", "S"};

struct Options {
  std::string cli;
  int deals = 100;
  int cards = 13;
  int positions = 100;
  int minPlayed = 1;
  int maxPlayed = 47;
  unsigned long long seed = 20261213;
};

bool ReadOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool one = i + 1 < argc, two = i + 2 < argc;
    if (a == "--cli" && one) {
      o.cli = argv[++i];
    } else if (a == "--deals" && one) {
      o.deals = std::atoi(argv[++i]);
    } else if (a == "--cards" && one) {
      o.cards = std::atoi(argv[++i]);
    } else if (a == "--positions" && one) {
      o.positions = std::atoi(argv[++i]);
    } else if (a == "--played" && two) {
      o.minPlayed = std::atoi(argv[++i]);
      o.maxPlayed = std::atoi(argv[++i]);
    } else if (a == "--seed" && one) {
      o.seed = std::strtoull(argv[++i], nullptr, 10);
    } else {
      return false;
    }
  }
  return !o.cli.empty() && o.deals >= 0 && o.positions >= 0 && o.cards >= 1 && o.cards <= 13 &&
         o.minPlayed >= 0 && o.minPlayed <= o.maxPlayed && o.maxPlayed <= 51;
}

// The tricks of a `table --json` answer in the reference's layout; false when the line is not
// a complete table.
bool ParseTable(const std::string& json, ReferenceTricksTable& table) {
  static const std::regex row(
      "\"([NESW])\":\\{\"NT\":(-?[0-9]+),\"S\":(-?[0-9]+),\"H\":(-?[0-9]+),\"D\":(-?[0-9]+),"
      "\"C\":(-?[0-9]+)\\}");
  for (auto& r : table) r.fill(-1);
  int rows = 0;
  for (auto it = std::sregex_iterator(json.begin(), json.end(), row); it != std::sregex_iterator();
       ++it, ++rows) {
    const Seat seat = static_cast<Seat>(std::string("?SWNE").find((*it).str(1)[0]));
    table[seat][kSansAtout] = std::stoi((*it)[2]);
    table[seat][kPique] = std::stoi((*it)[3]);
    table[seat][kCoeur] = std::stoi((*it)[4]);
    table[seat][kCarreau] = std::stoi((*it)[5]);
    table[seat][kTrefle] = std::stoi((*it)[6]);
  }
  return rows == 4;
}

// The par scores of a `table --json` answer by vulnerability case; false when they are not all
// there.
bool ParseParScores(const std::string& json, std::array<int, 4>& scores) {
  static const std::regex score("\"(none|ns|ew|both)\":\\{\"score\":(-?[0-9]+)");
  static const std::array<std::string, 4> names{"none", "ns", "ew", "both"};
  int found = 0;
  for (auto it = std::sregex_iterator(json.begin(), json.end(), score);
       it != std::sregex_iterator(); ++it, ++found) {
    const auto name = std::find(names.begin(), names.end(), (*it).str(1));
    scores[name - names.begin()] = std::stoi((*it)[2]);
  }
  return found == 4;
}

// An empty text when each case's par is one of the reference's two, else what differs.
std::string CompareParScores(const std::string& json, const ReferenceTricksTable& table) {
  std::array<int, 4> scores{};
  if (!ParseParScores(json, scores)) return "no par scores";
  std::string differences;
  for (int cas = 0; cas < 4; ++cas) {
    std::string error;
    const std::vector<int> reference = ReferencePar(table, cas, error);
    if (reference.empty()) return "reference par: " + error;
    if (scores[cas] != reference[0] && scores[cas] != reference[1]) {
      differences += "case " + std::to_string(cas) + ": par " + std::to_string(scores[cas]) +
                     ", reference " + std::to_string(reference[0]) + " / " +
                     std::to_string(reference[1]) + "  ";
    }
  }
  return differences;
}

std::string DescribeTable(const ReferenceTricksTable& t) {
  std::string s;
  for (const Seat d : {kNord, kEst, kSud, kOuest}) {
    s += kSeatLetters[d];
    s += ':';
    for (Strain x : {kSansAtout, kPique, kCoeur, kCarreau, kTrefle}) {
      s += ' ' + std::string(kStrainNames[x]) + std::to_string(t[d][x]);
    }
    s += "  ";
  }
  return s;
}

// Returns the number of deals that disagree, or -1 when the command failed.
int CompareTables(const Options& o, std::mt19937_64& rng) {
  std::vector<DealMasks> deals;
  std::vector<std::string> lines;
  for (int i = 0; i < o.deals; ++i) {
    deals.push_back(RandomDeal(rng, o.cards));
    lines.push_back(WriteDealText(deals.back()));
  }
  const CliRun run = RunCli(o.cli, "table --json", lines);
  if (run.status != 0 || run.lines.size() != deals.size()) {
    std::fprintf(stderr, "karvelto-cli table exited with status %d after %zu of %zu tables\n",
                 run.status, run.lines.size(), deals.size());
    return -1;
  }
  int mismatches = 0;
  for (std::size_t i = 0; i < deals.size(); ++i) {
    std::string error;
    const ReferenceTricksTable expected = ReferenceTable(deals[i], error);
    ReferenceTricksTable got;
    const bool complete = ParseTable(run.lines[i], got);
    const bool sameDeal = run.lines[i].find("\"deal\":\"" + lines[i] + "\"") != std::string::npos;
    // Full deals also carry their par, which must be one of the reference's two.
    const std::string par = o.cards == 13 && error.empty() && got == expected
                                ? CompareParScores(run.lines[i], expected)
                                : std::string();
    if (!error.empty() || !complete || !sameDeal || got != expected || !par.empty()) {
      if (++mismatches <= 10) {
        std::fprintf(stderr, "deal %zu: %s\n  reference: %s%s\n  karvelto:  %s\n%s", i + 1,
                     lines[i].c_str(), DescribeTable(expected).c_str(), error.c_str(),
                     run.lines[i].c_str(), par.empty() ? "" : ("  " + par + "\n").c_str());
      }
    }
  }
  std::printf("%d deals of %d cards a hand, 20 contracts each%s: %d disagree\n", o.deals, o.cards,
              o.cards == 13 ? " and the par" : "", mismatches);
  return mismatches;
}

int ComparePositions(const Options& o, std::mt19937_64& rng) {
  std::vector<Tdonne> sample;
  for (int i = 0; i < o.positions; ++i) {
    const int played = o.minPlayed + static_cast<int>(rng() % (o.maxPlayed - o.minPlayed + 1));
    sample.push_back(RandomPlayedPosition(rng, played));
  }
  const CardComparison c = CompareSolveWithReference(o.cli, sample);
  if (!c.ran) return -1;
  std::printf("%d positions after %d to %d cards of a full deal, %ld cards compared: %d disagree\n",
              o.positions, o.minPlayed, o.maxPlayed, c.cards, c.disagree);
  return c.disagree;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ReadOptions(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: table_vs_reference --cli PATH [--deals N] [--cards 1..13] "
                 "[--positions M] [--played MIN MAX] [--seed S]\n");
    return 2;
  }
  std::mt19937_64 rng(o.seed);
  const int tables = o.deals > 0 ? CompareTables(o, rng) : 0;
  const int positions = o.positions > 0 ? ComparePositions(o, rng) : 0;
  return tables == 0 && positions == 0 ? 0 : 1;
}
