// The bounds, one constrained deal and the completion of a partly entered deal.
#include "generator/generateur.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "model/random.h"

namespace karvelto {
namespace {

// HandSizes::kAny lets partly entered deals with hands of different sizes be read; a failed read
// is reported and its masks still returned.
DealMasks Deal(std::string_view text) {
  const DealTextResult r = ReadDealText(text, HandSizes::kAny);
  EXPECT_TRUE(r.ok()) << text << ": " << r.message;
  return r.masks;
}

// The dealer written straight from its description, as an oracle: h cards to South, West,
// North and East in turn, each drawn as RandomBelow(52) until a free one comes.
DealMasks PlainDeal(std::uint64_t& state, int h) {
  DealMasks deal{};
  HandMasks used{};
  for (Seat seat = 1; seat <= 4; ++seat) {
    for (int k = 0; k < h;) {
      // A draw r from 0 to 51 names a card: r / 13 + 1 is the suit and r % 13 the rank, so r = 27
      // is suit 3, rank 1, bit 0x0002.
      const std::int64_t r = RandomBelow(state, 52);
      const Suit suit = static_cast<Suit>(r / 13 + 1);
      const auto bit = static_cast<SuitMask>(1u << (r % 13));
      // A card already dealt is drawn again; the rejected draw has still advanced state, so the
      // oracle ends in the dealer's state only if both spend draws the same way.
      if ((used[suit] & bit) != 0) continue;
      used[suit] |= bit;
      deal[seat][suit] |= bit;
      ++k;
    }
  }
  return deal;
}

// At least 9 spades for South and 5 for North need 14 of the 13 spades, so no deal meets these
// bounds.
TContraintes SouthNineSpadesNorthFive() {
  TContraintes c;
  c.longueurMin[kSud][kPique] = 9;
  c.longueurMin[kNord][kPique] = 5;
  return c;
}

TEST(Constraints, InitialiseRestoresEveryDefault) {
  TContraintes c;
  for (Seat seat = 1; seat <= 4; ++seat) {
    for (Suit suit = 1; suit <= 4; ++suit) {
      // The defaults are 0 to 13 cards and 0 to 10 points for every seat and suit, and 0 to 40 HCP
      // for every seat.
      EXPECT_EQ(c.longueurMin[seat][suit], 0);
      EXPECT_EQ(c.longueurMax[seat][suit], 13);
      EXPECT_EQ(c.pointsMin[seat][suit], 0);
      EXPECT_EQ(c.pointsMax[seat][suit], 10);
    }
    EXPECT_EQ(c.hcpMin[seat], 0);
    EXPECT_EQ(c.hcpMax[seat], 40);
  }
  // A fresh VariablesGlobales must hold the default bounds.
  EXPECT_EQ(VariablesGlobales{}.contraintes, c) << "the program starts with the defaults";

  c.longueurMin[kEst][kCoeur] = 7;
  c.longueurMax[kOuest][kTrefle] = 2;
  c.pointsMin[kSud][kPique] = 4;
  c.pointsMax[kNord][kCarreau] = 0;
  c.hcpMin[kNord] = 28;
  c.hcpMax[kSud] = 5;
  // Six bounds of different kinds have been changed; Initialise must bring back every default.
  Initialise(c);
  EXPECT_EQ(c, TContraintes{});
}

// One asymmetric deal; each bound set to the deal's own value holds, one step further fails.
// South KQ932.A7.J85.Q42: spades 5 cards 5 points, clubs 3 cards, 12 HCP. North 21 HCP with
// hearts KQJ2 (6 points), East diamonds QT97, West no honour.
TEST(Constraints, EveryBoundIsInclusiveAndIndexedBySeatAndSuit) {
  // North's 21 HCP are AJ 5, KQJ 6, AK 7 and K 3; South's 12 are KQ 5, A 4, J 1 and Q 2; West
  // holds no card above the ten.
  const DealMasks deal =
      Deal("N:AJ.KQJ2.AK42.K73 T87.T98.QT97.AJT KQ932.A7.J85.Q42 654.6543.63.9865");
  using Set = std::function<void(TContraintes&)>;
  const struct {
    const char* name;
    Set set;
    bool holds;
  } cases[] = {
      {"defaults", [](TContraintes&) {}, true},
      {"S spades length >= 5", [](TContraintes& c) { c.longueurMin[kSud][kPique] = 5; }, true},
      {"S spades length >= 6", [](TContraintes& c) { c.longueurMin[kSud][kPique] = 6; }, false},
      {"S spades length <= 5", [](TContraintes& c) { c.longueurMax[kSud][kPique] = 5; }, true},
      {"S spades length <= 4", [](TContraintes& c) { c.longueurMax[kSud][kPique] = 4; }, false},
      {"S clubs length <= 3", [](TContraintes& c) { c.longueurMax[kSud][kTrefle] = 3; }, true},
      {"S clubs length <= 2", [](TContraintes& c) { c.longueurMax[kSud][kTrefle] = 2; }, false},
      {"E diamonds length >= 4", [](TContraintes& c) { c.longueurMin[kEst][kCarreau] = 4; }, true},
      {"E diamonds length >= 5", [](TContraintes& c) { c.longueurMin[kEst][kCarreau] = 5; }, false},
      {"S spades points >= 5", [](TContraintes& c) { c.pointsMin[kSud][kPique] = 5; }, true},
      {"S spades points >= 6", [](TContraintes& c) { c.pointsMin[kSud][kPique] = 6; }, false},
      {"S spades points <= 5", [](TContraintes& c) { c.pointsMax[kSud][kPique] = 5; }, true},
      {"S spades points <= 4", [](TContraintes& c) { c.pointsMax[kSud][kPique] = 4; }, false},
      {"N hearts points >= 6", [](TContraintes& c) { c.pointsMin[kNord][kCoeur] = 6; }, true},
      {"N hearts points >= 7", [](TContraintes& c) { c.pointsMin[kNord][kCoeur] = 7; }, false},
      {"N HCP 21..21", [](TContraintes& c) { c.hcpMin[kNord] = c.hcpMax[kNord] = 21; }, true},
      {"N HCP >= 22", [](TContraintes& c) { c.hcpMin[kNord] = 22; }, false},
      {"N HCP <= 20", [](TContraintes& c) { c.hcpMax[kNord] = 20; }, false},
      {"W HCP <= 0", [](TContraintes& c) { c.hcpMax[kOuest] = 0; }, true},
      {"W HCP >= 1", [](TContraintes& c) { c.hcpMin[kOuest] = 1; }, false},
      {"S HCP min above max", [](TContraintes& c) { c.hcpMin[kSud] = 13, c.hcpMax[kSud] = 12; },
       false},
  };
  for (const auto& k : cases) {
    TContraintes c;
    k.set(c);
    EXPECT_EQ(SatisfiesConstraints(c, deal), k.holds) << k.name;
    // The mask form and the grid form of SatisfiesConstraints must agree on every case.
    EXPECT_EQ(SatisfiesConstraints(c, GridFromMasks(deal)), k.holds) << k.name << " (grid)";
  }
}

TEST(DrawConstrainedDeal, DefaultsAcceptTheFirstDeal) {
  for (const int h : {13, 5, 1}) {
    // Default bounds accept the first deal, so for 13, 5 and 1 cards the dealer's deal and its
    // final state must equal one plain deal drawn from the same start.
    std::uint64_t state = 20261212, oracle = state;
    DealMasks deal;
    ASSERT_TRUE(DrawConstrainedDeal(TContraintes{}, h, state, deal)) << h;
    EXPECT_EQ(deal, PlainDeal(oracle, h)) << h;
    EXPECT_EQ(state, oracle) << h;
  }
}

// Only 13 spades exist: every deal fails, and the dealer stops after 50,001 tested deals, the
// state showing that exactly one more deal was drawn.
TEST(DrawConstrainedDeal, ImpossibleBoundsGiveUpAfter50001Deals) {
  std::uint64_t state = 99, oracle = state;
  DealMasks deal;
  EXPECT_FALSE(DrawConstrainedDeal(SouthNineSpadesNorthFive(), 13, state, deal));
  DealMasks last{};
  // Replaying kDonnesTesteesMax + 1 plain deals from the same start spends the same draws, so the
  // state matches and the deal left behind is the last one drawn.
  for (int k = 0; k < kDonnesTesteesMax + 1; ++k) last = PlainDeal(oracle, 13);
  EXPECT_EQ(state, oracle);
  EXPECT_EQ(deal, last);
}

TEST(DrawConstrainedDeal, HcpBoundsOfOneSeatAndOfAll) {
  TContraintes strong;
  strong.hcpMin[kSud] = 28;
  std::uint64_t state = 5;
  DealMasks deal;
  ASSERT_TRUE(DrawConstrainedDeal(strong, 13, state, deal));
  EXPECT_GE(HandHcp(deal[kSud]), 28);
  EXPECT_TRUE(SatisfiesConstraints(strong, deal));

  // The second draw continues from the state the first left, and must fail: four seats of 20 HCP
  // need 80 of the deck's 40.
  TContraintes everyone;
  for (Seat seat = 1; seat <= 4; ++seat) everyone.hcpMin[seat] = 20;
  EXPECT_FALSE(DrawConstrainedDeal(everyone, 13, state, deal)) << "80 points from a deck of 40";
}

TEST(DrawConstrainedDeal, BoundsHoldOnEveryDealAndSizesOutsideTheDeckAreRefused) {
  TContraintes c;
  c.longueurMin[kSud][kCoeur] = 6;
  c.hcpMax[kNord] = 8;
  c.pointsMin[kEst][kPique] = 4;
  std::uint64_t state = 5;
  // Twenty deals in a row from one state, each checked against the bounds and for 13 cards in
  // every hand.
  for (int i = 0; i < 20; ++i) {
    DealMasks deal;
    ASSERT_TRUE(DrawConstrainedDeal(c, 13, state, deal));
    ASSERT_TRUE(SatisfiesConstraints(c, deal));
    for (Seat seat = 1; seat <= 4; ++seat) ASSERT_EQ(HandLength(deal[seat]), 13);
  }
  // Sizes 14, 52 and -1 are refused before any card is drawn, which the unchanged state shows.
  for (const int h : {14, 52, -1}) {
    std::uint64_t s = 5;
    DealMasks deal;
    EXPECT_FALSE(DrawConstrainedDeal(TContraintes{}, h, s, deal)) << h;
    EXPECT_EQ(s, 5u) << h;
  }
}

// A seed of 0 once made every draw the two of clubs, and the dealer waited for ever for
// another card.
TEST(DrawConstrainedDeal, ZeroSeedStillDeals) {
  std::uint64_t state = 0;
  DealMasks deal;
  ASSERT_TRUE(DrawConstrainedDeal(TContraintes{}, 13, state, deal));
  for (Seat seat = 1; seat <= 4; ++seat) EXPECT_EQ(HandLength(deal[seat]), 13);
}

// Seeds and bounds pinned to their deals. Checked against an independent computation of the
// dealer (xorshift 13/7/17 as RandomBelow, cards dealt South, West, North, East).
TEST(DrawConstrainedDeal, GoldenDeals) {
  TContraintes opening;  // South 15-17 HCP with five spades
  opening.hcpMin[kSud] = 15;
  opening.hcpMax[kSud] = 17;
  opening.longueurMin[kSud][kPique] = 5;
  TContraintes puzzle;  // West void in hearts
  puzzle.longueurMax[kOuest][kCoeur] = 0;
  // The third case deals 4 cards a hand; West, last in its text, has spades AJ2, the 3 of diamonds
  // and no heart.
  const struct {
    std::uint64_t seed;
    const TContraintes* bounds;
    int h;
    const char* deal;
  } cases[] = {
      {12345, nullptr, 13, "N:96.AK82.KQ732.K8 KQ.JT653.985.AQ3 A54.7.AJT64.T642 JT8732.Q94..J975"},
      {2026, &opening, 13, "N:QJT52.KJ83.8.763 74.T94.QT93.A942 AK963.Q.K74.QJT8 8.A7652.AJ652.K5"},
      {7, &puzzle, 4, "N:.9.2.J2 3..KJ.Q 4.T6..3 AJ2..3."},
  };
  const TContraintes defaults;
  for (const auto& k : cases) {
    std::uint64_t state = k.seed;
    DealMasks deal;
    // A null bounds pointer selects the default bounds.
    ASSERT_TRUE(DrawConstrainedDeal(k.bounds ? *k.bounds : defaults, k.h, state, deal));
    EXPECT_EQ(WriteDealText(deal), k.deal) << "seed " << k.seed;
  }
}

TEST(CompleteDeal, KeepsTheEnteredCardsAndFillsEveryHand) {
  // Entered: North the AKQJ of spades, East the AK of hearts, South the 2 of diamonds and the 3 of
  // clubs, West nothing.
  const DealMasks entered = Deal("N:AKQJ... .AK.. ..2.3 ...");
  for (const int h : {13, 4}) {
    CardGrid grid = GridFromMasks(entered);
    std::uint64_t state = 41;
    ASSERT_TRUE(CompleteDeal(grid, h, TContraintes{}, state)) << h;
    const DealMasks done = MasksFromGrid(grid);
    HandMasks all{};
    int cards = 0;
    for (Seat seat = 1; seat <= 4; ++seat) {
      EXPECT_EQ(HandLength(done[seat]), h) << h << " seat " << seat;
      for (Suit suit = 1; suit <= 4; ++suit) {
        // ANDing the completed suit with the entered one gives the entered one back only if every
        // entered card stayed in its hand.
        EXPECT_EQ(done[seat][suit] & entered[seat][suit], entered[seat][suit]) << h;
        all[suit] |= done[seat][suit];
        cards += SuitLength(done[seat][suit]);
      }
    }
    // A card held twice would count once in the union but twice in the sum, so equal counts mean
    // no card was dealt twice.
    EXPECT_EQ(HandLength(all), cards) << "no card in two hands";
  }
}

TEST(CompleteDeal, SameNumberAndSameCardsGiveTheSameDeal) {
  VariablesGlobales vg;
  // The English texts hold the messages CompleteCurrentDeal returns, such as the failure message
  // checked in the next test but one.
  BuildLanguageTexts(vg.textes, "anglais");
  const CardGrid entered = GridFromMasks(Deal("N:AKQJ... ... ...A2 ..."));
  vg.contraintes.longueurMin[kSud][kCoeur] = 5;
  auto complete = [&](int number) {
    // vg.grille is reset before each completion because CompleteCurrentDeal fills it in place; the
    // deal number picks the random sequence, so 1234 twice gives one deal and 1235 another.
    vg.grille = entered;
    vg.numeroDonne = number;
    // An empty string is success.
    EXPECT_EQ(CompleteCurrentDeal(vg, 13), "");
    return WriteDealText(MasksFromGrid(vg.grille));
  };
  const std::string first = complete(1234);
  EXPECT_EQ(complete(1234), first);
  EXPECT_NE(complete(1235), first);
  EXPECT_EQ(first, "N:AKQJ6.A82.AK7.43 9.QJT.QJT65.9865 T32.97653.4.AJT2 8754.K4.9832.KQ7")
      << "pinned";
  // -7 becomes a 64-bit seed by sign extension, the same way GraineDonne(-2) is checked in the
  // next test.
  EXPECT_EQ(complete(-7), "N:AKQJ85.9.KQ74.J6 T73.7653.J6.K984 .AJT42.T85.A7532 9642.KQ8.A932.QT")
      << "a negative number is sign-extended";
}

TEST(CompleteDeal, SeedsFromTheNumberOrTheClock) {
  // A nonzero number is the seed itself, a negative one sign-extended to 64 bits; zero takes a
  // clock seed, which fits in the low 32 bits.
  EXPECT_EQ(GraineDonne(5), 5u);
  EXPECT_EQ(GraineDonne(-2), 0xFFFFFFFFFFFFFFFEull);
  EXPECT_LE(GraineDonne(0), 0xFFFFFFFFull) << "the clock seed has an upper half of 0";
}

// From an empty grid a completion draws exactly as the dealer does: the 20,001st completion is
// the 20,001st plain deal, left in the grid untested.
TEST(CompleteDeal, ImpossibleBoundsStopAt20001AndShowTheMessage) {
  CardGrid grid{};
  std::uint64_t state = 8, oracle = state;
  EXPECT_FALSE(CompleteDeal(grid, 13, SouthNineSpadesNorthFive(), state));
  DealMasks last{};
  // The replay spends the same draws as the failed completions, so both the state and the grid
  // left behind must match.
  for (int k = 0; k < kCompletionsMax; ++k) last = PlainDeal(oracle, 13);
  EXPECT_EQ(state, oracle);
  EXPECT_EQ(MasksFromGrid(grid), last);

  VariablesGlobales vg;
  BuildLanguageTexts(vg.textes, "anglais");
  vg.contraintes = SouthNineSpadesNorthFive();
  vg.numeroDonne = 3;
  // The same impossible bounds through CompleteCurrentDeal return the English failure text, its
  // two lines split by a carriage return.
  EXPECT_EQ(CompleteCurrentDeal(vg, 13), "Impossible to get this hand.\rCheck your parameters.");
}

TEST(CompleteDeal, RefusesWhatCannotBeDealt) {
  const CardGrid full =
      GridFromMasks(Deal("N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432"));
  CardGrid tooMany = full;
  // The 2 of spades moves from North to South, leaving North 12 cards.
  tooMany[kSud][kPique][0] = 1;  // South holds 14 and North cannot be given a 13th card
  tooMany[kNord][kPique][0] = 0;
  const struct {
    const char* name;
    CardGrid grid;
    int h;
  } cases[] = {
      {"size 14", CardGrid{}, 14}, {"size 0", CardGrid{}, 0}, {"14 in South", tooMany, 13}};
  for (const auto& k : cases) {
    CardGrid grid = k.grid;
    std::uint64_t state = 1;
    EXPECT_FALSE(CompleteDeal(grid, k.h, TContraintes{}, state)) << k.name;
    // A refused completion must leave the grid exactly as it was given.
    EXPECT_EQ(grid, k.grid) << k.name;
  }
  CardGrid same = full;
  std::uint64_t state = 1;
  // A grid already holding 13 cards in each hand needs no card and is accepted unchanged.
  EXPECT_TRUE(CompleteDeal(same, 13, TContraintes{}, state)) << "a full deal is already complete";
  EXPECT_EQ(same, full);
}

}  // namespace
}  // namespace karvelto
