// The double-dummy solver.
//
// A caller fills `Requete` (four hands, the strain, the seat that led the current trick and the
// cards already on the table), points `ResultatSolveur` at a record it owns and calls
// `ResoudrePosition`. In trick mode the answer is how many of the remaining tricks the side to
// move takes; in card mode it is that number for every legal card of the player to move.
// One object solves one position at a time; each thread owns its own object.
#pragma once

#include <array>
#include <cstdint>

#include "model/cards.h"

namespace karvelto {

inline constexpr std::int32_t kModePlis = 1;    // trick mode
inline constexpr std::int32_t kModeCartes = 2;  // card mode

// One solve request. The six table-management bytes say which tables the solver builds afresh,
// keeps or frees around the call: 1 = fresh, 2 = keep, 3 = free then fresh (Raz*); 1 = free at
// the end, 2 = keep (Fin*).
struct Tdonne {
  std::int32_t ModeSolveur = kModePlis;
  std::uint8_t RazArbres = 1;
  std::uint8_t RazOrdre = 1;
  std::uint8_t RazDonne = 1;
  std::uint8_t RazIndex = 1;
  std::uint8_t FinArbres = 1;
  std::uint8_t FinIndex = 1;
  std::uint8_t AtoutSolveur = 0;  // strain, taken modulo 5 (5 is no trump too)
  std::uint8_t EntameurPli = kSud;
  std::int32_t NumeroDonne = 0;
  std::array<std::uint8_t, 4> PliCouleur{};  // [1..3] suits on the table, 0 = empty place
  std::array<std::uint8_t, 4> PliHauteur{};  // [1..3] their ranks
  DealMasks MainsSolveur{};                  // cards still in the hands
  std::uint8_t ConsigneEntame = 0;           // lead directive, 0 = none
  std::uint8_t CouleurEntame = 0;
  std::uint8_t JoueurConsigne = 0;
};

struct Tfutursplis;
using futPli = Tfutursplis*;

// The solver's answer, also the node of the play sheets' analysis trees (`suivant`, `fils`).
struct Tfutursplis {
  std::int32_t nbCartes = 0;
  std::int32_t joueur = 0;
  std::array<std::int32_t, 14> couleur{};  // [1..13]
  std::array<std::int32_t, 14> hauteur{};
  std::array<std::int32_t, 14> plis{};  // trick mode: plis[1]; -1 = not a valid position
  futPli suivant = nullptr;
  std::array<futPli, 53> fils{};
};

}  // namespace karvelto
