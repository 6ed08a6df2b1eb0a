/*
 * Solves a small card-play position by exhaustive minimax, as a reference for the solver. The
 * constructor turns the per-suit masks into one 52-bit set per seat and copies the table cards
 * into `trick_`. Solve tries each legal card of the player to move and scores it with Continue.
 * Continue plays every legal card in turn, taking it out of `hands_` and putting it back after the
 * recursive call. Each completed trick hands over to FromTrickStart, which memoises the
 * North-South count by the cards left and the leader.
 */
#include "brute_force.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <unordered_map>

namespace karvelto::testing {

namespace {

// A card is (suit - 1) * 13 + rank; a hand is a 52-bit set of cards.
using Hand = std::uint64_t;

// Example: rank 12 of suit 4 is 3 * 13 + 12 = 51, the top bit of the 52; suit 1 takes bits 0..12.
constexpr int CardOf(Suit s, Rank r) {
  return (s - 1) * 13 + r;
}
constexpr Suit SuitOf(int card) {
  return card / 13 + 1;
}
constexpr Rank RankOf(int card) {
  return card % 13;
}
constexpr Hand SuitCards(Suit s) {
  return Hand{0x1FFF} << (13 * (s - 1));
}
constexpr bool NorthSouth(Seat p) {
  return p % 2 == 1;
}
constexpr Seat After(Seat p) {
  return p % 4 + 1;
}

// Cards played to one trick in order from `leader`; only `cards[0..count)` are meaningful.
struct Trick {
  Seat leader = 0;
  int count = 0;
  std::array<int, 4> cards{};
};

class BruteForce {
 public:
  explicit BruteForce(const Tdonne& position)
      : strain_(position.AtoutSolveur % 5),
        directive_(position.ConsigneEntame),
        directiveSuit_(position.CouleurEntame),
        directiveSeat_(position.JoueurConsigne) {
    for (Seat p = 1; p <= 4; ++p) {
      for (Suit s = 1; s <= 4; ++s) {
        hands_[p] |= Hand{position.MainsSolveur[p][s]} << (13 * (s - 1));
      }
    }
    trick_.leader = position.EntameurPli;
    // Table cards are read until the first empty suit slot, so at most three are taken.
    for (int k = 1; k <= 3 && position.PliCouleur[k] != 0; ++k) {
      trick_.cards[trick_.count++] = CardOf(position.PliCouleur[k], position.PliHauteur[k]);
    }
  }

  BruteForceAnswer Solve() {
    BruteForceAnswer answer;
    // The seat to play is `count` places after the leader: leader 4 with two cards down gives (3 +
    // 2) % 4 + 1 = 2.
    const Seat player = Seat((trick_.leader - 1 + trick_.count) % 4 + 1);
    answer.toPlay = player;
    int cardsLeft = trick_.count;
    // Table cards plus cards in hand, over four, is the number of tricks left including the
    // current one: five-card hands with two played give (2 + 18) / 4 = 5.
    for (Seat p = 1; p <= 4; ++p) cardsLeft += std::popcount(hands_[p]);
    const int total = cardsLeft / 4;

    int best = -1;
    const Hand legal = Legal(player, trick_, 1);
    // Suit 4 down to suit 1 and ace down, the order the header promises for `answer.cards`.
    for (Suit s = 4; s >= 1; --s) {
      for (Rank r = 12; r >= 0; --r) {
        const int card = CardOf(s, r);
        if ((legal >> card & 1) == 0) continue;
        Trick next = trick_;
        next.cards[next.count++] = card;
        hands_[player] &= ~(Hand{1} << card);
        const int ns = Continue(next, 1);
        hands_[player] |= Hand{1} << card;
        // Continue counts North-South tricks, so an East-West player gets the rest of `total`.
        const int mine = NorthSouth(player) ? ns : total - ns;
        answer.cards.push_back({s, r, mine});
        best = std::max(best, mine);
      }
    }
    answer.tricks = best;
    return answer;
  }

