/*
 * Builds random deals and random positions reached by legal play, for the solver's tests.
 * RandomDeal shuffles a pack and hands out blocks of it. Both position builders draw each card
 * with PickLegal and remove it from the hand, and RandomPlayedPosition passes each full trick to
 * TrickWinner to choose the next leader.
 */
#include "random_positions.h"

#include <algorithm>
#include <vector>

namespace karvelto::testing {

namespace {

struct Card {
  Suit suit;
  Rank rank;
};

Card PickLegal(std::mt19937_64& rng, const std::array<SuitMask, 5>& hand, Suit led) {
  std::vector<Card> cards;
  // Following suit is forced only when the hand still holds the suit led; the hand must hold at
  // least one card.
  const bool mustFollow = led != 0 && hand[led] != 0;
  for (Suit s = 1; s <= 4; ++s) {
    if (mustFollow && s != led) continue;
    for (Rank r = 0; r <= 12; ++r) {
      if (hand[s] & (1u << r)) cards.push_back({s, r});
    }
  }
  // Each legal card is equally likely.
  return cards[std::uniform_int_distribution<std::size_t>(0, cards.size() - 1)(rng)];
}

// The seat of the four that wins a trick of four cards played from `leader` on.
Seat TrickWinner(const std::array<Card, 4>& trick, Seat leader, Strain strain) {
  int best = 0;
  for (int k = 1; k < 4; ++k) {
    const Card& c = trick[k];
    const Card& b = trick[best];
    // With strain 0 no suit equals it, so only cards of the suit led can win.
    const bool beats = c.suit == b.suit ? c.rank > b.rank : c.suit == strain;
    if (beats) best = k;
  }
  Seat winner = leader;
  for (int k = 0; k < best; ++k) winner = NextSeat[winner];
  return winner;
}

}  // namespace

DealMasks RandomDeal(std::mt19937_64& rng, int cardsPerHand) {
  std::array<int, 52> pack{};
  for (int i = 0; i < 52; ++i) pack[i] = i;
  std::shuffle(pack.begin(), pack.end(), rng);
  DealMasks deal{};
  for (Seat p = 1; p <= 4; ++p) {
    for (int k = 0; k < cardsPerHand; ++k) {
      // Seat p takes the p-th block of the shuffled pack: with five cards a hand, seat 2 gets
      // pack[5..9].
      const int c = pack[(p - 1) * cardsPerHand + k];
      deal[p][c / 13 + 1] |= static_cast<SuitMask>(1u << (c % 13));
    }
  }
  return deal;
}

Tdonne RandomPlayedPosition(std::mt19937_64& rng, int played) {
  Tdonne req;
  req.ModeSolveur = kModeCartes;
  req.MainsSolveur = RandomDeal(rng);
  req.AtoutSolveur = static_cast<std::uint8_t>(rng() % 5);
  Seat leader = 1 + static_cast<Seat>(rng() % 4);

  std::array<Card, 4> trick{};
  Seat p = leader;
  for (int n = 0; n < played; ++n) {
    // `place` 0 is a lead; the winner of each fourth card leads the next trick.
    const int place = n % 4;
    const Card c = PickLegal(rng, req.MainsSolveur[p], place == 0 ? 0 : trick[0].suit);
    req.MainsSolveur[p][c.suit] &= static_cast<SuitMask>(~(1u << c.rank));
    trick[place] = c;
    if (place == 3) {
      leader = TrickWinner(trick, leader, req.AtoutSolveur);
      p = leader;
    } else {
      p = NextSeat[p];
    }
  }
  req.EntameurPli = static_cast<std::uint8_t>(leader);
  // Only the cards of the unfinished trick are copied: played 6 gives two, and played 8 gives
  // none.
  for (int place = 1; place <= played % 4; ++place) {
    req.PliCouleur[place] = static_cast<std::uint8_t>(trick[place - 1].suit);
    req.PliHauteur[place] = static_cast<std::uint8_t>(trick[place - 1].rank);
  }
  return req;
}

Tdonne RandomEndPosition(std::mt19937_64& rng, int cardsPerHand, int onTable, Strain strain,
                         Seat leader) {
  Tdonne req;
  req.ModeSolveur = kModeCartes;
  req.AtoutSolveur = static_cast<std::uint8_t>(strain);
  req.EntameurPli = static_cast<std::uint8_t>(leader);
  req.MainsSolveur = RandomDeal(rng, cardsPerHand);

  Seat p = leader;
  Suit led = 0;
  for (int place = 1; place <= onTable; ++place) {
    const Card c = PickLegal(rng, req.MainsSolveur[p], led);
    // The first card fixes the suit the later seats must follow.
    if (place == 1) led = c.suit;
    req.MainsSolveur[p][c.suit] &= static_cast<SuitMask>(~(1u << c.rank));
    req.PliCouleur[place] = static_cast<std::uint8_t>(c.suit);
    req.PliHauteur[place] = static_cast<std::uint8_t>(c.rank);
    p = NextSeat[p];
  }
  return req;
}

}  // namespace karvelto::testing
