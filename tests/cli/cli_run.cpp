/*
 * Turns test positions into `karvelto-cli solve` input lines, runs the program once over all of
 * them through RunCli, and compares each reply line's card values with the reference solver's
 * values for the same position. The letter tables index seats, strains, suits and ranks by the
 * numeric codes that Tdonne and CardValue use, so the text written out and the reply read back
 * share one encoding. Replies are matched to positions by line order, which is why a run that
 * returns a different number of lines is not compared at all.
 */
#include "cli_run.h"

#include <cstdio>
#include <regex>

#include "model/deal.h"

namespace karvelto::testing {

namespace {

// Seats 1 to 4 print as S, W, N, E; slot 0 is never a seat and shows as '?'.
constexpr char kSeatLetters[] = {'?', 'S', 'W', 'N', 'E'};
// Indexed by strain modulo 5 below, so a strain value of 5 prints as N, just as 0 does.
constexpr char kStrainLetters[] = {'N', 'C', 'D', 'H', 'S'};
constexpr char kSuitLetters[] = {'?', 'C', 'D', 'H', 'S'};
// Rank index 0 is the two and 12 the ace; ParseCardValues searches this same string, so writing
// and reading cannot drift apart.
constexpr char kRankLetters[] = "23456789TJQKA";

}  // namespace

std::string PositionText(const Tdonne& p) {
  std::string line = WriteDealText(p.MainsSolveur);
  line += ' ';
  line += kStrainLetters[p.AtoutSolveur % 5];
  line += ' ';
  line += kSeatLetters[p.EntameurPli];
  // At most three cards can already lie on the trick; the first slot whose suit is 0 ends the
  // list.
  for (int k = 1; k <= 3 && p.PliCouleur[k] != 0; ++k) {
    line += ' ';
    line += kSuitLetters[p.PliCouleur[k]];
    line += kRankLetters[p.PliHauteur[k]];
  }
  return line;
}

std::vector<CardValue> ParseCardValues(const std::string& json) {
  static const std::regex card("\"([SHDC])([2-9TJQKA])\":([0-9]+)");
  std::vector<CardValue> cards;
  for (auto it = std::sregex_iterator(json.begin(), json.end(), card); it != std::sregex_iterator();
       ++it) {
    const std::string suit = (*it)[1], rank = (*it)[2];
    // Finding the letter in "?CDHS" maps C..S to suits 1..4, and its place in kRankLetters gives
    // the rank; for example "SQ":2 becomes suit 4, rank 10, 2 tricks.
    cards.push_back({static_cast<Suit>(std::string("?CDHS").find(suit[0])),
                     static_cast<Rank>(std::string(kRankLetters).find(rank[0])),
                     std::stoi((*it)[3])});
  }
  return cards;
}

std::string DescribeCards(const std::vector<CardValue>& cards) {
  std::string s;
  for (const CardValue& c : cards) {
    s += kSuitLetters[c.suit];
    s += kRankLetters[c.rank];
    s += ':' + std::to_string(c.tricks) + ' ';
  }
  return s;
}

CardComparison CompareSolveWithReference(const std::string& cli,
                                         const std::vector<Tdonne>& sample) {
  std::vector<std::string> lines;
  for (const Tdonne& p : sample) lines.push_back(PositionText(p));
  const CliRun run = RunCli(cli, "solve", lines);
  CardComparison result;
  if (run.status != 0 || run.lines.size() != sample.size()) {
    std::fprintf(stderr, "karvelto-cli solve exited with status %d after %zu of %zu answers\n",
                 run.status, run.lines.size(), sample.size());
    return result;
  }
  result.ran = true;
  for (std::size_t i = 0; i < sample.size(); ++i) {
    std::string error;
    const std::vector<CardValue> expected = ReferenceCardValues(sample[i], error);
    const std::vector<CardValue> got = ParseCardValues(run.lines[i]);
    result.cards += static_cast<long>(expected.size());
    // A position counts once however many of its cards differ, and an error from the reference
    // counts as a disagreement.
    if (!error.empty() || got != expected) {
      // Every disagreement is counted, but only the first ten are printed.
      if (++result.disagree <= 10) {
        std::fprintf(stderr, "position %zu: %s\n  reference: %s%s\n  karvelto:  %s\n", i + 1,
                     lines[i].c_str(), DescribeCards(expected).c_str(), error.c_str(),
                     run.lines[i].c_str());
      }
    }
  }
  return result;
}

}  // namespace karvelto::testing
