// The quick-trick estimates: single-suit counts on small fixed layouts, and the rule every cut-off
// relies on: an estimate never credits a side with more tricks than it takes with best play,
// in the position itself nor in any position that shares the cards it said it relied on.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "dds_oracle.h"
#include "random_positions.h"
#include "solve_util.h"

namespace karvelto::testing {
namespace {

SolveurDoubleMort::Estimations Estimate(SolveurDoubleMort& solveur, const Tdonne& p) {
  solveur.Requete = p;
  return solveur.EstimerPosition();
}

int CardsInPlay(const Tdonne& p) {
  int n = p.PliCouleur[1] != 0 ? 1 : 0;
  for (Seat s = 1; s <= 4; ++s) {
    for (Suit c = 1; c <= 4; ++c) n += CardCountTable[p.MainsSolveur[s][c]];
  }
  return n;
}

// Layouts in which the side on lead can only cash from the top of one suit: what the
// start-of-trick estimate credits it with, with either hand of the side on lead.
TEST(QuickTricks, SingleSuitCounts) {
  struct Case {
    const char* name;
    const char* deal;
    Strain strain;
    Seat leader;
    int tricks;
  };
  const Case cases[] = {
      // A-K-Q opposite three small, the opponents 4-3: three rounds from either hand.
      {"AKQ opposite three, long hand leads", "N:432.3.. 765.A.. AKQ.2.. JT98...", kSansAtout, kSud,
       3},
      {"AKQ opposite three, short hand leads", "N:432.3.. 765.A.. AKQ.2.. JT98...", kSansAtout,
       kNord, 3},
      // The opponents hold the ace: the suit gives nothing.
      {"top card with the opponents", "N:432.3.. A.2.65. KQJ.4.. T98.5..", kSansAtout, kSud, 0},
      // A-K-Q-J opposite a singleton: four rounds when the long hand leads, and the singleton
      // leads to them.
      {"AKQJ opposite a singleton", "N:2...432 ...AKQ5 AKQJ... T987...", kSansAtout, kSud, 4},
      {"singleton leads to AKQJ", "N:2...432 ...AKQ5 AKQJ... T987...", kSansAtout, kNord, 4},
      // Hearts trumps: West ruffs the third spade, so A-K-Q-J-10 runs twice only.
      {"ruff limit two", "N:...65432 ..A.AKQJ AKQJT... 32.AKQ..", kCoeur, kSud, 2},
      // An opponent holding only trumps and no spade stops the suit at once.
      {"ruff limit zero", "N:...65432 ..A.AKQJ AKQJT... .AKQ32..", kCoeur, kSud, 0},
      // Clubs trumps, East void in spades with two diamonds to throw: it ruffs West's third
      // spade, which still makes the trick, and the suit is over.
      {"partner ruffs the last round", "N:..KT6. ..J9.7 8.KQ.. K72...", kTrefle, kOuest, 3},
      // East holds only trumps: it must ruff the first spade, which wins it (North, who holds the
      // top trump, follows), and the plan goes no further.
      {"partner ruffs before the end", "N:43..A.A ...7654 5.AKQ.. AKQ2...", kTrefle, kOuest, 1},
      // The same with the two of trumps for North instead of the ace: East's four trumps are all
      // above it.
      {"trumps above all of the other side's", "N:43..A.2 ...7654 5.AKQ.. AKQ2...", kTrefle, kOuest,
       4},
      // North and South hold no trump: each of East's three trumps will take a trick of its own,
      // whoever is on lead.
      {"trumps the other side cannot beat", "N:..AKQJ. .2..765 3.AKQ.. AKQ2...", kTrefle, kOuest,
       3},
  };
  auto solveur = std::make_unique<SolveurDoubleMort>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Tdonne p = Position(c.deal, c.strain, c.leader);
    EXPECT_EQ(Estimate(*solveur, p).levees, c.tricks);
    // The count is a sure one: the search agrees that the side takes at least as many.
    EXPECT_GE(BruteForceSolve(p).tricks, c.tricks);
  }
}

// Two counts of one hand's trumps, whoever leads and whatever partner holds. A hand holding more
// trumps than the other side together makes the difference, whatever its ranks. And the k best
// trumps of a hand make at least k less the opponents' trumps above the k-th: each falls in a
// trick of its own, which only a higher trump of an opponent can take; the ranks from the k-th
// up count. The side on lead gets both; the other side, in the losing-trick count, either.
TEST(QuickTricks, TrumpsOfOneHand) {
  struct Case {
    const char* name;
    const char* deal;
    Strain strain;
    Seat leader;
    int longueur;  // the leader's side, by length
    int tete;      // the leader's side, by its best trumps
    Rank rang;     // the lowest trump rank that count relies on
    int perte;     // the other side, at least this many
  };
  const Case cases[] = {
      // Clubs trumps: North's 8-7-5 against East's queen and West's two. No rank of North's
      // counts, and East, on lead, holds the top trump.
      {"three small trumps against two", "N:6.6..875 .982.J.Q 9.QJ75.. 843.A..2", kTrefle, kEst, 0,
       1, kDame, 1},
      // Spades trumps: South's five small ones against West's ace-king.
      {"five small trumps against two", "N:.AKQJT.. ..AKQJT. 65432... AK...AKQ", kPique, kSud, 3, 3,
       kDeux, 1},
      // In no trump trumps are worth nothing.
      {"no trump", "N:.AKQJT.. ..AKQJT. 65432... AK...AKQ", kSansAtout, kSud, 0, 0, 0, 0},
      // Spades trumps: West's jack-ten-nine lose only to North's queen, down to the nine; South,
      // on lead, is sure of that queen alone.
      {"three trumps under one", "N:Q84... .8.52. 6.J..2 JT9...", kPique, kSud, 0, 1, kDame, 1},
      {"the same, the holder's side on lead", "N:Q84... .8.52. 6.J..2 JT9...", kPique, kOuest, 0, 2,
       kDix - 1, 1},
      // Spades trumps: East's queen and two small over North's ace-king, no more trumps than
      // North-South's. Each round of trumps takes one of North's; the queen makes the last trick.
      {"queen and two over ace-king", "N:AK.2.. Q32... 4.3.3. .4.4.2", kPique, kNord, 0, 2, kRoi,
       1},
      // Hearts trumps: East's ace-king over South's queen-jack, partner's ten beside them.
      {"two masters, partner's trump too", "N:AKQ...5 .AK3..4 .QJ.8.3 .T.A.K6", kCoeur, kEst, 1, 2,
       kRoi, 0},
  };
  auto solveur = std::make_unique<SolveurDoubleMort>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Tdonne p = Position(c.deal, c.strain, c.leader);
    const SolveurDoubleMort::Estimations e = Estimate(*solveur, p);
    EXPECT_EQ(e.longueur, c.longueur);
    EXPECT_EQ(e.tete, c.tete);
    if (c.tete > 0) {
      EXPECT_EQ(e.rangsTete[c.strain], c.rang);
    }
    EXPECT_GE(e.perte, c.perte);
    const int truth = BruteForceSolve(p).tricks;
    EXPECT_GE(truth, std::max(e.longueur, e.tete));
    int remaining = 0;  // cards a hand
    for (Suit s = 1; s <= 4; ++s) remaining += SuitLength(p.MainsSolveur[kSud][s]);
    EXPECT_LE(e.perte, remaining - truth);
  }
}

