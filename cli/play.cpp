/*
 * Runs the play subcommand. ParseOptions checks the arguments; Play then reads the deal and sets
 * up the shared game variables, a solver and a JeuContrat, either as a contract deal or as an end
 * position, and a Console prints the opening analysis. Each line of standard input goes to
 * Console::Run, which turns it into one JeuContrat call and, when the call is accepted, prints the
 * game state with Show, as text or as one JSON object. Refused cards and unknown commands print an
 * error and leave the game untouched. The loop stops on quit or at the end of the input.
 */
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "commands.h"
#include "json.h"
#include "model/deal.h"
#include "play/jeu.h"
#include "position_line.h"
#include "words.h"

namespace karvelto::cli {

namespace {

constexpr const char* kHelp =
    "Usage: karvelto-cli play DEAL --declarer SEAT --contract CONTRACT [OPTIONS]\n"
    "       karvelto-cli play --puzzle DEAL --leader SEAT --strain STRAIN [OPTIONS]\n"
    "\n"
    "Plays a contract on a full deal, or an end position, card by card with all\n"
    "hands open, as the analysis sheets do: every card is judged against the\n"
    "solver's analysis of the position in which it was chosen.\n"
    "\n"
    "  DEAL        a PBN deal string, any first seat, in one argument or four\n"
    "              (N:AK2.QJ3.T98.7654 ...); a puzzle's hands hold 1 to 13 cards\n"
    "  --declarer  N E S W; the opening lead comes from the declarer's left\n"
    "  --contract  level and strain: 3NT, 4S, 1C (N or NT for no trump, S H D C)\n"
    "  --puzzle    play an end position: no contract and no score\n"
    "  --leader    N E S W, the hand that leads the end position's first trick\n"
    "  --strain    N (no trump), S H D C\n"
    "  --lang      fr or en (default en): the texts of the sheets\n"
    "  --seed N    the choice among the judgement sounds (default 1)\n"
    "  --json      one JSON line a command\n"
    "\n"
    "After the opening position has been analysed, commands come from standard\n"
    "input, one a line:\n"
    "\n"
    "  SA, H9, DT  play that card of the hand on move\n"
    "  next        the solver plays a best card\n"
    "  auto N      the solver plays N cards, or up to the last card\n"
    "  undo        take back the last card\n"
    "  begin       start again from the first card\n"
    "  devil       show or hide the devil cards (the cards that keep the best result)\n"
    "  quit        stop (as does the end of the input)\n"
    "\n"
    "After the opening analysis and after each command it prints what the sheet\n"
    "shows: the judgement of the card, its picture and sound, how many tricks the\n"
    "declaring side will take, the hand on move with the tricks that each of its\n"
    "legal cards keeps for its side (the current trick included), the devil\n"
    "cards when shown, the tricks won so far and, after the last card of a deal,\n"
    "the five result lines. With --json:\n"
    "  {\"command\":\"SA\",\"played\":\"SA\",\"judgement\":\" Correct Card\",\n"
    "   \"picture\":\"GoodMove.bmp\",\"sound\":\"Sons/Posit/Posit_3.wav\",\n"
    "   \"projection\":\" Nord-Sud will win  9 tricks\",\"toplay\":\"W\",\n"
    "   \"cards\":{\"H8\":4,\"H2\":3},\"devil\":[\"H8\"],\"cardsPlayed\":1,\n"
    "   \"won\":{\"declarer\":1,\"defence\":0},\"result\":[]}\n"
    "where the opening analysis has \"command\":\"validate\", \"played\" is the last\n"
    "card the command played (null when none), \"judgement\" is null while no\n"
    "judgement is shown and \"sound\" is null when the command started no\n"
    "judgement sound. A card that cannot be played or a command that is not\n"
    "known prints {\"command\":\"...\",\"error\":\"...\"} and changes nothing.\n"
    "\n"
    "Exit status: 0, or 2 for bad arguments or a deal that cannot be played.\n";

// Indexed by seat code: 1 S, 2 W, 3 N, 4 E, with '?' filling index 0.
constexpr char kSeatLetters[] = {'?', 'S', 'W', 'N', 'E'};

// A legal card of the hand on move, with the tricks it keeps for its side.
struct CardValue {
  Suit suit;
  Rank rank;
  int tricks;
};

// "SA", "h9": the card, or suit 0 when the word is no card.
CarteJeu CardFromWord(const std::string& w) {
  // The suit letter goes through StrainFromWord, which also knows N for no trump, so N is refused
  // by hand; "h9" gives hearts and 9, while "NT" and "S10" give suit 0.
  if (w.size() != 2) return {};
  const int suit = StrainFromWord(w.substr(0, 1));
  const Rank rank = RankFromChar(static_cast<char>(std::toupper(static_cast<unsigned char>(w[1]))));
  if (suit <= 0 || rank < 0 || Upper(w.substr(0, 1)) == "N") return {};
  return {suit, rank};
}

struct Options {
  std::string deal;
  bool puzzle = false;
  bool json = false;
  Seat seat = 0;    // declarer or leader
  // Stays -1 until --strain sets it; for a contract, ReadContractWord fills it.
  int strain = -1;  // 0..4
  int level = 0;    // contract only
  bool english = true;
  std::uint64_t seed = 1;
};

// Reads the arguments; returns -1 to go on, otherwise the exit status.
int ParseOptions(const Arguments& args, Options& o) {
  const auto fail = [](const std::string& why) {
    std::fprintf(stderr, "karvelto-cli play: %s\n", why.c_str());
    return 2;
  };
  std::vector<std::string> words;
  std::string contract;
  bool seatGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option and advances i past it, or returns false when none is
    // left.
    const auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) return false;
      into = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "--puzzle") {
      o.puzzle = true;
    } else if (a == "--declarer" || a == "--leader") {
      // The seat is stored inside the test; a code of 0 means the word was no seat.
      if (!value(v) || (o.seat = SeatFromWord(v)) == 0) return fail(a + " needs a seat N E S W");
      seatGiven = true;
    } else if (a == "--contract") {
      if (!value(contract)) return fail("--contract needs a contract such as 3NT");
    } else if (a == "--strain") {
      if (!value(v) || (o.strain = StrainFromWord(v)) < 0) {
        return fail("--strain needs N S H D or C");
      }
    } else if (a == "--lang") {
      if (!value(v) || (v != "fr" && v != "en")) return fail("--lang needs fr or en");
      o.english = v == "en";
    } else if (a == "--seed") {
      // Only digits are allowed, so no sign or blank reaches stoull.
      if (!value(v) || v.empty() || v.find_first_not_of("0123456789") != std::string::npos) {
        return fail("--seed needs a whole number");
      }
      o.seed = std::stoull(v);
    } else if (a.size() > 1 && a[0] == '-') {
      return fail("unknown option '" + a + "'");
    } else {
      words.push_back(a);
    }
  }
  // Non-option words are joined with single spaces, so a deal split over four arguments reads the
  // same as one quoted argument.
  for (const std::string& w : words) o.deal += (o.deal.empty() ? "" : " ") + w;
  if (o.deal.empty()) return fail("no deal given (see --help)");
  if (!seatGiven) return fail(o.puzzle ? "--leader is missing" : "--declarer is missing");
  // A puzzle needs a leader and a strain and refuses a contract; a contract game needs --contract
  // and refuses --strain, since the contract names its strain.
  if (o.puzzle) {
    if (o.strain < 0) return fail("--strain is missing");
    if (!contract.empty()) return fail("a puzzle has no contract");
    return -1;
  }
  if (o.strain >= 0) return fail("--strain is for puzzles; a contract names its strain");
  if (contract.empty()) return fail("--contract is missing");
  if (!ReadContractWord(contract, o.level, o.strain)) {
    return fail("'" + contract + "' is no contract (level 1..7 then NT S H D C)");
  }
  return -1;
}

