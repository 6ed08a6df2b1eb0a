#include "dds_oracle.h"

#include <dds/dll.h>

#include <algorithm>
#include <mutex>

namespace karvelto::testing {

namespace {

// The reference numbers seats North, East, South, West from 0 and suits spades to clubs.
constexpr int kRefSeat[5] = {-1, 2, 3, 0, 1};
int RefSuit(Suit s) {
  return 4 - s;
}
Suit OurSuit(int refSuit) {
  return 4 - refSuit;
}

}  // namespace

std::vector<CardValue> ReferenceCardValues(const Tdonne& position, std::string& error) {
  static std::once_flag once;
  std::call_once(once, [] { SetMaxThreads(0); });

  deal dl{};
  const Strain strain = position.AtoutSolveur % 5;
  dl.trump = strain == kSansAtout ? 4 : RefSuit(strain);
  dl.first = kRefSeat[position.EntameurPli];
  for (int k = 0; k < 3; ++k) {
    const int suit = position.PliCouleur[k + 1];
    dl.currentTrickSuit[k] = suit == 0 ? 0 : RefSuit(suit);
    dl.currentTrickRank[k] = suit == 0 ? 0 : position.PliHauteur[k + 1] + 2;
  }
  for (Seat p = 1; p <= 4; ++p) {
    for (Suit s = 1; s <= 4; ++s) {
      dl.remainCards[kRefSeat[p]][RefSuit(s)] = static_cast<unsigned>(position.MainsSolveur[p][s])
                                                << 2;
    }
  }

  futureTricks fut{};
  const int rc = SolveBoard(dl, -1, 3, 1, &fut, 0);
  if (rc != RETURN_NO_FAULT) {
    char text[80] = {};
    ErrorMessage(rc, text);
    error = text;
    return {};
  }

  std::vector<CardValue> cards;
  for (int i = 0; i < fut.cards; ++i) {
    const Suit suit = OurSuit(fut.suit[i]);
    cards.push_back({suit, fut.rank[i] - 2, fut.score[i]});
    for (int r = 2; r <= 14; ++r) {
      if (fut.equals[i] & (1 << r)) cards.push_back({suit, r - 2, fut.score[i]});
    }
  }
  std::sort(cards.begin(), cards.end(), [](const CardValue& a, const CardValue& b) {
    return a.suit != b.suit ? a.suit > b.suit : a.rank > b.rank;
  });
  return cards;
}

}  // namespace karvelto::testing
