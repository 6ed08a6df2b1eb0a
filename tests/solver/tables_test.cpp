// The solver's tables: the fixed rank-mask tables, the pools and reply tables behind the
// position trees and the move ordering, and the trees kept or rebuilt as callers ask.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "dds_oracle.h"
#include "random_positions.h"
#include "solve_util.h"
#include "solver/tables_statiques.h"

namespace karvelto::testing {
namespace {

// ---- Fixed tables ----

// Every mask against a plain reading of its bits.
TEST(StaticTables, AgreeWithTheBitsOfEveryMask) {
  for (int m = 0; m < kMasquesRangs; ++m) {
    SCOPED_TRACE(m);
    std::vector<int> rangs;  // from the highest down
    for (int r = 12; r >= 0; --r) {
      if ((m & (1 << r)) != 0) rangs.push_back(r);
    }
    EXPECT_EQ(PlusHaute[m], rangs.empty() ? 255 : rangs.front());
    EXPECT_EQ(PlusBasse[m], rangs.empty() ? 255 : rangs.back());
    EXPECT_EQ(RangDuKieme[0][m], 13);
    for (int k = 1; k <= 13; ++k) {
      const int attendu = k <= static_cast<int>(rangs.size()) ? rangs[k - 1] : 13;
      ASSERT_EQ(RangDuKieme[k][m], attendu) << "k " << k;
    }
    EXPECT_EQ(NombreDepuis[-1][m], 14);
    EXPECT_EQ(NombreDepuis[13][m], 0);
    for (int r = 0; r <= 12; ++r) {
      const int attendu = (m & (1 << r)) != 0 ? std::popcount(unsigned(m) & MasqueDepuis[r]) : 13;
      ASSERT_EQ(NombreDepuis[r][m], attendu) << "r " << r;
    }
    if (HasFailure()) return;
  }
}

TEST(StaticTables, EdgeEntries) {
  EXPECT_EQ(RangDuKieme[3][0x1001], 13);  // two cards: no third
  EXPECT_EQ(RangDuKieme[2][0x1001], 0);
  EXPECT_EQ(NombreDepuis[5][0x0001], 13);  // rank 5 not held
  EXPECT_EQ(NombreDepuis[0][0x1FFF], 13);

  EXPECT_EQ(Entre[2][5], (1 << 3) | (1 << 4));
  EXPECT_EQ(Entre[5][2], Entre[2][5]);
  EXPECT_EQ(Entre[4][5], 0);
  EXPECT_EQ(Entre[7][7], 0);
  EXPECT_EQ(Entre[0][12], 0x0FFE);

  EXPECT_EQ(MasqueBas[-1], 0);
  EXPECT_EQ(MasqueBas[0], 0);
  EXPECT_EQ(MasqueBas[1], 0x1);
  EXPECT_EQ(MasqueBas[13], 0x1FFF);

  EXPECT_EQ(MasqueDepuis[-1], 0x1FFF);
  EXPECT_EQ(MasqueDepuis[0], 0x1FFF);
  EXPECT_EQ(MasqueDepuis[12], 0x1000);
  EXPECT_EQ(MasqueDepuis[13], 0);

  EXPECT_EQ(MasquePaires[0], 0);
  EXPECT_EQ(MasquePaires[1], 0x3);
  EXPECT_EQ(MasquePaires[13], (1 << 26) - 1);
}

// ---- Pools and reply tables ----

TEST(Reserve, GrowsPastItsCapacityAndStartsAgainWhenEmptied) {
  Reserve<std::int64_t> reserve(3);
  std::set<std::int64_t*> pris;
  for (int k = 0; k < 10; ++k) {
    std::int64_t* e = reserve.Prendre();
    *e = k;  // every record is writable
    pris.insert(e);
  }
  EXPECT_EQ(pris.size(), 10u);
  EXPECT_EQ(reserve.EnService(), 10u);

  reserve.Vider();
  EXPECT_EQ(reserve.EnService(), 0u);
  std::int64_t* premier = reserve.Prendre();
  EXPECT_TRUE(pris.contains(premier));  // the first block is kept and reused
}

// Arrays must not overlap while in service, whatever their lengths and the order in which they
// are given back; a given-back array serves the next request of its length only.
TEST(ReserveTableaux, ArraysInServiceNeverOverlap) {
  ReserveTableaux reserve(16);
  struct Pris {
    MotClasse* debut;
    std::size_t longueur;
  };
  std::vector<Pris> pris;
  auto prendre = [&](std::size_t longueur) {
    MotClasse* t = reserve.Prendre(longueur);
    for (std::size_t k = 0; k < longueur; ++k) t[k].cle = pris.size();
    pris.push_back({t, longueur});
  };
  for (const std::size_t longueur : {8, 8, 4, 32, 8, 64, 4}) prendre(longueur);  // 32, 64 > block
  for (const Pris& p : pris) {
    for (std::size_t k = 0; k < p.longueur; ++k) {
      ASSERT_EQ(p.debut[k].cle, static_cast<std::size_t>(&p - pris.data()));
    }
  }

  const Pris rendu = pris[1];
  reserve.Rendre(rendu.debut, rendu.longueur);
  EXPECT_NE(reserve.Prendre(16), rendu.debut);
  EXPECT_EQ(reserve.Prendre(8), rendu.debut);
  EXPECT_NE(reserve.Prendre(8), rendu.debut);

  // Emptied, the pool starts again from its first block, and forgets what was given back.
  reserve.Rendre(pris[0].debut, 8);
  reserve.Vider();
  EXPECT_EQ(reserve.Prendre(8), pris[0].debut);
  EXPECT_EQ(reserve.Prendre(8), pris[1].debut);
  // A request longer than the block it comes to gets a longer block in its place.
  MotClasse* long_ = reserve.Prendre(128);
  for (std::size_t k = 0; k < 128; ++k) long_[k].cle = k;
  for (std::size_t k = 0; k < 128; ++k) ASSERT_EQ(long_[k].cle, k);
}

// Few writes are undone one by one, many by clearing the whole table: both leave it empty.
TEST(TableReponses, ResetLeavesEveryEntryEmpty) {
  for (const std::size_t ecritures : {std::size_t{3}, std::size_t{6000}}) {
    SCOPED_TRACE(ecritures);
    auto table = std::make_unique<TableReponses<8192, 13>>();
    for (std::size_t k = 0; k < ecritures; ++k) table->Ecrire(k, 5);
    table->Ecrire(1, 7);  // rewriting an entry
    EXPECT_EQ(table->Lire(1), 7);
    table->Vider();
    for (std::size_t k = 0; k < 8192; ++k) ASSERT_EQ(table->Lire(k), 13) << k;
  }
}

// ---- Position trees and table management ----

// A set of trees made fresh answers nothing: the search from it is the search of a new solver,
// card for card. Trees kept from the same search answer, so the same question costs less.
TEST(PositionTrees, FreshSetAnswersNothingUntilAStore) {
  std::mt19937_64 rng(77);
  Tdonne p = RandomEndPosition(rng, 8, 0, kCoeur, kOuest);
  Appliquer(p, {1, 1, 1, 1, 2, 2});

  auto nouveau = std::make_unique<SolveurDoubleMort>();
  const int attendu = Solve(*nouveau, p, kModePlis).record.plis[1];
  const std::uint64_t noeudsNouveau = nouveau->NoeudsCherches();

  auto solveur = std::make_unique<SolveurDoubleMort>();
  Solve(*solveur, p, kModePlis);
  EXPECT_GT(solveur->FeuillesArbres(), 0u);

  Tdonne garde = p;
  Appliquer(garde, {2, 1, 2, 2, 2, 2});
  std::uint64_t avant = solveur->NoeudsCherches();
  EXPECT_EQ(Solve(*solveur, garde, kModePlis).record.plis[1], attendu);
  EXPECT_LT(solveur->NoeudsCherches() - avant, noeudsNouveau);

  avant = solveur->NoeudsCherches();
  EXPECT_EQ(Solve(*solveur, p, kModePlis).record.plis[1], attendu);
  EXPECT_EQ(solveur->NoeudsCherches() - avant, noeudsNouveau);

  Tdonne libere = p;
  Appliquer(libere, {1, 1, 2, 2, 1, 1});
  Solve(*solveur, libere, kModePlis);
  EXPECT_EQ(solveur->FeuillesArbres(), 0u);
}

// The contract table's order and bytes on deal after deal with one solver: trees kept from each
// first leader to its partner, per-deal tables rebuilt at each new deal only. Every entry must
// be the reference's.
TEST(PositionTrees, ContractTablePatternsAgreeWithTheReference) {
  std::mt19937_64 rng(2718);
  auto solveur = std::make_unique<SolveurDoubleMort>();
  for (int donne = 0; donne < 6; ++donne) {
    const int cartes = 6 + donne % 4;
    const DealMasks mains = RandomDeal(rng, cartes);
    std::string erreur;
    const ReferenceTricksTable reference = ReferenceTable(mains, erreur);
    ASSERT_TRUE(erreur.empty()) << erreur;

    for (Strain strain = 0; strain <= 4; ++strain) {
      const std::uint8_t premiere = strain == 0 ? 1 : 2;
      const std::pair<Seat, Gestion> ordre[] = {{kSud, {1, 1, premiere, premiere, 2, 2}},
                                                {kNord, {2, 2, 2, 2, 1, 2}},
                                                {kOuest, {1, 2, 2, 2, 2, 2}},
                                                {kEst, {2, 2, 2, 2, 1, 2}}};
      for (const auto& [entameur, gestion] : ordre) {
        Tdonne p;
        p.MainsSolveur = mains;
        p.AtoutSolveur = static_cast<std::uint8_t>(strain);
        p.EntameurPli = static_cast<std::uint8_t>(entameur);
        Appliquer(p, gestion);
        const int plis = Solve(*solveur, p, kModePlis).record.plis[1];
        const Seat declarant = PreviousSeat[entameur];
        EXPECT_EQ(cartes - plis, reference[declarant][strain])
            << "deal " << donne << " strain " << strain << " leader " << entameur;
      }
    }
    if (HasFailure()) return;
  }
}

// A play sheet: a new analysis on the same deal keeps the per-deal tables; a new deal rebuilds
// them. In between the solver keeps no trees, so only the rebuild stands between it and a wrong
// owner of a card.
TEST(PositionTrees, DealChangedWithRebuildGivesTheReferenceCards) {
  std::mt19937_64 rng(31);
  auto solveur = std::make_unique<SolveurDoubleMort>();
  for (int k = 0; k < 12; ++k) {
    Tdonne p = RandomEndPosition(rng, 6 + k % 2, k % 4, static_cast<Strain>(k % 5),
                                 1 + static_cast<Seat>(k % 4));
    std::string erreur;
    const std::vector<CardValue> reference = ReferenceCardValues(p, erreur);
    ASSERT_TRUE(erreur.empty()) << erreur;
    for (const Gestion& g : {Gestion{1, 2, 1, 1, 1, 1}, Gestion{1, 2, 2, 2, 1, 2}}) {
      Appliquer(p, g);
      std::vector<CardValue> cartes;
      for (const CardTricks& c : Sorted(Solve(*solveur, p, kModeCartes).cards)) {
        cartes.push_back({c.suit, c.rank, c.tricks});
      }
      EXPECT_EQ(cartes, reference) << "position " << k << " rebuild " << int(g.razDonne);
    }
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace karvelto::testing