// Empty text is written as null, which is how the JSON marks an absent judgement, sound or card.
std::string Quoted(const std::string& text) {
  return text.empty() ? "null" : JsonString(text);
}

// Holds references to the options and the game, both of which Play owns for the whole loop.
class Console {
 public:
  Console(const Options& o, JeuContrat& jeu) : o_(o), jeu_(jeu) {}

  // `before` is the card count before the command, so a card is named as played only when the
  // count grew; undo and begin name none.
  void Show(const std::string& command, int before) {
    const EtatJeu& e = jeu_.etat;
    const int n = e.cartesJouees;
    const std::string played =
        n > before ? CardName(e.jeu[n].couleur, e.jeu[n].hauteur) : std::string();
    int declarer = 0;
    // Only complete tricks count. With 9 cards played, tricks 1 and 2 are checked, and each one
    // whose winner sits on the declarer's side goes to the declaring side.
    for (int t = 1; t <= n / 4; ++t) declarer += SameSide(e.gagnantPli[t], e.declarant) ? 1 : 0;
    const int defence = n / 4 - declarer;

    std::vector<CardValue> cards;
    // When no position is returned, the card list stays empty and toplay is null.
    const Tfutursplis* position = jeu_.PositionCourante();
    if (position != nullptr) {
      for (int k = 1; k <= position->nbCartes; ++k) {
        cards.push_back({position->couleur[k], position->hauteur[k], position->plis[k]});
      }
      // Higher suit code first, then higher rank within a suit; the devil cards below use the same
      // order.
      std::sort(cards.begin(), cards.end(), [](const CardValue& a, const CardValue& b) {
        return a.suit != b.suit ? a.suit > b.suit : a.rank > b.rank;
      });
    }
    std::vector<CarteJeu> devil = e.diable;
    std::sort(devil.begin(), devil.end(), [](const CarteJeu& a, const CarteJeu& b) {
      return a.couleur != b.couleur ? a.couleur > b.couleur : a.hauteur > b.hauteur;
    });
    // The five result lines are shown only once the first one is filled.
    const bool result = !e.resultat[0].empty();

    if (o_.json) {
      std::string out = "{\"command\":" + JsonString(command) + ",\"played\":" + Quoted(played) +
                        ",\"judgement\":" + Quoted(e.commentaire) +
                        ",\"picture\":" + Quoted(e.imageCentre) +
                        ",\"sound\":" + Quoted(e.sonJugement) +
                        ",\"projection\":" + Quoted(e.texteProjection) + ",\"toplay\":";
      out += position ? std::string("\"") + kSeatLetters[position->joueur] + "\"" : "null";
      out += ",\"cards\":{";
      for (std::size_t i = 0; i < cards.size(); ++i) {
        out += (i ? "," : "") + JsonString(CardName(cards[i].suit, cards[i].rank)) + ":" +
               std::to_string(cards[i].tricks);
      }
      out += "},\"devil\":[";
      for (std::size_t i = 0; i < devil.size(); ++i) {
        out += (i ? "," : "") + JsonString(CardName(devil[i].couleur, devil[i].hauteur));
      }
      out += "],\"cardsPlayed\":" + std::to_string(n) +
             ",\"won\":{\"declarer\":" + std::to_string(declarer) +
             ",\"defence\":" + std::to_string(defence) + "},\"result\":[";
      for (int i = 0; result && i < 5; ++i) out += (i ? "," : "") + JsonString(e.resultat[i]);
      out += "]";
      // The message field is added only when the command left a message.
      if (!e.message.empty()) out += ",\"message\":" + JsonString(e.message);
      std::printf("%s}\n", out.c_str());
      return;
    }

    std::printf("%s\n", command.c_str());
    if (!played.empty()) std::printf("  played: %s\n", played.c_str());
    // The texts of the deal sheet start with a blank, some of the puzzle sheet's do not.
    if (!e.commentaire.empty()) {
      std::printf("  judgement:%s%s\n", e.commentaire[0] == ' ' ? "" : " ", e.commentaire.c_str());
    }
    std::printf("  picture: %s\n", e.imageCentre.c_str());
    if (!e.sonJugement.empty()) std::printf("  sound: %s\n", e.sonJugement.c_str());
    std::printf("  projection:%s\n", e.texteProjection.c_str());
    if (position != nullptr) {
      std::printf("  to play: %c ", kSeatLetters[position->joueur]);
      for (const CardValue& c : cards) {
        std::printf(" %s:%d", CardName(c.suit, c.rank).c_str(), c.tricks);
      }
      std::printf("\n");
    }
    // In text mode the devil cards print only while shown, whereas the JSON lists e.diable every
    // time.
    if (e.cartesDuDiable) {
      std::printf("  devil cards:");
      for (const CarteJeu& c : devil) std::printf(" %s", CardName(c.couleur, c.hauteur).c_str());
      std::printf("\n");
    }
    std::printf("  cards played: %d, tricks: declaring side %d, defence %d", n, declarer, defence);
    // The trick piles, when there are any, follow in parentheses.
    if (!e.piles.empty()) {
      std::printf(" (");
      for (std::size_t i = 0; i < e.piles.size(); ++i) {
        std::printf("%s%s", i ? " " : "", e.piles[i].c_str());
      }
      std::printf(")");
    }
    std::printf("\n");
    for (int i = 0; result && i < 5; ++i) std::printf("  %s\n", e.resultat[i].c_str());
    if (!e.message.empty()) std::printf("  message: %s\n", e.message.c_str());
  }

