/*
 * Implements the solve command. It reads position lines from a file or standard input, skips blank
 * and comment lines, and prints one JSON line per position. One solver object is created up front
 * and reused for every line, and Answer sets its request, mode and result pointer before each
 * solve. An unreadable line prints a JSON error object and sets the exit status to 1 without
 * stopping the loop.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "commands.h"
#include "json.h"
#include "line_command.h"
#include "position_line.h"
#include "solver/solveur.h"

namespace karvelto::cli {

namespace {

constexpr const char* kHelp =
    "Usage: karvelto-cli solve [--trick] [--time] [FILE]\n"
    "\n"
    "Solves end positions double dummy, one position a line, read from FILE or from\n"
    "standard input:\n"
    "\n"
    "  DEAL STRAIN LEADER [CARD...]\n"
    "\n"
    "  DEAL    the cards still in the hands as a PBN deal string, any first seat,\n"
    "          e.g. N:AK2... QJT... 543... 876... (cards already on the table\n"
    "          are not in it)\n"
    "  STRAIN  N (or NT) for no trump, S H D C for a trump suit\n"
    "  LEADER  N E S W: the seat that led the current trick, or is to lead it\n"
    "  CARD    zero to three cards already played to the current trick, in order,\n"
    "          suit letter then rank letter: SA HT D2\n"
    "\n"
    "For every line it prints one JSON line. By default, the value of every legal\n"
    "card of the player to move (suits S H D C, ranks high to low), each with the\n"
    "tricks that the player's side takes of the tricks still to be decided, the\n"
    "current trick included:\n"
    "  {\"toplay\":\"E\",\"cards\":{\"SA\":3,\"S2\":3,\"H4\":2}}\n"
    "With --trick, only the tricks of the side to move with best play:\n"
    "  {\"toplay\":\"E\",\"tricks\":3}\n"
    "With --time, the solving time of each position goes to standard error as a\n"
    "line 'time_ms N'.\n"
    "\n"
    "Blank lines and lines starting with # are skipped. A line that is not a valid\n"
    "position prints {\"error\":\"...\",\"input\":\"...\"} instead, and the command\n"
    "then exits with status 1.\n";

// Indexed by the seat value the solver reports as the player to move; entry 0 is unused.
constexpr char kSeatLetters[] = {'?', 'S', 'W', 'N', 'E'};

struct CardValue {
  Suit suit;
  Rank rank;
  int tricks;
};

// The parsed request is copied whole and only its mode is overridden, so the line alone decides
// hands, strain, leader and played cards.
std::string Answer(SolveurDoubleMort& solveur, const Tdonne& requete, bool trickMode) {
  Tfutursplis resultat;
  solveur.Requete = requete;
  solveur.Requete.ModeSolveur = trickMode ? kModePlis : kModeCartes;
  solveur.ResultatSolveur = &resultat;
  solveur.ResoudrePosition();

  std::string out = "{\"toplay\":\"";
  out += kSeatLetters[resultat.joueur];
  // In trick mode, the trick count of the side to move is read from entry 1 of plis.
  if (trickMode) return out + "\",\"tricks\":" + std::to_string(resultat.plis[1]) + "}";

  std::vector<CardValue> cards;
  // Card-mode results are numbered from 1 to nbCartes, one entry per legal card.
  for (int k = 1; k <= resultat.nbCartes; ++k) {
    cards.push_back({resultat.couleur[k], resultat.hauteur[k], resultat.plis[k]});
  }
  // Sorts by higher suit value first, then by higher rank. With suit values running C D H S, as
  // CardName's letters show, this gives the S H D C, high-to-low order from the help, e.g. SA, S2,
  // H4.
  std::sort(cards.begin(), cards.end(), [](const CardValue& a, const CardValue& b) {
    return a.suit != b.suit ? a.suit > b.suit : a.rank > b.rank;
  });
  out += "\",\"cards\":{";
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (i > 0) out += ',';
    out += '"' + CardName(cards[i].suit, cards[i].rank) + "\":" + std::to_string(cards[i].tricks);
  }
  return out + "}}";
}

}  // namespace

int Solve(const Arguments& args) {
  LineCommand command;
  // A status of zero or more means the command must end at once with it; a negative value means go
  // on reading lines.
  if (const int status = command.Parse("solve", args, {"--trick", "--time"}, kHelp); status >= 0) {
    return status;
  }
  const bool trickMode = command.Has("--trick");
  const bool times = command.Has("--time");
  std::istream& in = command.in();

  auto solveur = std::make_unique<SolveurDoubleMort>();
  int status = 0;
  std::string line;
  while (std::getline(in, line)) {
    // Drops the carriage return of CR LF line ends so the last word parses cleanly.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    // A line of only spaces and tabs counts as blank, and a # after leading whitespace still marks
    // a comment.
    if (first == std::string::npos || line[first] == '#') continue;

    const PositionLine position = ReadPositionLine(line);
    if (!position.ok()) {
      std::printf("{\"error\":%s,\"input\":%s}\n", JsonString(position.error).c_str(),
                  JsonString(line).c_str());
      // Later lines are still solved; one bad line is enough to make the exit status 1.
      status = 1;
      continue;
    }
    // Only solving and building the answer are timed, not parsing or printing.
    const auto start = std::chrono::steady_clock::now();
    const std::string answer = Answer(*solveur, position.requete, trickMode);
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    std::printf("%s\n", answer.c_str());
    if (times) {
      // Keep the time next to its answer when both streams go to one place.
      std::fflush(stdout);
      std::fprintf(stderr, "time_ms %.3f\n", spent.count());
    }
  }
  return status;
}

}  // namespace karvelto::cli
