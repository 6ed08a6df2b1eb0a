// Fixed tables over 13-bit rank masks that turn the solver's rank questions into one lookup.
// Built at compile time; read-only, so every solver object and thread shares them.
//
// Masks m run over 0..8191 (bit r set when rank r is held, rank 12 = ace). A few tables have a
// row or entry -1 (or run past the ranks to 13) so that the search can index them with its
// sentinel values without a test; those are `TableDecalee`s, indexed by the value itself.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/cards.h"

namespace karvelto {

inline constexpr int kMasquesRangs = 8192;

// The cards of a solver mask (rank bits 0..12; the bits above are ignored).
inline int Compte(std::int32_t masque) {
  return SuitLength(static_cast<SuitMask>(masque));
}

// An array whose first entry has index `Premier` rather than 0.
template <typename T, int Premier, int Dernier>
struct TableDecalee {
  std::array<T, Dernier - Premier + 1> valeurs{};
  constexpr const T& operator[](int i) const {
    return valeurs[static_cast<std::size_t>(i - Premier)];
  }
  constexpr T& operator[](int i) { return valeurs[static_cast<std::size_t>(i - Premier)]; }
};

// PlusHaute[m]: rank of the highest card of m; 255 for m = 0.
inline constexpr std::array<std::uint8_t, kMasquesRangs> PlusHaute = [] {
  std::array<std::uint8_t, kMasquesRangs> t{};
  t[0] = 255;
  for (int m = 1; m < kMasquesRangs; ++m) {
    int r = 12;
    while ((m & (1 << r)) == 0) --r;
    t[m] = static_cast<std::uint8_t>(r);
  }
  return t;
}();
static_assert(sizeof(PlusHaute) == kMasquesRangs);

// PlusBasse[m]: rank of the lowest card of m; 255 for m = 0.
inline constexpr std::array<std::uint8_t, kMasquesRangs> PlusBasse = [] {
  std::array<std::uint8_t, kMasquesRangs> t{};
  t[0] = 255;
  for (int m = 1; m < kMasquesRangs; ++m) {
    int r = 0;
    while ((m & (1 << r)) == 0) ++r;
    t[m] = static_cast<std::uint8_t>(r);
  }
  return t;
}();
static_assert(sizeof(PlusBasse) == kMasquesRangs);

// RangDuKieme[k][m], k = 0..13: rank of the k-th highest card of m; 13 when k = 0 or when m has
// fewer than k cards.
inline constexpr std::array<std::array<std::uint8_t, kMasquesRangs>, 14> RangDuKieme = [] {
  std::array<std::array<std::uint8_t, kMasquesRangs>, 14> t{};
  for (int m = 0; m < kMasquesRangs; ++m) {
    int c = 0;
    for (int r = 12; r >= 0; --r) {
      if ((m & (1 << r)) != 0) t[++c][m] = static_cast<std::uint8_t>(r);
    }
    t[0][m] = 13;
    for (int k = c + 1; k <= 13; ++k) t[k][m] = 13;
  }
  return t;
}();
static_assert(sizeof(RangDuKieme) == 14 * kMasquesRangs);

// NombreDepuis[r][m], r = -1..13: for r = 0..12 the number of cards of m of rank r or above when
// m holds rank r, else 13. Row -1 holds 14 everywhere, row 13 holds 0 (no rank mattered: no card
// counts).
inline constexpr TableDecalee<std::array<std::uint8_t, kMasquesRangs>, -1, 13> NombreDepuis = [] {
  TableDecalee<std::array<std::uint8_t, kMasquesRangs>, -1, 13> t{};
  t[-1].fill(14);
  t[13].fill(0);
  for (int m = 0; m < kMasquesRangs; ++m) {
    int c = 0;
    for (int r = 12; r >= 0; --r) {
      if ((m & (1 << r)) != 0) {
        t[r][m] = static_cast<std::uint8_t>(++c);
      } else {
        t[r][m] = 13;
      }
    }
  }
  return t;
}();
static_assert(sizeof(NombreDepuis) == 15 * kMasquesRangs);

// Entre[j][k], j, k = 0..12: the ranks strictly between j and k (symmetric; 0 for equal or
// adjacent ranks).
inline constexpr std::array<std::array<std::int32_t, 13>, 13> Entre = [] {
  std::array<std::array<std::int32_t, 13>, 13> t{};
  for (int j = 0; j < 13; ++j) {
    for (int k = j + 2; k < 13; ++k) {
      std::int32_t m = 0;
      for (int r = j + 1; r < k; ++r) m |= 1 << r;
      t[j][k] = m;
      t[k][j] = m;
    }
  }
  return t;
}();
static_assert(sizeof(Entre) == 13 * 13 * sizeof(std::int32_t));

// MasqueBas[t], t = -1..13: the tricks 1..t as bits 0..t - 1, that is 2^t - 1; 0 for t = -1
// and t = 0.
inline constexpr TableDecalee<std::uint16_t, -1, 13> MasqueBas = [] {
  TableDecalee<std::uint16_t, -1, 13> t{};
  for (int k = 1; k <= 13; ++k) t[k] = static_cast<std::uint16_t>((1 << k) - 1);
  return t;
}();
static_assert(sizeof(MasqueBas) == 15 * sizeof(std::uint16_t));

// MasqueDepuis[r], r = -1..13: the ranks r..12 (kSuitFull with the bits below r cleared);
// kSuitFull for r = -1 and none for r = 13, so that the ranks above a card, MasqueDepuis[r + 1],
// need no test for the ace.
inline constexpr TableDecalee<std::uint16_t, -1, 13> MasqueDepuis = [] {
  TableDecalee<std::uint16_t, -1, 13> t{};
  t[-1] = kSuitFull;
  for (int r = 0; r <= 12; ++r) t[r] = static_cast<std::uint16_t>(kSuitFull & ~((1 << r) - 1));
  return t;
}();
static_assert(sizeof(MasqueDepuis) == 15 * sizeof(std::uint16_t));

// MasquePaires[k], k = 0..13: 4^k - 1, the low 2k bits: the width of the k highest cards'
// entries in an owner string (two bits per card, the highest card in the lowest bits).
inline constexpr std::array<std::int32_t, 14> MasquePaires = [] {
  std::array<std::int32_t, 14> t{};
  for (int k = 0; k <= 13; ++k) t[k] = static_cast<std::int32_t>((std::int64_t{1} << (2 * k)) - 1);
  return t;
}();
static_assert(sizeof(MasquePaires) == 14 * sizeof(std::int32_t));

}  // namespace karvelto
