// Differential check of `karvelto-cli play` against the reference solver. On random deals (or
// end positions) it plays random legal cards and checks that every judgement gives away exactly
// the tricks that the reference sees between the best card and the card played, and that every
// card value shown agrees; then it lets the solver play every card and checks that each is of
// the best value and that the final count is the contract table's.
//
//   play_vs_reference --cli PATH [--deals N] [--cards K] [--seed S]
//
// With K = 13 the deals are played as contracts, otherwise as puzzles.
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

// Letters indexed by the engine's seat number, 1 to 4. Slot 0 is unused.
constexpr char kSeatLetters[] = {'?', 'S', 'W', 'N', 'E'};
// Letters for the strain values 0..4 that main draws. In `--strain`, N is no trump.
constexpr char kStrainLetters[] = {'N', 'C', 'D', 'H', 'S'};
constexpr char kSuitLetters[] = {'?', 'C', 'D', 'H', 'S'};
// Rank 0 is the two and rank 12 the ace, matching bit `1 << rank` of a suit mask.
constexpr char kRankLetters[] = "23456789TJQKA";

// For example, suit 4 and rank 12 give "SA".
std::string Name(Suit s, Rank r) {
  return std::string(1, kSuitLetters[s]) + kRankLetters[r];
}

// The deal as the rules of play move it on: the hands, the trick on the table and its leader.
struct Table {
  DealMasks hands{};
  Strain strain = kSansAtout;
  Seat leader = kSud;
  std::vector<std::pair<Seat, CardValue>> trick;

  // With a trick started, the turn passes to the seat after whoever played last.
  Seat ToPlay() const { return trick.empty() ? leader : NextSeat[trick.back().first]; }

  // A player who holds the suit led must follow it. At the lead, or when void, any card in the
  // hand is legal. The `tricks` field of each card is left at 0.
  std::vector<CardValue> Legal() const {
    const Seat p = ToPlay();
    const Suit led = trick.empty() ? 0 : trick.front().second.suit;
    const bool follow = led != 0 && hands[p][led] != 0;
    std::vector<CardValue> cards;
    for (Suit s = 1; s <= 4; ++s) {
      if (follow && s != led) continue;
      for (Rank r = 0; r <= 12; ++r) {
        if (hands[p][s] & (1 << r)) cards.push_back({s, r, 0});
      }
    }
    return cards;
  }

  void Play(const CardValue& c) {
    const Seat p = ToPlay();
    hands[p][c.suit] = static_cast<SuitMask>(hands[p][c.suit] & ~(1 << c.rank));
    trick.push_back({p, c});
    // The trick is settled only at its fourth card.
    if (trick.size() < 4) return;
    // Any trump played turns the winning suit into trumps. For example, hearts led with spades
    // trumps and one spade ruff makes spades the winning suit.
    Suit wins = trick.front().second.suit;
    for (const auto& t : trick) {
      if (strain != kSansAtout && t.second.suit == strain) wins = strain;
    }
    Rank best = -1;
    // The highest card of the winning suit takes the trick, and its player leads the next one.
    for (const auto& t : trick) {
      if (t.second.suit == wins && t.second.rank > best) {
        best = t.second.rank;
        leader = t.first;
      }
    }
    trick.clear();
  }

  // This is the reference solver's input for the current position: the hands, the trump, the
  // trick's leader and the cards already on it. Those cards sit in slots 1 to 3, with slot 0 left
  // unused.
  Tdonne Position() const {
    Tdonne p;
    p.MainsSolveur = hands;
    p.AtoutSolveur = static_cast<std::uint8_t>(strain);
    p.EntameurPli = static_cast<std::uint8_t>(leader);
    for (std::size_t k = 0; k < trick.size(); ++k) {
      p.PliCouleur[k + 1] = static_cast<std::uint8_t>(trick[k].second.suit);
      p.PliHauteur[k + 1] = static_cast<std::uint8_t>(trick[k].second.rank);
    }
    return p;
  }
};

// The raw value is returned as text: `null`, a string with its quotes kept, or a number. A missing
// field gives "".
std::string Field(const std::string& json, const std::string& name) {
  const std::regex re("\"" + name + "\":(null|\"[^\"]*\"|[0-9]+)");
  std::smatch m;
  return std::regex_search(json, m, re) ? m[1].str() : "";
}

