// Fixed tables over 13-bit rank masks that turn the solver's rank questions into one lookup.
// Built at compile time; read-only, so every solver object and thread shares them.
#pragma once

#include <array>
#include <cstdint>

#include "model/cards.h"

namespace karvelto {

inline constexpr int kMasquesRangs = 8192;

// Rank of the highest card of m; 255 for m = 0.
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

// Rank of the lowest card of m; 255 for m = 0.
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

// [k][m]: rank of the k-th highest card of m; 13 when k = 0 or when m has fewer than k cards.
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

// [j][k]: the ranks strictly between j and k (symmetric; 0 for equal or adjacent ranks).
inline constexpr std::array<std::array<std::uint16_t, 13>, 13> Entre = [] {
  std::array<std::array<std::uint16_t, 13>, 13> t{};
  for (int j = 0; j < 13; ++j) {
    for (int k = j + 2; k < 13; ++k) {
      int m = 0;
      for (int r = j + 1; r < k; ++r) m |= 1 << r;
      t[j][k] = static_cast<std::uint16_t>(m);
      t[k][j] = static_cast<std::uint16_t>(m);
    }
  }
  return t;
}();

// [t]: the tricks 1..t as bits 0..t - 1.
inline constexpr std::array<std::uint16_t, 14> MasqueBas = [] {
  std::array<std::uint16_t, 14> t{};
  for (int k = 1; k < 14; ++k) t[k] = static_cast<std::uint16_t>((1 << k) - 1);
  return t;
}();

}  // namespace karvelto
