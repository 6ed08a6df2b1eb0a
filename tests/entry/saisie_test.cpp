// The entry sheet's rules for typing, dragging and clicking cards into the hands.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <random>
#include <string>
#include <utility>

#include "entry/saisie.h"

namespace karvelto {
namespace {

// The hand of a seat in the deal text notation, English letters, e.g. "AKQ.JT9.876.5432".
std::string Main(const EtatSaisie& etat, Seat siege) {
  // Converts the grid to masks and then to text. An empty hand still shows its three separators,
  // "...".
  return HandText(MasksFromGrid(etat.grille)[siege]);
}

// How many cards of the grid the seat holds, counted afresh rather than read from the state.
int Compte(const EtatSaisie& etat, Seat siege) {
  // Tests compare this fresh count with etat.cartesParSiege to prove that the state's counters
  // follow the grid.
  return HandLength(MasksFromGrid(etat.grille)[siege]);
}

// The seat and suit of the entry box. The defaulted == lets EXPECT_EQ compare positions, and
// PrintTo below prints them when an expectation fails.
struct Position {
  Seat siege;
  Suit couleur;
  bool operator==(const Position&) const = default;
};

// One overload reads the position a result reports, the other the position the state now holds.
// The tests check that both agree.
Position PositionDe(const ResultatSaisie& r) {
  return {r.siege, r.couleur};
}

Position PositionDe(const EtatSaisie& e) {
  return {e.siege, e.couleur};
}

void PrintTo(const Position& p, std::ostream* os) {
  *os << "seat " << p.siege << " suit " << p.couleur;
}

// French uses R, D, V, X for king, queen, jack and ten, and English uses K, Q, J, T. Each language
// refuses the other's letters where they differ, while A and the digits 9 to 2 are shared. The
// output text is always in English letters, and a fresh state types into North's spades.
TEST(SaisieTenue, LettersOfEachLanguage) {
  struct Case {
    Langue langue;
    const char* texte;
    const char* piques;  // North's spades afterwards, "" when the holding is refused
  };
  const Case cases[] = {
      {Langue::Anglais, "AKQ", "AKQ"},
      {Langue::Francais, "ARD", "AKQ"},
      {Langue::Francais, "K", ""},
      {Langue::Francais, "R", "K"},
      {Langue::Anglais, "R", ""},
      {Langue::Anglais, "K", "K"},
      {Langue::Francais, "V", "J"},
      {Langue::Francais, "J", ""},
      {Langue::Anglais, "J", "J"},
      {Langue::Anglais, "V", ""},
      {Langue::Francais, "X", "T"},
      {Langue::Francais, "T", ""},
      {Langue::Anglais, "T", "T"},
      {Langue::Anglais, "X", ""},
      {Langue::Francais, "Q", ""},
      {Langue::Anglais, "D", ""},
      {Langue::Francais, "10", ""},  // the ten is a letter, never "10"
      {Langue::Anglais, "10", ""},
      {Langue::Anglais, "akq", "AKQ"},  // lower case, as when pasted
      {Langue::Francais, "a r d v x", "AKQJT"},
      {Langue::Francais, "98765432", "98765432"},
      {Langue::Anglais, "AK1", ""},
      {Langue::Anglais, "A,K", ""},
      {Langue::Anglais, "A\tK", ""},
      {Langue::Francais, "A\xC3\xA9", ""},  // a UTF-8 letter outside the set
      {Langue::Anglais, "KAK", "AK"},
  };
  for (const Case& c : cases) {
    EtatSaisie etat;
    const ResultatSaisie r = SortieEdit(etat, c.texte, c.langue);
    // An empty expected holding marks a case that must be refused.
    const bool accepte = *c.piques != '\0';
    // The message is compared as a pointer to a LanguageTexts member, so the check holds whatever
    // language the texts are built in.
    EXPECT_EQ(r.message, accepte ? nullptr : &LanguageTexts::entryInputError) << c.texte;
    EXPECT_EQ(r.mainsChangees, accepte) << c.texte;
    EXPECT_EQ(Main(etat, kNord), std::string(c.piques) + "...") << c.texte;
    EXPECT_EQ(etat.cartesParSiege[kNord], Compte(etat, kNord)) << c.texte;
    // A refused holding keeps the same prompt; an accepted one moves on to the hearts.
    const Position attendue = accepte ? Position{kNord, kCoeur} : Position{kNord, kPique};
    EXPECT_EQ(PositionDe(r), attendue) << c.texte;
    EXPECT_EQ(PositionDe(etat), attendue) << c.texte;
  }
}

// Only ASCII lower-case letters change. A digit, a space and the byte 0xC3, which starts a UTF-8
// letter, come back unchanged.
TEST(SaisieTenue, KeyPressUpperCase) {
  struct Case {
    char tape, saisi;
  };
  for (const Case& c : {Case{'a', 'A'}, Case{'z', 'Z'}, Case{'r', 'R'}, Case{'K', 'K'},
                        Case{'5', '5'}, Case{' ', ' '}, Case{'\xC3', '\xC3'}}) {
    EXPECT_EQ(Majuscule(c.tape), c.saisi) << c.tape;
  }
}

// Thirteen spades fill North's hand, so the box skips North's other three suits and lands on
// East's spades rather than North's hearts.
TEST(SaisieTenue, ThirteenSpadesMoveTheBoxToEast) {
  EtatSaisie etat;
  const ResultatSaisie r = SortieEdit(etat, "AKQJT98765432", Langue::Anglais);
  EXPECT_EQ(r.message, nullptr);
  EXPECT_EQ(PositionDe(r), (Position{kEst, kPique}));
  EXPECT_EQ(etat.cartesParSiege[kNord], 13);
  EXPECT_EQ(Main(etat, kNord), "AKQJT98765432...");
}

// Nine spades and three hearts make 12 cards, with the box on North's diamonds. "AK", "AA" and "5
// 4 3" would each pass 13 when every letter is counted, so each is refused and leaves the hand and
// the box as they were.
TEST(SaisieTenue, FourteenthCardRefused) {
  EtatSaisie etat;
  ASSERT_EQ(SortieEdit(etat, "AKQJT9876", Langue::Anglais).message, nullptr);
  ASSERT_EQ(SortieEdit(etat, "AKQ", Langue::Anglais).message, nullptr);
  ASSERT_EQ(PositionDe(etat), (Position{kNord, kCarreau}));
  ASSERT_EQ(etat.cartesParSiege[kNord], 12);

  // Repeated letters count each time, even though they name one card.
  for (const char* trop : {"AK", "AA", "5 4 3"}) {
    const ResultatSaisie r = SortieEdit(etat, trop, Langue::Anglais);
    EXPECT_EQ(r.message, &LanguageTexts::entryInputError) << trop;
    EXPECT_FALSE(r.mainsChangees) << trop;
    EXPECT_EQ(PositionDe(r), (Position{kNord, kCarreau})) << trop;
    EXPECT_EQ(Main(etat, kNord), "AKQJT9876.AKQ..") << trop;
  }

  // The thirteenth card fills the hand, and the box skips North's clubs.
  const ResultatSaisie r = SortieEdit(etat, "A", Langue::Anglais);
  EXPECT_EQ(r.message, nullptr);
  EXPECT_EQ(PositionDe(r), (Position{kEst, kPique}));
  EXPECT_EQ(Main(etat, kNord), "AKQJT9876.AKQ.A.");
}

// A blank or empty entry never changes a hand. It moves the box one suit down, from spades to
// clubs, then to the next seat's spades. After all sixteen holdings the box is back on North's
// spades.
TEST(SaisieTenue, EmptyEntriesWalkNorthEastSouthWest) {
  EtatSaisie etat;
  Position attendue{kNord, kPique};
  for (const Seat siege : {kNord, kEst, kSud, kOuest}) {
    for (Suit couleur = kPique; couleur >= kTrefle; --couleur) {
      ASSERT_EQ(PositionDe(etat), (Position{siege, couleur}));
      const ResultatSaisie r = SortieEdit(etat, couleur == kCoeur ? "  " : "", Langue::Francais);
      EXPECT_EQ(r.message, nullptr);
      EXPECT_FALSE(r.mainsChangees);
      attendue =
          couleur == kTrefle ? Position{NextSeat[siege], kPique} : Position{siege, couleur - 1};
      EXPECT_EQ(PositionDe(r), attendue);
    }
  }
  EXPECT_EQ(attendue, (Position{kNord, kPique}));
  for (const Seat siege : {kSud, kOuest, kNord, kEst}) EXPECT_EQ(etat.cartesParSiege[siege], 0);
}

// The ace of spades starts in East and the king in North. Typing "AK" for North takes the ace out
// of East, so East counts 0 and North 2, and the king already held is not counted twice.
TEST(SaisieTenue, TypedCardLeavesTheHandThatHeldIt) {
  EtatSaisie etat;
  DeplaceCarte(etat, kPique, kAs, kEst);
  DeplaceCarte(etat, kPique, kRoi, kNord);
  const ResultatSaisie r = SortieEdit(etat, "AK", Langue::Anglais);
  EXPECT_TRUE(r.mainsChangees);
  EXPECT_EQ(Main(etat, kNord), "AK...");
  EXPECT_EQ(Main(etat, kEst), "...");
  EXPECT_EQ(etat.cartesParSiege[kNord], 2);
  EXPECT_EQ(etat.cartesParSiege[kEst], 0);
}

// Both buttons move the state itself, so the starting position is set again before the second
// call. The moves wrap at the ends: back from North's spades to West's clubs, and forward from
// West's clubs to North's spades.
TEST(SaisieTenue, PreviousAndNextButtons) {
  struct Case {
    Position depuis, precedente, suivante;
  };
  const Case cases[] = {
      {{kNord, kPique}, {kOuest, kTrefle}, {kNord, kCoeur}},
      {{kNord, kTrefle}, {kNord, kCarreau}, {kEst, kPique}},
      {{kEst, kPique}, {kNord, kTrefle}, {kEst, kCoeur}},
      {{kSud, kCoeur}, {kSud, kPique}, {kSud, kCarreau}},
      {{kSud, kTrefle}, {kSud, kCarreau}, {kOuest, kPique}},
      {{kOuest, kTrefle}, {kOuest, kCarreau}, {kNord, kPique}},
  };
  for (const Case& c : cases) {
    EtatSaisie etat;
    etat.siege = c.depuis.siege;
    etat.couleur = c.depuis.couleur;
    EXPECT_EQ(PositionDe(TenuePrecedente(etat)), c.precedente);
    etat.siege = c.depuis.siege;
    etat.couleur = c.depuis.couleur;
    EXPECT_EQ(PositionDe(TenueSuivante(etat)), c.suivante);
  }
  EtatSaisie etat;
  EXPECT_EQ(PositionDe(DerniereTenue(etat)), (Position{kOuest, kTrefle}));
  EXPECT_EQ(PositionDe(PremiereTenue(etat)), (Position{kNord, kPique}));
}

// The French prompt elides "de" to "d'" before "Ouest". The English prompt writes the suit in
// lower case.
TEST(SaisieTenue, PromptOfSuitAndSeat) {
  LanguageTexts francais, anglais;
  BuildLanguageTexts(francais, "français");
  BuildLanguageTexts(anglais, "anglais");
  EXPECT_EQ(TexteInvite(francais, kNord, kPique), "Entrez les Piques de Nord");
  EXPECT_EQ(TexteInvite(francais, kOuest, kCoeur), "Entrez les Coeurs d'Ouest");
  EXPECT_EQ(TexteInvite(anglais, kEst, kCoeur), "Enter the hearts of East");
}

// A grid where each seat of `sieges` holds one whole suit: the first spades, the next hearts...
CardGrid CouleursEntieres(std::initializer_list<Seat> sieges) {
  CardGrid grille{};
  Suit couleur = kPique;
  for (const Seat siege : sieges) {
    for (Rank hauteur = kDeux; hauteur <= kAs; ++hauteur) grille[siege][couleur][hauteur] = 1;
    --couleur;
  }
  return grille;
}

// North holds all 13 spades, so North is full. The ace of clubs moves only when the target is
// another area that is not full. A drop on North, on zone 6 (not an area) or on the card's own
// zone leaves it in place, and mainsChangees is true only when it moved.
TEST(SaisieDeplacement, WhereADroppedCardGoes) {
  struct Case {
    const char* cas;
    Zone depart;  // where the ace of clubs is before the drop
    Zone cible;
    Zone arrivee;
  };
  const Case cases[] = {
      {"pool to hand", kTapisCentral, kSud, kSud},
      {"hand to hand", kOuest, kSud, kSud},
      {"hand to pool", kOuest, kTapisCentral, kTapisCentral},
      {"pool to pool", kTapisCentral, kTapisCentral, kTapisCentral},
      {"to its own hand", kOuest, kOuest, kOuest},
      {"pool to a full hand", kTapisCentral, kNord, kTapisCentral},
      {"hand to a full hand", kOuest, kNord, kOuest},
      {"outside the areas", kOuest, 6, kOuest},
  };
  for (const Case& c : cases) {
    EtatSaisie etat;
    ChargeGrille(etat, CouleursEntieres({kNord}));
    // After ChargeGrille every card outside North's spades is in the pool, so a start in a hand
    // needs this first move.
    if (c.depart != kTapisCentral) DeplaceCarte(etat, kTrefle, kAs, c.depart);
    ASSERT_EQ(ZoneDeCarte(etat, kTrefle, kAs), c.depart) << c.cas;
    const ResultatSaisie r = DeplaceCarte(etat, kTrefle, kAs, c.cible);
    EXPECT_EQ(ZoneDeCarte(etat, kTrefle, kAs), c.arrivee) << c.cas;
    EXPECT_EQ(r.mainsChangees, c.arrivee != c.depart) << c.cas;
    EXPECT_EQ(r.message, nullptr) << c.cas;
    // The seat loop runs from kSud to kEst, which here covers all four hands.
    for (Seat siege = kSud; siege <= kEst; ++siege) {
      EXPECT_EQ(etat.cartesParSiege[siege], Compte(etat, siege)) << c.cas << " seat " << siege;
    }
    EXPECT_EQ(Main(etat, kNord), "AKQJT98765432...") << c.cas;
  }
}

// West stays empty through all 39 drops. The 39th card, South's two of diamonds, fills the third
// hand, and the 13 clubs left in the pool go to West at once.
TEST(SaisieDeplacement, ThreeFullHandsGiveThePoolToTheFourth) {
  EtatSaisie etat;
  int deplacees = 0;
  for (const auto& [siege, couleur] :
       {std::pair{kNord, kPique}, std::pair{kEst, kCoeur}, std::pair{kSud, kCarreau}}) {
    for (Rank hauteur = kAs; hauteur >= kDeux; --hauteur) {
      ASSERT_EQ(Compte(etat, kOuest), 0) << "after " << deplacees << " cards";
      EXPECT_TRUE(DeplaceCarte(etat, couleur, hauteur, siege).mainsChangees);
      ++deplacees;
    }
  }
  EXPECT_EQ(Main(etat, kOuest), "...AKQJT98765432");
  EXPECT_EQ(etat.cartesParSiege[kOuest], 13);
  for (Rank hauteur = kDeux; hauteur <= kAs; ++hauteur) {
    EXPECT_NE(ZoneDeCarte(etat, kTrefle, hauteur), kTapisCentral);
  }
}

// Case by case: 13+13+12 in hands plus the club on West leaves no hand empty, so West keeps 1. A
// drop on West itself leaves no hand empty, so West keeps 1. A drop on the pool is not a drop on a
// hand, so West stays at 0. South's thirteenth diamond leaves West the only empty hand, so West
// gets all 13 clubs.
TEST(SaisieDeplacement, PoolGivenOnlyWhenADropOnAHandLeavesOneEmpty) {
  struct Case {
    const char* cas;
    bool sudSansAsDeCarreau, ouestAvecAsDeTrefle;  // else South holds the diamonds, West nothing
    Suit couleur;
    Rank hauteur;
    Zone cible;
    int ouestApres;
  };
  // North holds the spades, East the hearts, South the diamonds.
  const Case cases[] = {
      {"thirty-nine in hands, none empty", true, false, kTrefle, kAs, kOuest, 1},
      {"a drop on the fourth hand", false, false, kTrefle, kRoi, kOuest, 1},
      {"the fourth hand emptied into the pool", false, true, kTrefle, kAs, kTapisCentral, 0},
      {"the thirty-ninth card", true, false, kCarreau, kAs, kSud, 13},
  };
  for (const Case& c : cases) {
    CardGrid grille = CouleursEntieres({kNord, kEst, kSud});
    if (c.sudSansAsDeCarreau) grille[kSud][kCarreau][kAs] = 0;
    if (c.ouestAvecAsDeTrefle) grille[kOuest][kTrefle][kAs] = 1;
    EtatSaisie etat;
    ChargeGrille(etat, grille);
    EXPECT_TRUE(DeplaceCarte(etat, c.couleur, c.hauteur, c.cible).mainsChangees) << c.cas;
    EXPECT_EQ(Compte(etat, kOuest), c.ouestApres) << c.cas;
    EXPECT_EQ(etat.cartesParSiege[kOuest], c.ouestApres) << c.cas;
  }
}

// A click follows the drop rules with the active receiver as target. With kAucuneZone the card
// stays put, and a full receiver such as North refuses it.
TEST(SaisieClic, CardSentToTheActiveReceiver) {
  struct Case {
    const char* cas;
    Zone recepteur;
    Zone depart;  // where the ace of clubs is before the click
    Zone arrivee;
  };
  const Case cases[] = {
      {"no receiver", kAucuneZone, kTapisCentral, kTapisCentral},
      {"pool to hand", kSud, kTapisCentral, kSud},
      {"hand to hand", kSud, kOuest, kSud},
      {"hand to pool", kTapisCentral, kOuest, kTapisCentral},
      {"already there", kOuest, kOuest, kOuest},
      {"full receiver", kNord, kOuest, kOuest},
  };
  for (const Case& c : cases) {
    EtatSaisie etat;
    ChargeGrille(etat, CouleursEntieres({kNord}));
    if (c.depart != kTapisCentral) DeplaceCarte(etat, kTrefle, kAs, c.depart);
    FaitRecepteurActif(etat, c.recepteur);
    EXPECT_EQ(etat.recepteurActif, c.recepteur) << c.cas;
    const ResultatSaisie r = EnvoieCarte(etat, kTrefle, kAs);
    EXPECT_EQ(ZoneDeCarte(etat, kTrefle, kAs), c.arrivee) << c.cas;
    EXPECT_EQ(r.mainsChangees, c.arrivee != c.depart) << c.cas;
    for (Seat siege = kSud; siege <= kEst; ++siege) {
      EXPECT_EQ(etat.cartesParSiege[siege], Compte(etat, siege)) << c.cas << " seat " << siege;
    }
  }
}

// Zone 9 is not an area and is ignored. AvertirClick only returns its message and changes neither
// the hands nor the receiver.
TEST(SaisieClic, ReceiverIsTheLastAreaClicked) {
  EtatSaisie etat;
  FaitRecepteurActif(etat, kEst);
  FaitRecepteurActif(etat, kTapisCentral);
  EXPECT_EQ(etat.recepteurActif, kTapisCentral);
  FaitRecepteurActif(etat, 9);  // not an area: the receiver stays
  EXPECT_EQ(etat.recepteurActif, kTapisCentral);
  const ResultatSaisie r = AvertirClick(etat);
  EXPECT_EQ(r.message, &LanguageTexts::entryOnlyOneClick);
  EXPECT_FALSE(r.mainsChangees);
  EXPECT_EQ(etat.recepteurActif, kTapisCentral);
}

// Cards are typed, a receiver is set and a card is sent, so the reset has hands, counters, a box
// position and a receiver to clear.
TEST(SaisieReinitialisation, ResetEmptiesTheHandsAndRewindsTheBox) {
  EtatSaisie etat;
  SortieEdit(etat, "AKQJT98765432", Langue::Anglais);
  SortieEdit(etat, "AK", Langue::Anglais);
  FaitRecepteurActif(etat, kSud);
  EnvoieCarte(etat, kTrefle, kDeux);
  ReinitialiseSaisie(etat);
  EXPECT_EQ(PositionDe(etat), (Position{kNord, kPique}));
  EXPECT_EQ(etat.recepteurActif, kAucuneZone);
  for (Seat siege = kSud; siege <= kEst; ++siege) {
    EXPECT_EQ(etat.cartesParSiege[siege], 0);
    EXPECT_EQ(Main(etat, siege), "...");
  }
  // A click with no receiver after the reset goes nowhere.
  EXPECT_FALSE(EnvoieCarte(etat, kTrefle, kDeux).mainsChangees);
}

// ChargeGrille recounts the hands but keeps the box position and the active receiver that were set
// before it.
TEST(SaisieReinitialisation, LoadedGridIsCounted) {
  EtatSaisie etat;
  etat.siege = kSud;
  etat.couleur = kCarreau;
  FaitRecepteurActif(etat, kEst);
  ChargeGrille(etat, CouleursEntieres({kOuest, kNord}));
  EXPECT_EQ(etat.cartesParSiege[kOuest], 13);
  EXPECT_EQ(etat.cartesParSiege[kNord], 13);
  EXPECT_EQ(etat.cartesParSiege[kSud], 0);
  EXPECT_EQ(PositionDe(etat), (Position{kSud, kCarreau}));
  EXPECT_EQ(etat.recepteurActif, kEst);
  // The counts loaded are those the 13-card limit then uses.
  DeplaceCarte(etat, kTrefle, kAs, kNord);
  EXPECT_EQ(ZoneDeCarte(etat, kTrefle, kAs), kTapisCentral);
}

// Whatever the user does, the counts follow the grid, no hand passes 13 and a card is in one
// place only.
TEST(SaisieMelange, RandomActionsKeepTheHandsSound) {
  // A fixed seed makes any failure replay at the same step. Zones are drawn from kSud to
  // kTapisCentral, so drops and receivers include the pool. Typed texts take up to five characters
  // from a set with a space and an 'x', which English refuses.
  std::mt19937 alea(20261216);
  std::uniform_int_distribution<int> action(0, 3), couleur(kTrefle, kPique), hauteur(kDeux, kAs),
      zone(kSud, kTapisCentral), lettres(0, 5);
  const std::string_view jeu = "AKQJT98765432 x";
  EtatSaisie etat;
  for (int pas = 0; pas < 5000; ++pas) {
    switch (action(alea)) {
      case 0:
        DeplaceCarte(etat, couleur(alea), hauteur(alea), zone(alea));
        break;
      case 1:
        FaitRecepteurActif(etat, zone(alea));
        EnvoieCarte(etat, couleur(alea), hauteur(alea));
        break;
      case 2: {
        std::string texte;
        for (int n = lettres(alea); n > 0; --n) {
          texte += jeu[std::uniform_int_distribution<std::size_t>(0, jeu.size() - 1)(alea)];
        }
        SortieEdit(etat, texte, Langue::Anglais);
        break;
      }
      default:
        // Action 3 resets only on steps that are multiples of 97, so most hands build up across
        // many steps; otherwise it does nothing.
        if (pas % 97 == 0) ReinitialiseSaisie(etat);
        break;
    }
    for (Seat siege = kSud; siege <= kEst; ++siege) {
      ASSERT_EQ(etat.cartesParSiege[siege], Compte(etat, siege)) << "step " << pas;
      ASSERT_LE(etat.cartesParSiege[siege], 13) << "step " << pas;
    }
    // A card held by no hand is in the pool, so at most one holder per card means each card is in
    // one place only.
    for (Suit c = kTrefle; c <= kPique; ++c) {
      for (Rank h = kDeux; h <= kAs; ++h) {
        int tenues = 0;
        for (Seat siege = kSud; siege <= kEst; ++siege) tenues += etat.grille[siege][c][h];
        ASSERT_LE(tenues, 1) << "step " << pas;
      }
    }
  }
}

}  // namespace
}  // namespace karvelto
