// Quick-trick cut-offs: a node is settled without search when one side is sure to take enough
// tricks. The estimates may only ever understate a side's tricks; an estimate of 0 settles
// nothing.
#include <algorithm>

#include "solver/solveur.h"
#include "solver/table_suites.h"
#include "solver/tables_statiques.h"

namespace karvelto {

namespace {
constexpr std::array<std::int8_t, 5> kAucunRang{0, kRangAucun, kRangAucun, kRangAucun, kRangAucun};
}  // namespace

// A plan: the suits cashed in their order, the rounds of each, and the relevant ranks it relied
// on.
struct Encaissement {
  int levees = 0;
  std::array<std::int8_t, 5> tours{};
  std::array<std::int8_t, 5> rangs = kAucunRang;
  int cles = 0;  // cards in play that those ranks key
  std::array<std::int8_t, 4> ordre{};
  int nbSuites = 0;
  std::array<std::int8_t, 5> clesCouleur{};
  bool courte = false;  // a hand of the side runs out of one of the suits before their end
  // Per suit: the hand of the side that cashed it (0: the seat counted, 1: its partner), and the
  // hand the plan needs on lead after it (kFinJoueur or kFinPartenaire of that hand's analysis;
  // 0 when nothing follows).
  std::array<std::int8_t, 5> mainCouleur{};
  std::array<std::int8_t, 5> finRequise{};
  std::array<std::int8_t, 5> finsCouleur{};  // the endings its analysis offers
  // Tricks that come whenever the side likes (master trumps), apart from the suits in `ordre`.
  int horsOrdre = 0;

  // `s` is cashed by hand `main` before the suits already in the plan, which need hand `fin`
  // of its analysis on lead after it.
  void AjouterAvant(Suit s, const TableSuites::Suite& suite, int main, int fin) {
    mainCouleur[s] = static_cast<std::int8_t>(main);
    finRequise[s] = static_cast<std::int8_t>(nbSuites > 0 ? fin : 0);
    finsCouleur[s] = static_cast<std::int8_t>(suite.fins);
    for (int k = nbSuites; k > 0; --k) ordre[k] = ordre[k - 1];
    ordre[0] = static_cast<std::int8_t>(s);
    ++nbSuites;
    levees += suite.levees;
    tours[s] = static_cast<std::int8_t>(suite.levees);
    rangs[s] = static_cast<std::int8_t>(suite.rang);
    cles += suite.cles;
    clesCouleur[s] = static_cast<std::int8_t>(suite.cles);
    courte = courte || suite.courte;
  }

