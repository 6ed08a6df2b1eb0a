// Duplicate scoring: the three score tables and the value of a contract.
//
// Every table has six columns (ColonneScore): not vulnerable undoubled, doubled, redoubled, then
// vulnerable undoubled, doubled, redoubled; column 0 is unused. The values are worked out by the
// compiler from the scoring rules below and checked against the published table by the
// static_asserts at the end, so nothing is evaluated while the program runs.
//
//   TableContratsFaits[level 1..7][class][column]  score of a contract made exactly, bonuses in
//   TableSurlevees[class][column]                  value of one overtrick
//   TableChutes[undertricks 1..13][column]         total penalty for going that many down
#pragma once

#include <array>
#include <cstdint>

#include "model/cards.h"

namespace karvelto {

enum ClasseAtout { kMineure = 0, kMajeure = 1, kClasseSansAtout = 2 };
inline constexpr ClasseAtout ClasseDe(Strain atout) {
  return atout == kSansAtout ? kClasseSansAtout : atout >= kCoeur ? kMajeure : kMineure;
}

enum ColonneScore {
  kNonVulnerable = 1,
  kNonVulnerableContre = 2,
  kNonVulnerableSurcontre = 3,
  kVulnerable = 4,
  kVulnerableContre = 5,
  kVulnerableSurcontre = 6,
};
// Column 1 or 4 (the undoubled column of a vulnerability) plus 0, 1 or 2 for the doubling.
inline constexpr int Colonne(bool vulnerable, int contre) {
  return (vulnerable ? kVulnerable : kNonVulnerable) + contre;
}

using LigneScore = std::array<std::int32_t, 7>;

namespace detail {

inline constexpr int Multiplicateur(int contre) {
  return contre == 0 ? 1 : contre == 1 ? 2 : 4;
}

inline constexpr std::int32_t ScoreContratFait(int niveau, ClasseAtout classe, bool vulnerable,
                                               int contre) {
  const int parLevee = classe == kMineure ? 20 : 30;
  const int premiere = classe == kClasseSansAtout ? 40 : parLevee;
  const int levees = (premiere + (niveau - 1) * parLevee) * Multiplicateur(contre);
  int score = levees;
  score += levees >= 100 ? (vulnerable ? 500 : 300) : 50;
  if (niveau == 6) score += vulnerable ? 750 : 500;
  if (niveau == 7) score += vulnerable ? 1500 : 1000;
  score += contre * 50;
  return score;
}

inline constexpr std::int32_t ValeurSurlevee(ClasseAtout classe, bool vulnerable, int contre) {
  if (contre == 0) return classe == kMineure ? 20 : 30;
  return (vulnerable ? 200 : 100) * (contre == 1 ? 1 : 2);
}

inline constexpr std::int32_t PenaliteChute(int chutes, bool vulnerable, int contre) {
  if (contre == 0) return chutes * (vulnerable ? 100 : 50);
  int penalite = 0;
  for (int u = 1; u <= chutes; ++u) {
    if (vulnerable) {
      penalite += u == 1 ? 200 : 300;
    } else {
      penalite += u == 1 ? 100 : u <= 3 ? 200 : 300;
    }
  }
  return penalite * (contre == 2 ? 2 : 1);
}

template <typename F>
inline constexpr LigneScore Ligne(F valeur) {
  LigneScore ligne{};
  for (int v = 0; v < 2; ++v) {
    for (int contre = 0; contre < 3; ++contre)
      ligne[Colonne(v == 1, contre)] = valeur(v == 1, contre);
  }
  return ligne;
}

}  // namespace detail

inline constexpr std::array<std::array<LigneScore, 3>, 8> TableContratsFaits = [] {
  std::array<std::array<LigneScore, 3>, 8> t{};
  for (int niveau = 1; niveau <= 7; ++niveau) {
    for (int c = 0; c < 3; ++c) {
      t[niveau][c] = detail::Ligne([&](bool v, int contre) {
        return detail::ScoreContratFait(niveau, static_cast<ClasseAtout>(c), v, contre);
      });
    }
  }
  return t;
}();

inline constexpr std::array<LigneScore, 3> TableSurlevees = [] {
  std::array<LigneScore, 3> t{};
  for (int c = 0; c < 3; ++c) {
    t[c] = detail::Ligne([&](bool v, int contre) {
      return detail::ValeurSurlevee(static_cast<ClasseAtout>(c), v, contre);
    });
  }
  return t;
}();

inline constexpr std::array<LigneScore, 14> TableChutes = [] {
  std::array<LigneScore, 14> t{};
  for (int u = 1; u <= 13; ++u) {
    t[u] = detail::Ligne([&](bool v, int contre) { return detail::PenaliteChute(u, v, contre); });
  }
  return t;
}();

// The published table, columns 1 to 6.
static_assert(TableContratsFaits[1][kMineure] == LigneScore{0, 70, 140, 230, 70, 140, 230});
static_assert(TableContratsFaits[1][kMajeure] == LigneScore{0, 80, 160, 520, 80, 160, 720});
static_assert(TableContratsFaits[3][kClasseSansAtout] ==
              LigneScore{0, 400, 550, 800, 600, 750, 1000});
static_assert(TableContratsFaits[4][kMajeure] == LigneScore{0, 420, 590, 880, 620, 790, 1080});
static_assert(TableContratsFaits[6][kMineure] == LigneScore{0, 920, 1090, 1380, 1370, 1540, 1830});
static_assert(TableContratsFaits[7][kClasseSansAtout] ==
              LigneScore{0, 1520, 1790, 2280, 2220, 2490, 2980});
static_assert(TableSurlevees[kMineure] == LigneScore{0, 20, 100, 200, 20, 200, 400});
static_assert(TableSurlevees[kMajeure] == LigneScore{0, 30, 100, 200, 30, 200, 400});
static_assert(TableSurlevees[kClasseSansAtout] == TableSurlevees[kMajeure]);
static_assert(TableChutes[1] == LigneScore{0, 50, 100, 200, 100, 200, 400});
static_assert(TableChutes[4] == LigneScore{0, 200, 800, 1600, 400, 1100, 2200});
static_assert(TableChutes[13] == LigneScore{0, 650, 3500, 7000, 1300, 3800, 7600});

// Points of a contract for its declaring side: made contracts undoubled, failing ones doubled
// (negative). strain 0..4, level 1..7, tricks 0..13 of the declaring side.
inline constexpr std::int32_t ValeurContrat(Strain atout, int niveau, int plis, int vulnerable) {
  const ClasseAtout classe = ClasseDe(atout);
  const int requis = niveau + 6;
  const bool v = vulnerable != 0;
  if (plis >= requis) {
    return (plis - requis) * TableSurlevees[classe][Colonne(v, 0)] +
           TableContratsFaits[niveau][classe][Colonne(v, 0)];
  }
  return -TableChutes[requis - plis][Colonne(v, 1)];
}

}  // namespace karvelto
