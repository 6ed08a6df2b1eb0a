/*
 * Checks the card tables and helpers one by one: seat rotation tables indexed 1 to 4 with entry 0
 * unused, rank letters in the English and French sets, strain labels, the per-suit tables behind
 * point and card counting, and the numbers and file names that identify a card. A suit is a 13-bit
 * mask with bit r set for rank r, so 0x1FFF is a full suit and bit 12 the ace. Each test calls the
 * functions directly, with no shared state.
 */
#include "model/cards.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace karvelto {
namespace {

// Following NextSeat four times from any seat comes back to it, and no seat follows itself.
TEST(Seats, NextSeatFourTimesIsIdentity) {
  for (Seat s = 1; s <= 4; ++s) {
    EXPECT_EQ(NextSeat[NextSeat[NextSeat[NextSeat[s]]]], s);
    EXPECT_NE(NextSeat[s], s);
  }
}

TEST(Seats, PartnerOfPartnerIsIdentity) {
  for (Seat s = 1; s <= 4; ++s) {
    EXPECT_EQ(PartnerSeat[PartnerSeat[s]], s);
    EXPECT_NE(PartnerSeat[s], s);
    EXPECT_TRUE(SameSide(s, PartnerSeat[s]));
    // Partners sit on the same side and neighbours on opposite sides.
    EXPECT_FALSE(SameSide(s, NextSeat[s]));
  }
}

TEST(Seats, TablesFollowThePlayOrder) {
  // Seats run 1, 2, 3, 4 and back to 1; the partner is two steps on, so seat 1 partners seat 3,
  // and PreviousSeat undoes NextSeat.
  EXPECT_EQ(NextSeat, (std::array<Seat, 5>{0, 2, 3, 4, 1}));
  EXPECT_EQ(PartnerSeat, (std::array<Seat, 5>{0, 3, 4, 1, 2}));
  EXPECT_EQ(PreviousSeat, (std::array<Seat, 5>{0, 4, 1, 2, 3}));
  for (Seat s = 1; s <= 4; ++s) {
    EXPECT_EQ(PreviousSeat[NextSeat[s]], s);
    EXPECT_EQ(NextSeat[NextSeat[s]], PartnerSeat[s]);
  }
}

TEST(Seats, LettersAndNames) {
  EXPECT_EQ(SeatLetter(kOuest, Langue::Francais), "O");
  EXPECT_EQ(SeatLetter(kOuest, Langue::Anglais), "W");
  EXPECT_EQ(SeatLetter(kSud, Langue::Francais), "S");
  EXPECT_EQ(SeatLetter(kNord, Langue::Anglais), "N");
  EXPECT_EQ(SeatLetter(kEst, Langue::Francais), "E");
  // Seats 0 and 5 lie outside 1 to 4 and get empty text.
  EXPECT_EQ(SeatLetter(0, Langue::Anglais), "");
  EXPECT_EQ(SeatName(kSud, Langue::Francais), "Sud");
  EXPECT_EQ(SeatName(kOuest, Langue::Francais), "Ouest");
  EXPECT_EQ(SeatName(kNord, Langue::Anglais), "North");
  EXPECT_EQ(SeatName(kEst, Langue::Anglais), "East");
  EXPECT_EQ(SeatName(5, Langue::Anglais), "");
}

// Ranks run from 0 for the two to 12 for the ace; R, D, V and X read as the same ranks as K, Q, J
// and T.
TEST(Ranks, FromLetterAcceptsBothSetsEqually) {
  EXPECT_EQ(RankFromLetter("K"), RankFromLetter("R"));
  EXPECT_EQ(RankFromLetter("Q"), RankFromLetter("D"));
  EXPECT_EQ(RankFromLetter("J"), RankFromLetter("V"));
  EXPECT_EQ(RankFromLetter("T"), RankFromLetter("X"));
  EXPECT_EQ(RankFromLetter("A"), 12);
  EXPECT_EQ(RankFromLetter("K"), 11);
  EXPECT_EQ(RankFromLetter("D"), 10);
  EXPECT_EQ(RankFromLetter("V"), 9);
  EXPECT_EQ(RankFromLetter("X"), 8);
  EXPECT_EQ(RankFromLetter("9"), 7);
  EXPECT_EQ(RankFromLetter("2"), 0);
}

TEST(Ranks, LettersRoundTrip) {
  for (Rank r = 0; r <= 12; ++r) {
    EXPECT_EQ(RankFromLetter(RankLetter(r)), r);
    EXPECT_EQ(RankFromLetter(RankLetterShown(r, Langue::Francais)), r);
    EXPECT_EQ(RankFromLetter(RankLetterShown(r, Langue::Anglais)), r);
    // RankLetter gives the English character, the same as RankChar, and RankLetterShown differs
    // from it only in French.
    EXPECT_EQ(RankLetter(r), std::string(1, RankChar(r)));
    EXPECT_EQ(RankLetterShown(r, Langue::Anglais), RankLetter(r));
  }
  // Rank 8 is the ten: T in English, X in French.
  EXPECT_EQ(RankLetter(8), "T");
  EXPECT_EQ(RankLetterShown(8, Langue::Francais), "X");
  EXPECT_EQ(RankLetterShown(9, Langue::Francais), "V");
  EXPECT_EQ(RankLetterShown(10, Langue::Francais), "D");
  EXPECT_EQ(RankLetterShown(11, Langue::Francais), "R");
  EXPECT_EQ(RankLetterShown(12, Langue::Francais), "A");
  EXPECT_EQ(RankLetterShown(7, Langue::Francais), "9");
}

TEST(Ranks, OutOfRangeAndUnknownLetters) {
  EXPECT_EQ(RankLetter(-1), "");
  EXPECT_EQ(RankLetter(13), "");
  EXPECT_EQ(RankChar(13), '?');
  EXPECT_EQ(RankLetterShown(13, Langue::Francais), "");
  // Lower-case letters, the digits 1 and 0, the two-character "10", several letters, a leading
  // blank and a non-ASCII letter are all refused.
  for (const char* bad : {"", "a", "k", "x", "1", "0", "10", "AK", " A", "B", "-", "é"}) {
    EXPECT_EQ(RankFromLetter(bad), -1) << bad;
  }
  int accepted = 0;
  // All 256 char values are tried and only 17 map to a rank.
  for (int c = 0; c < 256; ++c) {
    if (RankFromChar(static_cast<char>(c)) >= 0) ++accepted;
  }
  EXPECT_EQ(accepted, 17);  // 13 English letters + R D V X
}

TEST(Strains, Labels) {
  // Strain 0 is no trump, SA in French and NT in English; strains 1 to 4 have the same one-letter
  // labels in both languages.
  EXPECT_EQ(StrainLabel(0, Langue::Francais), "SA");
  EXPECT_EQ(StrainLabel(0, Langue::Anglais), "NT");
  const std::vector<std::string> suits{"", "T", "K", "C", "P"};
  for (Strain s = 1; s <= 4; ++s) {
    EXPECT_EQ(StrainLabel(s, Langue::Francais), suits[s]);
    EXPECT_EQ(StrainLabel(s, Langue::Anglais), suits[s]);
  }
  EXPECT_EQ(StrainLabel(5, Langue::Anglais), "");
  EXPECT_EQ(StrainLabel(-1, Langue::Francais), "");
}

TEST(Tables, TopHonourPointsOfEveryHonourSet) {
  // 7681 entries reach index 0x1E00, the mask with bits 9 to 12 set, the jack to the ace.
  ASSERT_EQ(TopHonourPoints.size(), 7681u);
  // Honours score 4, 3, 2 and 1 from ace to jack, so 0x0A00, king and jack, gives 3 + 1 = 4, and
  // all four give 10.
  const std::vector<std::pair<int, int>> expected{
      {0x0000, 0}, {0x0200, 1}, {0x0400, 2}, {0x0600, 3}, {0x0800, 3}, {0x0A00, 4},
      {0x0C00, 5}, {0x0E00, 6}, {0x1000, 4}, {0x1200, 5}, {0x1400, 6}, {0x1600, 7},
      {0x1800, 7}, {0x1A00, 8}, {0x1C00, 9}, {0x1E00, 10}};
  for (const auto& [index, points] : expected) {
    EXPECT_EQ(TopHonourPoints[index], points) << std::hex << index;
  }
  int nonZero = 0;
  for (int i = 0; i < 7681; ++i) {
    if (TopHonourPoints[i] != 0) {
      ++nonZero;
      // Only the 15 nonempty subsets of the four honour bits score; every other index holds 0.
      EXPECT_EQ(i & ~kTopHonourBits, 0) << i;
    }
  }
  EXPECT_EQ(nonZero, 15);
}

TEST(Tables, CardCountAndBits) {
  EXPECT_EQ(CardCountTable[0], 0);
  // CardCountTable counts set bits: 0x1555 has bits 0, 2, 4, ..., 12 set, which is 7 cards.
  EXPECT_EQ(CardCountTable[0x1FFF], 13);
  EXPECT_EQ(CardCountTable[0x1555], 7);
  EXPECT_EQ(Bit32[0], 1u);
  EXPECT_EQ(Bit32[15], 0x8000u);
  EXPECT_EQ(Bit64[31], 0x80000000ull);
  // Bit32 and Bit64 hold 1 << i and PowersOf16 holds 16^i, so index 7 is 2^28.
  EXPECT_EQ(PowersOf16[0], 1u);
  EXPECT_EQ(PowersOf16[1], 16u);
  EXPECT_EQ(PowersOf16[7], 1ull << 28);
}

TEST(Hcp, SuitAndHand) {
  // Cards below the jack add nothing, and neither do bits above 12.
  EXPECT_EQ(SuitHcp(0x1FFF), 10);
  EXPECT_EQ(SuitHcp(0x01FF), 0);
  EXPECT_EQ(SuitHcp(0x1000), 4);
  EXPECT_EQ(SuitHcp(0x1001), 4);   // low bits ignored
  EXPECT_EQ(SuitHcp(0xFFFF), 10);  // bits above 12 ignored
  const HandMasks allHonours{0, 0x1E00, 0x1E00, 0x1E00, 0x1E00};
  EXPECT_EQ(HandHcp(allHonours), 40);
  const HandMasks noHonour{0, 0x01FF, 0x00FF, 0x0001, 0x0000};
  EXPECT_EQ(HandHcp(noHonour), 0);
  const HandMasks mixed{0, 0x1000, 0x0800, 0x0400, 0x0200};  // A, K, Q, J
  EXPECT_EQ(HandHcp(mixed), 10);
  // HandMasks entry 0 is not a suit and is never counted.
  EXPECT_EQ(HandHcp(HandMasks{0x1E00, 0, 0, 0, 0}), 0);  // entry 0 is not a suit
}

TEST(Lengths, SuitLength) {
  EXPECT_EQ(SuitLength(0x1FFF), 13);
  EXPECT_EQ(SuitLength(0), 0);
  // 0x1001 holds the ace and the two.
  EXPECT_EQ(SuitLength(0x1001), 2);
  EXPECT_EQ(SuitLength(0xFFFF), 13);  // bits above 12 ignored
}

TEST(Bounds, InBounds) {
  struct Case {
    // InBounds is inclusive at both ends, false when the low end exceeds the high end, and exact
    // at the int64 limits.
    std::int64_t v, l, h;
    bool in;
  };
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  const std::vector<Case> cases{{5, 0, 10, true},
                                {0, 0, 10, true},
                                {10, 0, 10, true},
                                {-1, 0, 10, false},
                                {11, 0, 10, false},
                                {3, 3, 3, true},
                                {4, 5, 3, false},
                                {kMin, kMin, 0, true},
                                {kMax, 0, kMax, true},
                                {kMin, kMin + 1, kMax, false},
                                {kMax, kMin, kMax - 1, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(InBounds(c.v, c.l, c.h), c.in) << c.v << " in " << c.l << ".." << c.h;
  }
}

TEST(Cards, TagAndIndex) {
  // CardTag is suit * 100 + rank, so suit 4 rank 12 gives 412; CardIndex is (suit - 1) * 13 +
  // rank, so suit 2 rank 0 gives 13.
  EXPECT_EQ(CardTag(1, 0), 100);
  EXPECT_EQ(CardTag(4, 12), 412);
  EXPECT_EQ(CardIndex(1, 0), 0);
  EXPECT_EQ(CardIndex(4, 12), 51);
  EXPECT_EQ(CardIndex(2, 0), 13);
}

TEST(Cards, ImageNumber) {
  // Ranks 0 to 12 give the tag as text; ranks 14 and 15 give 56 and 57 whatever the suit, even
  // suit 0.
  EXPECT_EQ(CardImageNumber(1, 0), "100");
  EXPECT_EQ(CardImageNumber(1, 12), "112");
  EXPECT_EQ(CardImageNumber(2, 0), "200");
  EXPECT_EQ(CardImageNumber(4, 12), "412");
  EXPECT_EQ(CardImageNumber(3, 14), "56");
  EXPECT_EQ(CardImageNumber(1, 15), "57");
  EXPECT_EQ(CardImageNumber(0, 14), "56");
}

TEST(Cards, BitmapName) {
  // The name is CT, the rank letter in the chosen language and a lower-case suit letter t, k, c or
  // p, so the ace is A in both languages while the ten is X or T.
  EXPECT_EQ(CardBitmapName(4, 12, Langue::Francais), "CTAp.bmp");
  EXPECT_EQ(CardBitmapName(4, 12, Langue::Anglais), "CTAp.bmp");
  EXPECT_EQ(CardBitmapName(4, 8, Langue::Francais), "CTXp.bmp");
  EXPECT_EQ(CardBitmapName(4, 8, Langue::Anglais), "CTTp.bmp");
  EXPECT_EQ(CardBitmapName(1, 0, Langue::Anglais), "CT2t.bmp");
  EXPECT_EQ(CardBitmapName(2, 10, Langue::Francais), "CTDk.bmp");
  EXPECT_EQ(CardBitmapName(3, 11, Langue::Francais), "CTRc.bmp");
  EXPECT_EQ(CardBitmapName(3, 9, Langue::Anglais), "CTJc.bmp");
}

}  // namespace
}  // namespace karvelto