  void Error(const std::string& command, const std::string& why) {
    if (o_.json) {
      std::printf("{\"command\":%s,\"error\":%s}\n", JsonString(command).c_str(),
                  JsonString(why).c_str());
    } else {
      std::printf("%s\n  error: %s\n", command.c_str(), why.c_str());
    }
  }

  // Runs one command line; false when play should stop.
  bool Run(const std::string& line) {
    // Splits on any whitespace, so repeated blanks between words are ignored.
    std::vector<std::string> words;
    for (std::size_t i = 0; i < line.size();) {
      while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
      const std::size_t start = i;
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
      if (i > start) words.push_back(line.substr(start, i - start));
    }
    if (words.empty()) return true;
    // The command echoed back is the line from its first character that is neither a blank nor a
    // tab.
    const std::string command = line.substr(line.find_first_not_of(" \t"));
    const std::string verb = words[0];
    EtatJeu& e = jeu_.etat;
    const int before = e.cartesJouees;
    // Sounds and messages belong to the command that caused them.
    e.sonJugement.clear();
    e.message.clear();

    // Each word command must stand alone on its line; "next 2" falls through to the
    // unknown-command error.
    if (verb == "quit" && words.size() == 1) return false;
    if (verb == "next" && words.size() == 1) {
      jeu_.CarteSuivante();
    } else if (verb == "undo" && words.size() == 1) {
      jeu_.AnnuleCarte();
    } else if (verb == "begin" && words.size() == 1) {
      jeu_.RetourDebut();
    } else if (verb == "devil" && words.size() == 1) {
      if (e.cartesDuDiable) {
        jeu_.CacheDiable();
      } else {
        jeu_.MontreDiable();
      }
    } else if (verb == "auto") {
      const std::string n = words.size() == 2 ? words[1] : "";
      // One leading minus sign is allowed and at most six characters, so stoi cannot overflow;
      // "auto -3" reaches JeuAutomatique with -3.
      const std::size_t sign = !n.empty() && n[0] == '-' ? 1 : 0;
      if (n.size() <= sign || n.size() > 6 ||
          n.find_first_not_of("0123456789", sign) != std::string::npos) {
        Error(command, "'auto' needs a whole number of cards");
        return true;
      }
      jeu_.JeuAutomatique(std::stoi(n));
    } else if (const CarteJeu card = CardFromWord(verb); card.couleur != 0 && words.size() == 1) {
      const std::string why = Refusal(card);
      if (!why.empty()) {
        Error(command, why);
        return true;
      }
      jeu_.PoseCarteManuel(card.couleur, card.hauteur);
    } else {
      Error(command,
            "unknown command (a card such as SA, next, auto N, undo, begin, devil or quit)");
      return true;
    }
    // Show runs only for accepted commands and compares with the card count taken before them.
    Show(command, before);
    return true;
  }

