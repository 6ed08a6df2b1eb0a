// Running the solver on one request and reading its answer back in the test's own terms.
#pragma once

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "brute_force.h"
#include "model/deal.h"
#include "solver/solveur.h"

namespace karvelto::testing {

struct SolverAnswer {
  Tfutursplis record;
  std::vector<CardTricks> cards;  // card mode: in the solver's order
};

inline SolverAnswer Solve(SolveurDoubleMort& solveur, const Tdonne& position, std::int32_t mode) {
  SolverAnswer answer;
  solveur.Requete = position;
  solveur.Requete.ModeSolveur = mode;
  solveur.ResultatSolveur = &answer.record;
  solveur.ResoudrePosition();
  if (mode == kModeCartes && answer.record.plis[1] != -1) {
    for (int k = 1; k <= answer.record.nbCartes; ++k) {
      answer.cards.push_back(
          {answer.record.couleur[k], answer.record.hauteur[k], answer.record.plis[k]});
    }
  }
  return answer;
}

// The six table-management bytes of a request, in the order the request lists them.
struct Gestion {
  std::uint8_t razArbres, razOrdre, razDonne, razIndex, finArbres, finIndex;
};

inline void Appliquer(Tdonne& p, const Gestion& g) {
  p.RazArbres = g.razArbres;
  p.RazOrdre = g.razOrdre;
  p.RazDonne = g.razDonne;
  p.RazIndex = g.razIndex;
  p.FinArbres = g.finArbres;
  p.FinIndex = g.finIndex;
}

// The request in full, for failure messages: strain, leader, hands as masks, the trick so far
// and the lead directive.
inline std::string DescribePosition(const Tdonne& p) {
  std::ostringstream out;
  out << "strain " << int(p.AtoutSolveur) << " leader " << int(p.EntameurPli) << " hands";
  for (Seat s = 1; s <= 4; ++s) {
    out << " [";
    for (Suit c = 1; c <= 4; ++c) out << std::hex << p.MainsSolveur[s][c] << std::dec << ' ';
    out << ']';
  }
  out << " table";
  for (int k = 1; k <= 3; ++k) out << ' ' << int(p.PliCouleur[k]) << '/' << int(p.PliHauteur[k]);
  out << " directive " << int(p.ConsigneEntame) << '/' << int(p.CouleurEntame) << '/'
      << int(p.JoueurConsigne);
  return out.str();
}

// Spades first, then hearts, diamonds, clubs, each from the ace down: the brute force's order.
inline std::vector<CardTricks> Sorted(std::vector<CardTricks> cards) {
  std::sort(cards.begin(), cards.end(), [](const CardTricks& a, const CardTricks& b) {
    return a.suit != b.suit ? a.suit > b.suit : a.rank > b.rank;
  });
  return cards;
}

// A position from a deal text (hands of any sizes, the cards on the table held apart; "-" may
// stand for a void), the strain, the leader of the current trick and the cards already played
// to it.
struct TableCard {
  Suit suit;
  Rank rank;
};
inline Tdonne Position(std::string_view deal, Strain strain, Seat leader,
                       std::vector<TableCard> onTable = {}) {
  std::string text(deal);
  std::erase(text, '-');
  const DealTextResult read = ReadDealText(text, HandSizes::kAny);
  EXPECT_TRUE(read.ok()) << read.message;
  Tdonne position;
  position.MainsSolveur = read.masks;
  position.AtoutSolveur = static_cast<std::uint8_t>(strain);
  position.EntameurPli = static_cast<std::uint8_t>(leader);
  for (std::size_t k = 0; k < onTable.size(); ++k) {
    position.PliCouleur[k + 1] = static_cast<std::uint8_t>(onTable[k].suit);
    position.PliHauteur[k + 1] = static_cast<std::uint8_t>(onTable[k].rank);
  }
  return position;
}

}  // namespace karvelto::testing
