// Per-deal tables and the suit-analysis index: they depend only on the deal, so a caller rebuilds
// them once per deal and keeps them across strains and leaders.
#include "solver/solveur.h"
#include "solver/tables_statiques.h"

namespace karvelto {

// Owner strings of every set of cards of a suit that can still be in play: the subsets of the
// cards in play now, taken in increasing order so that a set's string is built from the string
// of the set without its highest card, already made.
void SolveurDoubleMort::RefaireTablesDonne() {
  ViderCachesCouleurs();
  for (Suit s = 1; s <= 4; ++s) {
    std::array<std::uint8_t, 13> proprietaire{};
    for (Rank r = 0; r <= 12; ++r) {
      for (Seat p = 1; p <= 4; ++p) {
        if ((Mains[p][s] & Bit32[r]) != 0) proprietaire[r] = static_cast<std::uint8_t>(p);
      }
    }
    const std::int32_t enJeu = Restantes[s][0];
    Proprietaires[s][0] = 0;
    ProprietaireHaut[s][0] = 0;
    for (std::int32_t m = (0 - enJeu) & enJeu; m != 0; m = (m - enJeu) & enJeu) {
      const int haute = PlusHaute[m];
      const std::int32_t reste = m ^ static_cast<std::int32_t>(Bit32[haute]);
      Proprietaires[s][m] = (Proprietaires[s][reste] << 2) | (proprietaire[haute] - 1);
      ProprietaireHaut[s][m] = proprietaire[haute];
    }
  }
}

}  // namespace karvelto
