/*
 * Converts between the card grid, the per-suit bit masks and the deal text, and parses deal text
 * into masks, with an error kind and an English message for each fault. Reading goes from trimmed
 * text to hands split on blanks, then suits split on dots, then rank letters. Each card is
 * recorded in an owner table that catches repeats within a hand and cards held twice. Writing goes
 * from grid to masks to hand text. Masks are the hub: the grid and the text are never converted
 * into each other directly. The helpers in the anonymous namespace only split text and build
 * pieces of messages.
 */
#include "model/deal.h"

#include <vector>

namespace karvelto {
namespace {

// The blanks skipped by Trim and SplitBlanks: space, tab, carriage return, line feed, form feed
// and vertical tab.
constexpr std::string_view kBlanks = " \t\r\n\f\v";

// Entry 0 is empty so that a suit 1..4 indexes the array directly.
constexpr std::array<const char*, 5> kSuitNames{"", "clubs", "diamonds", "hearts", "spades"};
// Indexed by rank 0..12, two up to ace, so an entry matches bit r of a suit mask.
constexpr std::array<const char*, 13> kRankNames{"two",   "three", "four", "five", "six",
                                                 "seven", "eight", "nine", "ten",  "jack",
                                                 "queen", "king",  "ace"};

bool IsBlank(char c) {
  return kBlanks.find(c) != std::string_view::npos;
}

// Returns an empty view when the text is blanks only, so ReadDealText sees the empty case and
// reports it as a missing prefix.
std::string_view Trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const std::size_t last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

std::string SeatEnglish(Seat seat) {
  return SeatName(seat, Langue::Anglais);
}

// A piece of the input for a message: printable ASCII as is, other bytes as \xHH, cut after
// `limit` bytes.
std::string Shown(std::string_view s, std::size_t limit = 40) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (std::size_t i = 0; i < s.size() && i < limit; ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  // The ellipsis marks a cut: a 45-byte input shows its first 40 bytes and then "...".
  if (s.size() > limit) out += "...";
  return out;
}

std::string Quoted(std::string_view s) {
  return "\"" + Shown(s) + "\"";
}

std::string CardName(Suit suit, Rank rank) {
  return std::string("the ") + kRankNames[rank] + " of " + kSuitNames[suit];
}

// "the North hand (hand 2 of the text, "AKQ.J.T.9")"
std::string HandLabel(Seat seat, int index, std::string_view token) {
  // The hand index is 0-based in the reading loop but shown 1-based, so the first hand of the text
  // reads as hand 1.
  return "the " + SeatEnglish(seat) + " hand (hand " + std::to_string(index + 1) +
         " of the text, " + Quoted(token) + ")";
}

// Every failure result is built afresh, so its masks stay all zero and cardsPerHand stays 0,
// whatever had been parsed before the fault.
DealTextResult Fail(DealTextError error, std::string message) {
  DealTextResult r;
  r.error = error;
  r.message = std::move(message);
  return r;
}

// A run of blanks counts as one separator, and leading or trailing blanks give no token, so "
// AK.Q.J.T   x " yields the two tokens "AK.Q.J.T" and "x".
std::vector<std::string_view> SplitBlanks(std::string_view s) {
  std::vector<std::string_view> parts;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    if (i == s.size()) break;
    const std::size_t start = i;
    while (i < s.size() && !IsBlank(s[i])) ++i;
    parts.push_back(s.substr(start, i - start));
  }
  return parts;
}

// Empty pieces are kept, so a void still counts as a suit: ".Q.J." gives four pieces with the
// first and last empty, and a text with no dot gives one piece.
std::vector<std::string_view> SplitDots(std::string_view s) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = s.find('.', start);
    if (dot == std::string_view::npos) {
      parts.push_back(s.substr(start));
      return parts;
    }
    parts.push_back(s.substr(start, dot - start));
    start = dot + 1;
  }
}

}  // namespace

// O is read as West. Every other character, digits included, gives 0, which ReadDealText reports
// as kUnknownSeat.
Seat SeatFromDealLetter(char c) {
  switch (c) {
    case 'N':
    case 'n':
      return kNord;
    case 'E':
    case 'e':
      return kEst;
    case 'S':
    case 's':
      return kSud;
    case 'W':
    case 'w':
    case 'O':
    case 'o':
      return kOuest;
    default:
      return 0;
  }
}

