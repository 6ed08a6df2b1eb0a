// Move generation and ordering. Ordering only changes how fast the search settles a node, never
// its answer.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#include "solver/solveur.h"
#include "solver/tables_statiques.h"

namespace karvelto {

namespace {

// The killer is the lead that cut off last at this depth. Only leads get it: once a card is led,
// the heuristics see the trick (the cards on the table, the holdings still to play) and a card
// that cut off in some other trick is a worse guess than theirs. Added to following cards and
// discards too, the bonus cost the bench 41% more nodes, and still 10% more with the killers of
// a trick's later places cleared at each of its leads.
constexpr int kBonusTueur = 200;
// A card that takes the trick for good (a winner no later hand can beat, the cheapest ruff of an
// opponent's winner) and the reply remembered for these very cards of the suit go ahead of the
// other cards that follow or discard.
constexpr int kCarteSure = 300;
// A void opponent may answer a lead with any card of any other suit, a ruff included: it weighs
// on the lead as much as several cards of the suit would.
constexpr int kAlternativesVide = 20;
// A lead that cut off at this trick with the same cards played by each seat in each suit.
constexpr int kBonusHistorique = 50;
// A lead that settled a stored position of the same class, for another target: after the
// killer, which cut off here for this target, and ahead of every other lead.
constexpr int kBonusIndice = 150;
// The first lead of a solve against opponents who can ruff each other's short suits: a trump,
// which takes two of theirs at a time, is most often the defence. Deeper in the tree, with the
// crossruff partly played, the same weight cost more nodes than it saved.
constexpr int kBonusAtoutContreCroisee = 100;
// A move whose outcome the position trees already know goes first when it wins, last when not.
constexpr int kBonusFeuille = 1000;
// Once a lead has failed, the next card of its suit usually fails the same way: a lead of a suit
// not led yet goes ahead of it when weighed at most this much lower. The bench took 4% fewer
// nodes (twenty contracts of thirty random deals, 2%); with no limit, 0.6%; for following cards
// and discards too, fewer than the leads alone saved.
constexpr int kEcartAutreCouleur = 50;
// A lead of a suit the opponents top gains this much for each card partner holds in it: the
// side's long suit is the one to set up. The bench took 4.8% fewer nodes; three sets of random
// deals, each contract solved alone, 0.3% to 4.8%.
constexpr int kBonusLongueurPartenaireSansAtout = 16;
constexpr int kBonusLongueurPartenaireAtout = 8;
// The same toward partner's top card, where partner's length makes the suit run: 0.4% fewer
// nodes on the bench, 4% on fifty random deals and 5% on twenty others. Half as much again with
// trumps (16) still did as well; twice (24) took 10% more on the fifty.
constexpr int kBonusLongueurMaitrePartenaireSansAtout = 8;
constexpr int kBonusLongueurMaitrePartenaireAtout = 12;
// A discard from a suit that partner holds at least as long comes this much later. Partner
// longer took 4% fewer nodes on 123 no-trump opening leads and 0.5% to 2.4% on the tables of
// three sets of random deals; counting partner as long too, a further 2.6% on the leads and
// 0.1% to 1.0% on the tables. Weighing the suits the side can set up with its second and third
// cards took more nodes, either way.
constexpr int kMalusDefausseLonguePartenaire = 8;
// A discard of the seat's own master card comes this much later. Against 15, the tables of three
// sets of random deals took 0.2% to 0.6% fewer nodes and 123 no-trump opening leads 0.1% fewer.
constexpr int kMalusDefausseMaitre = 10;

}  // namespace

// What a lead gains by who holds the top card of its suit, in each strain.
struct BaremeEntame {
  // The seat on lead: for that card, for another card of the suit.
  int maitreHaute;
  int maitreAutre;
  // Partner: for any card of the suit (none of the seat's is above partner's), and for each card
  // partner holds in the suit.
  int partenaire;
  int longueurPartenaire;
  // An opponent: for each card the seat holds in the suit, for partner holding one or more, for
  // each card partner holds, for the top card over partner (second hand) or not, for a run of
  // two or more high cards, and for the side holding the next two cards below the top one.
  int longueur;
  int partenaireEnA;
  int parCartePartenaire;
  int maitreEnSecond;
  int maitreEnQuatrieme;
  int sequence;
  int etablissement;
};
// Without trumps, leads rarely settle a position when the top card sits over partner, in second
// hand.
constexpr BaremeEntame kBaremeSansAtout{
    .maitreHaute = 60,
    .maitreAutre = 15,
    .partenaire = 50,
    .longueurPartenaire = kBonusLongueurMaitrePartenaireSansAtout,
    .longueur = 3,
    .partenaireEnA = 5,
    .parCartePartenaire = kBonusLongueurPartenaireSansAtout,
    .maitreEnSecond = -10,
    .maitreEnQuatrieme = 10,
    .sequence = 25,
    .etablissement = 55};
constexpr BaremeEntame kBaremeAtout{.maitreHaute = 45,
                                    .maitreAutre = 10,
                                    .partenaire = 40,
                                    .longueurPartenaire = kBonusLongueurMaitrePartenaireAtout,
                                    .longueur = 2,
                                    .partenaireEnA = 0,
                                    .parCartePartenaire = kBonusLongueurPartenaireAtout,
                                    .maitreEnSecond = 0,
                                    .maitreEnQuatrieme = 0,
                                    .sequence = 20,
                                    .etablissement = 40};

namespace {

// A fresh move of one card, as `TCoup{}` with its suit, card and lowest card set. Written as
// two words: field by field the compiler stores each byte on its own, and moves are made for
// every suit of every node (about 1% of the search's instructions).
[[gnu::always_inline]] inline void PoserCoup(TCoup& m, int couleur, int rang) {
  static_assert(std::endian::native == std::endian::little);
  static_assert(offsetof(TCoup, couleur) == 0 && offsetof(TCoup, hauteur) == 1 &&
                offsetof(TCoup, basSequence) == 2 && offsetof(TCoup, sequence) == 3 &&
                offsetof(TCoup, feuille) == 8);
  const std::uint64_t tete = static_cast<std::uint64_t>(couleur) |
                             static_cast<std::uint64_t>(rang) << 8 |
                             static_cast<std::uint64_t>(rang) << 16 | std::uint64_t{0xFF} << 24;
  std::memcpy(static_cast<void*>(&m), &tete, sizeof tete);
  m.feuille = nullptr;
}

}  // namespace

void SolveurDoubleMort::GenererCoups(TNoeud& n) {
  const int t = NumeroPli;
  if (PlaceDansPli == 1) {
    for (Suit s = 1; s <= 4; ++s) Restantes[s][t] = Restantes[s][t - 1];
    TablesApresEntame[t].remplies = 0;
    if (Profondeur == 1) {
      JoueurCourant = EntameurRacine;
    } else {
      Entameurs[t - 1] = JoueurCourant;
    }
  } else {
    JoueurCourant = NextSeat[JoueurCourant];
  }

  // Entries are cleared as they are made; the one after the last ends the list.
  n.coupCourant = 1;

  // The cards already on the table when the solve began are replayed as they were.
  if (Profondeur < PositionRacine) {
    PoserCoup(n.coups[1], Requete.PliCouleur[Profondeur], Requete.PliHauteur[Profondeur]);
    n.coups[2] = TCoup{};
    return;
  }

  const Seat p = JoueurCourant;
  int nb = 0;
  if (PlaceDansPli != 1) {
    const Suit entame = CouleurEntamee[t];
    if (Mains[p][entame] != 0) {
      nb = AjouterSuite(n, nb, p, entame);
    } else {
      for (Suit s = 4; s >= 1; --s) nb = AjouterSuite(n, nb, p, s);
    }
  } else {
    // The lead directive of the request: a suit imposed on the opening lead, or a suit that
    // one seat must or must not lead at the second trick.
    Suit seule = 0;
    Suit exclue = 0;
    const int consigne = Requete.ConsigneEntame;
    if (consigne == 10 && Profondeur == 1) {
      const int x = Requete.CouleurEntame;
      if (x >= 1 && x <= 4 && Mains[p][x] != 0) {
        seule = x;
      } else {
        Requete.ConsigneEntame = 0;
        Requete.CouleurEntame = 0;
      }
    } else if (Profondeur == 5 && p == Requete.JoueurConsigne) {
      if (consigne >= 21 && consigne <= 24) {
        const int x = consigne - 20;
        if (Mains[p][x] != 0) seule = x;
      } else if (consigne >= 31 && consigne <= 34) {
        const int x = consigne - 30;
        // Suit by suit: the suits' rank masks overlap, so a club and a heart of one rank
        // would look like nothing but the heart once OR-ed together.
        for (Suit s = 1; s <= 4; ++s) {
          if (s != x && Mains[p][s] != 0) exclue = x;
        }
      }
    }
    for (Suit s = 4; s >= 1; --s) {
      if ((seule != 0 && s != seule) || s == exclue) continue;
      nb = AjouterSuite(n, nb, p, s);
    }
  }
  n.coups[nb + 1] = TCoup{};

  // Early in a deal the position after each fourth-hand card is looked up here, once, rather
  // than at every trick end.
  if (PlaceDansPli == 0 && Profondeur <= ProfondeurArbres) {
    for (int k = 1; k <= nb; ++k) {
      TCoup& m = n.coups[k];
      const int code = m.couleur == Atout               ? m.hauteur + 32
                       : m.couleur == CouleurEntamee[t] ? m.hauteur + 16
                                                        : m.hauteur;
      const PliJoue pli = AjouterAuPli(code, m.couleur, p);
      m.gagnant = pli.gagnant;
      m.decisive = static_cast<std::int8_t>(pli.Decisive());
      const std::uint64_t terme = std::uint64_t{1} << (16 * (p - 1) + 4 * (m.couleur - 1));
      const auto bit = static_cast<std::int32_t>(Bit32[m.hauteur]);
      Signature = static_cast<std::int64_t>(static_cast<std::uint64_t>(Signature) - terme);
      Restantes[m.couleur][t] &= ~bit;
      m.feuille = ChercherFeuille(m.gagnant, t);
      Restantes[m.couleur][t] |= bit;
      Signature = static_cast<std::int64_t>(static_cast<std::uint64_t>(Signature) + terme);
    }
  }

  if (nb >= 2) OrdonnerCoups(n, nb);
}

// Cards that no card still in play separates (cards of this trick count as in play) form one
// move, represented by its highest card. Inline, as the weights below: they run for every suit
// and card of every node, and the calls cost more than most of their bodies.
inline int SolveurDoubleMort::AjouterSuite(TNoeud& n, int nb, int joueur, int couleur) {
  const std::int32_t main = Mains[joueur][couleur];
  if (main == 0) return nb;
  const std::int32_t enJeu = Restantes[couleur][NumeroPli - 1];
  const int quatrieme = RangDuKieme[4][enJeu];
  int precedente = -1;
  for (std::int32_t reste = main; reste != 0;) {
    const int r = PlusHaute[reste];
    reste ^= static_cast<std::int32_t>(Bit32[r]);
    if (precedente >= 0 && (enJeu & Entre[r][precedente]) == 0) {
      TCoup& m = n.coups[nb];
      m.basSequence = static_cast<std::uint8_t>(r);
      if (r > quatrieme) m.sequence = 1;
    } else {
      PoserCoup(n.coups[++nb], couleur, r);
    }
    precedente = r;
  }
  return nb;
}

int SolveurDoubleMort::Detenteur(int couleur, int hauteur) const {
  for (Seat p = 1; p <= 4; ++p) {
    if ((Mains[p][couleur] & Bit32[hauteur]) != 0) return p;
  }
  return 0;
}

void SolveurDoubleMort::OrdonnerCoups(TNoeud& n, int nb) {
  if (PlaceDansPli == 1) {
    const bool tueurPossible = TueurCouleur[Profondeur] > 0;
    // The moves of a suit come together, so its share is weighed once.
    PoidsCouleurEntame e;
    int couleur = 0;
    for (int k = 1; k <= nb; ++k) {
      TCoup& m = n.coups[k];
      if (m.couleur != couleur) {
        couleur = m.couleur;
        e = Atout == kSansAtout ? PoidsEntameSansAtout(couleur) : PoidsEntameAtout(couleur);
      }
      m.poids += PoidsCarteEntame(e, m);
      if (tueurPossible && m.couleur == TueurCouleur[Profondeur] &&
          TueurHauteur[Profondeur] <= m.hauteur && TueurHauteur[Profondeur] >= m.basSequence) {
        m.poids = kBonusTueur;
      }
      if (IndiceCouleur[Profondeur] == m.couleur && IndiceHauteur[Profondeur] <= m.hauteur &&
          IndiceHauteur[Profondeur] >= m.basSequence) {
        m.poids = kBonusIndice;
      }
    }
  } else {
    // Fourth hand early in a deal: a stored position after the trick tells the outcome of the
    // move.
    const int plisAvant = CardCountTable[PlisGagnesMasque & MasqueBas[NumeroPli - 1]];
    const bool joueurCampRacine = SameSide(JoueurCourant, EntameurRacine);
    // The cards already on the table are the same for every move.
    const EtatPli etat = EtatDuPli();
    for (int k = 1; k <= nb; ++k) {
      TCoup& m = n.coups[k];
      if (Atout == kSansAtout) {
        m.poids += PoidsSuiteSansAtout(m, etat);
      } else {
        m.poids += PoidsSuiteAtout(m, n.coups[k + 1].couleur != m.couleur, etat);
      }
      if (m.feuille != nullptr) {
        const int plis = plisAvant + (SameSide(m.gagnant, EntameurRacine) ? 1 : 0);
        const bool succes = BornesRacine(*m.feuille, NumeroPli).basse + plis >= Cible;
        m.poids += succes == joueurCampRacine ? kBonusFeuille : -kBonusFeuille;
      }
    }
  }
  // Stable: among equal weights the generation order (high suits, high cards first) stays.
  for (int k = 2; k <= nb; ++k) {
    const TCoup m = n.coups[k];
    int j = k - 1;
    while (j >= 1 && n.coups[j].poids < m.poids) {
      n.coups[j + 1] = n.coups[j];
      --j;
    }
    n.coups[j + 1] = m;
  }
}

// At a lead, before the card at `coupCourant` is searched: when its suit has been led here
// already, the first later lead of a suit not led yet, if weighed close enough, takes its place;
// the others keep their order.
void SolveurDoubleMort::AutreCouleurDAbord(TNoeud& n) const {
  const TCoup& suivant = n.coups[n.coupCourant];
  if (suivant.hauteur == -1) return;
  unsigned menees = 0;
  for (int k = 1; k < n.coupCourant; ++k) menees |= 1u << n.coups[k].couleur;
  if ((menees >> suivant.couleur & 1u) == 0) return;
  int j = n.coupCourant + 1;
  while (n.coups[j].hauteur != -1 && (menees >> n.coups[j].couleur & 1u) != 0) ++j;
  if (n.coups[j].hauteur == -1 || n.coups[j].poids < suivant.poids - kEcartAutreCouleur) return;
  const TCoup autre = n.coups[j];
  for (int k = j; k > n.coupCourant; --k) n.coups[k] = n.coups[k - 1];
  n.coups[n.coupCourant] = autre;
}

// The card winning the trick so far among those already played to it, and what second hand's
// weights need when it follows suit.
inline SolveurDoubleMort::EtatPli SolveurDoubleMort::EtatDuPli() const {
  const PliJoue& pli = PliEnCours[Profondeur - 1];
  EtatPli etat;
  etat.gagnant = pli.gagnant;
  etat.codeGagnant = CartesJouees[pli.meilleure];
  const int entame = CouleurEntamee[NumeroPli];
  etat.coupe = Atout != kSansAtout && entame != Atout && etat.codeGagnant >= 32;
  if (PlaceDansPli == 2 && Mains[JoueurCourant][entame] != 0) {
    etat.second = PreparerSecondFournit(JoueurCourant, entame);
  }
  return etat;
}

// Second hand following suit, in either strain: the cheapest card that takes the trick for good
// first, then the remembered reply; otherwise low, unless it covers an honour led as cheaply as it
// can.
SolveurDoubleMort::SecondFournit SolveurDoubleMort::PreparerSecondFournit(Seat p, Suit s) const {
  const int t = NumeroPli;
  SecondFournit sf;
  sf.rangEntame = CartesJouees[Profondeur - 1] % 16;
  sf.haute = PlusHaute[Restantes[s][t]];
  // Second hand able to beat both the card led and everything third hand holds, with partner
  // unable to: winning now with the cheapest such card is usually the defence.
  const Seat troisieme = NextSeat[p];
  const Seat quatrieme = PartnerSeat[p];
  const bool troisiemeCoupe =
      Atout != kSansAtout && Mains[troisieme][s] == 0 && Mains[troisieme][Atout] != 0;
  const bool quatriemeCoupe =
      Atout != kSansAtout && Mains[quatrieme][s] == 0 && Mains[quatrieme][Atout] != 0;
  if (!troisiemeCoupe && !quatriemeCoupe) {
    const int h3 = Mains[troisieme][s] == 0 ? -1 : PlusHaute[Mains[troisieme][s]];
    const int seuil = std::max(h3, sf.rangEntame);
    const int h4 = Mains[quatrieme][s] == 0 ? -1 : PlusHaute[Mains[quatrieme][s]];
    const std::int32_t auDessus = Mains[p][s] & ~static_cast<std::int32_t>(Bit32[seuil + 1] - 1);
    if (h4 <= seuil && auDessus != 0) sf.moinsCherSur = PlusBasse[auDessus];
  }
  sf.reponse = ReponseSecond(s, sf.rangEntame, Restantes[s][t - 1] & ~Bit32[sf.rangEntame]);
  return sf;
}

int SolveurDoubleMort::PoidsSecondFournit(const TCoup& m, const SecondFournit& sf,
                                          bool gagne) const {
  if (sf.moinsCherSur >= 0 && m.basSequence <= sf.moinsCherSur && sf.moinsCherSur <= m.hauteur) {
    return kCarteSure - 40;
  }
  // The reply remembered for these cards of the suit, after a sure winner.
  if (sf.reponse == m.hauteur) return kCarteSure - 80;
  // The top card still out, when it wins, comes after the cards up to the jack and ahead of the
  // other high cards.
  if (m.hauteur == sf.haute && gagne) return 10;
  const int rangEntame = sf.rangEntame;
  if (rangEntame >= 9 && m.hauteur > rangEntame &&
      (Mains[JoueurCourant][m.couleur] & Entre[m.hauteur][rangEntame]) == 0) {
    return 25;
  }
  return 20 - m.hauteur;
}

// Both opponents of `p` hold trumps and each is short (one card or none) in a plain suit in which
// the other holds two or more, so that they can take tricks by ruffing in turn.
bool SolveurDoubleMort::AdversairesCroisent(Seat p) const {
  const Seat gauche = NextSeat[p];
  const Seat droite = PreviousSeat[p];
  if (Mains[gauche][Atout] == 0 || Mains[droite][Atout] == 0) return false;
  bool gaucheCoupe = false;
  bool droiteCoupe = false;
  for (Suit s = 1; s <= 4; ++s) {
    if (s == Atout) continue;
    const int g = Compte(Mains[gauche][s]);
    const int d = Compte(Mains[droite][s]);
    if (g <= 1 && d >= 2) gaucheCoupe = true;
    if (d <= 1 && g >= 2) droiteCoupe = true;
  }
  return gaucheCoupe && droiteCoupe;
}

// Towards partner's winners the hand longer than partner leads low, keeping its high cards for
// the later rounds: that low card, or -1 when the hand is not the longer.
int SolveurDoubleMort::VersMaitrePartenaire(Seat p, int s) const {
  const bool plusLongue = Compte(Mains[p][s]) > Compte(Mains[PartnerSeat[p]][s]);
  return plusLongue ? PlusBasse[Mains[p][s]] : -1;
}

// A lead the opponents can answer in few ways leaves a smaller tree behind it, whichever way it
// turns out: the more cards of the suit they hold, and above all the freer a void opponent is to
// discard or ruff, the later it comes.
int SolveurDoubleMort::PoidsAlternativesAdverses(int joueur, int couleur) const {
  int alternatives = 0;
  for (const Seat o : {NextSeat[joueur], PreviousSeat[joueur]}) {
    const int n = Compte(Mains[o][couleur]);
    alternatives += n != 0 ? 4 * n : PlisRestants - NumeroPli + kAlternativesVide;
  }
  return -alternatives * 4;
}

inline int SolveurDoubleMort::PoidsCarteEntame(const PoidsCouleurEntame& e, const TCoup& m) const {
  int w = e.base + (m.hauteur == e.haute ? e.siHaute : e.sinon);
  if (m.sequence == 1) w += e.siSequence;
  if (e.versPartenaire >= 0 && m.basSequence <= e.versPartenaire && e.versPartenaire <= m.hauteur) {
    w += 3;
  }
  if (Historique[JoueurCourant][m.couleur][m.hauteur][NumeroPli] == Signature) {
    w += kBonusHistorique;
  }
  return w;
}

// The cards of the seat on lead are all still in play, so none is above the suit's top card:
// when partner holds that card, every card led is below it.
void SolveurDoubleMort::PoidsSelonMaitre(PoidsCouleurEntame& e, Suit s, int maitre,
                                         const BaremeEntame& bareme) const {
  const Seat p = JoueurCourant;
  const Seat partenaire = PartnerSeat[p];
  const int chezPartenaire = Compte(Mains[partenaire][s]);
  if (maitre == p) {
    e.siHaute = bareme.maitreHaute;
    e.sinon = bareme.maitreAutre;
  } else if (maitre == partenaire) {
    e.siHaute = bareme.partenaire;
    e.sinon = bareme.partenaire;
    e.versPartenaire = VersMaitrePartenaire(p, s);
    e.base += bareme.longueurPartenaire * chezPartenaire;
  } else {
    e.base += bareme.longueur * Compte(Mains[p][s]);
    e.siSequence = bareme.sequence;
    if (chezPartenaire > 0) e.base += bareme.partenaireEnA;
    e.base += bareme.parCartePartenaire * chezPartenaire;
    e.base += maitre == NextSeat[p] ? bareme.maitreEnSecond : bareme.maitreEnQuatrieme;
    if (TientSecondeEtTroisieme(p, s)) e.base += bareme.etablissement;
  }
}

// Whether the side of `p` holds the second and third highest cards of suit `s` still in play:
// the suit is then set up once the top card has taken its trick, and leading it settles
// positions fast whichever way they turn out. Weighed up, it took 15% fewer nodes on 123
// no-trump opening leads and 1.5% to 6% fewer on the tables of three sets of random deals, the
// trump weight counting for most of the tables' gain.
bool SolveurDoubleMort::TientSecondeEtTroisieme(Seat p, Suit s) const {
  const std::int32_t enJeu = Restantes[s][NumeroPli];
  const std::int32_t camp = Mains[p][s] | Mains[PartnerSeat[p]][s];
  // With fewer than three cards in play the rank is 13, which no hand holds.
  const auto voulues =
      static_cast<std::int32_t>(Bit32[RangDuKieme[2][enJeu]] | Bit32[RangDuKieme[3][enJeu]]);
  return (camp & voulues) == voulues;
}

SolveurDoubleMort::PoidsCouleurEntame SolveurDoubleMort::PoidsEntameSansAtout(Suit s) const {
  const std::int32_t enJeu = Restantes[s][NumeroPli];
  PoidsCouleurEntame e;
  e.haute = PlusHaute[enJeu];
  e.base = PoidsAlternativesAdverses(JoueurCourant, s);
  PoidsSelonMaitre(e, s, e.haute == 255 ? 0 : ProprietaireHaut[s][enJeu], kBaremeSansAtout);
  return e;
}

SolveurDoubleMort::PoidsCouleurEntame SolveurDoubleMort::PoidsEntameAtout(Suit s) const {
  const Seat p = JoueurCourant;
  const Seat partenaire = PartnerSeat[p];
  const Seat gauche = NextSeat[p];
  const Seat droite = PreviousSeat[p];
  const std::int32_t enJeu = Restantes[s][NumeroPli];
  PoidsCouleurEntame e;
  e.haute = PlusHaute[enJeu];
  const int maitre = e.haute == 255 ? 0 : ProprietaireHaut[s][enJeu];
  e.base = PoidsAlternativesAdverses(p, s);
  if (s == Atout) {
    if (Profondeur == 1 && AdversairesCroisent(p)) e.base += kBonusAtoutContreCroisee;
    // Drawing trumps only matters while the opponents still hold some. With the top trump it
    // weighs about as much as cashing a side winner: weighed more, a trump lead went ahead of
    // the side suits too often (40 took the bench 1.3% more nodes than 20). Without it, it gains
    // nothing over the side suits: 10 took more table nodes than none on three sets of random
    // deals.
    if (Mains[gauche][Atout] != 0 || Mains[droite][Atout] != 0) {
      if (maitre == p || maitre == partenaire) e.base += 20;
      e.siHaute = 10;
    }
    return e;
  }
  // An opponent's ruff usually costs the trick and a trump of ours with it: such leads rarely
  // cut off, so they go behind the others.
  if ((Mains[gauche][s] == 0 && Mains[gauche][Atout] != 0) ||
      (Mains[droite][s] == 0 && Mains[droite][Atout] != 0)) {
    e.base -= 40;
  }
  // Partner ruffs, unless fourth hand, void too, overruffs. Weighed 15 rather than 30, and with
  // the trump lead above, the tables of three sets of random deals took 0.4% to 1.9% fewer
  // nodes and 73 trump opening leads 0.5% fewer; 5, 10 and 20 did less well.
  if (Mains[partenaire][s] == 0 && Mains[partenaire][Atout] != 0 &&
      !(Mains[droite][s] == 0 && PlusHaute[Mains[droite][Atout]] != 255 &&
        PlusHaute[Mains[droite][Atout]] > PlusHaute[Mains[partenaire][Atout]])) {
    e.base += 15;
  }
  PoidsSelonMaitre(e, s, maitre, kBaremeAtout);
  return e;
}

// Discard: low cards first, from length, keeping the winners and the suits partner is as long in;
// with trumps, the last card of a short suit, to prepare a ruff.
int SolveurDoubleMort::PoidsDefausse(const TCoup& m, bool derniereDeSaCouleur) const {
  const Seat p = JoueurCourant;
  const int s = m.couleur;
  const std::int32_t enJeu = Restantes[s][NumeroPli];
  const int longueur = Compte(Mains[p][s]);
  int w = 20 - m.hauteur + longueur;
  if (derniereDeSaCouleur && longueur == 1 && Mains[p][Atout] != 0) w += 10;
  if (m.hauteur == PlusHaute[enJeu] && ProprietaireHaut[s][enJeu] == p) w -= kMalusDefausseMaitre;
  if (Compte(Mains[PartnerSeat[p]][s]) >= longueur) w -= kMalusDefausseLonguePartenaire;
  return w;
}

int SolveurDoubleMort::PoidsSuiteSansAtout(const TCoup& m, const EtatPli& etat) const {
  const Seat p = JoueurCourant;
  const int s = m.couleur;
  const int t = NumeroPli;
  const bool partenaireGagne = SameSide(etat.gagnant, p);
  const int entame = CouleurEntamee[t];
  if (s != entame) return PoidsDefausse(m, false);

  const std::int32_t enJeu = Restantes[s][t];
  const int code = m.hauteur + 16;
  if (PlaceDansPli == 2) {
    return PoidsSecondFournit(m, etat.second, code > etat.codeGagnant);
  }
  if (PlaceDansPli == 3) {
    const int rangEntame = CartesJouees[Profondeur - 2] % 16;
    const int rangSecond =
        CouleursJouees[Profondeur - 1] == entame ? CartesJouees[Profondeur - 1] % 16 : 14;
    const int reponse = ReponseTroisieme(rangEntame, rangSecond, enJeu);
    if (reponse != 0 && reponse == (s - 1) * 13 + m.hauteur) {
      return kCarteSure;
    }
    // Partner's card only holds if fourth hand cannot beat it: otherwise beat fourth hand's best
    // card as cheaply as possible, as with trumps. Playing low under partner's card here took
    // 0.8% more nodes on sixty random opening leads, 0.5% on their tables.
    const int quatrieme = PlusHaute[Mains[NextSeat[p]][s]];
    if (quatrieme != 255 && quatrieme + 16 > etat.codeGagnant && m.hauteur > quatrieme) {
      return kCarteSure - 40 - m.hauteur;
    }
    if (partenaireGagne) return 20 - m.hauteur;
    if (code > etat.codeGagnant) {
      return (quatrieme == 255 || m.hauteur > quatrieme ? kCarteSure - 40 : 35) - m.hauteur;
    }
    return 20 - m.hauteur;
  }
  // Fourth hand: win as cheaply as possible, or play low.
  if (!partenaireGagne && code > etat.codeGagnant) return kCarteSure - 40 - m.hauteur;
  return 20 - m.hauteur;
}

[[gnu::always_inline]] inline int SolveurDoubleMort::PoidsSuiteAtout(const TCoup& m,
                                                                     bool derniereDeSaCouleur,
                                                                     const EtatPli& etat) const {
  const Seat p = JoueurCourant;
  const Seat gauche = NextSeat[p];
  const int s = m.couleur;
  const int t = NumeroPli;
  const int entame = CouleurEntamee[t];
  const bool partenaireGagne = SameSide(etat.gagnant, p);
  const int code = s == Atout ? m.hauteur + 32 : s == entame ? m.hauteur + 16 : m.hauteur;

  if (s == entame) {
    if (PlaceDansPli == 2) {
      return PoidsSecondFournit(m, etat.second, code > etat.codeGagnant);
    }
    if (etat.coupe) return 20 - m.hauteur;
    if (PlaceDansPli == 3 && s != Atout) {
      // Third hand: beat fourth hand's best card cheaply when it can; partner's card only
      // holds if fourth hand can neither beat it nor ruff it.
      const std::int32_t mainQuatrieme = Mains[gauche][s];
      const int quatrieme = PlusHaute[mainQuatrieme];
      const bool quatriemeCoupe = mainQuatrieme == 0 && Mains[gauche][Atout] != 0;
      if (!quatriemeCoupe && quatrieme != 255 && quatrieme + 16 > etat.codeGagnant &&
          m.hauteur > quatrieme) {
        return kCarteSure - 40 - m.hauteur;
      }
      if (partenaireGagne) return 20 - m.hauteur;
      if (code > etat.codeGagnant) {
        return (quatriemeCoupe || (quatrieme != 255 && quatrieme > m.hauteur) ? 35
                                                                              : kCarteSure - 40) -
               m.hauteur;
      }
      return 20 - m.hauteur;
    }
    if (partenaireGagne) return 20 - m.hauteur;
    if (code > etat.codeGagnant) return kCarteSure - 40 - m.hauteur;
    return 20 - m.hauteur;
  }

  if (s == Atout) {
    // Ruff an opponent's winning card as cheaply as possible, above any trump a later opponent
    // void in the suit could overruff with; do not ruff partner's.
    if (!partenaireGagne && code > etat.codeGagnant) {
      if (PlaceDansPli == 2 || PlaceDansPli == 3) {
        const std::int32_t mainGauche = Mains[gauche][entame];
        const int surcoupe = mainGauche == 0 ? PlusHaute[Mains[gauche][Atout]] : 255;
        if (surcoupe != 255 && surcoupe > m.hauteur) return 40 - m.hauteur;
        // Second hand need not ruff a trick that third hand cannot ruff and its partner in
        // fourth seat takes anyway, by ruffing or with a card above the one led and third
        // hand's: a discard is then as likely.
        if (PlaceDansPli == 2 && surcoupe == 255) {
          const Seat partenaire = PartnerSeat[p];
          const std::int32_t mainPartenaire = Mains[partenaire][entame];
          const int h3 = mainGauche == 0 ? -1 : PlusHaute[mainGauche];
          const int hp = mainPartenaire == 0 ? -1 : PlusHaute[mainPartenaire];
          const bool partenaireCoupe = mainPartenaire == 0 && Mains[partenaire][Atout] != 0;
          if (partenaireCoupe || (hp > h3 && hp + 16 > etat.codeGagnant)) return 5 - m.hauteur;
        }
      }
      return kCarteSure - 30 - m.hauteur;
    }
    // Third hand: partner's card would be beaten or ruffed by fourth hand, so ruff it.
    if (PlaceDansPli == 3 && partenaireGagne && code > etat.codeGagnant) {
      const std::int32_t mainQuatrieme = Mains[gauche][entame];
      const bool battu = mainQuatrieme == 0 ? Mains[gauche][Atout] != 0
                                            : PlusHaute[mainQuatrieme] + 16 > etat.codeGagnant;
      if (battu) return kCarteSure - 50 - m.hauteur;
    }
    return 5 - m.hauteur;
  }

  return PoidsDefausse(m, derniereDeSaCouleur);
}

}  // namespace karvelto