// A hand holding every trump in play makes a trick with each, and one with each card that no
// other seat can beat in another suit: it ruffs before it can be made to throw one, and cashes
// them all once on lead. Both sides are counted; with no trump left the masters count nothing.
TEST(QuickTricks, AllTheTrumpsInOneHand) {
  struct Case {
    const char* name;
    const char* deal;
    Seat leader;
    int meneurs;   // the leader's side
    int adverses;  // the other side
    Suit couleur;  // a suit whose masters the other side's count keys
    Rank rang;     // down to this rank
  };
  // Spades trumps. North's ten is the last trump and his king-queen the best hearts: East
  // leading diamonds or clubs, North ruffs and cashes them. The count keys the hearts down to
  // the queen.
  const char* dixRoiDame = "N:T.KQ.. ..A5.9 ..J97. .J75..";
  const Case cases[] = {
      {"the last trump and the two best hearts", dixRoiDame, kEst, 0, 3, kCoeur, kDame},
      {"the same, their holder on lead", dixRoiDame, kNord, 3, 0, kCoeur, kDame},
      // No trump left: South's two aces are thrown on West's clubs.
      {"two aces and no trump", "N:...32 ...JT .A.A. ...KQ", kOuest, 0, 0, 0, 0},
  };
  auto solveur = std::make_unique<SolveurDoubleMort>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Tdonne p = Position(c.deal, kPique, c.leader);
    const SolveurDoubleMort::Estimations e = Estimate(*solveur, p);
    EXPECT_EQ(e.mainAtouts, c.meneurs);
    EXPECT_EQ(e.mainAtoutsAdverse, c.adverses);
    if (c.couleur != 0) {
      EXPECT_EQ(c.adverses > 0 ? e.rangsMainAtoutsAdverse[c.couleur] : e.rangsMainAtouts[c.couleur],
                c.rang);
    }
    const int truth = BruteForceSolve(p).tricks;
    EXPECT_GE(truth, e.mainAtouts);
    EXPECT_LE(e.mainAtoutsAdverse, CardsInPlay(p) / 4 - truth);
  }
}

