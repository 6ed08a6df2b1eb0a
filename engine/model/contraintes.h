// The bounds under which deals and puzzles are generated and partly entered hands completed.
// The record is program-wide state; the generator (engine/generator) reads it.
#pragma once

#include <array>
#include <cstdint>

namespace karvelto {

// Bounds by seat 1..4 and suit 1..4 (entry 0 unused), all inclusive. A minimum above its
// maximum is kept as given: such bounds are reported when dealing, not when set.
struct TContraintes {
  static constexpr std::uint8_t kLongueurMax = 13;
  static constexpr std::uint8_t kPointsCouleurMax = 10;
  static constexpr std::uint8_t kPointsMainMax = 40;

  using ParCouleur = std::array<std::array<std::uint8_t, 5>, 5>;  // [seat][suit]
  using ParMain = std::array<std::uint8_t, 5>;                    // [seat]

  static constexpr ParCouleur Partout(std::uint8_t v) {
    ParCouleur t{};
    for (int seat = 1; seat <= 4; ++seat) {
      for (int suit = 1; suit <= 4; ++suit) t[seat][suit] = v;
    }
    return t;
  }
  static constexpr ParMain ChaqueMain(std::uint8_t v) { return {0, v, v, v, v}; }

  // The defaults leave every deal possible.
  ParCouleur longueurMin = Partout(0);
  ParCouleur longueurMax = Partout(kLongueurMax);
  ParCouleur pointsMin = Partout(0);  // suit points: ace 4, king 3, queen 2, jack 1
  ParCouleur pointsMax = Partout(kPointsCouleurMax);
  ParMain hcpMin = ChaqueMain(0);
  ParMain hcpMax = ChaqueMain(kPointsMainMax);

  bool operator==(const TContraintes&) const = default;
};

}  // namespace karvelto