 private:
  std::string Refusal(const CarteJeu& card) const {
    const std::string name = CardName(card.couleur, card.hauteur);
    // This is the number of the card about to be played, from which JoueurEnMain gives the hand
    // that must play it.
    const int n = jeu_.etat.cartesJouees + 1;
    switch (jeu_.PeutJouer(card.couleur, card.hauteur)) {
      // An empty string means the card may be played.
      case RefusCarte::Aucun:
        return "";
      case RefusCarte::PasDeJeu:
        return "no contract is being played";
      case RefusCarte::Termine:
        return "every card has been played";
      case RefusCarte::HorsMain:
        // A puzzle leaves cards out of play altogether: "already played" would mislead there.
        return name + (o_.puzzle ? " is in no hand" : " has already been played");
      case RefusCarte::MauvaiseMain:
        // The wrong-hand and revoke messages name the hand on move by its letter.
        return name + " is not in the hand on move (" + kSeatLetters[jeu_.JoueurEnMain(n)] + ")";
      case RefusCarte::Renonce:
        return "revoke: " + std::string(1, kSeatLetters[jeu_.JoueurEnMain(n)]) +
               " must follow to the suit led";
    }
    return "";
  }

  const Options& o_;
  JeuContrat& jeu_;
};

}  // namespace

