// The end of a trick: its winner, the trick count against the target, and the last trick
// played out directly.
#include <algorithm>
#include <bit>

#include "solver/solveur.h"
#include "solver/tables_statiques.h"

namespace karvelto {

// The trick ending with the card at depth `derniereCarte`. The deciding card is the one whose
// rank made it win; there is none when the winner faced no card of its own suit (the lead
// followed by no one, or a single trump).
void SolveurDoubleMort::GagnantDuPli(int derniereCarte, int& gagnant, int& decisive) const {
  const int entame = derniereCarte - 3;
  const int t = (derniereCarte - 1) / 4 + 1;
  int meilleure = entame;
  int atouts = 0;
  int suiveurs = 0;
  for (int d = entame; d <= derniereCarte; ++d) {
    if (CartesJouees[d] > CartesJouees[meilleure]) meilleure = d;
    if (Atout != kSansAtout && CouleursJouees[d] == Atout) ++atouts;
    if (d != entame && CouleursJouees[d] == CouleursJouees[entame]) ++suiveurs;
  }
  gagnant = Entameurs[t - 1];
  for (int d = entame; d < meilleure; ++d) gagnant = NextSeat[gagnant];
  decisive = atouts <= 1 && (suiveurs == 0 || atouts == 1) ? 0 : meilleure;
}

void SolveurDoubleMort::FinDePli(TNoeud& c, const TCoup& coup) {
  const int t = NumeroPli;
  int gagnant = 0;
  int decisive = 0;
  if (Profondeur <= ProfondeurArbres) {
    gagnant = coup.gagnant;
    decisive = coup.decisive;
  } else {
    GagnantDuPli(Profondeur, gagnant, decisive);
  }
  CarteDecisive[t] = decisive;
  IndiceCouleur[Profondeur + 1] = 0;
  c.entameur = static_cast<std::int8_t>(gagnant);
  JoueurCourant = gagnant;

  if (SameSide(gagnant, EntameurRacine)) {
    PlisGagnesMasque |= Bit32[t - 1];
  } else {
    PlisGagnesMasque &= ~Bit32[t - 1];
  }
  c.plisGagnes = static_cast<std::int8_t>(CardCountTable[PlisGagnesMasque & MasqueBas[t]]);

  const int restants = PlisRestants - t;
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
    if (Atout != kSansAtout && Mains[p][couleurGagnante] == 0 && Mains[p][Atout] != 0) {
      gagnant = p;
      couleurGagnante = Atout;
      meilleure = Mains[p][Atout];
      rangDecisif = kRangAucun;
    } else if (Mains[p][couleurGagnante] != 0) {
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
  std::int8_t& rang = c.rangUtile[couleurGagnante];
  rang = static_cast<std::int8_t>(std::min(static_cast<int>(rang), rangDecisif));
}

}  // namespace karvelto