 private:
  // The cards `seat` may play now, in trick `trickNumber` (1 = the trick of the request).
  Hand Legal(Seat seat, const Trick& trick, int trickNumber) const {
    const Hand hand = hands_[seat];
    if (trick.count > 0) {
      const Hand follow = hand & SuitCards(SuitOf(trick.cards[0]));
      return follow != 0 ? follow : hand;
    }
    // Directive 10 binds only the opening lead of the first trick, reached only when nothing is on
    // the table; each directive falls back to the whole hand if it would leave no card.
    if (trickNumber == 1 && directive_ == 10 && directiveSuit_ >= 1 && directiveSuit_ <= 4) {
      const Hand only = hand & SuitCards(directiveSuit_);
      return only != 0 ? only : hand;
    }
    if (trickNumber == 2 && seat == directiveSeat_) {
      if (directive_ >= 21 && directive_ <= 24) {
        const Hand only = hand & SuitCards(directive_ - 20);
        return only != 0 ? only : hand;
      }
      if (directive_ >= 31 && directive_ <= 34) {
        const Hand others = hand & ~SuitCards(directive_ - 30);
        return others != 0 ? others : hand;
      }
    }
    return hand;
  }

  Seat Winner(const Trick& trick) const {
    int best = 0;
    for (int k = 1; k < 4; ++k) {
      const int a = trick.cards[best];
      const int b = trick.cards[k];
      // Same suit wins by rank; another suit wins only as trump, and strain 0 has no trump suit.
      const bool beats =
          SuitOf(b) == SuitOf(a) ? RankOf(b) > RankOf(a) : strain_ != 0 && SuitOf(b) == strain_;
      if (beats) best = k;
    }
    Seat p = trick.leader;
    for (int k = 0; k < best; ++k) p = After(p);
    return p;
  }

  // North-South tricks from here on, the trick in progress included.
  int Continue(Trick& trick, int trickNumber) {
    if (trick.count == 4) {
      const Seat winner = Winner(trick);
      const int won = NorthSouth(winner) ? 1 : 0;
      // Hands stay equal in size, so an empty first hand means every card is played.
      if (hands_[1] == 0) return won;
      return won + FromTrickStart(winner, trickNumber + 1);
    }
    const Seat seat = Seat((trick.leader - 1 + trick.count) % 4 + 1);
    // -1 and 99 lie outside any trick count, so the first card tried always replaces them.
    const bool maximise = NorthSouth(seat);
    int best = maximise ? -1 : 99;
    Hand legal = Legal(seat, trick, trickNumber);
    while (legal != 0) {
      const int card = std::countr_zero(legal);
      legal &= legal - 1;
      hands_[seat] &= ~(Hand{1} << card);
      trick.cards[trick.count++] = card;
      const int v = Continue(trick, trickNumber);
      // Undoing the play restores `trick` and `hands_` exactly, so one Trick serves the whole
      // recursion.
      --trick.count;
      hands_[seat] |= Hand{1} << card;
      best = maximise ? std::max(best, v) : std::min(best, v);
    }
    return best;
  }

  int FromTrickStart(Seat leader, int trickNumber) {
    const Hand all = hands_[1] | hands_[2] | hands_[3] | hands_[4];
    // Cards use bits 0..51, so the leader (0..3) in bits 52..53 never overlaps them.
    const std::uint64_t key = all | std::uint64_t(leader - 1) << 52;
    if (const auto it = memo_.find(key); it != memo_.end()) return it->second;
    Trick trick;
    trick.leader = leader;
    const int v = Continue(trick, trickNumber);
    memo_.emplace(key, v);
    return v;
  }

  int strain_;
  int directive_;
  int directiveSuit_;
  int directiveSeat_;
  std::array<Hand, 5> hands_{};
  Trick trick_;
  std::unordered_map<std::uint64_t, int> memo_;
};

}  // namespace

BruteForceAnswer BruteForceSolve(const Tdonne& position) {
  return BruteForce(position).Solve();
}

}  // namespace karvelto::testing
