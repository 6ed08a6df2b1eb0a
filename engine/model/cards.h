// Codes of seats, suits, strains, ranks and cards, and the fixed tables built on them.
//
// Seats run in the order of play: 1 South, 2 West, 3 North, 4 East. North-South are the odd
// seats, East-West the even ones. Suits 1..4 are clubs, diamonds, hearts, spades; a strain is
// 0 (no trump) or a suit. Ranks 0..12 are the two to the ace. Entry 0 of every array indexed by
// seat or suit is left unused so that the codes index the arrays directly.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace karvelto {

using Seat = int;
using Suit = int;
using Strain = int;
using Rank = int;

inline constexpr Seat kSud = 1;
inline constexpr Seat kOuest = 2;
inline constexpr Seat kNord = 3;
inline constexpr Seat kEst = 4;

inline constexpr Suit kTrefle = 1;
inline constexpr Suit kCarreau = 2;
inline constexpr Suit kCoeur = 3;
inline constexpr Suit kPique = 4;
inline constexpr Strain kSansAtout = 0;

inline constexpr Rank kDeux = 0;
inline constexpr Rank kDix = 8;
inline constexpr Rank kValet = 9;
inline constexpr Rank kDame = 10;
inline constexpr Rank kRoi = 11;
inline constexpr Rank kAs = 12;

// The interface language; the program stores it as the word "français" or "anglais".
enum class Langue { Francais, Anglais };

// Bit r set when rank r is held; only bits 0..12 are used.
using SuitMask = std::uint16_t;
inline constexpr SuitMask kSuitFull = 0x1FFF;

// The four suits of one hand: [suit 1..4], entry 0 unused.
using HandMasks = std::array<SuitMask, 5>;

// The holdings of a deal or an end position: [seat 1..4][suit 1..4].
using DealMasks = std::array<HandMasks, 5>;

inline constexpr std::array<Seat, 5> NextSeat{0, 2, 3, 4, 1};
inline constexpr std::array<Seat, 5> PartnerSeat{0, 3, 4, 1, 2};
inline constexpr std::array<Seat, 5> PreviousSeat{0, 4, 1, 2, 3};

inline constexpr bool SameSide(Seat a, Seat b) {
  return ((a ^ b) & 1) == 0;
}

// Number of cards held in a 13-bit mask.
inline constexpr std::array<std::uint8_t, 8192> CardCountTable = [] {
  std::array<std::uint8_t, 8192> t{};
  for (int m = 1; m < 8192; ++m) t[m] = static_cast<std::uint8_t>(t[m >> 1] + (m & 1));
  return t;
}();

// High-card points of the four top bits of a suit mask (mask & 0x1E00): jack 1 .. ace 4.
inline constexpr int kTopHonourBits = 0x1E00;
inline constexpr std::array<std::uint8_t, 7681> TopHonourPoints = [] {
  std::array<std::uint8_t, 7681> t{};
  for (int h = 0; h < 16; ++h) {
    const int m = h << 9;
    t[m] = static_cast<std::uint8_t>((h & 1) * 1 + ((h >> 1) & 1) * 2 + ((h >> 2) & 1) * 3 +
                                     ((h >> 3) & 1) * 4);
  }
  return t;
}();

// Powers of two as 32-bit values for r = 0..15, as 64-bit values for r = 0..31, and the powers
// of sixteen (one 4-bit field per step) as 64-bit values up to 16^7.
inline constexpr std::array<std::uint32_t, 16> Bit32 = [] {
  std::array<std::uint32_t, 16> t{};
  for (int r = 0; r < 16; ++r) t[r] = std::uint32_t{1} << r;
  return t;
}();
inline constexpr std::array<std::uint64_t, 32> Bit64 = [] {
  std::array<std::uint64_t, 32> t{};
  for (int r = 0; r < 32; ++r) t[r] = std::uint64_t{1} << r;
  return t;
}();
inline constexpr std::array<std::uint64_t, 8> PowersOf16 = [] {
  std::array<std::uint64_t, 8> t{};
  for (int r = 0; r < 8; ++r) t[r] = std::uint64_t{1} << (4 * r);
  return t;
}();

// Card tag (name of a card picture, tag of a card control): suit * 100 + rank, 100..412.
inline constexpr int CardTag(Suit suit, Rank rank) {
  return suit * 100 + rank;
}
// Card index: (suit - 1) * 13 + rank, 0..51.
inline constexpr int CardIndex(Suit suit, Rank rank) {
  return (suit - 1) * 13 + rank;
}

// ---- Helpers (cards.cpp). Texts are UTF-8. ----

// English rank letter ("2".."9", "T", "J", "Q", "K", "A"); "" for a rank outside 0..12.
std::string RankLetter(Rank rank);
// The same English letter as one character; '?' for a rank outside 0..12.
char RankChar(Rank rank);
// The letter shown in the interface language (French: "X", "V", "D", "R" for ten..king);
// "" for a rank outside 0..12.
std::string RankLetterShown(Rank rank, Langue langue);
// Rank 0..12 of a one-letter text of either letter set: A; K/R; Q/D; J/V; T/X; 9..2.
// Any other text (lower case, empty, longer, "10") gives -1.
int RankFromLetter(std::string_view letter);
// Same for a single character; -1 for any other character.
int RankFromChar(char c);

// "SA" (French) or "NT" (English) for strain 0, "T", "K", "C", "P" for 1..4; "" otherwise.
std::string StrainLabel(Strain strain, Langue langue);

// Seat letter shown in the interface: S, O/W (French/English), N, E; "" outside 1..4.
std::string SeatLetter(Seat seat, Langue langue);
// Seat name: Sud/South, Ouest/West, Nord/North, Est/East; "" outside 1..4.
std::string SeatName(Seat seat, Langue langue);

// High-card points of a suit (jack 1 .. ace 4), from TopHonourPoints.
inline int SuitHcp(SuitMask mask) {
  return TopHonourPoints[mask & kTopHonourBits];
}
// High-card points of a hand: the sum of SuitHcp over suits 1..4.
inline int HandHcp(const HandMasks& hand) {
  return SuitHcp(hand[1]) + SuitHcp(hand[2]) + SuitHcp(hand[3]) + SuitHcp(hand[4]);
}
// Number of cards of a suit (bits above 12 are ignored).
inline int SuitLength(SuitMask mask) {
  return CardCountTable[mask & kSuitFull];
}
// True when low <= v <= high (written without the overflow that low - 1 < v < high + 1 would
// have at the extremes).
inline constexpr bool InBounds(std::int64_t v, std::int64_t low, std::int64_t high) {
  return low <= v && v <= high;
}

// Decimal text of suit * 100 + rank; rank 14 gives "56" and rank 15 gives "57" (any suit).
std::string CardImageNumber(Suit suit, Rank rank);
// "CT" + RankLetterShown(rank) + lower-case suit letter (t k c p) + ".bmp", e.g. "CTAp.bmp".
std::string CardBitmapName(Suit suit, Rank rank, Langue langue);

}  // namespace karvelto
