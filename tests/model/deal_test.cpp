/*
 * Tests conversion between three forms of a deal: a CardGrid of 0/1 entries indexed by seat, suit
 * and rank, DealMasks of 13-bit suit masks, and deal text such as N:AKQ.JT9.876.5432 followed by
 * the other three hands clockwise. Seats and suits are numbered 1 to 4 with entry 0 unused; a text
 * hand lists spades first, while HandMasks stores clubs at 1 and spades at 4. ReadDealText returns
 * either consistent masks with their cardsPerHand, or an error code, a nonempty message, zero
 * masks and a size of 0. Random deals come from a Fisher-Yates shuffle driven by RandomBelow, and
 * random bytes and edits of valid texts check that the reader keeps these rules on any input.
 */
#include "model/deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "model/random.h"

namespace karvelto {
namespace {

// North AKQ.JT9.876.5432, East JT9.876.5432.AKQ, South 876.5432.AKQ.JT9, West 5432.AKQ.JT9.876.
constexpr const char* kFullDeal =
    "N:AKQ.JT9.876.5432 JT9.876.5432.AKQ 876.5432.AKQ.JT9 5432.AKQ.JT9.876";

// Mask of a suit written with English letters, e.g. "AKQ".
SuitMask M(std::string_view letters) {
  SuitMask m = 0;
  // Every letter must be an English rank letter; each sets the bit of its rank, so "AKQ" gives
  // 0x1C00.
  for (char c : letters) m |= static_cast<SuitMask>(1u << RankFromChar(c));
  return m;
}

// Hand masks from four suit texts in the order spades, hearts, diamonds, clubs.
HandMasks H(std::string_view s, std::string_view h, std::string_view d, std::string_view c) {
  // The arguments come spades first, as written, but are stored from index 1 upward as clubs,
  // diamonds, hearts and spades.
  return HandMasks{0, M(c), M(d), M(h), M(s)};
}

// A random full deal: the 52 cards shuffled with RandomBelow, 13 to each seat.
DealMasks RandomDeal(std::uint64_t seed, int cardsPerHand = 13) {
  std::vector<int> cards(52);
  std::iota(cards.begin(), cards.end(), 0);
  std::uint64_t state = seed;
  // Position i swaps with a position drawn from 0 to i, so any order of the 52 cards can come out.
  for (int i = 51; i > 0; --i) {
    std::swap(cards[i], cards[static_cast<std::size_t>(RandomBelow(state, i + 1))]);
  }
  DealMasks masks{};
  // The first 4 * cardsPerHand shuffled cards are dealt in blocks: with 2 a hand, cards[0] and
  // cards[1] go to seat 1 and cards[6] and cards[7] to seat 4; card c is suit c / 13 + 1, bit c %
  // 13.
  for (int i = 0; i < 4 * cardsPerHand; ++i) {
    const Seat seat = 1 + i / cardsPerHand;
    const Suit suit = 1 + cards[i] / 13;
    masks[seat][suit] |= static_cast<SuitMask>(1u << (cards[i] % 13));
  }
  return masks;
}

// True only when every mask, the unused entries 0 included, is empty.
bool AllZero(const DealMasks& m) {
  for (const auto& hand : m)
    for (SuitMask s : hand)
      if (s != 0) return false;
  return true;
}

TEST(Grid, ClearSetsAllEntriesToZero) {
  CardGrid grid{};
  // Every entry, the unused seat 0 and suit 0 rows included, is set before clearing.
  for (auto& seat : grid)
    for (auto& suit : seat) suit.fill(1);
  ClearGrid(grid);
  EXPECT_EQ(grid, CardGrid{});
}

TEST(Grid, MasksFromGridSetsHeldBits) {
  CardGrid grid{};
  grid[kNord][kPique][kAs] = 1;
  grid[kSud][kTrefle][kDeux] = 1;
  grid[kEst][kCoeur][kDix] = 1;
  // An entry of 2 is not counted as held.
  grid[kOuest][kCarreau][kValet] = 2;  // only entries equal to 1 count
  const DealMasks m = MasksFromGrid(grid);
  // The ace, bit 12, is 0x1000 and the ten, bit 8, is 0x0100.
  EXPECT_EQ(m[kNord][kPique], 0x1000);
  EXPECT_EQ(m[kSud][kTrefle], 0x0001);
  EXPECT_EQ(m[kEst][kCoeur], 0x0100);
  EXPECT_EQ(m[kOuest][kCarreau], 0);
  // Seat 0 holds no cards.
  EXPECT_EQ(m[0], HandMasks{});
}

TEST(Grid, RoundTripGridMasksText) {
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    const DealMasks masks = RandomDeal(seed);
    const CardGrid grid = GridFromMasks(masks);
    EXPECT_EQ(MasksFromGrid(grid), masks);
    // A full deal sets exactly 52 grid entries to 1.
    int ones = 0;
    for (const auto& seat : grid)
      for (const auto& suit : seat)
        for (auto v : suit) ones += v;
    EXPECT_EQ(ones, 52);
    const std::string text = WriteDealText(masks);
    const DealTextResult read = ReadDealText(text);
    ASSERT_TRUE(read.ok()) << read.message;
    EXPECT_EQ(read.masks, masks);
    EXPECT_EQ(read.cardsPerHand, 13);
    EXPECT_EQ(GridFromMasks(read.masks), grid);
    // Writing the read masks must give back the very same text.
    EXPECT_EQ(WriteDealText(read.masks), text);
  }
}

TEST(Grid, RoundTripEndPositions) {
  // Hand sizes 0 to 13 cover every end position, down to four empty hands.
  for (int n = 0; n <= 13; ++n) {
    const DealMasks masks = RandomDeal(1000 + n, n);
    const DealTextResult read = ReadDealText(WriteDealText(masks));
    ASSERT_TRUE(read.ok()) << read.message;
    EXPECT_EQ(read.masks, masks);
    EXPECT_EQ(read.cardsPerHand, n);
  }
}

TEST(Grid, GridFromMasksIgnoresHighBitsAndEntryZero) {
  DealMasks m{};
  // Bits 13 to 15 are ignored, leaving the two and the three; masks in seat 0 or suit 0 set
  // nothing in the grid.
  m[kNord][kPique] = 0xE000 | 0x0003;
  m[0][1] = 0x1FFF;
  m[1][0] = 0x1FFF;
  const CardGrid g = GridFromMasks(m);
  EXPECT_EQ(g[kNord][kPique][0], 1);
  EXPECT_EQ(g[kNord][kPique][1], 1);
  EXPECT_EQ(g[kNord][kPique][2], 0);
  EXPECT_EQ(g[0][1][0], 0);
  EXPECT_EQ(g[1][0][0], 0);
}

TEST(HandText, ThreeHonoursAndRuns) {
  // Suits are written spades first, each high to low, separated by dots.
  EXPECT_EQ(HandText(H("AKQ", "JT9", "876", "5432")), "AKQ.JT9.876.5432");
  EXPECT_EQ(HandLength(H("AKQ", "JT9", "876", "5432")), 13);
}

TEST(HandText, VoidsAndEmptyHand) {
  // A void is an empty field between dots, so an empty hand is three dots.
  EXPECT_EQ(HandText(HandMasks{}), "...");
  EXPECT_EQ(HandText(H("", "AT2", "", "K")), ".AT2..K");
  EXPECT_EQ(HandText(HandMasks{0, 0x1FFF, 0, 0, 0}), "...AKQJT98765432");
}

TEST(HandText, EnglishLettersHighToLow) {
  EXPECT_EQ(HandText(HandMasks{0, 0, 0, 0, 0x1FFF}), "AKQJT98765432...");
}

TEST(DealText, WriteStartsFromNorthClockwise) {
  DealMasks m{};
  m[kNord] = H("A", "", "", "");
  m[kEst] = H("K", "", "", "");
  m[kSud] = H("Q", "", "", "");
  m[kOuest] = H("J", "", "", "");
  // Written text always starts from North and goes clockwise: North, East, South, West.
  EXPECT_EQ(WriteDealText(m), "N:A... K... Q... J...");
}

TEST(DealText, HandStringsFromGrid) {
  const DealTextResult r = ReadDealText(kFullDeal);
  ASSERT_TRUE(r.ok());
  const auto hands = HandStringsFromGrid(GridFromMasks(r.masks));
  // Entry 0 is empty and each hand's text ends in a space; an empty grid gives "... " for each
  // seat.
  EXPECT_EQ(hands[0], "");
  EXPECT_EQ(hands[kNord], "AKQ.JT9.876.5432 ");
  EXPECT_EQ(hands[kEst], "JT9.876.5432.AKQ ");
  EXPECT_EQ(hands[kSud], "876.5432.AKQ.JT9 ");
  EXPECT_EQ(hands[kOuest], "5432.AKQ.JT9.876 ");
  const auto empty = HandStringsFromGrid(CardGrid{});
  for (Seat s = 1; s <= 4; ++s) EXPECT_EQ(empty[s], "... ");
}

TEST(DealText, ReadFullDeal) {
  const DealTextResult r = ReadDealText(kFullDeal);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(r.cardsPerHand, 13);
  EXPECT_TRUE(r.message.empty());
  EXPECT_EQ(r.masks[kNord], H("AKQ", "JT9", "876", "5432"));
  EXPECT_EQ(r.masks[kEst], H("JT9", "876", "5432", "AKQ"));
  EXPECT_EQ(r.masks[kSud], H("876", "5432", "AKQ", "JT9"));
  EXPECT_EQ(r.masks[kOuest], H("5432", "AKQ", "JT9", "876"));
  EXPECT_EQ(WriteDealText(r.masks), kFullDeal);
}

TEST(DealText, FirstSeatLetters) {
  const DealTextResult n = ReadDealText(kFullDeal);
  ASSERT_TRUE(n.ok());
  // Same hands, written from West: West, North, East, South.
  const std::string fromWest =
      "W:5432.AKQ.JT9.876 AKQ.JT9.876.5432 JT9.876.5432.AKQ "
      "876.5432.AKQ.JT9";
  // W and O, in either case, both mean West, and the hands then start from West.
  for (const char seat : {'W', 'w', 'O', 'o'}) {
    std::string text = fromWest;
    text[0] = seat;
    const DealTextResult r = ReadDealText(text);
    ASSERT_TRUE(r.ok()) << seat << ": " << r.message;
    EXPECT_EQ(r.masks, n.masks) << seat;
  }
  const DealTextResult e =
      ReadDealText("e:JT9.876.5432.AKQ 876.5432.AKQ.JT9 5432.AKQ.JT9.876 AKQ.JT9.876.5432");
  ASSERT_TRUE(e.ok()) << e.message;
  EXPECT_EQ(e.masks, n.masks);
  const DealTextResult s =
      ReadDealText("S:876.5432.AKQ.JT9 5432.AKQ.JT9.876 AKQ.JT9.876.5432 JT9.876.5432.AKQ");
  ASSERT_TRUE(s.ok()) << s.message;
  EXPECT_EQ(s.masks, n.masks);
  // A lower-case n is accepted as well.
  EXPECT_TRUE(ReadDealText(std::string("n") + (kFullDeal + 1)).ok());
}

TEST(DealText, FrenchLettersTenAndBlanks) {
  const DealTextResult n = ReadDealText(kFullDeal);
  // The ten may be written 10; blanks, tabs and a CR LF may surround the text and the hands; a
  // blank may follow the colon.
  const char* variants[] = {
      "N:ARD.VX9.876.5432 VX9.876.5432.ARD 876.5432.ARD.VX9 5432.ARD.VX9.876",
      "N:AKQ.J109.876.5432 J109.876.5432.AKQ 876.5432.AKQ.J109 5432.AKQ.J109.876",
      "  \tN:AKQ.JT9.876.5432   JT9.876.5432.AKQ\t876.5432.AKQ.JT9 5432.AKQ.JT9.876 \r\n",
      "N: AKQ.JT9.876.5432 JT9.876.5432.AKQ 876.5432.AKQ.JT9 5432.AKQ.JT9.876 ",
      "N:QKA.9TJ.678.2345 JT9.876.5432.AKQ 876.5432.AKQ.JT9 5432.AKQ.JT9.876",  // any order
      "N:AKQ.JT9.876.5432 JT9.876.5432.AKQ 876.5432.AKQ.JT9 5432.RDA.JX9.876",  // mixed sets
  };
  for (const char* text : variants) {
    const DealTextResult r = ReadDealText(text);
    ASSERT_TRUE(r.ok()) << text << ": " << r.message;
    EXPECT_EQ(r.masks, n.masks) << text;
    EXPECT_EQ(r.cardsPerHand, 13);
  }
}

TEST(DealText, TwoCardsPerHand) {
  const std::string text = "N:A.K.. Q.J.. T.9.. 8.7..";
  int letters = 0;
  // Only rank letters count: 4 hands of 2 cards give 8 letters.
  for (char c : text.substr(2)) letters += c != ' ' && c != '.';
  EXPECT_EQ(letters, 8);
  const DealTextResult r = ReadDealText(text);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(r.cardsPerHand, 2);
  EXPECT_EQ(r.masks[kNord], H("A", "K", "", ""));
  EXPECT_EQ(r.masks[kOuest], H("8", "7", "", ""));
  EXPECT_EQ(WriteDealText(r.masks), text);
}

TEST(DealText, HandsOfATrickInProgressMayDifferOnlyWhenAsked) {
  // West has led and North has followed: their cards are on the table, not in the text.
  const std::string text = "N:A... KQ... JT... 9...";
  // By default hands of unequal size are an error; HandSizes::kAny accepts them.
  EXPECT_EQ(ReadDealText(text).error, DealTextError::kUnequalHands);
  const DealTextResult r = ReadDealText(text, HandSizes::kAny);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(r.masks[kEst], H("KQ", "", "", ""));
  EXPECT_EQ(r.masks[kOuest], H("9", "", "", ""));
  // Every other fault is still found.
  EXPECT_EQ(ReadDealText("N:A... A... JT... 9...", HandSizes::kAny).error,
            DealTextError::kCardInTwoHands);
}

TEST(DealText, FourEmptyHands) {
  // Four empty hands are a valid deal of size 0.
  const DealTextResult r = ReadDealText("N:... ... ... ...");
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(r.cardsPerHand, 0);
  EXPECT_TRUE(AllZero(r.masks));
}

struct FaultCase {
  std::string text;
  DealTextError error;
};

TEST(DealText, FaultsTable) {
  using E = DealTextError;
  // e holds East, South and West of kFullDeal, so each case built on it changes only North or the
  // prefix.
  const std::string e = " JT9.876.5432.AKQ 876.5432.AKQ.JT9 5432.AKQ.JT9.876";  // E, S, W
  // The prefix must be one seat letter and a colon, so "North:" fails. The hand count comes before
  // the suit count ("extra" as a fifth hand), the suit count before ranks ("N:- - - -"), and 14
  // cards before unequal hands. R is the king, so "RT9" in East clashes with North's king; X
  // doubles T and 10 doubles T.
  const std::vector<FaultCase> cases{
      {"", E::kMissingPrefix},
      {"   ", E::kMissingPrefix},
      {"N", E::kMissingPrefix},
      {"AKQ.JT9.876.5432" + e, E::kMissingPrefix},
      {"N;AKQ.JT9.876.5432" + e, E::kMissingPrefix},
      {"North:AKQ.JT9.876.5432" + e, E::kMissingPrefix},
      {":AKQ.JT9.876.5432" + e, E::kMissingPrefix},
      {"X:AKQ.JT9.876.5432" + e, E::kUnknownSeat},
      {"1:AKQ.JT9.876.5432" + e, E::kUnknownSeat},
      {"::AKQ.JT9.876.5432" + e, E::kUnknownSeat},
      {"N:", E::kWrongHandCount},
      {"N:   ", E::kWrongHandCount},
      {"N:AKQ.JT9.876.5432 JT9.876.5432.AKQ 876.5432.AKQ.JT9", E::kWrongHandCount},
      {"N:AKQ.JT9.876.5432" + e + " ...", E::kWrongHandCount},
      {"N:AKQ.JT9.876.5432" + e + " extra", E::kWrongHandCount},
      {"N:AKQ.JT9.8765432" + e, E::kWrongSuitCount},
      {"N:AKQ.JT9.876.543.2" + e, E::kWrongSuitCount},
      {"N:AKQJT98765432" + e, E::kWrongSuitCount},
      {"N:... .. ... ...", E::kWrongSuitCount},
      {"N:AKQ.JT9.876.543Z" + e, E::kUnknownRank},
      {"N:AKQ.JT9.876.5431" + e, E::kUnknownRank},
      {"N:AKQ.JT9.876.5430" + e, E::kUnknownRank},
      {"N:akq.jt9.876.5432" + e, E::kUnknownRank},
      {"N:AKQ.JT9.876.543-" + e, E::kUnknownRank},
      {"N:AKQ.JT9.876.543\xC3\xA9" + e, E::kUnknownRank},
      {"N:- - - -", E::kWrongSuitCount},
      {"N:AKQ.JT9.876.5432 JT9.876.5432.AKQ 876.5432.AKQ.JT9 5432.AKQ.JT9.8x6", E::kUnknownRank},
      {"N:AAQ.JT9.876.5432" + e, E::kRepeatedInSuit},
      {"N:AKQ.JT9.876.5432 RT9.876.5432.AKQ 876.5432.AKQ.JT9 5432.AKQ.JT9.876",
       E::kCardInTwoHands},  // R is the king, already North's
      {"N:AKQ.JT9.876.5422" + e, E::kRepeatedInSuit},
      {"N:AKQ.JTX.876.5432" + e, E::kRepeatedInSuit},
      {"N:AKQ.J109T.876.5432" + e, E::kRepeatedInSuit},
      {"N:AKQ.JT9.876.5432 AT9.876.5432.AKQ 876.5432.AKQ.JT9 5432.AKQ.JT9.876", E::kCardInTwoHands},
      {"N:AKQ.JT9.876.5432 JT9.876.5432.AKQ 876.5432.AKQ.JT9 5432.AKQ.JT9.872", E::kCardInTwoHands},
      {"N:A... A... K... Q...", E::kCardInTwoHands},
      {"N:AKQJT98765432.A.. ... ... ...", E::kTooManyCards},
      {"N:AKQJT98765432.AKQJT98765432.AKQJT98765432.AKQJT98765432 ... ... ...", E::kTooManyCards},
      {"N:A... K... Q... ...", E::kUnequalHands},
      {"N:AKQ.JT9.876.5432 JT9.876.5432.AK 876.5432.AKQ.JT9 5432.AKQ.JT9.876", E::kUnequalHands},
      {"N:AK... Q... J... T...", E::kUnequalHands},
  };
  for (const FaultCase& c : cases) {
    const DealTextResult r = ReadDealText(c.text);
    // Names are compared rather than enum values, so a failure prints readable names.
    EXPECT_EQ(DealTextErrorName(r.error), DealTextErrorName(c.error)) << c.text << "\n"
                                                                      << r.message;
    EXPECT_FALSE(r.ok()) << c.text;
    // Every failure must leave zero masks, a size of 0 and a nonempty message.
    EXPECT_TRUE(AllZero(r.masks)) << c.text;
    EXPECT_EQ(r.cardsPerHand, 0) << c.text;
    EXPECT_FALSE(r.message.empty()) << c.text;
  }
}

TEST(DealText, MessagesSayWhatIsWrong) {
  const std::string e = " JT9.876.5432.AKQ 876.5432.AKQ.JT9 5432.AKQ.JT9.876";
  {
    const DealTextResult r = ReadDealText("N:AKQ.JT9.876.543Z" + e);
    // The message quotes the bad letter and names its suit and seat in English.
    EXPECT_NE(r.message.find("\"Z\""), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("clubs"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("North"), std::string::npos) << r.message;
  }
  {
    const DealTextResult r =
        ReadDealText("N:AKQ.JT9.876.5432 AT9.876.5432.AKQ 876.5432.AKQ.JT9 5432.AKQ.JT9.876");
    EXPECT_NE(r.message.find("the ace of spades"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("North"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("East"), std::string::npos) << r.message;
  }
  {
    // The seat comes from the prefix: the first hand after W: is West's.
    const DealTextResult r = ReadDealText("W:AAQ... ... ... ...");
    EXPECT_NE(r.message.find("the ace of spades"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("West"), std::string::npos) << r.message;
  }
  {
    const DealTextResult r = ReadDealText("N:AKQ.JT9.8765432" + e);
    EXPECT_NE(r.message.find("3 suits"), std::string::npos) << r.message;
  }
  {
    const DealTextResult r = ReadDealText("S:A... K... Q... ...");
    // Counts are listed in text order from the first seat, South, West, North, East.
    EXPECT_NE(r.message.find("South 1, West 1, North 1, East 0"), std::string::npos) << r.message;
  }
  {
    const DealTextResult r = ReadDealText("N:AKQ.JT9.876.5432 JT9.876.5432.AKQ");
    EXPECT_NE(r.message.find("2 hands"), std::string::npos) << r.message;
  }
  {
    const DealTextResult r = ReadDealText("E:AKQJT98765432.A.. ... ... ...");
    EXPECT_NE(r.message.find("East"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("14 cards"), std::string::npos) << r.message;
  }
  {
    // A control byte is shown escaped as \x01, not raw.
    const DealTextResult r = ReadDealText(std::string("N:\x01\xFF.... ... ... ..."));
    EXPECT_NE(r.message.find("\\x01"), std::string::npos) << r.message;
  }
}

TEST(DealText, ErrorNames) {
  EXPECT_EQ(DealTextErrorName(DealTextError::kNone), "None");
  EXPECT_EQ(DealTextErrorName(DealTextError::kUnequalHands), "UnequalHands");
}

// Random bytes and random edits of valid deal texts: never a crash, and every answer is either
// an error with zero masks or a consistent deal.
void CheckConsistent(const std::string& text) {
  const DealTextResult r = ReadDealText(text);
  if (!r.ok()) {
    ASSERT_TRUE(AllZero(r.masks)) << text;
    ASSERT_EQ(r.cardsPerHand, 0) << text;
    ASSERT_FALSE(r.message.empty()) << text;
    return;
  }
  ASSERT_TRUE(r.message.empty());
  // seen gathers each suit's cards across seats, so a card in two hands would show as an overlap.
  SuitMask seen[5] = {};
  for (Seat s = 1; s <= 4; ++s) {
    ASSERT_EQ(HandLength(r.masks[s]), r.cardsPerHand) << text;
    for (Suit u = 1; u <= 4; ++u) {
      ASSERT_EQ(seen[u] & r.masks[s][u], 0) << text;
      // No bit outside kSuitFull may be set.
      ASSERT_EQ(r.masks[s][u] & ~kSuitFull, 0) << text;
      seen[u] |= r.masks[s][u];
    }
  }
  ASSERT_LE(r.cardsPerHand, 13);
  // A valid result must read back unchanged from its own written text.
  const DealTextResult again = ReadDealText(WriteDealText(r.masks));
  ASSERT_TRUE(again.ok());
  ASSERT_EQ(again.masks, r.masks);
}

TEST(DealTextRobustness, RandomBytes) {
  std::mt19937 gen(12345);
  for (int i = 0; i < 300; ++i) {
    // Lengths 0 to 89 bytes, each byte any of 256 values.
    const int length = static_cast<int>(gen() % 90);
    std::string text;
    for (int j = 0; j < length; ++j) text += static_cast<char>(gen() & 0xFF);
    // Every third text of two bytes or more gets a seat letter and a colon, so it passes the
    // prefix check and reaches the later checks.
    if (i % 3 == 0 && text.size() >= 2) {  // give some of them a valid prefix
      text[0] = "NESWO"[gen() % 5];
      text[1] = ':';
    }
    CheckConsistent(text);
  }
}

TEST(DealTextRobustness, RandomEditsOfValidDeals) {
  std::mt19937 gen(777);
  // Edits draw from both rank letter sets, 1 and 0, separators, blanks, seat letters and a few
  // characters no deal text accepts.
  const std::string alphabet = "AKQJT98765432RDVX10.: \tNESWOnx-";
  int accepted = 0;
  for (int i = 0; i < 400; ++i) {
    // Deals of 1 to 13 cards a hand.
    std::string text = WriteDealText(RandomDeal(5000 + i, 1 + i % 13));
    const int edits = 1 + static_cast<int>(gen() % 3);
    // Up to three edits, stopping early if the text becomes empty.
    for (int k = 0; k < edits && !text.empty(); ++k) {
      const std::size_t at = gen() % text.size();
      const char c = alphabet[gen() % alphabet.size()];
      // Each edit replaces, inserts, erases or swaps one character at a random position.
      switch (gen() % 4) {
        case 0:
          text[at] = c;
          break;
        case 1:
          text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c);
          break;
        case 2:
          text.erase(at, 1);
          break;
        default:
          std::swap(text[at], text[gen() % text.size()]);
          break;
      }
    }
    CheckConsistent(text);
    accepted += ReadDealText(text).ok();
  }
  EXPECT_GT(accepted, 0);  // some edits (blanks, swaps inside a suit) keep the deal valid
}

}  // namespace
}  // namespace karvelto
