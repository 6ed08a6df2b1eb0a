// The single-suit results behind the quick-trick estimates, as the cashing plans read them.
#pragma once

#include <array>
#include <cstdint>

#include "model/cards.h"
#include "solver/noeud.h"
#include "solver/tables_statiques.h"

namespace karvelto {

// The endings of a single-suit count: its line can end with the seat analysed on lead, or with
// that seat's partner.
inline constexpr int kFinJoueur = 1;
inline constexpr int kFinPartenaire = 2;

// The single-suit results of the two hands of a side ([0] the seat whose side is counted,
// [1] its partner) for the suits whose top card the side holds.
struct TableSuites {
  struct Suite {
    int levees = 0;
    int rang = kRangAucun;
    int fins = 0;         // 1: ends with the hand that cashed the suit on lead, 2: with the other
    int cles = 0;         // cards in play that the relevant rank keys
    bool courte = false;  // a hand of the side runs out of the suit before its last round
  };
  std::array<bool, 5> ouverte{};
  std::array<std::array<Suite, 5>, 2> suites{};

  template <typename Resultat>
  void Poser(int main, Suit s, const Resultat& r, std::int32_t enJeu) {
    suites[main][s] = {r.levees, r.rang, r.fins, NombreDepuis[r.rang][enJeu]};
  }
};

}  // namespace karvelto
