// The batch driver: how deals are weighed and split over the workers, and that the workers'
// answers are those of one solver solving the deals in turn, whatever their number. The suite
// BatchThreads also runs under the thread sanitizer, so its batches are of end positions, which
// keep several workers busy at once without the cost of full deals (the driver does not care
// how many cards a hand holds).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "batch/resolution_lot.h"
#include "dds_oracle.h"
#include "random_positions.h"

namespace karvelto {
namespace {

// Sets NUMBER_OF_PROCESSORS for the start-up of the program-wide state, then puts it back.
class Processeurs {
 public:
  explicit Processeurs(const char* valeur) {
    if (const char* avant = std::getenv("NUMBER_OF_PROCESSORS")) avant_ = avant, avait_ = true;
    ::setenv("NUMBER_OF_PROCESSORS", valeur, 1);
  }
  ~Processeurs() {
    if (avait_) {
      ::setenv("NUMBER_OF_PROCESSORS", avant_.c_str(), 1);
    } else {
      ::unsetenv("NUMBER_OF_PROCESSORS");
    }
  }

 private:
  std::string avant_;
  bool avait_ = false;
};

std::unique_ptr<VariablesGlobales> EtatPour(const char* processeurs) {
  const Processeurs env(processeurs);
  auto vg = std::make_unique<VariablesGlobales>();
  InitialiseVariablesGlobales(*vg);
  return vg;
}

void ChargeLot(VariablesGlobales& vg, const std::vector<DealMasks>& donnes, Strain atout,
               Seat declarant) {
  vg.TailleLot = static_cast<int>(donnes.size());
  vg.DonnesLot.assign(1, DealMasks{});
  vg.DonnesLot.insert(vg.DonnesLot.end(), donnes.begin(), donnes.end());
  vg.AtoutLot = atout;
  vg.DeclarantLot = declarant;
}

// The declarer's tricks as one solver gives them, each deal from fresh tables; 14 when the
// position is refused.
std::vector<std::uint16_t> UnSeulSolveur(const std::vector<DealMasks>& donnes, Strain atout,
                                         Seat declarant) {
  auto solveur = std::make_unique<SolveurDoubleMort>();
  std::vector<std::uint16_t> plis{0};
  for (const DealMasks& d : donnes) {
    Tfutursplis resultat;
    solveur->Requete = Tdonne{};
    solveur->Requete.AtoutSolveur = static_cast<std::uint8_t>(atout);
    solveur->Requete.EntameurPli = static_cast<std::uint8_t>(NextSeat[declarant]);
    solveur->Requete.MainsSolveur = d;
    solveur->ResultatSolveur = &resultat;
    solveur->ResoudrePosition();
    plis.push_back(static_cast<std::uint16_t>(13 - resultat.plis[1]));
  }
  return plis;
}

std::vector<DealMasks> PositionsAleatoires(unsigned graine, int nombre) {
  std::mt19937_64 rng(graine);
  std::vector<DealMasks> donnes;
  for (int i = 0; i < nombre; ++i) donnes.push_back(testing::RandomDeal(rng, 4 + i % 4));
  return donnes;
}

// Hands whose suits have the given lengths (the low cards of each suit); what cards they are
// does not matter to a weight.
DealMasks AvecLongueurs(const std::array<std::array<int, 4>, 4>& longueurs) {
  DealMasks d{};
  for (Seat p = 1; p <= 4; ++p) {
    for (Suit s = 1; s <= 4; ++s)
      d[p][s] = static_cast<SuitMask>((1u << longueurs[p - 1][s - 1]) - 1);
  }
  return d;
}

TEST(BatchThreads, WeightOfADealByItsVoidsAndSingletons) {
  const struct {
    std::array<std::array<int, 4>, 4> longueurs;
    int sansAtout, atout;
  } cas[] = {
      {{{{4, 3, 3, 3}, {3, 4, 3, 3}, {3, 3, 4, 3}, {3, 3, 3, 4}}}, 50, 60},
      // one void, two singletons
      {{{{0, 4, 4, 5}, {1, 4, 4, 4}, {4, 1, 4, 4}, {4, 4, 3, 2}}}, 91, 102},
      // voids and singletons beyond the tables' last row and column count as the last
      {{{{0, 0, 0, 13}, {0, 0, 1, 12}, {1, 1, 1, 10}, {1, 1, 1, 10}}}, 80, 80},
      {{{{13, 0, 0, 0}, {0, 13, 0, 0}, {0, 0, 13, 0}, {0, 0, 0, 13}}}, 100, 255},
      {{{{0, 4, 4, 5}, {0, 4, 4, 5}, {0, 4, 4, 5}, {4, 3, 3, 3}}}, 192, 165},
  };
  for (const auto& c : cas) {
    const DealMasks d = AvecLongueurs(c.longueurs);
    EXPECT_EQ(PoidsDonne(d, kSansAtout), c.sansAtout) << c.sansAtout;
    for (Strain s = kTrefle; s <= kPique; ++s) EXPECT_EQ(PoidsDonne(d, s), c.atout) << c.atout;
  }
}

TEST(BatchThreads, TheHeaviestDealsAreTakenFirst) {
  const struct {
    std::vector<int> poids;  // deals 1..N
    std::vector<std::int32_t> ordre;
  } cas[] = {
      {{10, 10, 10, 10}, {1, 2, 3, 4}},
      {{20, 255, 20, 60}, {2, 4, 1, 3}},
      // equal weights keep the deals' own order
      {{50, 80, 50, 80, 50}, {2, 4, 1, 3, 5}},
      {{50}, {1}},
      {{}, {}},
  };
  for (const auto& c : cas) {
    std::vector<int> poids{0};
    poids.insert(poids.end(), c.poids.begin(), c.poids.end());
    EXPECT_EQ(OrdreLot(poids), c.ordre) << c.poids.size() << " deals";
  }
}

TEST(BatchThreads, SameTricksWhateverTheNumberOfWorkers) {
  const std::vector<DealMasks> donnes = PositionsAleatoires(17, 24);
  for (const Strain atout : {kSansAtout, kCoeur}) {
    const Seat declarant = atout == kSansAtout ? kOuest : kSud;
    const std::vector<std::uint16_t> attendu = UnSeulSolveur(donnes, atout, declarant);
    for (const char* processeurs : {"1", "3", "4", "8"}) {
      auto vg = EtatPour(processeurs);
      ChargeLot(*vg, donnes, atout, declarant);
      std::vector<std::pair<int, int>> progres;
      const auto appelant = std::this_thread::get_id();
      bool surAppelant = true;
      EXPECT_TRUE(SolvePlayTH(*vg, [&](int resolues, int total) {
        progres.emplace_back(resolues, total);
        surAppelant = surAppelant && std::this_thread::get_id() == appelant;
      }));
      EXPECT_EQ(vg->PlisLot, attendu) << processeurs << " processors, strain " << atout;

      // The bar starts at 0 and reaches N exactly, never going back.
      ASSERT_FALSE(progres.empty());
      EXPECT_EQ(progres.front(), std::make_pair(0, 24));
      EXPECT_EQ(progres.back(), std::make_pair(24, 24));
      for (std::size_t i = 1; i < progres.size(); ++i) {
        EXPECT_GT(progres[i].first, progres[i - 1].first);
      }
      EXPECT_TRUE(surAppelant);
    }
  }
}

TEST(BatchThreads, FewerDealsThanWorkers) {
  const struct {
    const char* processeurs;
    int deals;
  } cas[] = {{"8", 1}, {"8", 2}, {"8", 5}, {"4", 1}, {"2", 3}};
  for (const auto& c : cas) {
    const std::vector<DealMasks> donnes = PositionsAleatoires(23, c.deals);
    auto vg = EtatPour(c.processeurs);
    ChargeLot(*vg, donnes, kPique, kEst);
    EXPECT_TRUE(SolvePlayTH(*vg));
    EXPECT_EQ(vg->PlisLot, UnSeulSolveur(donnes, kPique, kEst))
        << c.deals << " deals, " << c.processeurs << " processors";
  }
}

TEST(BatchThreads, EmptyBatchStartsNoWorker) {
  auto vg = EtatPour("8");
  ChargeLot(*vg, {}, kSansAtout, kSud);
  int appels = 0;
  EXPECT_TRUE(SolvePlayTH(*vg, [&](int, int) { ++appels; }));
  EXPECT_EQ(vg->PlisLot, std::vector<std::uint16_t>{0});
  EXPECT_EQ(appels, 0);
}

TEST(BatchThreads, RefusedPositionGetsFourteenAndTheOthersAreSolved) {
  std::vector<DealMasks> donnes = PositionsAleatoires(29, 6);
  // South's cards in North's hand too, then an East without cards.
  for (Suit s = 1; s <= 4; ++s) donnes[1][kNord][s] |= donnes[1][kSud][s];
  donnes[4][kEst] = HandMasks{};
  const std::vector<std::uint16_t> attendu = UnSeulSolveur(donnes, kCarreau, kNord);
  ASSERT_EQ(attendu[2], 14);
  ASSERT_EQ(attendu[5], 14);
  for (const char* processeurs : {"1", "4"}) {
    auto vg = EtatPour(processeurs);
    ChargeLot(*vg, donnes, kCarreau, kNord);
    EXPECT_FALSE(SolvePlayTH(*vg));
    EXPECT_EQ(vg->PlisLot, attendu) << processeurs;
  }
}

TEST(Batch, OneFullDealGivesTheDeclarersDoubleDummyTricks) {
  const DealTextResult lue =
      ReadDealText("N:AKT.J94.KJ42.T32 J98.K2.T96.AKJ87 Q63.QT6.A53.9654 7542.A8753.Q87.Q");
  ASSERT_TRUE(lue.ok());
  std::string erreur;
  const testing::ReferenceTricksTable reference = testing::ReferenceTable(lue.masks, erreur);
  ASSERT_TRUE(erreur.empty()) << erreur;
  // No trump goes to the workers as strain slot 5.
  for (const auto& [atout, declarant] : {std::pair{kSansAtout, kOuest}, std::pair{kCoeur, kEst}}) {
    auto vg = EtatPour("4");
    ChargeLot(*vg, {lue.masks}, atout, declarant);
    EXPECT_TRUE(SolvePlayTH(*vg));
    ASSERT_EQ(vg->PlisLot.size(), 2u);
    EXPECT_EQ(vg->PlisLot[1], reference[declarant][atout]) << atout << " " << declarant;
  }
}

}  // namespace
}  // namespace karvelto
