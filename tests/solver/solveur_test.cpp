// Set-up, validation and the two drivers of the solver: what a caller sees in the result record.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "brute_force.h"
#include "solve_util.h"

namespace karvelto::testing {
namespace {

constexpr std::int32_t kUntouched = 77;

Tfutursplis SentinelRecord() {
  Tfutursplis r;
  r.nbCartes = kUntouched;
  r.joueur = kUntouched;
  r.couleur.fill(kUntouched);
  r.hauteur.fill(kUntouched);
  r.plis.fill(kUntouched);
  return r;
}

// Two cards a hand, South on lead in no trump.
Tdonne SmallPosition() {
  return Position("S:AK.-.-.- 32.-.-.- -.AK.-.- -.32.-.-", kSansAtout, kSud);
}

struct InvalidCase {
  const char* name;
  Tdonne position;
};

std::vector<InvalidCase> InvalidCases() {
  std::vector<InvalidCase> cases;
  Tdonne p = SmallPosition();
  p.MainsSolveur[kSud][kTrefle] = 0x1;  // three cards against two
  cases.push_back({"one hand a card longer", p});

  p = SmallPosition();
  p.MainsSolveur[kOuest][kPique] = 0x1001;  // West holds South's ace of spades too
  cases.push_back({"card in two hands", p});

  p = SmallPosition();
  p.MainsSolveur[kSud][kPique] = 0x1000;  // the ace is on the table and still in the hand
  p.PliCouleur[1] = kPique;
  p.PliHauteur[1] = kAs;
  cases.push_back({"card on the table also in the hand", p});

  p = SmallPosition();
  p.EntameurPli = 0;
  cases.push_back({"leader out of range", p});

  p = SmallPosition();
  p.EntameurPli = 5;
  cases.push_back({"leader past East", p});

  p = SmallPosition();
  p.MainsSolveur[kSud][kPique] = 0x0800;
  p.PliCouleur[1] = 7;
  p.PliHauteur[1] = kAs;
  cases.push_back({"suit out of range on the table", p});

  p = SmallPosition();
  p.MainsSolveur[kSud][kPique] = 0x0800;
  p.PliCouleur[1] = kPique;
  p.PliHauteur[1] = 13;
  cases.push_back({"rank out of range on the table", p});

  p = SmallPosition();
  p.PliCouleur[2] = kPique;
  p.PliHauteur[2] = kAs;
  cases.push_back({"second card of the trick without the first", p});

  p = SmallPosition();
  p.MainsSolveur[kSud][kPique] = 0x2800;
  cases.push_back({"a bit above the ace", p});

  cases.push_back({"no card at all", Position("S:-.-.-.- -.-.-.- -.-.-.- -.-.-.-", 0, kSud)});
  return cases;
}

TEST(Validation, InvalidPositionSetsOnlyMinusOne) {
  auto solveur = std::make_unique<SolveurDoubleMort>();
  for (const InvalidCase& c : InvalidCases()) {
    for (const std::int32_t mode : {kModePlis, kModeCartes}) {
      SCOPED_TRACE(std::string(c.name) + (mode == kModePlis ? ", trick mode" : ", card mode"));
      Tfutursplis record = SentinelRecord();
      solveur->Requete = c.position;
      solveur->Requete.ModeSolveur = mode;
      solveur->ResultatSolveur = &record;
      solveur->ResoudrePosition();
      EXPECT_EQ(record.plis[1], -1);
      EXPECT_EQ(record.nbCartes, kUntouched);
      EXPECT_EQ(record.joueur, kUntouched);
      EXPECT_EQ(record.couleur[1], kUntouched);
      EXPECT_EQ(record.hauteur[1], kUntouched);
      EXPECT_EQ(record.plis[2], kUntouched);
    }
  }
}

TEST(Validation, ValidPositionAfterInvalidOneIsSolved) {
  auto solveur = std::make_unique<SolveurDoubleMort>();
  Solve(*solveur, InvalidCases()[0].position, kModePlis);
  const SolverAnswer a = Solve(*solveur, SmallPosition(), kModePlis);
  EXPECT_EQ(a.record.joueur, kSud);
  EXPECT_EQ(a.record.plis[1], 2);
}

TEST(ResultRecord, LinksOfTheCallerAreLeftAlone) {
  auto solveur = std::make_unique<SolveurDoubleMort>();
  Tfutursplis other;
  for (const std::int32_t mode : {kModePlis, kModeCartes}) {
    Tfutursplis record;
    record.suivant = &other;
    record.fils[0] = &other;
    record.fils[52] = &other;
    solveur->Requete = SmallPosition();
    solveur->Requete.ModeSolveur = mode;
    solveur->ResultatSolveur = &record;
    solveur->ResoudrePosition();
    EXPECT_EQ(record.suivant, &other);
    EXPECT_EQ(record.fils[0], &other);
    EXPECT_EQ(record.fils[52], &other);
    EXPECT_EQ(record.fils[1], nullptr);
  }
}

// West led and North and East followed: South, the seat before West, plays the fourth card and
// its side wins this trick and the next.
TEST(CardsOnTable, ThreeCardsPlayedLeaveTheSeatBeforeTheLeader) {
  const Tdonne p = Position("S:A.A.-.- -.-.-.2 -.-.-.3 -.-.-.4", kSansAtout, kOuest,
                            {{kPique, 0}, {kPique, 1}, {kPique, 2}});
  auto solveur = std::make_unique<SolveurDoubleMort>();
  const SolverAnswer tricks = Solve(*solveur, p, kModePlis);
  EXPECT_EQ(tricks.record.joueur, kSud);
  EXPECT_EQ(tricks.record.plis[1], 2);

  // South must follow to the spade: only the ace is listed.
  const SolverAnswer cards = Solve(*solveur, p, kModeCartes);
  EXPECT_EQ(cards.cards, (std::vector<CardTricks>{{kPique, kAs, 2}}));
}

// East, fourth to play, sees his partner's king win the trick in progress, which counts for
// his side with the last one.
TEST(CardsOnTable, TrickModeCountsTheSideToMoveIncludingTheCurrentTrick) {
  const Tdonne p = Position("S:-.-.-.A -.2.-.- -.-.-.Q -.-.A2.-", kSansAtout, kSud,
                            {{kTrefle, 0}, {kTrefle, 11}, {kTrefle, 1}});
  auto solveur = std::make_unique<SolveurDoubleMort>();
  const SolverAnswer a = Solve(*solveur, p, kModePlis);
  EXPECT_EQ(a.record.joueur, kEst);
  EXPECT_EQ(a.record.plis[1], BruteForceSolve(p).tricks);
  EXPECT_EQ(a.record.plis[1], 2);
}

struct LastTrickCase {
  const char* name;
  Tdonne position;
  Seat toPlay;
  int tricks;
  Suit suit;
  Rank rank;
};

TEST(LastTrick, OneCardEachIsAnsweredWithoutSearch) {
  const std::vector<LastTrickCase> cases = {
      {"no trump, the lead holds", Position("S:A.-.-.- -.2.-.- -.-.-.K -.-.-.Q", 0, kSud), kSud, 1,
       kPique, kAs},
      {"no trump, fourth hand beats the lead",
       Position("S:5.-.-.- 2.-.-.- 3.-.-.- 9.-.-.-", 0, kSud), kSud, 0, kPique, 3},
      {"second hand ruffs", Position("S:A.-.-.- -.2.-.- -.-.-.K -.-.-.Q", kCoeur, kSud), kSud, 0,
       kPique, kAs},
      {"third hand overruffs", Position("S:A.-.-.- -.2.-.- -.3.-.- -.-.-.Q", kCoeur, kSud), kSud, 1,
       kPique, kAs},
      {"a higher card of a suit not led does nothing",
       Position("S:2.-.-.- -.A.-.- -.-.A.- -.-.-.A", kPique, kSud), kSud, 1, kPique, 0},
      {"two cards already on the table: partner of the leader to play",
       Position("S:-.2.-.- -.-.-.- -.-.-.- -.-.2.-", 0, kOuest, {{kPique, 4}, {kPique, 5}}), kEst,
       0, kCarreau, 0},
  };
  auto solveur = std::make_unique<SolveurDoubleMort>();
  for (const LastTrickCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::int32_t mode : {kModePlis, kModeCartes}) {
      const std::uint64_t before = solveur->NoeudsCherches();
      const SolverAnswer a = Solve(*solveur, c.position, mode);
      EXPECT_EQ(solveur->NoeudsCherches(), before);
      EXPECT_EQ(a.record.joueur, c.toPlay);
      EXPECT_EQ(a.record.plis[1], c.tricks);
      EXPECT_EQ(a.record.plis[1], BruteForceSolve(c.position).tricks);
      EXPECT_EQ(a.record.nbCartes, 1);
      EXPECT_EQ(a.record.couleur[1], c.suit);
      EXPECT_EQ(a.record.hauteur[1], c.rank);
    }
  }
}

// South and North hold all sixteen honours and South thirteen top cards: the guess for no
// trump is 40 / 3 + 1 = 14, one more than there are tricks, so the driver tries 14, then 13.
TEST(OpeningGuess, FortyPointsTriesFourteenThenThirteen) {
  const Tdonne p =
      Position("S:AKQJ.AKQJ.AKQJ.A 98765432.T98.T9.- T.-.-.KQJT98765432 -.765432.8765432.-",
               kSansAtout, kSud);
  auto solveur = std::make_unique<SolveurDoubleMort>();
  const SolverAnswer a = Solve(*solveur, p, kModePlis);
  EXPECT_EQ(a.record.plis[1], 13);
  EXPECT_EQ(std::vector<std::int8_t>(solveur->CiblesDerniereResolution().begin(),
                                     solveur->CiblesDerniereResolution().end()),
            (std::vector<std::int8_t>{14, 13}));
}

// End positions start from half the tricks: 3 of 6 here, then one trick at a time.
TEST(OpeningGuess, EndPositionsStartFromHalfTheTricks) {
  const Tdonne p =
      Position("S:AKQJT9.-.-.- 876543.-.-.- -.AKQJT9.-.- -.876543.-.-", kSansAtout, kSud);
  auto solveur = std::make_unique<SolveurDoubleMort>();
  const SolverAnswer a = Solve(*solveur, p, kModePlis);
  EXPECT_EQ(a.record.plis[1], 6);
  EXPECT_EQ(std::vector<std::int8_t>(solveur->CiblesDerniereResolution().begin(),
                                     solveur->CiblesDerniereResolution().end()),
            (std::vector<std::int8_t>{3, 4, 5, 6}));
}

// North is void in the spade led: every card of the hand is listed, with its own value.
TEST(CardMode, VoidFollowerListsEveryCard) {
  const Tdonne p =
      Position("N:-.A2.K.A -.3.Q.52 -.4.J6.3 5.5.-.4", kSansAtout, kOuest, {{kPique, 9}});
  auto solveur = std::make_unique<SolveurDoubleMort>();
  const SolverAnswer a = Solve(*solveur, p, kModeCartes);
  EXPECT_EQ(a.record.joueur, kNord);
  EXPECT_EQ(a.record.nbCartes, 4);
  EXPECT_EQ(Sorted(a.cards), BruteForceSolve(p).cards);
}

// South's K-Q-J with no card of another seat between them: one search, three entries with the
// same value, the king first.
TEST(CardMode, EquivalentCardsFollowTheirSearchedCardHighestFirst) {
  const Tdonne p = Position("S:KQJ2.-.-.- A543.-.-.- -.AKQ.2.- -.5432.-.-", kSansAtout, kSud);
  auto solveur = std::make_unique<SolveurDoubleMort>();
  const SolverAnswer a = Solve(*solveur, p, kModeCartes);
  EXPECT_EQ(Sorted(a.cards), BruteForceSolve(p).cards);
  std::size_t king = a.cards.size();
  for (std::size_t k = 0; k < a.cards.size(); ++k) {
    if (a.cards[k].suit == kPique && a.cards[k].rank == kRoi) king = k;
  }
  ASSERT_LE(king + 2, a.cards.size() - 1);
  EXPECT_EQ(a.cards[king + 1].rank, kDame);
  EXPECT_EQ(a.cards[king + 2].rank, kValet);
  EXPECT_EQ(a.cards[king + 1].tricks, a.cards[king].tricks);
  EXPECT_EQ(a.cards[king + 2].tricks, a.cards[king].tricks);
}

// Cards that take no trick whatever is played are listed last, highest first, with 0.
TEST(CardMode, CardsWorthNothingCloseTheList) {
  const Tdonne p = Position("S:5.4.3.2 A.A.A.A K.K.K.K Q.Q.Q.Q", kSansAtout, kSud);
  auto solveur = std::make_unique<SolveurDoubleMort>();
  const SolverAnswer a = Solve(*solveur, p, kModeCartes);
  EXPECT_EQ(a.cards, (std::vector<CardTricks>{
                         {kPique, 3, 0}, {kCoeur, 2, 0}, {kCarreau, 1, 0}, {kTrefle, 0, 0}}));
}

// For the side not on lead, a card after which the leaders take every trick is found only at
// one target past the number of tricks, and reported as 0.
TEST(CardMode, DefenderCardGivingEveryTrickAwayIsWorthZero) {
  const Tdonne p =
      Position("S:K.-.-.- Q2.-.-.- -.AK.-.- -.Q2.-.-", kSansAtout, kSud, {{kPique, kAs}});
  auto solveur = std::make_unique<SolveurDoubleMort>();
  const SolverAnswer a = Solve(*solveur, p, kModeCartes);
  EXPECT_EQ(a.record.joueur, kOuest);
  EXPECT_EQ(Sorted(a.cards), BruteForceSolve(p).cards);
  for (const CardTricks& c : a.cards) EXPECT_EQ(c.tricks, 0);
}

// The table-management bytes of every caller pattern, in the order the callers send them: the
// answers stay those of a fresh solve.
TEST(TableManagement, CallerPatternsGiveFreshAnswers) {
  const Tdonne deal = Position("N:AJ5.K3.-.- KT.AQ.-.J Q9.J5.A.- 4.T.KJ.Q", kSansAtout, kSud);
  auto solveur = std::make_unique<SolveurDoubleMort>();
  struct Bytes {
    Seat leader;
    Gestion gestion;
  };
  for (Strain strain = 0; strain <= 4; ++strain) {
    const std::uint8_t first = strain == 0 ? 1 : 2;
    const Bytes table[] = {{kSud, {1, 1, first, first, 2, 2}},
                           {kNord, {2, 2, 2, 2, 1, 2}},
                           {kOuest, {1, 2, 2, 2, 2, 2}},
                           {kEst, {2, 2, 2, 2, 1, 2}}};
    for (const Bytes& b : table) {
      Tdonne p = deal;
      p.AtoutSolveur = static_cast<std::uint8_t>(strain);
      p.EntameurPli = static_cast<std::uint8_t>(b.leader);
      Appliquer(p, b.gestion);
      SCOPED_TRACE(::testing::Message() << "strain " << strain << " leader " << b.leader);
      EXPECT_EQ(Solve(*solveur, p, kModePlis).record.plis[1], BruteForceSolve(p).tricks);
    }
  }

  // The play sheets: card mode, first card, next card, deal changed, puzzle; then a release.
  const Gestion sheets[] = {
      {1, 1, 1, 1, 1, 2}, {1, 2, 2, 2, 1, 2}, {1, 2, 1, 1, 1, 1}, {3, 1, 1, 3, 1, 1}};
  for (const Gestion& g : sheets) {
    Tdonne p = deal;
    p.AtoutSolveur = kPique;
    Appliquer(p, g);
    EXPECT_EQ(Sorted(Solve(*solveur, p, kModeCartes).cards), BruteForceSolve(p).cards);
  }
  solveur->LibereArbres();
  solveur->LibereArbres();
}

}  // namespace
}  // namespace karvelto::testing
