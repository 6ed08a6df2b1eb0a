// Contracts and the records of the contract table, the best contracts and the par of a deal.
//
// A contract is numbered in bidding order: NumeroContrat = 5 * (level - 1) + k, where k is the
// suit 1..4 (clubs to spades) or 5 for no trump, so 1 = 1 club ... 5 = 1 no trump ... 35 = 7 no
// trump.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/cards.h"

namespace karvelto {

inline constexpr int kPremierContrat = 1;
inline constexpr int kDernierContrat = 35;

inline constexpr int NumeroContrat(int niveau, Strain atout) {
  return 5 * (niveau - 1) + (atout == kSansAtout ? 5 : atout);
}
inline constexpr Strain AtoutDuContrat(int numero) {
  return numero % 5;
}
inline constexpr int NiveauDuContrat(int numero) {
  return (numero - 1) / 5 + 1;
}

// One entry of a contract table. `libelle` and `points` are kept for the sheets' layout: the
// analysis clears them and never fills them (the points of the contracts are in
// PointsContrats).
struct TcontratJeu {
  std::int32_t nbPlis = 0;
  std::string libelle;
  std::array<std::array<std::int32_t, 8>, 2> points{};  // [vulnerable 0..1][level 1..7]
};

// [strain 0..4][seat 1..4]; seat 0 is unused.
using TcontratsJeu = std::array<std::array<TcontratJeu, 5>, 5>;

// The best contract of one player at one vulnerability.
struct TmeilleurContrat {
  std::uint8_t niveau = 0;
  std::uint8_t atout = 0;
  std::uint8_t numero = 0;
  std::uint8_t plis = 0;
  std::int32_t points = 0;
};

// One record of the par. `declarant` is the seat's French name padded as the sheets expect,
// whatever the interface language; it is empty for a place the par leaves unused. `niveau` is 0
// when the deal is passed out.
struct contratPar {
  std::string declarant;
  std::uint8_t niveau = 0;
  std::uint8_t atout = 0;
  std::uint8_t numero = 0;
  std::uint8_t plis = 0;
  std::int32_t points = 0;
};

// Vulnerability case of the par: a + 2 * b, a = 1 when North-South are vulnerable and b = 1
// when East-West are: 0 nobody, 1 North-South, 2 East-West, 3 both.
inline constexpr int CasVulnerabilite(bool nordSudVulnerable, bool estOuestVulnerable) {
  return (nordSudVulnerable ? 1 : 0) + 2 * (estOuestVulnerable ? 1 : 0);
}

}  // namespace karvelto
