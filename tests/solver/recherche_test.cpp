// Search behaviour seen from outside: runs of equivalent cards and the lead directive.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "brute_force.h"
#include "solve_util.h"
#include "solver/noeud.h"

namespace karvelto::testing {
namespace {

// South's king and jack of spades: with the queen already played they form one run (one search,
// the jack listed right after the king); with the queen in West's hand they are two moves, each
// searched and listed in rank order.
TEST(Runs, PlayedCardsDoNotSeparateCardsAnotherSeatsCardDoes) {
  auto solveur = std::make_unique<SolveurDoubleMort>();

  const Tdonne queenPlayed = Position("S:KJ.-.-.- T9.-.-.- -.32.-.- -.54.-.-", kSansAtout, kSud);
  const SolverAnswer one = Solve(*solveur, queenPlayed, kModeCartes);
  EXPECT_EQ(one.cards, (std::vector<CardTricks>{{kPique, kRoi, 2}, {kPique, kValet, 2}}));
  EXPECT_EQ(Sorted(one.cards), BruteForceSolve(queenPlayed).cards);

  const Tdonne queenHeld = Position("S:KJ.-.-.- Q9.-.-.- -.32.-.- -.54.-.-", kSansAtout, kSud);
  const SolverAnswer two = Solve(*solveur, queenHeld, kModeCartes);
  EXPECT_EQ(two.cards, (std::vector<CardTricks>{{kPique, kValet, 1}, {kPique, kRoi, 1}}));
  EXPECT_EQ(Sorted(two.cards), BruteForceSolve(queenHeld).cards);
}

// A card already on the table in the current trick separates two cards of the next seat: the
// king wins over the queen led, the jack does not.
TEST(Runs, CardOnTheTableSeparatesCards) {
  const Tdonne p =
      Position("S:-.2.-.- KJ.-.-.- -.3.2.- -.4.A.-", kSansAtout, kSud, {{kPique, kDame}});
  auto solveur = std::make_unique<SolveurDoubleMort>();
  const SolverAnswer a = Solve(*solveur, p, kModeCartes);
  EXPECT_EQ(Sorted(a.cards), BruteForceSolve(p).cards);
  EXPECT_EQ(Sorted(a.cards), (std::vector<CardTricks>{{kPique, kRoi, 2}, {kPique, kValet, 1}}));
}

// Positions stored after a trick won by a run (South's K-Q of trumps, say) must keep the run
// when the winner's side failed there: a position that held a lower card in its place would offer
// that side a lead the search never tried (underleading to partner's trump, in the first case).
TEST(Runs, WinningRunStaysKeyedWhereItsSideFailed) {
  struct Case {
    const char* deal;
    Strain strain;
    Seat leader;
    std::vector<TableCard> onTable;
  };
  const std::vector<Case> cases = {
      {"N:K7.6..95 .T93.9.2 9.8.5.J4 .5.84.T", kCoeur, kOuest, {{kCoeur, kAs}}},
      {"N:7.AJT8.4.Q K52.2.Q5.7 6.Q5.76.J6 J..KJ.542", kCoeur, kOuest, {{kCoeur, 7}}},
      {"N:53..7.954 QT6.5.9.J A7.42.4.A7 ..AKQ53.T",
       kPique,
       kOuest,
       {{kCoeur, 7}, {kPique, 7}, {kCoeur, kDame}}},
      {"N:.QJ63.65. J63..J7.Q 82.5.4.95 9.2.T92.J", kCoeur, kEst, {}},
  };
  for (const Case& c : cases) {
    const Tdonne p = Position(c.deal, c.strain, c.leader, c.onTable);
    auto solveur = std::make_unique<SolveurDoubleMort>();
    EXPECT_EQ(Sorted(Solve(*solveur, p, kModeCartes).cards), BruteForceSolve(p).cards) << c.deal;
  }
}

// South holds no heart: the directive is dropped for this call and the ones after it, and the
// answers are those of a free lead.
TEST(LeadDirective, ImposedSuitTheLeaderLacksIsCleared) {
  Tdonne p = Position("S:AK.-.-.- 32.-.-.- -.AK.-.- -.32.-.-", kSansAtout, kSud);
  auto solveur = std::make_unique<SolveurDoubleMort>();
  const SolverAnswer freeTricks = Solve(*solveur, p, kModePlis);
  const SolverAnswer freeCards = Solve(*solveur, p, kModeCartes);

  p.ConsigneEntame = 10;
  p.CouleurEntame = kCoeur;
  for (const std::int32_t mode : {kModePlis, kModeCartes}) {
    const SolverAnswer a = Solve(*solveur, p, mode);
    EXPECT_EQ(solveur->Requete.ConsigneEntame, 0);
    EXPECT_EQ(solveur->Requete.CouleurEntame, 0);
    EXPECT_EQ(a.record.plis[1], (mode == kModePlis ? freeTricks : freeCards).record.plis[1]);
    if (mode == kModeCartes) {
      EXPECT_EQ(a.cards, freeCards.cards);
    }
  }
}

// South must open a heart: a trick fewer than with the ace of spades. In card mode only the
// hearts are searched; the cards the directive forbids are listed with nothing.
TEST(LeadDirective, ImposedSuitTheLeaderHoldsRestrictsTheOpeningLead) {
  Tdonne p = Position("S:A.2.-.- -.AK.-.- 3.3.-.- 4.4.-.-", kSansAtout, kSud);
  auto solveur = std::make_unique<SolveurDoubleMort>();
  EXPECT_EQ(Solve(*solveur, p, kModePlis).record.plis[1], 1);

  p.ConsigneEntame = 10;
  p.CouleurEntame = kCoeur;
  const BruteForceAnswer expected = BruteForceSolve(p);
  EXPECT_EQ(Solve(*solveur, p, kModePlis).record.plis[1], expected.tricks);
  EXPECT_EQ(expected.tricks, 0);
  EXPECT_EQ(solveur->Requete.ConsigneEntame, 10);

  p.ConsigneEntame = 10;
  const SolverAnswer cards = Solve(*solveur, p, kModeCartes);
  for (const CardTricks& c : cards.cards) {
    if (c.suit != kCoeur) {
      EXPECT_EQ(c.tricks, 0);
      continue;
    }
    bool found = false;
    for (const CardTricks& e : expected.cards) {
      if (e.suit == c.suit && e.rank == c.rank) {
        EXPECT_EQ(c.tricks, e.tricks);
        found = true;
      }
    }
    EXPECT_TRUE(found);
  }
  EXPECT_EQ(cards.record.nbCartes, 2);
}

// North, on lead at the second trick, may lead a heart only when holding nothing else. North's
// one other card, the club four, has the rank of North's low heart: a test on the ranks of all
// the suits at once took North for a hand of hearts alone. East's discard leaves North to lead
// the club, and West makes the last three tricks.
TEST(LeadDirective, ForbiddenSuitAtTheSecondTrickWithOtherSuitsOfTheSameRanks) {
  Tdonne p =
      Position("N:.K4..4 .85.9.6 3.Q.3.9 ..A5.J", kTrefle, kOuest, {{kPique, 2}, {kTrefle, 1}});
  p.ConsigneEntame = 30 + kCoeur;
  p.JoueurConsigne = kNord;
  const BruteForceAnswer expected = BruteForceSolve(p);
  EXPECT_EQ(expected.tricks, 3);
  auto solveur = std::make_unique<SolveurDoubleMort>();
  EXPECT_EQ(Solve(*solveur, p, kModePlis).record.plis[1], expected.tricks);
  EXPECT_EQ(Sorted(Solve(*solveur, p, kModeCartes).cards), expected.cards);
}

// The relevant ranks of a node are lowered four suits at a time in one word: no suit's result may
// leak into its neighbour's, whichever of the two ranks is the lower, and the unused first entry
// stays as it was.
TEST(RelevantRanks, LoweredSuitBySuit) {
  struct Cas {
    std::array<std::int8_t, 5> rangs, autres, attendus;
  };
  const std::vector<Cas> cas = {
      {{0, 13, 13, 13, 13}, {0, 0, 12, 5, 13}, {0, 0, 12, 5, 13}},
      {{0, 0, 12, 5, 13}, {0, 13, 13, 13, 13}, {0, 0, 12, 5, 13}},
      {{0, 0, 13, 0, 13}, {0, 13, 0, 13, 0}, {0, 0, 0, 0, 0}},
      {{0, 7, 6, 8, 1}, {0, 7, 7, 7, 0}, {0, 7, 6, 7, 0}},
      {{0, 1, 0, 1, 0}, {0, 0, 1, 0, 1}, {0, 0, 0, 0, 0}},
  };
  for (const Cas& c : cas) {
    std::array<std::int8_t, 5> rangs = c.rangs;
    AbaisserRangs(rangs, c.autres);
    EXPECT_EQ(rangs, c.attendus);
  }
}

}  // namespace
}  // namespace karvelto::testing
