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
  const bool mustFollow = led != 0 && hand[led] != 0;
  for (Suit s = 1; s <= 4; ++s) {
    if (mustFollow && s != led) continue;
    for (Rank r = 0; r <= 12; ++r) {
      if (hand[s] & (1u << r)) cards.push_back({s, r});
    }
  }
  return cards[std::uniform_int_distribution<std::size_t>(0, cards.size() - 1)(rng)];
}

}  // namespace

Tdonne RandomEndPosition(std::mt19937_64& rng, int cardsPerHand, int onTable, Strain strain,
                         Seat leader) {
  std::array<int, 52> pack{};
  for (int i = 0; i < 52; ++i) pack[i] = i;
  std::shuffle(pack.begin(), pack.end(), rng);

  Tdonne req;
  req.ModeSolveur = kModeCartes;
  req.AtoutSolveur = static_cast<std::uint8_t>(strain);
  req.EntameurPli = static_cast<std::uint8_t>(leader);
  for (Seat p = 1; p <= 4; ++p) {
    for (int k = 0; k < cardsPerHand; ++k) {
      const int c = pack[(p - 1) * cardsPerHand + k];
      req.MainsSolveur[p][c / 13 + 1] |= static_cast<SuitMask>(1u << (c % 13));
    }
  }

  Seat p = leader;
  Suit led = 0;
  for (int place = 1; place <= onTable; ++place) {
    const Card c = PickLegal(rng, req.MainsSolveur[p], led);
    if (place == 1) led = c.suit;
    req.MainsSolveur[p][c.suit] &= static_cast<SuitMask>(~(1u << c.rank));
    req.PliCouleur[place] = static_cast<std::uint8_t>(c.suit);
    req.PliHauteur[place] = static_cast<std::uint8_t>(c.rank);
    p = NextSeat[p];
  }
  return req;
}

}  // namespace karvelto::testing
