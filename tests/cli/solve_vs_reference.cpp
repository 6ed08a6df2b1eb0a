// Differential check of `karvelto-cli solve` against the reference solver on random end
// positions: every legal card must get the same number of tricks.
//
//   solve_vs_reference --cli PATH [--positions N] [--seed S] [--max-cards K]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "dds_oracle.h"
#include "model/deal.h"
#include "random_positions.h"

using namespace karvelto;
using karvelto::testing::CardValue;

namespace {

constexpr char kSeatLetters[] = {'?', 'S', 'W', 'N', 'E'};
constexpr char kStrainLetters[] = {'N', 'C', 'D', 'H', 'S'};
constexpr char kSuitLetters[] = {'?', 'C', 'D', 'H', 'S'};
constexpr char kRankLetters[] = "23456789TJQKA";

std::string PositionLine(const Tdonne& p) {
  std::string line = WriteDealText(p.MainsSolveur);
  line += ' ';
  line += kStrainLetters[p.AtoutSolveur % 5];
  line += ' ';
  line += kSeatLetters[p.EntameurPli];
  for (int k = 1; k <= 3 && p.PliCouleur[k] != 0; ++k) {
    line += ' ';
    line += kSuitLetters[p.PliCouleur[k]];
    line += kRankLetters[p.PliHauteur[k]];
  }
  return line;
}

std::vector<CardValue> ParseCards(const std::string& json) {
  static const std::regex card("\"([SHDC])([2-9TJQKA])\":([0-9]+)");
  std::vector<CardValue> cards;
  for (auto it = std::sregex_iterator(json.begin(), json.end(), card); it != std::sregex_iterator();
       ++it) {
    const std::string suit = (*it)[1], rank = (*it)[2];
    cards.push_back({static_cast<Suit>(std::string("?CDHS").find(suit[0])),
                     static_cast<Rank>(std::string(kRankLetters).find(rank[0])),
                     std::stoi((*it)[3])});
  }
  return cards;
}

std::string Describe(const std::vector<CardValue>& cards) {
  std::string s;
  for (const CardValue& c : cards) {
    s += kSuitLetters[c.suit];
    s += kRankLetters[c.rank];
    s += ':' + std::to_string(c.tricks) + ' ';
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  std::string cli;
  int positions = 2000;
  unsigned long long seed = 20261212;
  int maxCards = 7;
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
  if (cli.empty() || positions < 1 || maxCards < 1 || maxCards > 13) {
    std::fprintf(stderr,
                 "usage: solve_vs_reference --cli PATH [--positions N] [--seed S] "
                 "[--max-cards 1..13]\n");
    return 2;
  }

  std::mt19937_64 rng(seed);
  std::vector<Tdonne> sample;
  const auto input =
      std::filesystem::temp_directory_path() /
      ("karvelto-solve-" + std::to_string(seed) + "-" + std::to_string(positions) + ".txt");
  {
    std::ofstream out(input);
    for (int i = 0; i < positions; ++i) {
      const int cards = 1 + static_cast<int>(rng() % maxCards);
      const int onTable = static_cast<int>(rng() % 4);
      const Strain strain = static_cast<Strain>(rng() % 5);
      const Seat leader = 1 + static_cast<Seat>(rng() % 4);
      sample.push_back(karvelto::testing::RandomEndPosition(rng, cards, onTable, strain, leader));
      out << PositionLine(sample.back()) << '\n';
    }
  }

  const std::string command = "'" + cli + "' solve '" + input.string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    std::fprintf(stderr, "cannot run %s\n", command.c_str());
    return 2;
  }
  std::vector<std::string> answers;
  std::string current;
  for (int c; (c = std::fgetc(pipe)) != EOF;) {
    if (c == '\n')
      answers.push_back(std::move(current)), current.clear();
    else
      current += static_cast<char>(c);
  }
  const int status = pclose(pipe);
  std::filesystem::remove(input);

  int mismatches = 0;
  long cardsCompared = 0;
  if (status != 0 || answers.size() != sample.size()) {
    std::fprintf(stderr, "karvelto-cli exited with status %d after %zu of %zu answers\n", status,
                 answers.size(), sample.size());
    return 1;
  }
  for (std::size_t i = 0; i < sample.size(); ++i) {
    std::string error;
    const std::vector<CardValue> expected =
        karvelto::testing::ReferenceCardValues(sample[i], error);
    const std::vector<CardValue> got = ParseCards(answers[i]);
    cardsCompared += static_cast<long>(expected.size());
    if (!error.empty() || got != expected) {
      if (++mismatches <= 10) {
        std::fprintf(stderr, "position %zu: %s\n  reference: %s%s\n  karvelto:  %s\n", i + 1,
                     PositionLine(sample[i]).c_str(), Describe(expected).c_str(), error.c_str(),
                     answers[i].c_str());
      }
    }
  }
  std::printf("%d positions of 1 to %d cards a hand, %ld cards compared: %d disagree\n", positions,
              maxCards, cardsCompared, mismatches);
  return mismatches == 0 ? 0 : 1;
}