// Without trumps, the side on lead takes every trick only by winning each on its own lead. A
// guard stops a suit sooner than its length: an opponent's best card of the suit held over the
// one hand that holds all of the leader side's cards above it, with more cards than those.
// Its owners down to it count; its holder's other suits count in full, as he throws them first.
TEST(QuickTricks, AGuardOverTheHandAboveIt) {
  struct Case {
    const char* name;
    const char* deal;
    Seat leader;
    int perte;  // the other side's sure tricks, as counted
    Rank rang;  // the lowest spade rank the count relies on, when it counts one
  };
  const Case cases[] = {
      // East's king and three small sit over North's ace: the spades make one round only.
      {"king over the ace", "N:A85.7.. KT32... QJ97... .8642..", kNord, 1, kRoi},
      // The same with the ace in South, under the king: South finesses and takes all four.
      {"ace under the king", "N:985.7.. KT32... AQJ7... .8642..", kNord, 0, kRangAucun},
      // East's queen over North's ace guards though West holds the king: a guard is its holder's
      // own best card, whatever partner holds.
      {"queen over the ace, partner's king beside it", "N:A85.7.. QT32... J97.6.. K.842..", kNord,
       1, kDame},
  };
  auto solveur = std::make_unique<SolveurDoubleMort>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Tdonne p = Position(c.deal, kSansAtout, c.leader);
    const SolveurDoubleMort::Estimations e = Estimate(*solveur, p);
    EXPECT_EQ(e.perte, c.perte);
    if (c.perte > 0) {
      EXPECT_EQ(e.rangsPerte[kPique], c.rang);
    }
    EXPECT_LE(e.perte, CardsInPlay(p) / 4 - BruteForceSolve(p).tricks);
  }
}