// This reads the `cards` object only, from its opening brace to the first closing brace. Without
// one it gives an empty list.
std::vector<CardValue> Cards(const std::string& json) {
  const auto from = json.find("\"cards\":{");
  const auto to = json.find('}', from);
  return from == std::string::npos ? std::vector<CardValue>{}
                                   : ParseCardValues(json.substr(from, to - from));
}

// An empty list gives -1.
int Best(const std::vector<CardValue>& cards) {
  int best = -1;
  for (const CardValue& c : cards) best = std::max(best, c.tricks);
  return best;
}

// A card not in the list gives -1.
int ValueOf(const std::vector<CardValue>& cards, const CardValue& card) {
  for (const CardValue& c : cards) {
    if (c.suit == card.suit && c.rank == card.rank) return c.tricks;
  }
  return -1;
}

// Tricks given away according to a judgement text (English).
int Lost(const std::string& judgement) {
  // Any other text, `null` included, gives -1. That never equals a real loss, so it counts as a
  // failure.
  if (judgement.find("Correct Card") != std::string::npos) return 0;
  if (judgement.find("one trick") != std::string::npos) return 1;
  std::smatch m;
  static const std::regex gives("gives ([0-9]+) tricks");
  return std::regex_search(judgement, m, gives) ? std::stoi(m[1]) : -1;
}

struct Game {
  DealMasks hands{};
  int cards = 13;
  Seat seat = kSud;  // declarer of a contract, leader of a puzzle
  Strain strain = kSansAtout;
  int level = 1;

  // In a contract the player after the declarer leads. In a puzzle `seat` is the leader itself.
  Seat FirstLeader() const { return cards == 13 ? NextSeat[seat] : seat; }
  std::string Options() const {
    const std::string deal = "'" + WriteDealText(hands) + "'";
    if (cards == 13) {
      // For example, seat 3, level 4 and strain 4 give "--declarer N --contract 4S".
      return "play --json " + deal + " --declarer " + kSeatLetters[seat] + " --contract " +
             std::to_string(level) +
             (strain == kSansAtout ? "NT" : std::string(1, kStrainLetters[strain]));
    }
    return "play --json --puzzle " + deal + " --leader " + kSeatLetters[seat] + " --strain " +
           kStrainLetters[strain];
  }
};

// Every failure is counted, but only the first ten are printed.
int failures = 0;

void Fail(const Game& g, const std::string& what) {
  if (++failures <= 10) std::fprintf(stderr, "%s\n  %s\n", g.Options().c_str(), what.c_str());
}

// Random legal cards, each judged against the reference.
void RandomCards(const std::string& cli, const Game& g, std::mt19937_64& rng) {
  // The whole random play is chosen in advance, and the position before each card is saved. The
  // cards then go to the CLI in one run.
  Table table{g.hands, g.strain, g.FirstLeader(), {}};
  std::vector<std::string> input;
  std::vector<Tdonne> positions;
  std::vector<CardValue> played;
  for (int k = 0; k < 4 * g.cards; ++k) {
    const std::vector<CardValue> legal = table.Legal();
    const CardValue c = legal[rng() % legal.size()];
    // The position is saved before the card is played, to match the CLI line printed before that
    // command.
    positions.push_back(table.Position());
    played.push_back(c);
    input.push_back(Name(c.suit, c.rank));
    table.Play(c);
  }
  const CliRun run = RunCli(cli, g.Options() + " <", input);
  // The run needs one answer per card plus the opening line.
  if (run.status != 0 || run.lines.size() != input.size() + 1) {
    Fail(g, "status " + std::to_string(run.status) + ", " + std::to_string(run.lines.size()) +
                " lines");
    return;
  }
  // Line k shows the position facing card k, and line k + 1 judges that card.
  for (std::size_t k = 0; k < input.size(); ++k) {
    std::string error;
    const std::vector<CardValue> reference = ReferenceCardValues(positions[k], error);
    const std::vector<CardValue> shown = Cards(run.lines[k]);
    // The shown values must equal the reference entry by entry, in the same order.
    if (!error.empty() || shown != reference) {
      Fail(g, "card " + std::to_string(k + 1) + ": shown " + DescribeCards(shown) + " reference " +
                  DescribeCards(reference) + error);
      // Only the first mismatch of a deal is reported, since later lines follow from it.
      return;
    }
    // For example, if the best card keeps 3 tricks and the played card only 1, the judgement must
    // read "gives 2 tricks".
    const int lost = Best(reference) - ValueOf(reference, played[k]);
    const std::string judgement = Field(run.lines[k + 1], "judgement");
    if (Lost(judgement) != lost) {
      Fail(g, "card " + std::to_string(k + 1) + " " + input[k] + ": judgement " + judgement +
                  ", the reference loses " + std::to_string(lost));
      return;
    }
  }
}

