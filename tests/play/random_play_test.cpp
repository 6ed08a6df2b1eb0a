// Long random runs of clicks, Next card, Automatic play, Undo, Beginning and the devil cards
// must leave the state that replaying the surviving cards from the start gives.
#include <random>

#include "play_fixture.h"
#include "random_positions.h"

namespace karvelto::testing {
namespace {

using RandomPlay = PlayFixture;

void ExpectSameState(const JeuContrat& played, const JeuContrat& replay) {
  const EtatJeu& a = played.etat;
  const EtatJeu& b = replay.etat;
  ASSERT_EQ(a.cartesJouees, b.cartesJouees);
  const int n = a.cartesJouees;
  for (int k = 1; k <= n; ++k) EXPECT_EQ(a.jeu[k], b.jeu[k]) << "card " << k;
  for (int t = 1; t <= n / 4; ++t) {
    EXPECT_EQ(a.gagnantPli[t], b.gagnantPli[t]) << "trick " << t;
    EXPECT_EQ(a.positionGagnante[t], b.positionGagnante[t]) << "trick " << t;
  }
  for (int k = 0; k <= n; ++k) EXPECT_EQ(a.projections[k], b.projections[k]) << "after " << k;
  EXPECT_EQ(a.presence, b.presence);
  EXPECT_EQ(a.texteProjection, b.texteProjection);
  EXPECT_EQ(a.piles, b.piles);
  EXPECT_EQ(a.tapis, b.tapis);
  EXPECT_EQ(a.aJouer, b.aJouer);
  EXPECT_EQ(a.diable, b.diable);
  EXPECT_EQ(a.resultat, b.resultat);
  for (int k = 1; k <= std::min(n + 1, played.DerniereCarte()); ++k) {
    const Tfutursplis& x = *a.ligneAnalyse[k];
    const Tfutursplis& y = *b.ligneAnalyse[k];
    EXPECT_EQ(x.joueur, y.joueur) << "position " << k;
    EXPECT_EQ(x.nbCartes, y.nbCartes) << "position " << k;
    EXPECT_EQ(x.couleur, y.couleur) << "position " << k;
    EXPECT_EQ(x.hauteur, y.hauteur) << "position " << k;
    EXPECT_EQ(x.plis, y.plis) << "position " << k;
  }
}

void RandomCommands(JeuContrat& jeu, std::mt19937_64& rng, int commands) {
  for (int i = 0; i < commands; ++i) {
    const int r = static_cast<int>(rng() % 100);
    if (r < 50) {
      // Mostly a legal card; otherwise any card, which may be refused, be on the table, or be
      // the last card played and so taken back.
      const Tfutursplis* p = jeu.PositionCourante();
      if (p != nullptr && rng() % 4 != 0) {
        const int k = 1 + static_cast<int>(rng() % p->nbCartes);
        EXPECT_TRUE(jeu.PoseCarteManuel(p->couleur[k], p->hauteur[k]));
      } else {
        jeu.PoseCarteManuel(1 + static_cast<Suit>(rng() % 4), static_cast<Rank>(rng() % 13));
      }
    } else if (r < 65) {
      jeu.CarteSuivante();
    } else if (r < 72) {
      jeu.JeuAutomatique(static_cast<int>(rng() % 8));
    } else if (r < 92) {
      jeu.AnnuleCarte();
    } else if (r < 95) {
      jeu.RetourDebut();
    } else if (jeu.etat.cartesDuDiable) {
      jeu.CacheDiable();
    } else {
      jeu.MontreDiable();
    }
  }
}

void Replay(JeuContrat& replay, const JeuContrat& played) {
  if (played.etat.cartesDuDiable) replay.MontreDiable();
  for (int k = 1; k <= played.etat.cartesJouees; ++k) {
    const EnregistrementCarte& c = played.etat.jeu[k];
    ASSERT_TRUE(replay.PoseCarteManuel(c.couleur, c.hauteur)) << "card " << k;
  }
}

TEST_F(RandomPlay, PuzzleEndsAsAReplay) {
  for (const unsigned seed : {1u, 2u}) {
    std::mt19937_64 rng(seed);
    const DealMasks hands = RandomDeal(rng, 6);
    auto played = Puzzle(hands, kOuest, 1 + static_cast<int>(seed % 5));
    // Checked every hundred commands, so that not only where the run happens to end is seen.
    for (int checks = 0; checks < 10; ++checks) {
      RandomCommands(*played, rng, 100);
      auto replay = Puzzle(hands, kOuest, 1 + static_cast<int>(seed % 5));
      Replay(*replay, *played);
      ExpectSameState(*played, *replay);
    }
  }
}

TEST_F(RandomPlay, ContractEndsAsAReplay) {
  // Hands whose every position solves at once, so that a thousand commands stay quick.
  const char* deal = "N:AKQJT987654.75.. ..AKQJT98765432. .JT6432..AKQJT98 32.AKQ98..765432";
  std::mt19937_64 rng(3);
  auto played = Contract(deal, kSud, 15);
  for (int checks = 0; checks < 10; ++checks) {
    RandomCommands(*played, rng, 100);
    auto replay = Contract(deal, kSud, 15);
    Replay(*replay, *played);
    ExpectSameState(*played, *replay);
  }
}

}  // namespace
}  // namespace karvelto::testing