// To take every trick a side leads every one of them, and the first round of a suit whose top
// card an opponent holds is his while both hands of the side still hold it. A hand sheds its
// cards of the suit only on partner's leads of suits it is out of.
TEST(QuickTricks, ATopCardOverBothHands) {
  struct Case {
    const char* name;
    const char* deal;
    int perte;  // the other side's sure tricks, as counted
  };
  const Case cases[] = {
      // Spades trumps. North and South hold as many spades and diamonds, so neither can throw
      // his heart: West's ace takes the first round of hearts.
      {"both hands hold a heart", "N:A.3.AK. ...QJT9 K.2.QJ. .A..432", 1},
      // South throws his heart on North's second diamond and ruffs North's heart.
      {"one heart thrown on partner's diamonds", "N:.3.AK. ...QJT K.2.Q. .A..32", 0},
  };
  auto solveur = std::make_unique<SolveurDoubleMort>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Tdonne p = Position(c.deal, kPique, kNord);
    const SolveurDoubleMort::Estimations e = Estimate(*solveur, p);
    EXPECT_EQ(e.perte, c.perte);
    if (c.perte > 0) {
      EXPECT_EQ(e.rangsPerte[kCoeur], kAs);
    }
    EXPECT_LE(e.perte, CardsInPlay(p) / 4 - BruteForceSolve(p).tricks);
  }
}

// Rounds the opponents can no longer follow are won by any card: the count of a long suit
// relies on the owners of the cards that beat the opponents' only, so that a stored position
// stands for every layout of the small cards.
TEST(QuickTricks, LongCardsKeyOnlyTheWinnersAboveTheOpponents) {
  auto solveur = std::make_unique<SolveurDoubleMort>();
  const SolveurDoubleMort::Estimations e =
      Estimate(*solveur, Position("N:54.432.. 876.87.. AKQ32... JT9.65..", kSansAtout, kSud));
  EXPECT_EQ(e.levees, 5);
  EXPECT_EQ(e.rangsLevees[kPique], kDame);
}

// The side on lead holds the thirteen cards of a suit: every search of the driver is settled at
// its root by the quick tricks, in no trump and with that suit trumps, so the solve creates one
// node per target tried.
TEST(QuickTricks, ThirteenTopCardsSettleTheRoot) {
  std::mt19937_64 rng(13);
  auto solveur = std::make_unique<SolveurDoubleMort>();
  for (int deal = 0; deal < 4; ++deal) {
    // The other 39 cards at random among West, North and East.
    std::vector<int> pack;
    for (int c = 0; c < 39; ++c) pack.push_back(c);
    std::shuffle(pack.begin(), pack.end(), rng);
    Tdonne p;
    p.MainsSolveur[kSud][kPique] = kSuitFull;
    const Seat others[] = {kOuest, kNord, kEst};
    for (int k = 0; k < 39; ++k) {
      const int c = pack[static_cast<std::size_t>(k)];
      p.MainsSolveur[others[k / 13]][c / 13 + 1] |= static_cast<SuitMask>(1u << (c % 13));
    }
    for (const Strain strain : {kSansAtout, kPique}) {
      p.AtoutSolveur = static_cast<std::uint8_t>(strain);
      p.EntameurPli = kSud;
      const std::uint64_t before = solveur->NoeudsCherches();
      EXPECT_EQ(Solve(*solveur, p, kModePlis).record.plis[1], 13);
      EXPECT_EQ(solveur->NoeudsCherches() - before, solveur->CiblesDerniereResolution().size())
          << "strain " << strain;
    }
  }
}

// ---- Soundness ----

// Tricks of the side to move from here, the current trick included, by the reference.
int Truth(const Tdonne& p) {
  std::string error;
  const std::vector<CardValue> values = ReferenceCardValues(p, error);
  EXPECT_TRUE(error.empty()) << error;
  int best = 0;
  for (const CardValue& v : values) best = std::max(best, v.tricks);
  return best;
}

