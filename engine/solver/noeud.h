// Records of the double-dummy search: one node per card played, holding the moves of the seat
// that plays next.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace karvelto {

struct TFeuille;  // leaf of a position tree: bounds on the tricks still to come

// One move: a card standing for its run of equivalent cards. Kept to 16 bytes: every node holds
// fourteen of them and the ordering moves them about, so the whole stack of nodes stays in the
// first-level cache.
struct TCoup {
  std::int8_t couleur = 0;
  std::int8_t hauteur = -1;  // the highest card of the run; -1 ends the list
  std::uint8_t basSequence = 0;
  std::int8_t sequence = -1;  // 1: two or more cards, all above the fourth card still in play
  std::int16_t poids = 0;
  // Fourth-hand moves early in a deal: the trick's winner, the depth of the card that decided
  // it, and the stored bounds of the position after the trick.
  std::int8_t gagnant = 0;
  std::int8_t decisive = 0;
  const TFeuille* feuille = nullptr;
};
static_assert(sizeof(TCoup) == 16);

inline constexpr int kRangAucun = 13;  // no rank of the suit mattered

struct TNoeud {
  std::uint8_t resultat = 0;  // 1: the side of the root's leader reaches the target from here
  std::int8_t plisGagnes = 0;
  std::int8_t joueurCarte = 0;
  std::int8_t profondeur = 0;
  std::int8_t entameur = 0;  // leader of the next trick, once this card completed one
  std::int8_t hauteurCarte = 0;
  std::int8_t couleurCarte = 0;
  std::array<std::int8_t, 5> rangUtile{0, kRangAucun, kRangAucun, kRangAucun, kRangAucun};
  std::array<std::int32_t, 5> essayees{};
  std::int32_t coupure = 0;
  std::int32_t resolu = 0;
  std::int32_t resoluEstime = 0;
  std::int8_t coupCourant = 1;
  TNoeud* enfant = nullptr;
  TNoeud* parent = nullptr;
  std::array<TCoup, 15> coups{};  // [1..14]

  // Makes the record a fresh node; the move list is left to move generation.
  void Initialiser();

  bool Regle() const { return resolu == 1 || resoluEstime == 1; }
};

// Each of `rangs`[1..4] lowered to `autres`' when that is lower. The ranks (0..13) are taken
// four at a time as the bytes of one word: the sign bit of each byte of (rangs | 0x80) - autres
// tells, without a borrow from the byte below, where `rangs` is at least as high.
inline void AbaisserRangs(std::array<std::int8_t, 5>& rangs,
                          const std::array<std::int8_t, 5>& autres) {
  std::uint32_t a;
  std::uint32_t b;
  std::memcpy(&a, &rangs[1], sizeof a);
  std::memcpy(&b, &autres[1], sizeof b);
  const std::uint32_t plusHaut = ((a | 0x80808080u) - b) & 0x80808080u;
  const std::uint32_t masque = (plusHaut >> 7) * 0xFFu;
  a = (b & masque) | (a & ~masque);
  std::memcpy(&rangs[1], &a, sizeof a);
}

// A node is made for every card searched. Its fields other than the moves lie in the first 64
// bytes, the move number and the links included, so that making a node copies one block from a
// fresh record and the search reads them from one place: with the move number and the links
// after the moves, the tables of sixty random deals took 1.1% more time.
inline constexpr TNoeud kNoeudVierge{};
inline constexpr std::size_t kTailleEnTeteNoeud = 64;

inline void TNoeud::Initialiser() {
  static_assert(offsetof(TNoeud, coups) == kTailleEnTeteNoeud);
  std::memcpy(static_cast<void*>(this), &kNoeudVierge, kTailleEnTeteNoeud);
}

}  // namespace karvelto