// The solver's own cards, each of the best value, to the end.
void SolverCards(const std::string& cli, const Game& g, const ReferenceTricksTable& tricks) {
  // Only `next` is sent, so the solver chooses every card of the play.
  const std::vector<std::string> input(4 * g.cards, "next");
  const CliRun run = RunCli(cli, g.Options() + " <", input);
  if (run.status != 0 || run.lines.size() != input.size() + 1) {
    Fail(g, "next: status " + std::to_string(run.status));
    return;
  }
  for (std::size_t k = 0; k < input.size(); ++k) {
    const std::vector<CardValue> shown = Cards(run.lines[k]);
    const std::string card = Field(run.lines[k + 1], "played");
    CardValue c{};
    for (const CardValue& v : shown) {
      if ("\"" + Name(v.suit, v.rank) + "\"" == card) c = v;
    }
    // `c.suit` stays 0 when the played card is missing from the shown list.
    if (c.suit == 0 || c.tricks != Best(shown)) {
      Fail(g, "next card " + std::to_string(k + 1) + " played " + card + " among " +
                  DescribeCards(shown));
      return;
    }
  }
  const std::string& last = run.lines.back();
  int made = -1;
  if (g.cards == 13) {
    std::smatch m;
    // In a contract the first result text begins with the tricks made, padded with spaces.
    static const std::regex first("\"result\":\\[\" *([0-9]+) ");
    if (std::regex_search(last, m, first)) made = std::stoi(m[1]);
  } else {
    std::smatch m;
    // In a puzzle the count comes from the tricks won by the leader's side.
    static const std::regex won("\"declarer\":([0-9]+)");
    if (std::regex_search(last, m, won)) made = std::stoi(m[1]);
  }
  // The table gives what a declarer takes with the lead on his left.
  const int expected =
      g.cards == 13 ? tricks[g.seat][g.strain] : g.cards - tricks[PreviousSeat[g.seat]][g.strain];
  // In a puzzle, the seat before the leader taken as declarer has the leader on its left. The
  // leader's side therefore takes the cards left over from that entry. For example, 5 cards with 2
  // in the table must give 3.
  if (made != expected) {
    Fail(g, "after the last card " + std::to_string(made) + " tricks, the table says " +
                std::to_string(expected));
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string cli;
  int deals = 10;
  int cards = 5;
  // A fixed default seed makes runs repeatable.
  unsigned long long seed = 20261212;
  // Arguments are read in pairs. An unknown flag is skipped with its value, and a trailing odd
  // argument is ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--cli") {
      cli = argv[i + 1];
    } else if (a == "--deals") {
      deals = std::atoi(argv[i + 1]);
    } else if (a == "--cards") {
      cards = std::atoi(argv[i + 1]);
    } else if (a == "--seed") {
      seed = std::strtoull(argv[i + 1], nullptr, 10);
    }
  }
  if (cli.empty() || deals < 1 || cards < 1 || cards > 13) {
    std::fprintf(stderr,
                 "usage: play_vs_reference --cli PATH [--deals N] [--cards 1..13] [--seed S]\n");
    return 2;
  }
  std::mt19937_64 rng(seed);
  for (int d = 0; d < deals; ++d) {
    Game g;
    g.cards = cards;
    g.hands = RandomDeal(rng, cards);
    // This draws a seat from 1 to 4, a strain from 0 to 4 and a level from 1 to 7. The level
    // matters only for contracts.
    g.seat = 1 + static_cast<Seat>(rng() % 4);
    g.strain = static_cast<Strain>(rng() % 5);
    g.level = 1 + static_cast<int>(rng() % 7);
    std::string error;
    const ReferenceTricksTable tricks = ReferenceTable(g.hands, error);
    // A deal the reference cannot tabulate is counted as a failure and skipped.
    if (!error.empty()) {
      Fail(g, "reference: " + error);
      continue;
    }
    // RandomCards draws from the same generator, so its draws shape every later deal of a seeded
    // run.
    RandomCards(cli, g, rng);
    SolverCards(cli, g, tricks);
  }
  std::printf("%d %s of %d cards a hand: %d failures\n", deals,
              cards == 13 ? "contracts" : "puzzles", cards, failures);
  // Any failure gives exit status 1.
  return failures == 0 ? 0 : 1;
}