// Another position of the class an estimate answers for: in each suit, the cards below the rank
// it relied on change hands, every seat keeping its number of cards in the suit. With a card on
// the table, it counts as the leader's card; if it moved, the leader leads his lowest small card.
Tdonne Relaid(const Tdonne& p, const std::array<std::int8_t, 5>& rangs, std::mt19937_64& rng) {
  Tdonne q = p;
  const Suit led = p.PliCouleur[1];
  const Seat leader = p.EntameurPli;
  if (led != 0) q.MainsSolveur[leader][led] |= static_cast<SuitMask>(1u << p.PliHauteur[1]);
  for (Suit s = 1; s <= 4; ++s) {
    std::vector<Rank> small;
    std::vector<Seat> owners;
    for (Seat seat = 1; seat <= 4; ++seat) {
      for (Rank r = 0; r < rangs[s]; ++r) {
        if ((q.MainsSolveur[seat][s] & (1u << r)) == 0) continue;
        small.push_back(r);
        owners.push_back(seat);
        q.MainsSolveur[seat][s] &= static_cast<SuitMask>(~(1u << r));
      }
    }
    std::shuffle(owners.begin(), owners.end(), rng);
    for (std::size_t k = 0; k < small.size(); ++k) {
      q.MainsSolveur[owners[k]][s] |= static_cast<SuitMask>(1u << small[k]);
    }
  }
  if (led != 0) {
    Rank card = p.PliHauteur[1];
    if (card < rangs[led]) {
      const SuitMask mine =
          q.MainsSolveur[leader][led] & static_cast<SuitMask>((1u << rangs[led]) - 1);
      card = std::countr_zero(static_cast<unsigned>(mine));
    }
    q.MainsSolveur[leader][led] &= static_cast<SuitMask>(~(1u << card));
    q.PliHauteur[1] = static_cast<std::uint8_t>(card);
  }
  return q;
}

// What every estimate promises: at the start of a trick, the leader's side takes at least the
// quick tricks and the other side at least the losing-trick count; after a lead, the side of the
// seat to play takes at least the estimate; and the side to play at least a sure ruff with the
// master trumps that come on top of it.
void CheckEstimates(SolveurDoubleMort& solveur, const Tdonne& p, std::mt19937_64& rng) {
  SCOPED_TRACE(DescribePosition(p));
  const SolveurDoubleMort::Estimations e = Estimate(solveur, p);
  const int remaining = CardsInPlay(p) / 4;
  const bool atStart = p.PliCouleur[1] == 0;
  const int truth = Truth(p);

  // Each count, the ranks it relied on, and whether it is the other side's (a bound on what the
  // side to play takes at most) and counted at the start of a trick only.
  struct Borne {
    const char* rangs;
    int compte;
    std::array<std::int8_t, 5> rangsCompte;
    bool autreCamp;
    bool debutSeulement;
  };
  const Borne bornes[] = {
      {"below the quick tricks' ranks", e.levees, e.rangsLevees, false, false},
      {"below the losing-trick ranks", e.perte, e.rangsPerte, true, true},
      {"in every rank",
       e.longueur,
       {0, kRangAucun, kRangAucun, kRangAucun, kRangAucun},
       false,
       true},
      {"below the top trumps' ranks", e.tete, e.rangsTete, false, true},
      {"below the trump hand's masters", e.mainAtouts, e.rangsMainAtouts, false, true},
      {"below the other side's trump hand's masters", e.mainAtoutsAdverse, e.rangsMainAtoutsAdverse,
       true, true},
      {"below the ruff's ranks", e.coupe, e.rangsCoupe, false, false},
      {"below the crossruff's ranks", e.croisees, e.rangsCroisees, false, false},
  };
  const auto limite = [&](const Borne& b, int tricks) {
    return b.autreCamp ? remaining - tricks : tricks;
  };
  for (const Borne& b : bornes) {
    if (b.debutSeulement && !atStart) continue;
    SCOPED_TRACE(b.rangs);
    EXPECT_LE(b.compte, limite(b, truth));
  }

  // The same bounds in positions that differ only below the ranks reported.
  for (int k = 0; k < 2; ++k) {
    for (const Borne& b : bornes) {
      if ((b.debutSeulement && !atStart) || b.compte <= 0) continue;
      const Tdonne q = Relaid(p, b.rangsCompte, rng);
      SCOPED_TRACE(std::string("relaid ") + b.rangs + ": " + DescribePosition(q));
      EXPECT_LE(b.compte, limite(b, Truth(q)));
    }
  }

  // Told how many tricks settle the node, the quick tricks rely only on what takes that many:
  // they still take them below those ranks.
  for (int need = 1; need <= e.levees; ++need) {
    SCOPED_TRACE("quick tricks for a need of " + std::to_string(need));
    EXPECT_GE(e.leveesPour[need], need);
    EXPECT_LE(e.leveesPour[need], truth);
    const Tdonne q = Relaid(p, e.rangsPour[need], rng);
    SCOPED_TRACE("relaid: " + DescribePosition(q));
    EXPECT_LE(e.leveesPour[need], Truth(q));
  }
}

