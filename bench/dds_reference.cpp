// The reference solver on the same input as karvelto-cli, for the speed comparison, one thread:
//
//   dds-reference table [FILE]   contract tables of deal lines, as `karvelto-cli table --json`
//   dds-reference lead [FILE]    every opening lead of DEAL STRAIN LEADER lines, as
//                                `karvelto-cli solve`
//
// The time of each line goes to standard error as 'time_ms N', as with karvelto-cli's --time.
#include <dds/dll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "model/deal.h"
#include "reference_input.h"

namespace {

using namespace karvelto;

// Indexed by the reference's suit number, so 0 gives spades and 3 gives clubs.
constexpr char kSuitLetters[] = "SHDC";
// Indexed by rank minus 2: the two is index 0 and the ace (rank 14) is index 12.
constexpr char kRankLetters[] = "23456789TJQKA";

// One card the leader may play: its reference suit, its rank index into kRankLetters, and the
// tricks the solver gives for it.
struct Card {
  int refSuit, rank, tricks;
};

std::string Table(const DealMasks& mains) {
  ddTableDeal dl{};
  bench::RefHands(mains, dl.cards);
  ddTableResults res{};
  const int rc = CalcDDtable(dl, &res);
  // A failing deal still gives one JSON line, so the output keeps one line per input line.
  if (rc != RETURN_NO_FAULT) return "{\"error\":\"reference code " + std::to_string(rc) + "\"}";
  // With fewer than 13 cards a hand the reference counts the tricks already gone as the
  // declarer's.
  int gone = 13;
  // Only South's length is counted: with 10 cards in South's hand, gone is 3 and every count below
  // is lowered by 3.
  for (Suit s = 1; s <= 4; ++s) gone -= SuitLength(mains[kSud][s]);
  std::string out = "{\"deal\":\"" + WriteDealText(mains) + "\",\"tricks\":{";
  const char* names[] = {"\"NT\":", ",\"S\":", ",\"H\":", ",\"D\":", ",\"C\":"};
  // The reference's result table numbers strains as spades, hearts, diamonds, clubs, no trump, so
  // this maps the printed order NT, S, H, D, C onto it.
  const int strains[] = {4, 0, 1, 2, 3};
  for (int h = 0; h < 4; ++h) {
    out += std::string(h ? "," : "") + "\"" + "NESW"[h] + "\":{";
    for (int k = 0; k < 5; ++k)
      out += names[k] + std::to_string(res.resTable[strains[k]][h] - gone);
    out += '}';
  }
  return out + "}}";
}

std::string Lead(const DealMasks& mains, int refTrump, int refLeader) {
  deal dl{};
  dl.trump = refTrump;
  dl.first = refLeader;
  bench::RefHands(mains, dl.remainCards);
  futureTricks fut{};
  // Target -1 with solutions 3 asks for every legal card and its trick count, not just the best
  // one.
  const int rc = SolveBoard(dl, -1, 3, 1, &fut, 0);
  if (rc != RETURN_NO_FAULT) return "{\"error\":\"reference code " + std::to_string(rc) + "\"}";
  std::vector<Card> cards;
  for (int i = 0; i < fut.cards; ++i) {
    cards.push_back({fut.suit[i], fut.rank[i] - 2, fut.score[i]});
    for (int r = 2; r <= 14; ++r) {
      // Each set bit of equals marks a lower card of the same suit that scores the same; bit r is
      // rank r, so it is stored as rank index r - 2.
      if (fut.equals[i] & (1 << r)) cards.push_back({fut.suit[i], r - 2, fut.score[i]});
    }
  }
  // Reference suit order first, then high rank to low, so the cards print in a fixed order.
  std::sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) {
    return a.refSuit != b.refSuit ? a.refSuit < b.refSuit : a.rank > b.rank;
  });
  std::string out = std::string("{\"toplay\":\"") + "NESW"[refLeader] + "\",\"cards\":{";
  for (std::size_t i = 0; i < cards.size(); ++i) {
    out += std::string(i ? "," : "") + "\"" + kSuitLetters[cards[i].refSuit] +
           kRankLetters[cards[i].rank] + "\":" + std::to_string(cards[i].tricks);
  }
  return out + "}}";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc >= 2 ? argv[1] : "";
  if ((mode != "table" && mode != "lead") || argc > 3) {
    std::fprintf(stderr, "usage: dds-reference table|lead [FILE]\n");
    return 2;
  }
  std::ifstream file;
  if (!bench::OpenInput("dds-reference", argc == 3 ? argv[2] : nullptr, file)) return 2;
  std::istream& in = file.is_open() ? file : std::cin;
  SetMaxThreads(1);

  int status = 0;
  std::string line;
  while (std::getline(in, line)) {
    const bench::PositionLine read = bench::ReadPositionLine(line);
    if (read.skip) continue;
    // A table line needs only a deal; a lead line also needs a strain and a leader. A bad line is
    // reported and skipped, and the run still ends with status 1.
    if (!read.deal.ok() || (mode == "lead" && (read.strain < 0 || read.leader == 0))) {
      std::printf("{\"error\":\"not a %s line\",\"input\":\"%s\"}\n",
                  mode == "table" ? "deal" : "DEAL STRAIN LEADER", line.c_str());
      status = 1;
      continue;
    }
    // Only the solve and the building of the answer are timed, not the reading of the line.
    const auto start = std::chrono::steady_clock::now();
    const std::string answer =
        mode == "table"
            ? Table(read.deal.masks)
            : Lead(read.deal.masks, bench::RefStrain(read.strain), bench::kRefSeat[read.leader]);
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    std::printf("%s\n", answer.c_str());
    // The flush sends each answer out before its time_ms line goes to standard error.
    std::fflush(stdout);
    std::fprintf(stderr, "time_ms %.3f\n", spent.count());
  }
  return status;
}