void ClearGrid(CardGrid& grid) {
  grid = CardGrid{};
}

// Only entries exactly equal to 1 set a bit; any other value, and the entries of seat or suit 0,
// are dropped.
DealMasks MasksFromGrid(const CardGrid& grid) {
  DealMasks masks{};
  for (Seat seat = 1; seat <= 4; ++seat) {
    for (Suit suit = 1; suit <= 4; ++suit) {
      for (Rank rank = 0; rank <= 12; ++rank) {
        if (grid[seat][suit][rank] == 1) masks[seat][suit] |= static_cast<SuitMask>(1u << rank);
      }
    }
  }
  return masks;
}

CardGrid GridFromMasks(const DealMasks& masks) {
  CardGrid grid{};
  for (Seat seat = 1; seat <= 4; ++seat) {
    for (Suit suit = 1; suit <= 4; ++suit) {
      for (Rank rank = 0; rank <= 12; ++rank) {
        grid[seat][suit][rank] = static_cast<std::uint16_t>((masks[seat][suit] >> rank) & 1u);
      }
    }
  }
  return grid;
}

int HandLength(const HandMasks& hand) {
  return SuitLength(hand[1]) + SuitLength(hand[2]) + SuitLength(hand[3]) + SuitLength(hand[4]);
}

// Suits run from 4 down to 1 and ranks from 12 down to 0, with a dot after every suit but the
// last, so a hand with no cards gives "...".
std::string HandText(const HandMasks& hand) {
  std::string text;
  for (Suit suit = 4; suit >= 1; --suit) {
    for (Rank rank = 12; rank >= 0; --rank) {
      if ((hand[suit] >> rank) & 1u) text += RankChar(rank);
    }
    if (suit > 1) text += '.';
  }
  return text;
}

// Always starts at North, whatever seat a text that was read started from, and then follows
// NextSeat for the other three hands.
std::string WriteDealText(const DealMasks& masks) {
  std::string text = "N:";
  Seat seat = kNord;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) text += ' ';
    text += HandText(masks[seat]);
    seat = NextSeat[seat];
  }
  return text;
}

// Going through masks means only grid entries equal to 1 appear in the strings; entry 0 stays
// empty.
std::array<std::string, 5> HandStringsFromGrid(const CardGrid& grid) {
  const DealMasks masks = MasksFromGrid(grid);
  std::array<std::string, 5> hands;
  for (Seat seat = 1; seat <= 4; ++seat) hands[seat] = HandText(masks[seat]) + ' ';
  return hands;
}

std::string_view DealTextErrorName(DealTextError error) {
  switch (error) {
    case DealTextError::kNone:
      return "None";
    case DealTextError::kMissingPrefix:
      return "MissingPrefix";
    case DealTextError::kUnknownSeat:
      return "UnknownSeat";
    case DealTextError::kWrongHandCount:
      return "WrongHandCount";
    case DealTextError::kWrongSuitCount:
      return "WrongSuitCount";
    case DealTextError::kUnknownRank:
      return "UnknownRank";
    case DealTextError::kRepeatedInSuit:
      return "RepeatedInSuit";
    case DealTextError::kCardInTwoHands:
      return "CardInTwoHands";
    case DealTextError::kTooManyCards:
      return "TooManyCards";
    case DealTextError::kUnequalHands:
      return "UnequalHands";
  }
  // Covers values outside the listed kinds.
  return "?";
}