// Positions where an estimate once credited a side with a trick it cannot take.
TEST(QuickTricksSoundness, KnownPitfalls) {
  struct Case {
    const char* name;
    Tdonne position;
  };
  // East has led the six of diamonds. South, void, must throw one of A-J-8-3 of clubs before
  // North's ace wins: with all four the clubs run through East's Q-5-2 twice, with three once.
  const char* clubs = "N:-.9.A.74 -.-.-.Q52 -.-.-.AJ83 -.A.K4.6";
  // West leads. North's ten of diamonds guards against West's jack, but North also holds the
  // top spade: made to throw on hearts, he keeps only one of them.
  const char* squeeze = "N:A83.J.T5. K.AK82.6. QJ.Q9.72. 52.T7.J9.";
  const Case cases[] = {
      {"discard from a suit cashed later, no trump",
       Position(clubs, kSansAtout, kEst, {{kCarreau, 4}})},
      {"discard from a suit cashed later, trumps out",
       Position(clubs, kPique, kEst, {{kCarreau, 4}})},
      {"a guard's holder squeezed out of his top card", Position(squeeze, kSansAtout, kOuest)},
  };
  auto solveur = std::make_unique<SolveurDoubleMort>();
  std::mt19937_64 rng(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CheckEstimates(*solveur, c.position, rng);
  }
}

TEST(QuickTricksSoundness, RandomEndPositions) {
  std::mt19937_64 rng(2024);
  auto solveur = std::make_unique<SolveurDoubleMort>();
  for (int i = 0; i < 3000; ++i) {
    const int cardsPerHand = 2 + static_cast<int>(rng() % 7);
    const Tdonne p =
        RandomEndPosition(rng, cardsPerHand, static_cast<int>(rng() % 2),
                          static_cast<Strain>(rng() % 5), 1 + static_cast<Seat>(rng() % 4));
    CheckEstimates(*solveur, p, rng);
    if (HasFailure()) return;
  }
}

TEST(QuickTricksSoundness, PositionsFromFullDeals) {
  std::mt19937_64 rng(77);
  auto solveur = std::make_unique<SolveurDoubleMort>();
  for (int i = 0; i < 600; ++i) {
    // At a trick start or just after a lead, from the middle of the deal to its end.
    const int trick = 2 + static_cast<int>(rng() % 11);
    const int played = (trick - 1) * 4 + static_cast<int>(rng() % 2);
    const Tdonne p = RandomPlayedPosition(rng, played);
    CheckEstimates(*solveur, p, rng);
    if (HasFailure()) return;
  }
}

// The suit analyses keep what they learn from one position to the next, deal after deal, under
// the order of the owners of each suit: what a solver has seen before must never change what it
// estimates.
TEST(QuickTricks, EstimatesDoNotDependOnEarlierPositions) {
  std::mt19937_64 rng(11);
  auto seasoned = std::make_unique<SolveurDoubleMort>();
  for (int i = 0; i < 4000; ++i) {
    const int trick = 1 + static_cast<int>(rng() % 12);
    const Tdonne p = RandomPlayedPosition(rng, (trick - 1) * 4 + static_cast<int>(rng() % 2));
    SCOPED_TRACE(DescribePosition(p));
    auto fresh = std::make_unique<SolveurDoubleMort>();
    EXPECT_TRUE(Estimate(*seasoned, p) == Estimate(*fresh, p));
    if (HasFailure()) return;
  }
}

