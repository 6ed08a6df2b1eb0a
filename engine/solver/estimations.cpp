// Quick-trick cut-offs: a node is settled without search when one side is sure to take enough
// tricks. The estimates may only ever understate a side's tricks; an estimate of 0 settles
// nothing.
#include <algorithm>

#include "solver/solveur.h"
#include "solver/tables_statiques.h"

namespace karvelto {

namespace {

constexpr std::array<std::int8_t, 5> kAucunRang{0, kRangAucun, kRangAucun, kRangAucun, kRangAucun};

bool ConsigneSecondPli(int consigne) {
  return (consigne >= 21 && consigne <= 24) || (consigne >= 31 && consigne <= 34);
}

}  // namespace

// The estimates assume every seat chooses its cards freely from the next lead on. That is not
// so while cards of the request are still to be replayed, nor for a lead that the directive
// constrains: an estimate spanning such a card could credit a side with tricks it cannot take.
bool SolveurDoubleMort::EstimationsPermisesAuPli(int profondeurFinPli) const {
  if (profondeurFinPli + 1 < PositionRacine) return false;
  if (Requete.ConsigneEntame == 10 && profondeurFinPli == 0) return false;
  if (ConsigneSecondPli(Requete.ConsigneEntame) && profondeurFinPli < 5) return false;
  return true;
}

// After a lead the estimate is for the side of second hand, which must then be free to choose.
bool SolveurDoubleMort::EstimationPermiseApresEntame(int profondeurEntame) const {
  if (profondeurEntame + 1 < PositionRacine) return false;
  if (ConsigneSecondPli(Requete.ConsigneEntame) && profondeurEntame < 5) return false;
  return true;
}

void SolveurDoubleMort::Regler(TNoeud& c, int resultat, const std::array<std::int8_t, 5>& rangs) {
  c.resultat = static_cast<std::uint8_t>(resultat);
  c.resoluEstime = 1;
  for (Suit s = 1; s <= 4; ++s) c.rangUtile[s] = std::min(c.rangUtile[s], rangs[s]);
}

void SolveurDoubleMort::LeveesRapides(TNoeud& c) {
  const Seat entameur = c.entameur;
  const int t = NumeroPli;
  const bool campRacine = SameSide(entameur, EntameurRacine);
  const int gagnesAutres = t - c.plisGagnes;

  std::array<std::int8_t, 5> rangs = kAucunRang;
  const int q = std::min(EstimerLeveesRapides(entameur, t, rangs), PlisRestants - t);
  if (q > 0) {
    if (campRacine && c.plisGagnes + q >= Cible) {
      Regler(c, 1, rangs);
      return;
    }
    if (!campRacine && q + gagnesAutres > PlisRestants - Cible) {
      Regler(c, 0, rangs);
      return;
    }
  }

  // One trick short of settling: is the side of the next seat sure of one trick?
  if ((campRacine && gagnesAutres == PlisRestants - Cible) ||
      (!campRacine && c.plisGagnes == Cible - 1)) {
    std::array<std::int8_t, 5> rangsPerte = kAucunRang;
    const int a = UnPliDePlus(entameur, t, rangsPerte);
    if (a <= 0) return;
    if (SameSide(NextSeat[entameur], EntameurRacine)) {
      if (c.plisGagnes + a >= Cible) Regler(c, 1, rangsPerte);
    } else if (a + gagnesAutres > PlisRestants - Cible) {
      Regler(c, 0, rangsPerte);
    }
  }
}

void SolveurDoubleMort::LeveesApresEntame(TNoeud& c) {
  const Seat entameur = c.joueurCarte;
  const Suit s = c.couleurCarte;
  const int t = NumeroPli;
  RangEntame = c.hauteurCarte;

  // Only when an opponent of the leader holds the best card of the suit led.
  const std::int32_t horsEntameur = Restantes[s][t - 1] & ~Mains[entameur][s];
  if (horsEntameur == 0) return;
  const int detenteur = Detenteur(s, PlusHaute[horsEntameur]);
  if (detenteur == 0 || SameSide(detenteur, entameur)) return;

  std::array<std::int8_t, 5> rangs = kAucunRang;
  const int q = std::min(EstimerApresEntame(entameur, s, t, rangs), PlisRestants - (t - 1));
  if (q <= 0) return;
  const TNoeud& p = *c.parent;
  if (SameSide(NextSeat[entameur], EntameurRacine)) {
    if (p.plisGagnes + q >= Cible) Regler(c, 1, rangs);
  } else if (q + (t - 1 - p.plisGagnes) > PlisRestants - Cible) {
    Regler(c, 0, rangs);
  }
}

int SolveurDoubleMort::EstimerLeveesRapides(int /*entameur*/, int /*pli*/,
                                            std::array<std::int8_t, 5>& /*rangs*/) {
  return 0;
}

int SolveurDoubleMort::EstimerApresEntame(int /*entameur*/, int /*couleur*/, int /*pli*/,
                                          std::array<std::int8_t, 5>& /*rangs*/) {
  return 0;
}

int SolveurDoubleMort::UnPliDePlus(int /*entameur*/, int /*pli*/,
                                   std::array<std::int8_t, 5>& /*rangs*/) {
  return 0;
}

}  // namespace karvelto