// Checks run in a fixed order and the first fault found is returned: prefix, seat letter and hand
// count first, then for each hand its suit count, ranks, repeats and card count, and the
// equal-size check last.
DealTextResult ReadDealText(std::string_view input, HandSizes sizes) {
  const std::string_view text = Trim(input);
  if (text.empty()) {
    return Fail(DealTextError::kMissingPrefix,
                "deal text is empty; expected a seat letter, a colon and four hands");
  }
  // Only the first two bytes are checked here; blanks after the colon are allowed because
  // SplitBlanks skips them.
  if (text.size() < 2 || text[1] != ':') {
    return Fail(DealTextError::kMissingPrefix,
                "deal text must start with a seat letter and a colon, such as \"N:\"; it starts "
                "with " +
                    Quoted(text.substr(0, 10)));
  }
  const Seat first = SeatFromDealLetter(text[0]);
  if (first == 0) {
    return Fail(
        DealTextError::kUnknownSeat,
        "unknown first seat letter " + Quoted(text.substr(0, 1)) + "; expected N, E, S, W or O");
  }

  const std::vector<std::string_view> hands = SplitBlanks(text.substr(2));
  if (hands.size() != 4) {
    return Fail(DealTextError::kWrongHandCount, "deal text holds " + std::to_string(hands.size()) +
                                                    " hands; expected 4 hands separated by spaces");
  }

  DealMasks masks{};
  std::array<std::array<Seat, 13>, 5> owner{};  // [suit][rank] -> seat already holding it
  std::array<int, 5> count{};                   // cards per seat
  std::array<Seat, 4> seatOf{};                 // seat of each hand of the text
  // The seat walks from the first-seat letter through NextSeat, so seatOf maps the order of the
  // text to seats.
  Seat seat = first;
  for (int h = 0; h < 4; ++h, seat = NextSeat[seat]) {
    seatOf[h] = seat;
    const std::string_view token = hands[h];
    const std::vector<std::string_view> suits = SplitDots(token);
    if (suits.size() != 4) {
      return Fail(DealTextError::kWrongSuitCount,
                  HandLabel(seat, h, token) + " holds " + std::to_string(suits.size()) +
                      " suits; expected 4 suits separated by \".\"");
    }
    for (int k = 0; k < 4; ++k) {
      // The text gives spades first, so piece k is suit 4 - k: piece 0 is spades and piece 3 is
      // clubs.
      const Suit suit = 4 - k;
      const std::string_view letters = suits[k];
      for (std::size_t i = 0; i < letters.size(); ++i) {
        Rank rank;
        // A "1" followed by "0" is read as the ten, and the extra index step skips the "0"; a lone
        // "1" falls through to RankFromChar.
        if (letters[i] == '1' && i + 1 < letters.size() && letters[i + 1] == '0') {
          rank = kDix;
          ++i;
        } else {
          rank = RankFromChar(letters[i]);
        }
        if (rank < 0) {
          return Fail(DealTextError::kUnknownRank,
                      "unknown rank letter " + Quoted(letters.substr(i, 1)) + " in the " +
                          kSuitNames[suit] + " of " + HandLabel(seat, h, token) +
                          "; expected A K Q J T 9..2 or R D V X");
        }
        // This test must come before the next one: a card this seat already holds also has a
        // non-zero owner and would otherwise be reported as held in two hands.
        if (owner[suit][rank] == seat) {
          return Fail(DealTextError::kRepeatedInSuit,
                      CardName(suit, rank) + " is written twice in " + HandLabel(seat, h, token));
        }
        if (owner[suit][rank] != 0) {
          return Fail(DealTextError::kCardInTwoHands, CardName(suit, rank) + " is in both the " +
                                                          SeatEnglish(owner[suit][rank]) +
                                                          " hand and " + HandLabel(seat, h, token));
        }
        owner[suit][rank] = seat;
        masks[seat][suit] |= static_cast<SuitMask>(1u << rank);
        ++count[seat];
      }
    }
    // Checked only after the whole hand is read, so the message gives the hand's full count.
    if (count[seat] > 13) {
      return Fail(DealTextError::kTooManyCards, HandLabel(seat, h, token) + " holds " +
                                                    std::to_string(count[seat]) +
                                                    " cards; a hand holds at most 13");
    }
  }

  // n is the size of the first hand of the text, not of North. With kAny the loop below does not
  // run, so n is returned even when the hands differ.
  const int n = count[seatOf[0]];
  for (int h = 1; h < 4 && sizes == HandSizes::kEqual; ++h) {
    if (count[seatOf[h]] != n) {
      std::string detail;
      // The detail lists every seat with its card count, in the order of the text.
      for (int j = 0; j < 4; ++j) {
        if (j > 0) detail += ", ";
        detail += SeatEnglish(seatOf[j]) + " " + std::to_string(count[seatOf[j]]);
      }
      return Fail(DealTextError::kUnequalHands,
                  "the hands do not hold the same number of cards (" + detail + ")");
    }
  }

  // masks holds exactly the cards read; four empty hands give an ok result with cardsPerHand 0.
  DealTextResult result;
  result.masks = masks;
  result.cardsPerHand = n;
  return result;
}

}  // namespace karvelto
