// The end of a trick: its winner, the trick count against the target, and the last trick
// played out directly.
#include <algorithm>
#include <bit>

#include "solver/solveur.h"
#include "solver/tables_statiques.h"

namespace karvelto {

// Called once a card completes a trick. It records the deciding card, makes the winner lead next,
// and updates the count of tricks won. It settles the node when the target is reached or out of
// reach, and plays out the last trick at the final depth.
void SolveurDoubleMort::FinDePli(TNoeud& c, const TCoup& coup) {
  ++noeudsFinDePli_;
  const int t = NumeroPli;
  int gagnant = 0;
  int decisive = 0;
  // At shallow depths the move already carries the winner and deciding depth computed at
  // generation; deeper, they come from the trick being built.
  if (Profondeur <= ProfondeurArbres) {
    gagnant = coup.gagnant;
    decisive = coup.decisive;
  } else {
    const PliJoue& pli = PliEnCours[Profondeur];
    gagnant = pli.gagnant;
    decisive = pli.Decisive();
  }
  CarteDecisive[t] = decisive;
  IndiceCouleur[Profondeur + 1] = 0;
  c.entameur = static_cast<std::int8_t>(gagnant);
  JoueurCourant = gagnant;

  // Bit t-1 stands for trick t. It must also be cleared on a loss, because the mask persists while
  // the search backtracks into sibling lines.
  if (SameSide(gagnant, EntameurRacine)) {
    PlisGagnesMasque |= Bit32[t - 1];
  } else {
    PlisGagnesMasque &= ~Bit32[t - 1];
  }
  c.plisGagnes = static_cast<std::int8_t>(CardCountTable[PlisGagnesMasque & MasqueBas[t]]);

  const int restants = PlisRestants - t;
  // For example, with 13 tricks left, t=9, 5 won and Cible 10: 5+4 < 10, so the node fails.
  if (c.plisGagnes + restants < Cible) {
    c.resultat = 0;
    c.resolu = 1;
  } else if (c.plisGagnes >= Cible) {
    c.resultat = 1;
    c.resolu = 1;
  } else if (Profondeur == ProfondeurMax) {
    DernierPli(c);
  }
}

SolveurDoubleMort::IssueDernierPli SolveurDoubleMort::JouerDernierPli(Seat entameur) const {
  Suit couleurGagnante = 4;
  for (Suit s = 1; s <= 4; ++s) {
    if (Mains[entameur][s] != 0) {
      couleurGagnante = s;
      break;
    }
  }
  Seat gagnant = entameur;
  std::int32_t meilleure = Mains[entameur][couleurGagnante];
  int rangDecisif = kRangAucun;
  Seat p = entameur;
  for (int k = 0; k < 3; ++k) {
    p = NextSeat[p];
    // A seat void in the winning suit but holding trumps ruffs, and no rank of the led suit then
    // matters.
    if (Atout != kSansAtout && Mains[p][couleurGagnante] == 0 && Mains[p][Atout] != 0) {
      gagnant = p;
      couleurGagnante = Atout;
      meilleure = Mains[p][Atout];
      rangDecisif = kRangAucun;
    } else if (Mains[p][couleurGagnante] != 0) {
      // Each hand holds one card per suit mask, so comparing masks compares ranks.
      if (Mains[p][couleurGagnante] > meilleure) {
        gagnant = p;
        meilleure = Mains[p][couleurGagnante];
      }
      rangDecisif = PlusHaute[meilleure];
    }
  }
  return {gagnant, couleurGagnante, rangDecisif};
}

// Every hand holds one card.
void SolveurDoubleMort::DernierPli(TNoeud& c) {
  const auto [gagnant, couleurGagnante, rangDecisif] = JouerDernierPli(c.entameur);
  const int t = PlisRestants;
  if (SameSide(gagnant, EntameurRacine)) {
    PlisGagnesMasque |= Bit32[t - 1];
  } else {
    PlisGagnesMasque &= ~Bit32[t - 1];
  }
  c.plisGagnes = static_cast<std::int8_t>(CardCountTable[PlisGagnesMasque & MasqueBas[t]]);
  c.resultat = c.plisGagnes >= Cible ? 1 : 0;
  c.resolu = 1;
  // The useful rank of the winning suit only ever goes down.
  std::int8_t& rang = c.rangUtile[couleurGagnante];
  rang = static_cast<std::int8_t>(std::min(static_cast<int>(rang), rangDecisif));
}

}  // namespace karvelto