int Play(const Arguments& args) {
  Options o;
  // Status -1 means go on; 0 after --help and 2 on errors are returned as they are.
  if (const int status = ParseOptions(args, o); status >= 0) return status;

  const DealTextResult deal = ReadDealText(o.deal);
  if (!deal.ok()) {
    std::fprintf(stderr, "karvelto-cli play: %s\n", deal.message.c_str());
    return 2;
  }
  // A contract needs full 13-card hands; only a puzzle takes fewer, and neither takes empty hands.
  if (!o.puzzle && deal.cardsPerHand != 13) {
    std::fprintf(stderr, "karvelto-cli play: a contract needs 13 cards a hand (use --puzzle)\n");
    return 2;
  }
  if (deal.cardsPerHand == 0) {
    std::fprintf(stderr, "karvelto-cli play: the hands are empty\n");
    return 2;
  }

  // The shared game variables get the chosen language and its texts before the game is built on
  // them.
  auto vg = std::make_unique<VariablesGlobales>();
  InitialiseVariablesGlobales(*vg);
  vg->langue = std::string(o.english ? kMotAnglais : kMotFrancais);
  BuildLanguageTexts(vg->textes, vg->langue);
  // The seed drives the choice among judgement sounds, so the same seed repeats the same sounds.
  vg->etatAleatoire = o.seed;
  auto solveur = std::make_unique<SolveurDoubleMort>();
  JeuContrat jeu(o.puzzle ? GenreJeu::Puzzle : GenreJeu::Donne, *vg, *solveur);

  if (o.puzzle) {
    jeu.ChargePuzzle(deal.masks, deal.cardsPerHand);
    // The leader is stored as the declarant, and no trump becomes trump code 5 here, as it does
    // for contracts.
    jeu.etat.declarant = o.seat;
    jeu.etat.atout = o.strain == kSansAtout ? 5 : o.strain;
    jeu.Remplit();
  } else {
    jeu.ChargeDonne(deal.masks);
    jeu.ChoixJoueur(o.seat);
    // Contracts are numbered five per level: 3NT is 5 * 2 + 5 = 15, and 4 in a suit of code c is
    // 15 + c.
    jeu.ChoixContrat(5 * (o.level - 1) + (o.strain == kSansAtout ? 5 : o.strain));
    jeu.Valide();
  }

  Console console(o, jeu);
  // The opening analysis prints as command "validate" with 0 cards before it, so no card is named
  // as played.
  console.Show("validate", 0);
  std::fflush(stdout);
  std::string line;
  while (std::getline(std::cin, line)) {
    // A trailing carriage return from CRLF input is dropped before the words are read.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const bool more = console.Run(line);
    // Flushed after every command so that a program driving this one through a pipe sees each
    // answer at once.
    std::fflush(stdout);
    if (!more) break;
  }
  return 0;
}

}  // namespace karvelto::cli