  // Only the first `plis` rounds are sure: the suits after them relied on nothing.
  void Tronquer(int plis) {
    levees = std::min(levees, plis);
    int joues = 0;
    for (int k = 0; k < nbSuites; ++k) {
      const int s = ordre[k];
      if (joues >= plis) {
        rangs[s] = kRangAucun;
        cles -= clesCouleur[s];
        clesCouleur[s] = 0;
      }
      joues += tours[s];
    }
  }
};

namespace {

// No need given: the plan that takes the most tricks.
constexpr int kBesoinMax = 99;

// Whether plan `a` serves a node that needs `besoin` tricks better than plan `b`. A plan that
// reaches the need beats one that does not; between two that reach it, the one keying fewer
// cards wins, because a stored position then stands for more positions; otherwise more tricks
// win.
bool Meilleur(const Encaissement& a, const Encaissement& b, int besoin) {
  const bool atteintA = a.levees >= besoin;
  const bool atteintB = b.levees >= besoin;
  if (atteintA != atteintB) return atteintA;
  if (atteintA) return a.cles < b.cles || (a.cles == b.cles && a.levees > b.levees);
  return a.levees > b.levees;
}

constexpr int kSansCoupe = 7;
// A plan in which no hand of the side is ever forced to give up a card it needs.
constexpr int kPlisSansDefausseForcee = 99;

void SansLimite(Encaissement&) {}

// The tricks of the master trumps of the hand holding more of them (`a` and `b`: each hand's
// masters). While the opponents hold trumps, the rank comes down to the lowest of those counted.
int PlisDesMaitres(std::int32_t a, std::int32_t b, bool adversesOntAtouts, int& rang) {
  const std::int32_t comptes = Compte(a) >= Compte(b) ? a : b;
  if (comptes != 0 && adversesOntAtouts) rang = std::min<int>(rang, PlusBasse[comptes]);
  return Compte(comptes);
}

// Between two ruffs, the one that takes more tricks, then the one keying fewer trumps.
void GarderMeilleureCoupe(int plis, int r, int& meilleur, int& rang) {
  if (plis > meilleur || (plis == meilleur && r > rang)) {
    meilleur = plis;
    rang = r;
  }
}

// The tricks of a crossruff whose hand h (0 or 1) leads its suit `menees[h]` more times for the
// other hand to ruff, hand 0 first, each ruff with the cheapest trump of `atouts` above
// those of an opponent void in the suit by then (`restent[k][h]`: the cards of hand h's suit
// opponent k may still hold, at the fewest; `hauteAdverse[k]` its best trump, -1 when none).
// The opponents shed the other suit whenever they cannot follow. The master trumps one hand has
// left then add their tricks. `rang` comes down to the lowest trump that ruffed under a threat
// of overruff, and to the masters counted while the opponents hold trumps.
int CroiserCoupes(std::array<std::int32_t, 2> atouts, std::array<int, 2> menees,
                  std::array<std::array<int, 2>, 2> restent, const std::array<int, 2>& hauteAdverse,
                  int& rang) {
  int plis = 0;
  for (int h = 0; menees[h] > 0; h = 1 - h) {
    int surcoupe = -1;
    for (int k = 0; k < 2; ++k) {
      if (restent[k][h] == 0) {
        surcoupe = std::max(surcoupe, hauteAdverse[k]);
        restent[k][1 - h] = std::max(0, restent[k][1 - h] - 1);
      } else {
        --restent[k][h];
      }
    }
    const std::int32_t assez =
        atouts[1 - h] & static_cast<std::int32_t>(MasqueDepuis[surcoupe + 1]);
    if (assez == 0) break;
    const int coupe = PlusBasse[assez];
    atouts[1 - h] &= ~static_cast<std::int32_t>(Bit32[coupe]);
    --menees[h];
    ++plis;
    if (surcoupe >= 0) rang = std::min(rang, coupe);
  }
  if (plis > 0) {
    const std::int32_t maitres =
        static_cast<std::int32_t>(MasqueDepuis[std::max(hauteAdverse[0], hauteAdverse[1]) + 1]);
    plis += PlisDesMaitres(atouts[0] & maitres, atouts[1] & maitres,
                           hauteAdverse[0] >= 0 || hauteAdverse[1] >= 0, rang);
  }
  return plis;
}

// The tricks of the best crossruff of `camp[0]`, on lead, and `camp[1]` against `adverses`, over
// the pairs of suits each hand holds and the other is void in, `dejaPris` tricks and the rank
// `rangDepart` coming on top. `ajuster(couleurs, atouts, menees, restent)` first accounts for a
// trick under way; `atouts` starts as the two hands' trumps less `depense` (a trump already
// spent by hand 0).
template <typename Ajuster>
int MeilleureCroisee(const std::array<std::array<std::int32_t, 5>, 5>& mains, Suit atout,
                     const std::array<Seat, 2>& camp, const std::array<Seat, 2>& adverses,
                     std::int32_t depense, int dejaPris, int rangDepart, const Ajuster& ajuster,
                     int& rang) {
  std::array<int, 2> hauteAdverse{};
  for (int k = 0; k < 2; ++k) {
    const std::int32_t atouts = mains[adverses[k]][atout];
    hauteAdverse[k] = atouts == 0 ? -1 : PlusHaute[atouts];
  }
  int meilleur = 0;
  for (Suit s0 = 1; s0 <= 4; ++s0) {
    if (s0 == atout || mains[camp[0]][s0] == 0 || mains[camp[1]][s0] != 0) continue;
    for (Suit s1 = 1; s1 <= 4; ++s1) {
      if (s1 == atout || s1 == s0 || mains[camp[1]][s1] == 0 || mains[camp[0]][s1] != 0) {
        continue;
      }
      // couleurs[h]: the suit hand h leads and the other hand ruffs.
      const std::array<Suit, 2> couleurs{s0, s1};
      std::array<std::int32_t, 2> atouts{mains[camp[0]][atout] & ~depense, mains[camp[1]][atout]};
      std::array<int, 2> menees{Compte(mains[camp[0]][s0]), Compte(mains[camp[1]][s1])};
      // [opponent][h]: the cards of couleurs[h] the opponent may still hold, at the fewest.
      std::array<std::array<int, 2>, 2> restent{};
      for (int k = 0; k < 2; ++k) {
        for (int h = 0; h < 2; ++h) restent[k][h] = Compte(mains[adverses[k]][couleurs[h]]);
      }
      ajuster(couleurs, atouts, menees, restent);
      int r = rangDepart;
      const int plis = dejaPris + CroiserCoupes(atouts, menees, restent, hauteAdverse, r);
      GarderMeilleureCoupe(plis, r, meilleur, rang);
    }
  }
  return meilleur;
}

// The best order of cashing the suits not yet cashed (bit s of `encaissees`) with hand `main`
// on lead: each suit is cashed by the hand on lead, and its endings say which hand may cash the
// next one. In a trump contract the trump suit once cashed changes what the other suits are
// worth: the opponents' trumps it draws no longer stop them. `apres[main]` holds the other suits as
// they stand after hand `main` has cashed the trumps; it is null once the trumps are cashed.
// `limiter` cuts a whole plan down to the tricks it is sure of.
template <typename Limiter>
Encaissement EntreesAtout(const TableSuites& table, int main, int encaissees,
                          const std::array<TableSuites, 2>* apres, Suit atout, int besoin,
                          const Limiter& limiter) {
  Encaissement meilleur;
  // Cashing more than the node needs would only rely on more cards.
  if (besoin <= 0) return meilleur;
  for (Suit s = 1; s <= 4; ++s) {
    if (!table.ouverte[s] || (encaissees & (1 << s)) != 0) continue;
    const TableSuites::Suite& suite = table.suites[main][s];
    if (suite.levees == 0) continue;
    const bool tirage = apres != nullptr && s == atout;
    const TableSuites& suivante = tirage ? (*apres)[main] : table;
    // The rest of the plan after this suit, then the plan with it.
    const int reste = besoin - suite.levees;
    Encaissement plan;
    int finPlan = 0;
    for (int fin = 0; fin < 2; ++fin) {
      if ((suite.fins & (1 << fin)) == 0) continue;
      const Encaissement e =
          EntreesAtout(suivante, fin == 0 ? main : 1 - main, encaissees | (1 << s),
                       tirage ? nullptr : apres, atout, reste, SansLimite);
      if (Meilleur(e, plan, reste)) {
        plan = e;
        finPlan = 1 << fin;
      }
    }
    plan.AjouterAvant(s, suite, main, finPlan);
    if (encaissees == 0) limiter(plan);
    if (Meilleur(plan, meilleur, besoin)) meilleur = plan;
  }
  return meilleur;
}

// The tricks of the open suits cashed one after another, from the hands allowed to start
// (bit 0: hand 0, bit 1: hand 1). When both hands count the same in every suit and all suits but
// one leave the starting hand on lead, the suits simply add up; otherwise the entries decide.
template <typename Limiter>
Encaissement Combiner(const TableSuites& table, int departs, int besoin, const Limiter& limiter) {
  if (departs == 1 || departs == 2) {
    const int main = departs == 1 ? 0 : 1;
    bool simple = true;
    int n = 0;
    int e = 0;
    for (Suit s = 1; s <= 4 && simple; ++s) {
      if (!table.ouverte[s]) continue;
      const TableSuites::Suite& a = table.suites[main][s];
      if (a.levees != table.suites[1 - main][s].levees) simple = false;
      if (a.levees == 0) continue;
      ++n;
      if ((a.fins & 1) != 0) ++e;
    }
    if (simple && e + 1 >= n) {
      // Any of the suits may be left out: the others still run one after another. The order
      // within a subset is free but for the suit that may leave the other hand on lead, which
      // goes last; a suit that a hand of the side runs short of goes as late as it can, so that a
      // card it may be forced to give up goes late. `ordre` lists the suits from the last to be
      // cashed.
      std::array<Suit, 4> ordre{};
      int nb = 0;
      for (int rang = 2; rang >= 0; --rang) {
        for (Suit s = 4; s >= 1; --s) {
          const TableSuites::Suite& a = table.suites[main][s];
          if (!table.ouverte[s] || a.levees == 0) continue;
          if (((a.fins & 1) == 0 ? 2 : a.courte ? 1 : 0) == rang) ordre[nb++] = s;
        }
      }
      Encaissement meilleur;
      for (int choix = (1 << nb) - 1; choix != 0; --choix) {
        Encaissement somme;
        for (int k = 0; k < nb; ++k) {
          // Every suit but the last leaves `main` on lead.
          if ((choix & (1 << k)) != 0) {
            somme.AjouterAvant(ordre[k], table.suites[main][ordre[k]], main, 1);
          }
        }
        // The cut only ever takes tricks away: a plan no better uncut is not worth cutting.
        if (!Meilleur(somme, meilleur, besoin)) continue;
        limiter(somme);
        if (Meilleur(somme, meilleur, besoin)) meilleur = somme;
      }
      return meilleur;
    }
  }
  Encaissement meilleur;
  for (int main = 0; main < 2; ++main) {
    if ((departs & (1 << main)) == 0) continue;
    const Encaissement e = EntreesAtout(table, main, 0, nullptr, kSansAtout, besoin, limiter);
    if (Meilleur(e, meilleur, besoin)) meilleur = e;
  }
  return meilleur;
}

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
  AbaisserRangs(c.rangUtile, rangs);
}

// The tricks still to take that settle the node for the side of `joueur`, `plisGagnes` being
// the tricks of the side of the root's leader out of `plisJoues`: the target for that side,
// one more than the other side may lose to it for the other.
int SolveurDoubleMort::BesoinPourRegler(int joueur, int plisGagnes, int plisJoues) const {
  if (SameSide(joueur, EntameurRacine)) return Cible - plisGagnes;
  return PlisRestants - Cible + 1 - (plisJoues - plisGagnes);
}

// The trumps the side of `joueur` holds; none in no trump.
inline int SolveurDoubleMort::AtoutsDuCamp(int joueur) const {
  return Compte(Mains[joueur][Atout] | Mains[PartnerSeat[joueur]][Atout]);
}

void SolveurDoubleMort::LeveesRapides(TNoeud& c) {
  const Seat entameur = c.entameur;
  const int t = NumeroPli;

  // The estimate is told what settles the node, so that it relies on no more cards than that.
  std::array<std::int8_t, 5> rangs = kAucunRang;
  const int besoin = BesoinPourRegler(entameur, c.plisGagnes, t);
  // Each trick of the counts by trumps alone below takes one of the side's trumps: with fewer
  // trumps than the need, none of them can settle the node (in no trump the side has none).
  if (AtoutsDuCamp(entameur) >= besoin) {
    if (PlisParLongueurAtout(entameur) >= besoin) {
      Regler(c, SameSide(entameur, EntameurRacine) ? 1 : 0, kAucunRang);
      return;
    }
    if (int rang = kRangAucun; PlisAtoutsDeTete(entameur, besoin, rang) >= besoin) {
      std::array<std::int8_t, 5> rangsAtouts = kAucunRang;
      rangsAtouts[Atout] = static_cast<std::int8_t>(rang);
      Regler(c, SameSide(entameur, EntameurRacine) ? 1 : 0, rangsAtouts);
      return;
    }
    // A hand of the side on lead holding every trump is left to the cashing plans below, which
    // count its trumps and masters too: trying it here first took the bench 0.4% more nodes,
    // its ranks serving fewer positions, and cost time besides.
    // Ruffs rely on the trump ranks alone: tried first, where both would settle the node, they
    // leave it valid for more positions than a plan keying the top cards of the suits it cashes.
    if (int rang = kRangAucun; CoupeChezPartenaire(entameur, rang) >= besoin ||
                               (besoin > 1 && CoupesCroisees(entameur, rang) >= besoin)) {
      std::array<std::int8_t, 5> rangsCoupe = kAucunRang;
      rangsCoupe[Atout] = static_cast<std::int8_t>(rang);
      Regler(c, SameSide(entameur, EntameurRacine) ? 1 : 0, rangsCoupe);
      return;
    }
  }
  const int q = std::min(EstimerLeveesRapides(entameur, t, rangs, besoin), PlisRestants - t);
  if (q > 0 && q >= besoin) {
    Regler(c, SameSide(entameur, EntameurRacine) ? 1 : 0, rangs);
    return;
  }

  // The side of the next seat is sure of tricks through its trumps: by length, with its master
  // trumps, or with the best trumps of one hand.
  const Seat suivant = NextSeat[entameur];
  const int besoinSuivant = BesoinPourRegler(suivant, c.plisGagnes, t);
  if (besoinSuivant > 1) {
    const bool assezDAtouts = AtoutsDuCamp(suivant) >= besoinSuivant;
    if (assezDAtouts && PlisParLongueurAtout(suivant) >= besoinSuivant) {
      Regler(c, SameSide(suivant, EntameurRacine) ? 1 : 0, kAucunRang);
      return;
    }
    int rang = kRangAucun;
    if (assezDAtouts && (AtoutsMaitres(suivant, rang) >= besoinSuivant ||
                         PlisAtoutsDeTete(suivant, besoinSuivant, rang) >= besoinSuivant)) {
      std::array<std::int8_t, 5> rangsAtouts = kAucunRang;
      rangsAtouts[Atout] = static_cast<std::int8_t>(rang);
      Regler(c, SameSide(suivant, EntameurRacine) ? 1 : 0, rangsAtouts);
      return;
    }
    if (std::array<std::int8_t, 5> rangsMain = kAucunRang;
        AtoutsEtMaitresDUneMain(suivant, besoinSuivant, rangsMain) >= besoinSuivant) {
      Regler(c, SameSide(suivant, EntameurRacine) ? 1 : 0, rangsMain);
    }
    return;
  }
  // One trick short of settling for that side: is it sure of one trick?
  if (besoinSuivant != 1) return;
  std::array<std::int8_t, 5> rangsPerte = kAucunRang;
  if (UnPliDePlus(entameur, t, rangsPerte) > 0) {
    Regler(c, SameSide(suivant, EntameurRacine) ? 1 : 0, rangsPerte);
  }
}

void SolveurDoubleMort::LeveesApresEntame(TNoeud& c) {
  const Seat entameur = c.joueurCarte;
  const Suit s = c.couleurCarte;
  const int t = NumeroPli;

  // With trumps, the ruffing plans are the whole estimate after a lead: the cashing plans below,
  // with their ruff limits and trump rounds, settled too few nodes for what they cost. On sixty
  // random deals, without them, the tables took 6% less time and the opening leads 9% less, for
  // 12% more nodes on the bench.
  if (Atout != kSansAtout) {
    if (s == Atout) return;
    const Seat joueur = NextSeat[entameur];
    const int besoin = BesoinPourRegler(joueur, c.parent->plisGagnes, t - 1);
    // As at the start of a trick, each trick of a ruffing plan takes one of the side's trumps.
    if (int rang = kRangAucun;
        AtoutsDuCamp(joueur) >= besoin &&
        (CoupeApresEntame(entameur, s, rang) >= besoin ||
         (besoin > 1 && CoupesCroiseesApresEntame(entameur, s, rang) >= besoin))) {
      std::array<std::int8_t, 5> rangsCoupe = kAucunRang;
      rangsCoupe[Atout] = static_cast<std::int8_t>(rang);
      Regler(c, SameSide(joueur, EntameurRacine) ? 1 : 0, rangsCoupe);
    }
    return;
  }

  // Only when an opponent of the leader holds the best card of the suit led. The suit analysis
  // keys its results by the card led.
  RangEntame = c.hauteurCarte;
  const std::int32_t horsEntameur = Restantes[s][t - 1] & ~Mains[entameur][s];
  if (horsEntameur == 0) return;
  const int detenteur = Detenteur(s, PlusHaute[horsEntameur]);
  if (detenteur == 0 || SameSide(detenteur, entameur)) return;

  const Seat joueur = NextSeat[entameur];
  const int besoin = BesoinPourRegler(joueur, c.parent->plisGagnes, t - 1);
  std::array<std::int8_t, 5> rangs = kAucunRang;
  const int q = std::min(EstimerApresEntame(entameur, s, t, rangs, besoin), PlisRestants - (t - 1));
  if (q > 0 && q >= besoin) Regler(c, SameSide(joueur, EntameurRacine) ? 1 : 0, rangs);
}

// Ruff limits for the side of `joueur`: the rounds of each suit that the other side follows
// before a seat of it holding trumps can ruff. A seat without trumps never stops a suit, and
// the trump suit itself cannot be ruffed. No limit can usefully reach 7: a suit that one
// opponent follows seven times is at most six cards long in the side's hands. After the side
// has won `toursAtout` rounds of trumps, an opponent who had no more trumps than that (counting
// the card `dejaJoue` has already put on the current trick) stops nothing.
inline std::array<int, 5> SolveurDoubleMort::LimitesContre(int joueur, int toursAtout,
                                                           int dejaJoue) const {
  std::array<int, 5> limites{0, kSansCoupe, kSansCoupe, kSansCoupe, kSansCoupe};
  if (Atout == kSansAtout) return limites;
  for (const Seat o : {NextSeat[joueur], PreviousSeat[joueur]}) {
    if (Compte(Mains[o][Atout]) + (o == dejaJoue ? 1 : 0) <= toursAtout) continue;
    for (Suit s = 1; s <= 4; ++s) {
      if (s != Atout) limites[s] = std::min(limites[s], Compte(Mains[o][s]));
    }
  }
  return limites;
}

// The suits other than `exclue` whose top card the side of `joueur` holds, analysed for both
// hands under the ruff limits given.
void SolveurDoubleMort::RemplirTable(TableSuites& table, int joueur,
                                     const std::array<int, 5>& limites, int exclue) {
  for (Suit s = 1; s <= 4; ++s) {
    if (s != exclue) RemplirCouleur(table, joueur, limites, s);
  }
}

// One suit of `RemplirTable`. The suit's entries are cleared first: a table kept for the leads
// of a trick is filled suit by suit and must not keep what an earlier position left there.
void SolveurDoubleMort::RemplirCouleur(TableSuites& table, int joueur,
                                       const std::array<int, 5>& limites, Suit s) {
  table.ouverte[s] = false;
  table.suites[0][s] = {};
  table.suites[1][s] = {};
  const std::int32_t enJeu = Mains[1][s] | Mains[2][s] | Mains[3][s] | Mains[4][s];
  if (enJeu == 0 || limites[s] == 0) return;
  if (!SameSide(ProprietaireHaut[s][enJeu], joueur)) return;
  table.ouverte[s] = true;
  table.Poser(0, s, AnalyseCouleur(joueur, s, limites[s]), enJeu);
  table.Poser(1, s, AnalyseCouleur(PartnerSeat[joueur], s, limites[s]), enJeu);
  table.suites[0][s].courte = CampCourt(joueur, s, table.suites[0][s].levees);
  table.suites[1][s].courte = CampCourt(joueur, s, table.suites[1][s].levees);
}

// `RemplirTable` for the side of the seat after the leader of trick `pli`, who has led a plain
// suit `couleur`: the ruff limits of the other suits do not depend on which card was led.
void SolveurDoubleMort::RemplirTableApresEntame(TableSuites& table, int joueur,
                                                const std::array<int, 5>& limites, int couleur,
                                                int pli) {
  TableApresEntame& memo = TablesApresEntame[pli];
  for (Suit s = 1; s <= 4; ++s) {
    if (s == couleur || (memo.remplies & (1 << s)) != 0) continue;
    RemplirCouleur(memo.table, joueur, limites, s);
    memo.remplies = static_cast<std::uint8_t>(memo.remplies | (1 << s));
  }
  table = memo.table;
  table.ouverte[couleur] = false;
  table.suites[0][couleur] = {};
  table.suites[1][couleur] = {};
}

// Whether a hand of the side of `joueur` runs out of `couleur` within `tours` rounds.
bool SolveurDoubleMort::CampCourt(int joueur, int couleur, int tours) const {
  return std::min(Compte(Mains[joueur][couleur]), Compte(Mains[PartnerSeat[joueur]][couleur])) <
         tours;
}

// With trumps the side may draw the opponents' trumps before cashing the suits they would ruff:
// the best plan from the hands allowed to start (bit 0: hand 0, bit 1: hand 1) that cashes the
// trumps at some point, or nothing when drawing trumps frees no suit. Suit `exclue`, led, is not
// the plan's to cash: its `toursExclue` rounds come first. The estimates ask for it only when
// cashing at once falls short of the need: where both reach it, the plan after drawing hardly
// ever keys fewer cards (the bench's nodes stayed the same to 0.002%), and it costs analyses of
// every suit again.
Encaissement SolveurDoubleMort::PlanApresTirage(const TableSuites& table, int joueur,
                                                const std::array<int, 5>& limites, int departs,
                                                int exclue, int toursExclue, int besoin) {
  const bool exclueCourte = exclue != 0 && CampCourt(joueur, exclue, toursExclue);
  const auto limiter = [&](Encaissement& plan) {
    LimiterAuxDefaussesForcees(joueur, plan, exclue, toursExclue, exclueCourte);
  };
  Encaissement meilleur;
  if (Atout == kSansAtout || !table.ouverte[Atout]) return meilleur;
  std::array<TableSuites, 2> apres{};
  bool utile = false;
  for (int main = 0; main < 2; ++main) {
    const int tours = table.suites[main][Atout].levees;
    if (tours == 0) continue;
    const std::array<int, 5> liberees = LimitesContre(joueur, tours, 0);
    if (liberees == limites) {
      apres[main] = table;
      continue;
    }
    utile = true;
    RemplirTable(apres[main], joueur, liberees, Atout);
    apres[main].ouverte[exclue] = false;
  }
  if (!utile) return meilleur;
  for (int main = 0; main < 2; ++main) {
    if ((departs & (1 << main)) == 0) continue;
    const Encaissement e =
        EntreesAtout(table, main, 0, &apres, static_cast<Suit>(Atout), besoin, limiter);
    if (Meilleur(e, meilleur, besoin)) meilleur = e;
  }
  return meilleur;
}

// The side of `entameur` is on lead at the start of trick `pli + 1`: its suits are cashed one
// after another, each for the rounds its analysis guarantees before a ruff can stop it.
int SolveurDoubleMort::EstimerLeveesRapides(int entameur, int pli,
                                            std::array<std::int8_t, 5>& rangs, int besoin) {
  (void)pli;
  // No plan cashes more rounds of the suits than `AssezDeRondes` counts.
  if (besoin != kBesoinMax && !AssezDeRondes(entameur, besoin)) return 0;
  const Encaissement atouts = PlanAtoutsMaitres(entameur);
  // Trumps that the other side cannot beat at all settle without relying on any rank.
  if (atouts.levees > 0 && atouts.levees >= besoin && atouts.cles == 0) {
    rangs = atouts.rangs;
    return atouts.levees;
  }
  const std::array<int, 5> limites = LimitesContre(entameur, 0, 0);
  TableSuites table;
  RemplirTable(table, entameur, limites, 0);
  if (!(table.ouverte[1] || table.ouverte[2] || table.ouverte[3] || table.ouverte[4])) {
    rangs = atouts.rangs;
    return atouts.levees;
  }
  const auto limiter = [&](Encaissement& e) {
    LimiterAuxDefaussesForcees(entameur, e, 0, 0, false);
  };
  Encaissement plan = Combiner(table, 1, besoin, limiter);
  if (plan.levees < besoin) {
    const Encaissement tirage = PlanApresTirage(table, entameur, limites, 1, 0, 0, besoin);
    if (Meilleur(tirage, plan, besoin)) plan = tirage;
  }
  if (Meilleur(atouts, plan, besoin)) plan = atouts;
  if (atouts.levees > 0) {
    const Encaissement ensemble = PlanPuisAtoutsMaitres(table, atouts, entameur, besoin);
    if (Meilleur(ensemble, plan, besoin)) plan = ensemble;
  }
  if (besoin != kBesoinMax && besoin > 0 && plan.levees >= besoin) {
    return RangsPourBesoin(plan, entameur, besoin, 0, rangs);
  }
  rangs = plan.rangs;
  return plan.levees;
}

// A plan that takes more than the node needs relies only on what its first `besoin` tricks do:
// the suits after them on nothing, the suit they end in on its first rounds whatever hand they
// leave on lead, each suit before on its rounds with the ending the plan goes on from. The
// tricks `horsOrdre` come on top whenever the side likes. `couleurEntamee` (0 when none) is the
// suit of the card just led, whose rounds start with it. The plan's ranks are for all its
// tricks, so they key at least as much. Returns the need, the tricks those ranks promise.
int SolveurDoubleMort::RangsPourBesoin(const Encaissement& plan, int joueur, int besoin,
                                       int couleurEntamee, std::array<std::int8_t, 5>& rangs) {
  rangs = plan.rangs;
  const int besoinOrdre = besoin - plan.horsOrdre;
  int joues = 0;
  for (int k = 0; k < plan.nbSuites; ++k) {
    const int s = plan.ordre[k];
    const int tours = plan.tours[s];
    if (joues >= besoinOrdre) {
      rangs[s] = kRangAucun;
    } else if (const int utiles = std::min(tours, besoinOrdre - joues);
               // All the rounds and an ending their count offers alone: fewer cards keyed
               // hardly ever give them too (0.1% of the nodes), not worth the analysis.
               tours > 0 &&
               (utiles < tours || plan.finsCouleur[s] == (kFinJoueur | kFinPartenaire))) {
      const Seat p = plan.mainCouleur[s] == 0 ? static_cast<Seat>(joueur) : PartnerSeat[joueur];
      rangs[s] = static_cast<std::int8_t>(
          RangPourTours(p, s, utiles, s == couleurEntamee ? RangEntame : -1,
                        utiles < tours ? 0 : plan.finRequise[s], rangs[s]));
    }
    joues += tours;
  }
  return besoin;
}

// The plain suits cashed first without any hand of the side having to ruff or give up a card
// it needs, then the master trumps: none of them was spent on the plain rounds, and each still
// wins a trick of its own.
Encaissement SolveurDoubleMort::PlanPuisAtoutsMaitres(const TableSuites& table,
                                                      const Encaissement& atouts, int joueur,
                                                      int besoin) const {
  TableSuites simples = table;
  simples.ouverte[Atout] = false;
  const auto entier = [&](Encaissement& e) {
    if (e.courte && PlisAvantDefausseForcee(joueur, e, 0) != kPlisSansDefausseForcee) {
      e = Encaissement{};
    }
  };
  Encaissement plan = Combiner(simples, 1, besoin - atouts.levees, entier);
  if (plan.levees == 0) return plan;
  plan.levees += atouts.levees;
  plan.horsOrdre = atouts.levees;
  plan.rangs[Atout] = atouts.rangs[Atout];
  plan.cles += atouts.cles;
  return plan;
}

// The master trumps of the side of `joueur` as a plan of their own.
Encaissement SolveurDoubleMort::PlanAtoutsMaitres(int joueur) const {
  Encaissement plan;
  int rang = kRangAucun;
  plan.levees = AtoutsMaitres(joueur, rang);
  if (plan.levees == 0) return plan;
  plan.rangs[Atout] = static_cast<std::int8_t>(rang);
  const std::int32_t enJeu = Mains[1][Atout] | Mains[2][Atout] | Mains[3][Atout] | Mains[4][Atout];
  plan.cles = rang == kRangAucun ? 0 : NombreDepuis[rang][enJeu];
  return plan;
}

// With trumps: the tricks that the side of `joueur` is sure of through the length of one of its
// hands in trumps, whoever leads: as many as that hand holds more trumps than the other side
// together. The hand never throws a trump away, so it spends one only on a trump lead, where
// each hand of the other side holding trumps spends one too, or in a ruff, which the other side
// overruffs at the cost of a trump or loses. The difference thus falls only on tricks that the
// side wins, by one at most, and it comes down to nothing with the last card. Only lengths count:
// every position of a stored class has the same.
int SolveurDoubleMort::PlisParLongueurAtout(int joueur) const {
  if (Atout == kSansAtout) return 0;
  const int longue =
      std::max(Compte(Mains[joueur][Atout]), Compte(Mains[PartnerSeat[joueur]][Atout]));
  const int autres =
      Compte(Mains[NextSeat[joueur]][Atout]) + Compte(Mains[PreviousSeat[joueur]][Atout]);
  return std::max(0, longue - autres);
}

// With trumps: the tricks that the side of `joueur` is sure of with the best trumps of one of its
// hands, whoever leads. Each trick holding one of those trumps goes to the side unless an
// opponent's higher trump falls in it too, and an opponent's trump falls in one trick only. So
// the k best trumps of a hand, each in a trick of its own, make at least k less the opponents'
// trumps above the k-th. `rang` gets that k-th trump for the fewest that reach `besoin` (or give
// the most, when none does); 13 when the opponents have no trump and no rank mattered.
int SolveurDoubleMort::PlisAtoutsDeTete(int joueur, int besoin, int& rang) const {
  rang = kRangAucun;
  if (Atout == kSansAtout) return 0;
  const std::int32_t adverses = Mains[NextSeat[joueur]][Atout] | Mains[PreviousSeat[joueur]][Atout];
  int meilleur = 0;
  int rangMeilleur = kRangAucun;
  for (const Seat p : {static_cast<Seat>(joueur), PartnerSeat[joueur]}) {
    // A hand makes at most as many tricks as it holds trumps.
    if (besoin != kBesoinMax && Compte(Mains[p][Atout]) < besoin) continue;
    int k = 0;
    for (std::int32_t reste = Mains[p][Atout]; reste != 0;) {
      const int r = PlusHaute[reste];
      reste ^= static_cast<std::int32_t>(Bit32[r]);
      ++k;
      const int dessus = Compte(adverses & static_cast<std::int32_t>(MasqueDepuis[r + 1]));
      const int plis = k - dessus;
      const bool atteint = plis >= besoin;
      const bool meilleurAtteint = meilleur >= besoin;
      if ((atteint && (!meilleurAtteint || r > rangMeilleur)) ||
          (!atteint && !meilleurAtteint && plis > meilleur)) {
        meilleur = plis;
        rangMeilleur = r;
      }
      if (atteint) break;
    }
  }
  if (meilleur > 0 && adverses != 0) rang = rangMeilleur;
  return meilleur;
}

// With trumps: the tricks of a hand of the side of `joueur` that holds every trump still in play,
// with its cards that no other seat can beat in the other suits, whoever leads. Every trick it
// plays a trump to goes to the side, no other seat having one to overruff; and each of those
// masters wins when its suit is led. The hand never has to throw a master away: until it has
// ruffed or led a trump it still holds one to ruff with, and a ruff puts it on lead, where it
// cashes every master before anything else. `rangs` gets, for each suit whose masters are
// counted, the lowest of them; the trumps need no rank, since the signature fixes that the other
// seats hold none. Suits are counted most masters first, until `besoin` is reached.
int SolveurDoubleMort::AtoutsEtMaitresDUneMain(int joueur, int besoin,
                                               std::array<std::int8_t, 5>& rangs) const {
  if (Atout == kSansAtout) return 0;
  Seat main = 0;
  for (const Seat p : {static_cast<Seat>(joueur), PartnerSeat[joueur]}) {
    const std::int32_t atouts = Mains[p][Atout];
    if (atouts != 0 && (atouts | Mains[NextSeat[p]][Atout] | Mains[PartnerSeat[p]][Atout] |
                        Mains[PreviousSeat[p]][Atout]) == atouts) {
      main = p;
    }
  }
  if (main == 0) return 0;
  int plis = Compte(Mains[main][Atout]);
  if (plis >= besoin) return plis;

  std::array<int, 5> maitres{};
  std::array<int, 5> rangBas{};
  for (Suit s = 1; s <= 4; ++s) {
    if (s == Atout) continue;
    const std::int32_t siens = Mains[main][s];
    if (siens == 0) continue;
    const std::int32_t autres =
        Mains[NextSeat[main]][s] | Mains[PartnerSeat[main]][s] | Mains[PreviousSeat[main]][s];
    const std::int32_t dessus =
        autres == 0 ? siens
                    : siens & static_cast<std::int32_t>(MasqueDepuis[PlusHaute[autres] + 1]);
    if (dessus == 0) continue;
    maitres[s] = Compte(dessus);
    rangBas[s] = PlusBasse[dessus];
  }
  std::array<std::int8_t, 5> choisis = kAucunRang;
  while (plis < besoin) {
    Suit meilleure = 0;
    for (Suit s = 1; s <= 4; ++s) {
      if (maitres[s] > maitres[meilleure]) meilleure = s;
    }
    if (meilleure == 0) break;
    plis += maitres[meilleure];
    choisis[meilleure] = static_cast<std::int8_t>(rangBas[meilleure]);
    maitres[meilleure] = 0;
  }
  rangs = choisis;
  return plis;
}

// With trumps: the tricks that the side of `joueur` is sure of with the trumps above all of the
// other side's (all of its trumps when the other side has none), wherever the lead is. Each of
// them wins the trick it is played to, except that two of them in different hands may fall
// together: a seat holding at least as many trumps as there are such trumps keeps them apart.
// `rang` gets the lowest of them, or 13 when the other side has no trump and no rank mattered.
int SolveurDoubleMort::AtoutsMaitres(int joueur, int& rang) const {
  rang = kRangAucun;
  if (Atout == kSansAtout) return 0;
  const Seat partenaire = PartnerSeat[joueur];
  const std::int32_t camp = Mains[joueur][Atout] | Mains[partenaire][Atout];
  const std::int32_t autres = Mains[NextSeat[joueur]][Atout] | Mains[PreviousSeat[joueur]][Atout];
  const std::int32_t maitres =
      autres == 0 ? camp : camp & static_cast<std::int32_t>(MasqueDepuis[PlusHaute[autres] + 1]);
  if (maitres == 0) return 0;
  const int nbMaitres = Compte(maitres);
  int plis = 0;
  for (const Seat p : {static_cast<Seat>(joueur), partenaire}) {
    if ((Mains[p][Atout] & maitres) != 0) {
      plis = std::max(plis, std::min(nbMaitres, Compte(Mains[p][Atout])));
    }
  }
  if (autres != 0) rang = PlusBasse[maitres];
  return plis;
}

// A suit the leader holds and partner can ruff out of the opponents' reach: partner has none
// of it and ruffs with his cheapest trump above those of a void opponent. That trick comes on
// top of the tricks of the master trumps of either hand, bar the one partner ruffs with. The
// rank reported keys the trumps down to the ruffing trump when a void opponent holds trumps,
// and down to the masters counted when the opponents hold any.
int SolveurDoubleMort::CoupeChezPartenaire(int entameur, int& rang) const {
  rang = kRangAucun;
  if (Atout == kSansAtout) return 0;
  const Seat partenaire = PartnerSeat[entameur];
  if (Mains[partenaire][Atout] == 0) return 0;
  int meilleur = 0;
  for (Suit s = 1; s <= 4; ++s) {
    if (s == Atout || Mains[entameur][s] == 0 || Mains[partenaire][s] != 0) continue;
    int surcoupe = -1;
    for (const Seat o : {NextSeat[entameur], PreviousSeat[entameur]}) {
      if (Mains[o][s] == 0 && Mains[o][Atout] != 0) {
        surcoupe = std::max<int>(surcoupe, PlusHaute[Mains[o][Atout]]);
      }
    }
    int r = kRangAucun;
    const int plis = CoupePuisAtoutsMaitres(entameur, partenaire, s, surcoupe, r);
    GarderMeilleureCoupe(plis, r, meilleur, rang);
  }
  return meilleur;
}

// The tricks of the side of `joueur` made of one ruff, out of the other side's reach, and of the
// master trumps of one of its hands bar the ruffing trump: `coupeur` ruffs with its cheapest
// trump above `surcoupe` (-1 when no one can overruff). The rank reported keys the trumps down
// to the ruffing trump when someone could overruff, and down to the masters counted when the
// other side holds trumps.
int SolveurDoubleMort::CoupePuisAtoutsMaitres(int joueur, int coupeur, int couleur, int surcoupe,
                                              int& rang) const {
  const std::int32_t assez =
      Mains[coupeur][Atout] & static_cast<std::int32_t>(MasqueDepuis[surcoupe + 1]);
  if (assez == 0) return 0;
  const int coupe = PlusBasse[assez];
  const std::int32_t adverses = Mains[NextSeat[joueur]][Atout] | Mains[PreviousSeat[joueur]][Atout];
  const std::int32_t maitres =
      adverses == 0 ? kSuitFull : static_cast<std::int32_t>(MasqueDepuis[PlusHaute[adverses] + 1]);
  const auto autre = static_cast<Seat>(coupeur == joueur ? PartnerSeat[joueur] : joueur);
  const std::int32_t maitresCoupeur =
      Mains[coupeur][Atout] & maitres & ~static_cast<std::int32_t>(Bit32[coupe]);
  std::int32_t maitresAutre = Mains[autre][Atout] & maitres;
  // The other hand plays to this trick too: void in the suit and holding nothing but the
  // masters counted, it spends one of them here.
  if (Mains[autre][couleur] == 0 && maitresAutre != 0) {
    int cartes = 0;
    for (Suit s = 1; s <= 4; ++s) cartes += Compte(Mains[autre][s]);
    if (cartes == Compte(maitresAutre)) maitresAutre &= maitresAutre - 1;
  }
  rang = surcoupe >= 0 ? coupe : kRangAucun;
  return 1 + PlisDesMaitres(maitresCoupeur, maitresAutre, adverses != 0, rang);
}

// The leader leads a suit partner is void in and partner ruffs, partner leads back a suit the
// leader is void in and the leader ruffs, and so on, each ruff above every trump of an opponent
// who may be void in the suit by then: the tricks of the longest such crossruff over the pairs
// of suits. The opponents keep their best trumps throughout and shed the other suit of the pair
// whenever they cannot follow, so that they run out of each suit as early as they can. The master
// trumps one hand has left then add their tricks. The rank reported keys the trumps down to the
// lowest that ruffed under a threat of overruff, and down to the masters counted when the
// opponents hold trumps.
int SolveurDoubleMort::CoupesCroisees(int entameur, int& rang) const {
  rang = kRangAucun;
  if (Atout == kSansAtout) return 0;
  const std::array<Seat, 2> camp{static_cast<Seat>(entameur), PartnerSeat[entameur]};
  if (Mains[camp[0]][Atout] == 0 || Mains[camp[1]][Atout] == 0) return 0;
  return MeilleureCroisee(
      Mains, Atout, camp, {NextSeat[entameur], PreviousSeat[entameur]}, 0, 0, kRangAucun,
      [](auto&&...) {}, rang);
}

// `entameur` has led a plain suit: a hand of the side of second hand, void in it, ruffs above
// what third hand could ruff with, and goes on with a crossruff as in `CoupesCroisees`. On this
// trick third hand, when void, may shed a card of either suit of the crossruff, and the ruffer's
// partner follows suit, or throws a card the crossruff does not need, or else a card of the suit
// it leads.
int SolveurDoubleMort::CoupesCroiseesApresEntame(int entameur, int couleur, int& rang) const {
  rang = kRangAucun;
  if (Atout == kSansAtout || couleur == Atout) return 0;
  const Seat troisieme = PartnerSeat[entameur];
  const bool troisiemeFournit = Mains[troisieme][couleur] != 0;
  const std::int32_t atoutsTroisieme = Mains[troisieme][Atout];
  const int surcoupe = !troisiemeFournit && atoutsTroisieme != 0 ? PlusHaute[atoutsTroisieme] : -1;
  int meilleur = 0;
  for (const Seat coupeur : {NextSeat[entameur], PreviousSeat[entameur]}) {
    if (Mains[coupeur][couleur] != 0) continue;
    const std::int32_t assez =
        Mains[coupeur][Atout] & static_cast<std::int32_t>(MasqueDepuis[surcoupe + 1]);
    if (assez == 0) continue;
    const int coupe = PlusBasse[assez];
    const Seat partenaire = PartnerSeat[coupeur];
    auto ajuster = [&](const std::array<Suit, 2>& couleurs, std::array<std::int32_t, 2>&,
                       std::array<int, 2>& menees, std::array<std::array<int, 2>, 2>& restent) {
      if (Mains[partenaire][couleur] != 0) {
        if (couleur == couleurs[1]) --menees[1];
      } else {
        // Partner holds a card of the suit it leads, so it never has to throw a trump.
        bool libre = false;
        for (Suit x = 1; x <= 4; ++x) {
          if (x != Atout && x != couleurs[1] && Mains[partenaire][x] != 0) libre = true;
        }
        if (!libre) --menees[1];
      }
      for (int h = 0; h < 2; ++h) {
        if (!troisiemeFournit) {
          restent[1][h] = std::max(0, restent[1][h] - 1);
        } else if (couleur == couleurs[h]) {
          --restent[1][h];
        }
      }
    };
    int r = kRangAucun;
    const int plis = MeilleureCroisee(Mains, Atout, {coupeur, partenaire}, {entameur, troisieme},
                                      static_cast<std::int32_t>(Bit32[coupe]), 1,
                                      surcoupe >= 0 ? coupe : kRangAucun, ajuster, r);
    GarderMeilleureCoupe(plis, r, meilleur, rang);
  }
  return meilleur;
}

// `entameur` has led a plain suit: second hand, or fourth hand, void in it, ruffs above what
// third hand could ruff with. That trick and the master trumps of one hand go to the side of
// second hand.
int SolveurDoubleMort::CoupeApresEntame(int entameur, int couleur, int& rang) const {
  rang = kRangAucun;
  const Seat joueur = NextSeat[entameur];
  const Seat troisieme = PartnerSeat[entameur];
  const int surcoupe = Mains[troisieme][couleur] == 0 && Mains[troisieme][Atout] != 0
                           ? PlusHaute[Mains[troisieme][Atout]]
                           : -1;
  int meilleur = 0;
  for (const Seat coupeur : {joueur, PartnerSeat[joueur]}) {
    if (Mains[coupeur][couleur] != 0 || Mains[coupeur][Atout] == 0) continue;
    int r = kRangAucun;
    const int plis = CoupePuisAtoutsMaitres(joueur, coupeur, couleur, surcoupe, r);
    GarderMeilleureCoupe(plis, r, meilleur, rang);
  }
  return meilleur;
}

// `entameur` has led in `couleur`: the side of the next seat wins the rounds of that suit from
// this trick on, then cashes its other suits from the hand the suit leaves on lead. Told a need
// (`besoin` other than kBesoinMax), it returns 0 as soon as the need is out of reach.
int SolveurDoubleMort::EstimerApresEntame(int entameur, int couleur, int pli,
                                          std::array<std::int8_t, 5>& rangs, int besoin) {
  const Seat joueur = NextSeat[entameur];
  const Seat partenaireEntameur = PartnerSeat[entameur];
  int limite = kSansCoupe;
  if (Atout != kSansAtout && couleur != Atout) {
    // The leader's card is down: he follows for as many rounds again as he has cards left.
    if (Mains[entameur][Atout] != 0) {
      limite = std::min(limite, Compte(Mains[entameur][couleur]) + 1);
    }
    if (Mains[partenaireEntameur][Atout] != 0) {
      limite = std::min(limite, Compte(Mains[partenaireEntameur][couleur]));
    }
  }
  // A trump led could still win this trick; a plain card led cannot beat the side's trumps.
  const Encaissement atouts = couleur == Atout ? Encaissement{} : PlanAtoutsMaitres(joueur);
  if (atouts.levees > 0 && atouts.levees >= besoin && atouts.cles == 0) {
    rangs = atouts.rangs;
    return atouts.levees;
  }
  const ResultatCouleur entame = AnalyseApresEntame(entameur, couleur, limite, pli);
  if (entame.levees == 0) {
    rangs = atouts.rangs;
    return atouts.levees;
  }
  const bool entameeCourte = CampCourt(joueur, couleur, entame.levees);

  // Every plan cashes suits whose best card the side holds, no more of each than `AssezDeRondes`
  // counts: when even that falls short, neither the plans nor the master trumps can settle the
  // node.
  if (besoin != kBesoinMax && atouts.levees + entame.levees < besoin &&
      !AssezDeRondes(joueur, besoin - entame.levees, couleur)) {
    return 0;
  }

  Encaissement plan;
  if (entame.fins != 0) {
    // Rounds of trumps won from this trick on have drawn the trumps of the opponents who had
    // no more.
    const std::array<int, 5> limites = couleur == Atout
                                           ? LimitesContre(joueur, entame.levees, entameur)
                                           : LimitesContre(joueur, 0, 0);
    TableSuites table;
    if (couleur == Atout) {
      RemplirTable(table, joueur, limites, couleur);
    } else {
      RemplirTableApresEntame(table, joueur, limites, couleur, pli);
    }
    if (table.ouverte[1] || table.ouverte[2] || table.ouverte[3] || table.ouverte[4]) {
      const int reste = besoin - entame.levees;
      const auto limiter = [&](Encaissement& e) {
        LimiterAuxDefaussesForcees(joueur, e, couleur, entame.levees, entameeCourte);
      };
      plan = Combiner(table, entame.fins, reste, limiter);
      if (plan.levees < reste) {
        const Encaissement tirage =
            PlanApresTirage(table, joueur, limites, entame.fins, couleur, entame.levees, reste);
        if (Meilleur(tirage, plan, reste)) plan = tirage;
      }
    }
  }
  plan.tours[couleur] = static_cast<std::int8_t>(entame.levees);
  Encaissement seule;
  seule.tours[couleur] = static_cast<std::int8_t>(entame.levees);
  const int ruptureSeule =
      entameeCourte ? PlisAvantDefausseForcee(joueur, seule, couleur) : kPlisSansDefausseForcee;
  int levees = entame.levees + plan.levees;
  // What the tricks counted come from: the rounds of the suit led, then those of the plan, of
  // the master trumps, or none.
  enum class Origine { Plan, Seule, Atouts } origine = Origine::Plan;
  if (plan.courte || entameeCourte) {
    // Without a plan after it, the suit led goes alone: its count is already known.
    levees = std::min(levees, plan.nbSuites == 0 && entameeCourte
                                  ? ruptureSeule
                                  : PlisAvantDefausseForcee(joueur, plan, couleur));
    // The suit led alone may be surer: it leaves the side more cards to spare.
    if (const int leveesSeule = std::min(entame.levees, ruptureSeule); leveesSeule >= levees) {
      levees = leveesSeule;
      origine = Origine::Seule;
    }
  }
  if (atouts.levees > 0) {
    if (atouts.levees >= levees) {
      rangs = atouts.rangs;
      return atouts.levees;
    }
    // Rounds of the suit led in which no hand of the side must ruff leave the master trumps
    // whole for later.
    if (ruptureSeule == kPlisSansDefausseForcee && entame.levees + atouts.levees > levees) {
      levees = entame.levees + atouts.levees;
      origine = Origine::Atouts;
    }
  }
  Encaissement complet = origine == Origine::Plan ? plan : Encaissement{};
  if (origine == Origine::Atouts) {
    complet.rangs = atouts.rangs;
    complet.horsOrdre = atouts.levees;
  }
  // The plan goes on from the hand it starts with.
  const int fin =
      origine == Origine::Plan && plan.nbSuites > 0 ? 1 << plan.mainCouleur[plan.ordre[0]] : 0;
  complet.AjouterAvant(couleur, {entame.levees, entame.rang, entame.fins}, 0, fin);
  if (besoin != kBesoinMax && besoin > 0 && levees >= besoin) {
    return RangsPourBesoin(complet, joueur, besoin, couleur, rangs);
  }
  rangs = complet.rangs;
  return levees;
}

// A hand of the side that has no card of the suit being cashed throws a card. Each suit's count
// holds for the cards its hands held when the plan began, so the card must come from a suit the
// plan does not cash, or one it has finished with; and with trumps, a hand holding trumps should
// not throw one: it would win the round but take the lead from the hand the plan relies on. Once
// a hand has no such card left it must give up a card the plan still needs, or ruff. That round
// is still the side's (its card wins as planned; a ruff wins too, because in every round a plan
// counts each opponent follows or holds no trump), but the plan may not go on after it: its
// tricks are sure up to that round.
int SolveurDoubleMort::PlisAvantDefausseForcee(int joueur, const Encaissement& plan,
                                               int couleurEntamee) const {
  int plis = kPlisSansDefausseForcee;
  std::array<std::int8_t, 5> ordre{};
  int nb = 0;
  if (couleurEntamee != 0) ordre[nb++] = static_cast<std::int8_t>(couleurEntamee);
  for (int k = 0; k < plan.nbSuites; ++k) ordre[nb++] = plan.ordre[k];
  std::array<bool, 5> encaissee{};
  for (int k = 0; k < nb; ++k) encaissee[ordre[k]] = true;
  for (const Seat p : {static_cast<Seat>(joueur), PartnerSeat[joueur]}) {
    const bool atouts = Atout != kSansAtout && Mains[p][Atout] != 0;
    const auto jetable = [&](Suit s) { return !(atouts && s == Atout); };
    int libres = 0;
    for (Suit s = 1; s <= 4; ++s) {
      if (!encaissee[s] && jetable(s)) libres += Compte(Mains[p][s]);
    }
    // A hand runs out of a suit in its last rounds; what it keeps of a suit once the suit is
    // over may be thrown later.
    int joues = 0;
    for (int k = 0; k < nb; ++k) {
      const int s = ordre[k];
      const int tours = plan.tours[s];
      const int longueur = Compte(Mains[p][s]);
      const int manquantes = std::max(0, tours - longueur);
      if (manquantes > libres) {
        plis = std::min(plis, joues + tours - manquantes + libres + 1);
        break;
      }
      libres -= manquantes;
      if (jetable(s)) libres += std::max(0, longueur - tours);
      joues += tours;
    }
  }
  return plis;
}

// `couleurEntamee` (0 when none): the suit led, whose `toursEntamee` rounds come before the
// plan's and are not among its tricks; `entameeCourte`: a hand of the side runs out of it in
// those rounds. A plan in which no hand runs out of a suit throws nothing and is left whole.
void SolveurDoubleMort::LimiterAuxDefaussesForcees(int joueur, Encaissement& plan,
                                                   int couleurEntamee, int toursEntamee,
                                                   bool entameeCourte) const {
  if (couleurEntamee != 0) plan.tours[couleurEntamee] = static_cast<std::int8_t>(toursEntamee);
  if (!plan.courte && !entameeCourte) return;
  const int deja = couleurEntamee != 0 ? toursEntamee : 0;
  const int sures = PlisAvantDefausseForcee(joueur, plan, couleurEntamee) - deja;
  if (sures <= 0) {
    plan = Encaissement{};
    if (couleurEntamee != 0) plan.tours[couleurEntamee] = static_cast<std::int8_t>(toursEntamee);
  } else if (sures < plan.levees) {
    plan.Tronquer(sures);
  }
}

// The rounds of the suits whose top card the side of `joueur` holds, each counted up to the
// side's longer holding: more than any plan of that side can cash. Per suit, `rondes` gets that
// holding and `tete` the seat of the other side holding the top card (0 when the side does).
int SolveurDoubleMort::RondesEnTete(int joueur, std::array<int, 5>& rondes,
                                    std::array<Seat, 5>& tete) const {
  int compte = 0;
  for (Suit s = 1; s <= 4; ++s) {
    rondes[s] = 0;
    tete[s] = 0;
    const std::int32_t enJeu = Mains[1][s] | Mains[2][s] | Mains[3][s] | Mains[4][s];
    if (enJeu == 0) continue;
    rondes[s] = std::max(Compte(Mains[joueur][s]), Compte(Mains[PartnerSeat[joueur]][s]));
    const Seat haut = ProprietaireHaut[s][enJeu];
    if (SameSide(haut, joueur)) {
      compte += rondes[s];
    } else {
      tete[s] = haut;
    }
  }
  return compte;
}

// Whether the same count without the suit `exclue` reaches `seuil` when made tighter: a guard
// holds a suit to the cards above it, and with trumps an opponent who keeps a trump after the
// side has drawn all the rounds it could holds each plain suit to his length. Each step only
// lowers the count, so the cheaper ones come first and the answer is known as soon as one falls
// short: most calls stop there.
bool SolveurDoubleMort::AssezDeRondes(int joueur, int seuil, Suit exclue) const {
  const Seat partenaire = PartnerSeat[joueur];
  std::array<int, 5> rondes{};
  int compte = 0;
  for (Suit s = 1; s <= 4; ++s) {
    const std::int32_t enJeu = Mains[1][s] | Mains[2][s] | Mains[3][s] | Mains[4][s];
    if (s == exclue || enJeu == 0 || !SameSide(ProprietaireHaut[s][enJeu], joueur)) continue;
    rondes[s] = std::max(Compte(Mains[joueur][s]), Compte(Mains[partenaire][s]));
    compte += rondes[s];
  }
  if (compte < seuil) return false;
  for (Suit s = 1; s <= 4; ++s) {
    if (rondes[s] == 0) continue;
    for (const Seat o : {NextSeat[joueur], PreviousSeat[joueur]}) {
      if (const int a = CartesAuDessusDeLaGarde(o, s); a >= 0 && a < rondes[s]) {
        compte -= rondes[s] - a;
        rondes[s] = a;
      }
    }
  }
  if (compte < seuil || Atout == kSansAtout || exclue == Atout) return compte >= seuil;
  const std::array<int, 5> limites = LimitesContre(joueur, rondes[Atout], 0);
  for (Suit s = 1; s <= 4; ++s) {
    if (limites[s] < kSansCoupe && limites[s] < rondes[s]) compte -= rondes[s] - limites[s];
  }
  return compte >= seuil;
}

// A guard: the best card of `gardien` in suit `s`, when all of his opponents' cards above it
// sit in the hand before him and he holds more cards of the suit than there are of those. He
// follows low, plays it when it wins and throws his other suits first, so that each round of the
// suit that his opponents take needs one of those cards, and they run out first. Returns their
// number, or -1 when the card is no guard (none above it included).
inline int SolveurDoubleMort::CartesAuDessusDeLaGarde(Seat gardien, Suit s) const {
  if (Mains[gardien][s] == 0) return -1;
  const int y = PlusHaute[Mains[gardien][s]];
  if (y == kAs) return -1;
  const Seat avant = PreviousSeat[gardien];
  const std::int32_t dessus = (Mains[avant][s] | Mains[NextSeat[gardien]][s]) &
                              static_cast<std::int32_t>(MasqueDepuis[y + 1]);
  if (dessus == 0 || (dessus & ~Mains[avant][s]) != 0) return -1;
  const int a = Compte(dessus);
  return Compte(Mains[gardien][s]) > a ? a : -1;
}

// To take every trick the side of `entameur` leads every one of them, so the first round of a
// plain suit whose top card an opponent holds goes to that opponent while both of the side's
// hands still hold the suit. A hand sheds cards only on leads of suits it no longer holds, made
// by partner: of suit t, no more than partner holds over its own length there. The two hands
// holding as many cards, each has as many cards of the suit beyond what it could shed as the
// other. The first such suit where the leader holds more of it than he could shed, or 0.
Suit SolveurDoubleMort::CouleurSansEchappatoire(int entameur) const {
  const Seat partenaire = PartnerSeat[entameur];
  for (Suit h = 1; h <= 4; ++h) {
    if (h == Atout || Mains[entameur][h] == 0) continue;
    const std::int32_t camp = Mains[entameur][h] | Mains[partenaire][h];
    const std::int32_t enJeu =
        camp | Mains[NextSeat[entameur]][h] | Mains[PreviousSeat[entameur]][h];
    if ((camp & static_cast<std::int32_t>(Bit32[PlusHaute[enJeu]])) != 0) continue;
    int jets = 0;
    for (Suit t = 1; t <= 4; ++t) {
      if (t != h) jets += std::max(0, Compte(Mains[partenaire][t]) - Compte(Mains[entameur][t]));
    }
    if (Compte(Mains[entameur][h]) > jets) return h;
  }
  return 0;
}

// Tricks that the side of the seat after `entameur` is sure of, whatever the leader's side does.
int SolveurDoubleMort::UnPliDePlus(int entameur, int pli, std::array<std::int8_t, 5>& rangs) {
  const Seat gauche = NextSeat[entameur];
  const Seat droite = PreviousSeat[entameur];
  const Seat partenaire = PartnerSeat[entameur];

  if (Atout != kSansAtout) {
    const std::int32_t defense = Mains[gauche][Atout] | Mains[droite][Atout];
    const std::int32_t camp = Mains[entameur][Atout] | Mains[partenaire][Atout];
    const std::int32_t atouts = defense | camp;
    // Against a side without trumps, the count of every trump below says more.
    if (const int p = PlisParLongueurAtout(gauche); p > 0 && camp != 0) return p;
    if (atouts != 0) {
      const int haute = PlusHaute[atouts];
      if ((defense & static_cast<std::int32_t>(Bit32[haute])) != 0) {
        int rang = kRangAucun;
        if (const int a = AtoutsMaitres(gauche, rang); a > 0) {
          // Without a trump in the leader's side, every trump of the other side makes, whoever
          // holds which. Otherwise one trick is enough here, and the top trump alone makes it.
          if (rang == kRangAucun) return a;
          rangs[Atout] = static_cast<std::int8_t>(haute);
          return 1;
        }
      }
      // A guard in trumps always makes: each trump lead takes one of the trumps above it, and
      // its holder ruffs with it when nothing beats it.
      for (const Seat o : {gauche, droite}) {
        if (CartesAuDessusDeLaGarde(o, Atout) < 0) continue;
        rangs[Atout] = static_cast<std::int8_t>(PlusHaute[Mains[o][Atout]]);
        return 1;
      }
      if (int rang = kRangAucun; PlisAtoutsDeTete(gauche, 1, rang) > 0) {
        rangs[Atout] = static_cast<std::int8_t>(rang);
        return 1;
      }
      if (const Suit s = CouleurSansEchappatoire(entameur); s != 0) {
        rangs[s] = static_cast<std::int8_t>(PlusHaute[Restantes[s][pli]]);
        return 1;
      }
      return 0;
    }
  }

  // Without trumps the leader's side, to take every trick, must win each on its own lead: it
  // wins only in suits whose top card it holds, and at most as many rounds of each as its longer
  // holding there. The other side keeps its top cards to the end.
  const int restants = PlisRestants - pli;
  std::array<int, 5> rondes;  // [suit]: the rounds the leader's side could take in it
  std::array<Seat, 5> tete;   // [suit]: the seat of the other side holding its top card, or 0
  int compte = RondesEnTete(entameur, rondes, tete);
  // A guard in a suit the leader's side tops cuts its rounds down to the cards above the guard
  // (partner's cards do not matter). Its holder then keeps none of his top cards, as he throws
  // his other suits first: his suits count in full. Each opponent may guard one suit.
  struct Garde {
    Suit couleur = 0;
    int rang = kRangAucun;
    int gain = 0;  // rounds taken off the count, less his top suits now counted
  };
  const auto meilleureGarde = [&](Seat gardien) {
    Garde g;
    int tetes = 0;
    for (Suit t = 1; t <= 4; ++t) {
      if (tete[t] == gardien) tetes += rondes[t];
    }
    for (Suit s = 1; s <= 4; ++s) {
      if (rondes[s] == 0 || tete[s] != 0) continue;
      const int a = CartesAuDessusDeLaGarde(gardien, s);
      if (a < 0 || rondes[s] - a - tetes <= g.gain) continue;
      g = {s, PlusHaute[Mains[gardien][s]], rondes[s] - a - tetes};
    }
    return g;
  };
  std::array<Garde, 2> gardes{meilleureGarde(gauche), meilleureGarde(droite)};
  const Seat gardiens[2] = {gauche, droite};
  for (int k = 0; k < 2; ++k) {
    if (gardes[k].gain <= 0) continue;
    compte -= gardes[k].gain;
    for (Suit t = 1; t <= 4; ++t) {
      if (tete[t] == gardiens[k]) tete[t] = 0;
    }
  }
  if (compte >= restants) return 0;
  // Only who holds the top card of the other side's suits counts, and not even that for the
  // shortest of them as long as they could not lift the count to the tricks left: a position of
  // the class may give the leader's side their top card, but where it tops fewer of the other
  // suits it counts less.
  int marge = restants - 1 - compte;
  for (;;) {
    Suit courte = 0;
    for (Suit s = 1; s <= 4; ++s) {
      if (tete[s] != 0 && rondes[s] <= marge && (courte == 0 || rondes[s] < rondes[courte])) {
        courte = s;
      }
    }
    if (courte == 0) break;
    marge -= rondes[courte];
    tete[courte] = 0;
  }
  for (Suit s = 1; s <= 4; ++s) {
    if (tete[s] != 0) {
      rangs[s] = static_cast<std::int8_t>(
          PlusHaute[Mains[1][s] | Mains[2][s] | Mains[3][s] | Mains[4][s]]);
    }
  }
  for (const Garde& g : gardes) {
    if (g.gain > 0) rangs[g.couleur] = static_cast<std::int8_t>(g.rang);
  }
  return 1;
}

SolveurDoubleMort::Estimations SolveurDoubleMort::EstimerPosition() {
  Estimations e;
  e.rangsLevees = kAucunRang;
  e.rangsPerte = kAucunRang;
  e.rangsCoupe = kAucunRang;
  e.rangsCroisees = kAucunRang;
  e.rangsTete = kAucunRang;
  e.rangsMainAtouts = kAucunRang;
  e.rangsMainAtoutsAdverse = kAucunRang;
  Atout = Requete.AtoutSolveur % 5;
  EntameurRacine = Requete.EntameurPli;
  for (Seat p = 1; p <= 4; ++p) {
    for (Suit s = 0; s <= 4; ++s) Mains[p][s] = s == 0 ? 0 : Requete.MainsSolveur[p][s];
  }
  const Suit entame = Requete.PliCouleur[1];
  const int rangEntame = Requete.PliHauteur[1];
  if (entame != 0) Mains[EntameurRacine][entame] |= static_cast<std::int32_t>(Bit32[rangEntame]);
  NbCartesJeu = 0;
  for (Suit s = 1; s <= 4; ++s) {
    Restantes[s][0] = Mains[1][s] | Mains[2][s] | Mains[3][s] | Mains[4][s];
    NbCartesJeu += Compte(Restantes[s][0]);
  }
  PlisRestants = NbCartesJeu / 4;
  GererTablesDebut();
  if (entame == 0) {
    NumeroPli = 0;
    e.levees =
        std::min(EstimerLeveesRapides(EntameurRacine, 0, e.rangsLevees, kBesoinMax), PlisRestants);
    for (int k = 1; k <= e.levees; ++k) {
      e.leveesPour[k] = EstimerLeveesRapides(EntameurRacine, 0, e.rangsPour[k], k);
    }
    e.perte = UnPliDePlus(EntameurRacine, 0, e.rangsPerte);
    e.longueur = PlisParLongueurAtout(EntameurRacine);
    int rang = kRangAucun;
    e.tete = PlisAtoutsDeTete(EntameurRacine, kBesoinMax, rang);
    if (e.tete > 0) e.rangsTete[Atout] = static_cast<std::int8_t>(rang);
    e.coupe = CoupeChezPartenaire(EntameurRacine, rang);
    if (e.coupe > 0) e.rangsCoupe[Atout] = static_cast<std::int8_t>(rang);
    e.croisees = CoupesCroisees(EntameurRacine, rang);
    if (e.croisees > 0) e.rangsCroisees[Atout] = static_cast<std::int8_t>(rang);
    e.mainAtouts = AtoutsEtMaitresDUneMain(EntameurRacine, kBesoinMax, e.rangsMainAtouts);
    e.mainAtoutsAdverse =
        AtoutsEtMaitresDUneMain(NextSeat[EntameurRacine], kBesoinMax, e.rangsMainAtoutsAdverse);
  } else {
    NumeroPli = 1;
    Mains[EntameurRacine][entame] &= ~static_cast<std::int32_t>(Bit32[rangEntame]);
    for (Suit s = 1; s <= 4; ++s) {
      Restantes[s][1] = Mains[1][s] | Mains[2][s] | Mains[3][s] | Mains[4][s];
    }
    RangEntame = rangEntame;
    TablesApresEntame[1].remplies = 0;
    e.levees = std::min(EstimerApresEntame(EntameurRacine, entame, 1, e.rangsLevees, kBesoinMax),
                        PlisRestants);
    for (int k = 1; k <= e.levees; ++k) {
      e.leveesPour[k] = EstimerApresEntame(EntameurRacine, entame, 1, e.rangsPour[k], k);
    }
    if (Atout != kSansAtout && entame != Atout) {
      int rang = kRangAucun;
      e.coupe = CoupeApresEntame(EntameurRacine, entame, rang);
      if (e.coupe > 0) e.rangsCoupe[Atout] = static_cast<std::int8_t>(rang);
      e.croisees = CoupesCroiseesApresEntame(EntameurRacine, entame, rang);
      if (e.croisees > 0) e.rangsCroisees[Atout] = static_cast<std::int8_t>(rang);
    }
  }
  GererTablesFin();
  return e;
}

}  // namespace karvelto
