// Rank, strain, seat and card-picture helpers.
#include "model/cards.h"

namespace karvelto {
namespace {

// Indexed by rank 0..12, so the character at position r is that rank's English letter; e.g. rank 8
// gives 'T'.
constexpr std::string_view kEnglishRanks = "23456789TJQKA";
// Same positions as the English table, with French letters for ten to king, so one rank index
// serves both languages.
constexpr std::string_view kFrenchRanks = "23456789XVDRA";
// Lower-case suit letters of the card bitmap names, indexed by suit (0 unused).
constexpr std::string_view kSuitBitmapLetters = " tkcp";

// Guards every lookup below: a rank outside 0..12 would read past the 13 letters of the tables.
constexpr bool ValidRank(Rank rank) {
  return rank >= 0 && rank <= 12;
}
// Seats 1..4 only; 0 is the unused entry of the seat tables.
constexpr bool ValidSeat(Seat seat) {
  return seat >= 1 && seat <= 4;
}

}  // namespace

// A bad rank gives an empty text here, where RankChar gives '?'.
std::string RankLetter(Rank rank) {
  if (!ValidRank(rank)) return {};
  return std::string(1, kEnglishRanks[rank]);
}

char RankChar(Rank rank) {
  return ValidRank(rank) ? kEnglishRanks[rank] : '?';
}

std::string RankLetterShown(Rank rank, Langue langue) {
  if (!ValidRank(rank)) return {};
  const std::string_view letters = langue == Langue::Francais ? kFrenchRanks : kEnglishRanks;
  return std::string(1, letters[rank]);
}

// Both letter sets are accepted whatever the interface language; only upper case matches.
int RankFromChar(char c) {
  switch (c) {
    case 'A':
      return kAs;
    case 'K':
    case 'R':
      return kRoi;
    case 'Q':
    case 'D':
      return kDame;
    case 'J':
    case 'V':
      return kValet;
    case 'T':
    case 'X':
      return kDix;
    default:
      // Digits map by their offset from '2': '2' gives rank 0, '9' gives rank 7.
      if (c >= '2' && c <= '9') return c - '2';
      return -1;
  }
}

int RankFromLetter(std::string_view letter) {
  if (letter.size() != 1) return -1;
  return RankFromChar(letter[0]);
}

std::string StrainLabel(Strain strain, Langue langue) {
  switch (strain) {
    case kSansAtout:
      return langue == Langue::Francais ? "SA" : "NT";
    case kTrefle:
      return "T";
    case kCarreau:
      return "K";
    case kCoeur:
      return "C";
    case kPique:
      return "P";
    default:
      return {};
  }
}

std::string SeatLetter(Seat seat, Langue langue) {
  if (!ValidSeat(seat)) return {};
  // Entry 0 is empty so that the seat code indexes the array directly.
  static constexpr std::array<const char*, 5> kFrench{"", "S", "O", "N", "E"};
  static constexpr std::array<const char*, 5> kEnglish{"", "S", "W", "N", "E"};
  return langue == Langue::Francais ? kFrench[seat] : kEnglish[seat];
}

std::string SeatName(Seat seat, Langue langue) {
  if (!ValidSeat(seat)) return {};
  static constexpr std::array<const char*, 5> kFrench{"", "Sud", "Ouest", "Nord", "Est"};
  static constexpr std::array<const char*, 5> kEnglish{"", "South", "West", "North", "East"};
  return langue == Langue::Francais ? kFrench[seat] : kEnglish[seat];
}

// Ranks 14 and 15 ignore the suit; any other rank, even out of range, gives suit * 100 + rank,
// e.g. the ace of spades gives 412.
std::string CardImageNumber(Suit suit, Rank rank) {
  if (rank == 14) return "56";
  if (rank == 15) return "57";
  return std::to_string(suit * 100 + rank);
}

// A rank outside 0..12 adds no rank letter and a suit outside 1..4 no suit letter, so both out of
// range give "CT.bmp".
std::string CardBitmapName(Suit suit, Rank rank, Langue langue) {
  std::string name = "CT";
  name += RankLetterShown(rank, langue);
  if (suit >= 1 && suit <= 4) name += kSuitBitmapLetters[suit];
  name += ".bmp";
  return name;
}

}  // namespace karvelto