// Cards from two or three suits only: voids everywhere, hands of nothing but trumps, the layouts
// in which a hand that cannot follow has nothing to throw but a trump.
Tdonne RandomFewSuitsPosition(std::mt19937_64& rng) {
  const int cardsPerHand = 2 + static_cast<int>(rng() % 5);
  std::vector<int> suits{1, 2, 3, 4};
  std::shuffle(suits.begin(), suits.end(), rng);
  suits.resize(cardsPerHand <= 3 || rng() % 2 == 0 ? 2 : 3);
  std::vector<int> pack;
  for (const int s : suits) {
    for (Rank r = 0; r <= 12; ++r) pack.push_back((s - 1) * 13 + r);
  }
  std::shuffle(pack.begin(), pack.end(), rng);
  Tdonne p;
  for (Seat seat = 1; seat <= 4; ++seat) {
    for (int k = 0; k < cardsPerHand; ++k) {
      const int c = pack[static_cast<std::size_t>((seat - 1) * cardsPerHand + k)];
      p.MainsSolveur[seat][c / 13 + 1] |= static_cast<SuitMask>(1u << (c % 13));
    }
  }
  p.AtoutSolveur = static_cast<std::uint8_t>(rng() % 3 == 0 ? 0 : suits[rng() % suits.size()]);
  p.EntameurPli = static_cast<std::uint8_t>(1 + rng() % 4);
  if (rng() % 2 == 0) {
    // A lead from the leader's longest suit.
    const Seat leader = p.EntameurPli;
    Suit led = 1;
    for (Suit s = 2; s <= 4; ++s) {
      if (CardCountTable[p.MainsSolveur[leader][s]] > CardCountTable[p.MainsSolveur[leader][led]]) {
        led = s;
      }
    }
    const auto held = static_cast<unsigned>(p.MainsSolveur[leader][led]);
    const Rank card = rng() % 2 == 0 ? std::countr_zero(held) : 31 - std::countl_zero(held);
    p.MainsSolveur[leader][led] &= static_cast<SuitMask>(~(1u << card));
    p.PliCouleur[1] = static_cast<std::uint8_t>(led);
    p.PliHauteur[1] = static_cast<std::uint8_t>(card);
  }
  return p;
}

TEST(QuickTricksSoundness, FewSuitsPositions) {
  std::mt19937_64 rng(31);
  auto solveur = std::make_unique<SolveurDoubleMort>();
  for (int i = 0; i < 4000; ++i) {
    CheckEstimates(*solveur, RandomFewSuitsPosition(rng), rng);
    if (HasFailure()) return;
  }
}

// Small endings against the plain minimax: it shares nothing with the solver or the reference.
TEST(QuickTricksSoundness, SmallEndingsAgainstMinimax) {
  std::mt19937_64 rng(5);
  auto solveur = std::make_unique<SolveurDoubleMort>();
  for (int i = 0; i < 2000; ++i) {
    const int cardsPerHand = 2 + static_cast<int>(rng() % 3);
    const Tdonne p =
        RandomEndPosition(rng, cardsPerHand, static_cast<int>(rng() % 2),
                          static_cast<Strain>(rng() % 5), 1 + static_cast<Seat>(rng() % 4));
    SCOPED_TRACE(DescribePosition(p));
    const SolveurDoubleMort::Estimations e = Estimate(*solveur, p);
    const int truth = BruteForceSolve(p).tricks;
    EXPECT_LE(e.levees, truth);
    EXPECT_LE(e.coupe, truth);
    EXPECT_LE(e.croisees, truth);
    if (p.PliCouleur[1] == 0) {
      EXPECT_LE(e.perte, CardsInPlay(p) / 4 - truth);
      EXPECT_LE(e.longueur, truth);
      EXPECT_LE(e.tete, truth);
    }
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace karvelto::testing
