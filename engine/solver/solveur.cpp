// Set-up of a solve and the two drivers that turn the yes/no search into a trick count or a
// value for every legal card.
#include "solver/solveur.h"

#include <algorithm>

#include "solver/tables_statiques.h"

namespace karvelto {

SolveurDoubleMort::SolveurDoubleMort() {
  RazOrdreCoups();
}

SolveurDoubleMort::~SolveurDoubleMort() {
  LibereArbres();
}

void SolveurDoubleMort::LibereArbres() {
  LibererTousLesArbres();
  LibererIndex();
}

// Values that no caller sends (a seat, suit or rank out of range, a gap in the trick, bits above
// the ace) would index outside the tables: such a request is answered as an invalid position.
bool SolveurDoubleMort::RequeteAcceptable() const {
  if (Requete.EntameurPli < 1 || Requete.EntameurPli > 4) return false;
  int cartesSurTable = 0;
  while (cartesSurTable < 3 && Requete.PliCouleur[cartesSurTable + 1] != 0) ++cartesSurTable;
  for (int k = 1; k <= 3; ++k) {
    if (k <= cartesSurTable) {
      if (Requete.PliCouleur[k] > 4 || Requete.PliHauteur[k] > 12) return false;
    } else if (Requete.PliCouleur[k] != 0) {
      return false;
    }
  }
  for (Seat p = 1; p <= 4; ++p) {
    for (Suit s = 1; s <= 4; ++s) {
      if ((Requete.MainsSolveur[p][s] & ~kSuitFull) != 0) return false;
    }
  }
  return true;
}

void SolveurDoubleMort::ResoudrePosition() {
  Tfutursplis& resultat = *ResultatSolveur;
  nbCibles_ = 0;
  modeCartes_ = Requete.ModeSolveur == kModeCartes;

  Atout = Requete.AtoutSolveur % 5;
  if (Atout == kSansAtout) LimitesCoupe = {0, 7, 7, 7, 7};
  if (!RequeteAcceptable()) {
    resultat.plis[1] = -1;
    return;
  }

  EntameurRacine = Requete.EntameurPli;
  bornesOuestEst_ = SameSide(EntameurRacine, kOuest);
  if (Requete.PliCouleur[3] != 0) {
    Joueur = PreviousSeat[EntameurRacine];
  } else if (Requete.PliCouleur[2] != 0) {
    Joueur = PartnerSeat[EntameurRacine];
  } else if (Requete.PliCouleur[1] != 0) {
    Joueur = NextSeat[EntameurRacine];
  } else {
    Joueur = EntameurRacine;
  }

  for (auto& ligne : ResultatsCartes) ligne.fill(0);
  for (auto& ligne : Restantes) ligne.fill(0);

  for (Seat p = 1; p <= 4; ++p) {
    for (Suit s = 0; s <= 4; ++s) Mains[p][s] = s == 0 ? 0 : Requete.MainsSolveur[p][s];
  }

  PositionRacine = Requete.PliCouleur[3] != 0   ? 4
                   : Requete.PliCouleur[2] != 0 ? 3
                   : Requete.PliCouleur[1] != 0 ? 2
                                                : 1;

  // The cards of the current trick go back to their players: the search replays them.
  Seat poseur = EntameurRacine;
  for (int k = 1; k < PositionRacine; ++k) {
    Mains[poseur][Requete.PliCouleur[k]] ^= static_cast<std::int32_t>(Bit32[Requete.PliHauteur[k]]);
    poseur = NextSeat[poseur];
  }

  for (Suit s = 1; s <= 4; ++s) {
    Restantes[s][0] = Mains[1][s] ^ Mains[2][s] ^ Mains[3][s] ^ Mains[4][s];
  }

  Signature = INT64_MAX;

  NbCartesJeu = 0;
  for (Suit s = 1; s <= 4; ++s) NbCartesJeu += Compte(Restantes[s][0]);
  ProfondeurMax = NbCartesJeu - 4;
  ProfondeurArbres = NbCartesJeu - 31;
  PlisRestants = NbCartesJeu / 4;
  NumeroPli = 0;
  Entameurs.fill(0);
  Entameurs[0] = EntameurRacine;

  // A card held twice drops out of the exclusive-or above, so the counts cannot match.
  bool valide = NbCartesJeu % 4 == 0 && NbCartesJeu > 0;
  for (Seat p = 1; p <= 4 && valide; ++p) {
    int n = 0;
    for (Suit s = 1; s <= 4; ++s) n += Compte(Mains[p][s]);
    valide = n == PlisRestants;
  }
  if (!valide) {
    resultat.plis[1] = -1;
    return;
  }
  resultat.joueur = Joueur;

  if (NbCartesJeu < 5) {
    DernierPliDirect();
    return;
  }

  GererTablesDebut();
  if (modeCartes_) {
    PiloteCartes();
  } else {
    PiloteLevees();
  }
}

void SolveurDoubleMort::GererTablesDebut() {
  if (Requete.RazDonne != 2) RefaireTablesDonne();
  if (Requete.RazIndex == 3) {
    LibererIndex();
    NouvelIndex();
  } else if (Requete.RazIndex == 1) {
    NouvelIndex();
  }
  if (Requete.RazArbres == 3) {
    LibererTousLesArbres();
    NouveauxArbres();
  } else if (Requete.RazArbres == 1) {
    NouveauxArbres();
  }
  if (Requete.RazOrdre == 1) RazOrdreCoups();
}

void SolveurDoubleMort::GererTablesFin() {
  if (Requete.FinArbres == 1) LibererTousLesArbres();
  if (Requete.FinIndex == 1) LibererIndex();
}

// Full deals only: most answers lie within a trick or two of this guess.
int SolveurDoubleMort::EstimationOuverture() const {
  int points = 0;
  int atouts = 0;
  for (const Seat p : {EntameurRacine, PartnerSeat[EntameurRacine]}) {
    for (Suit s = 1; s <= 4; ++s) {
      points += TopHonourPoints[Mains[p][s] & kTopHonourBits];
      if (s == Atout) atouts += Compte(Mains[p][s]);
    }
  }
  if (Atout == kSansAtout) return points / 3 + 1;
  return std::clamp(atouts - 8 + points / 3 + 1, 1, 13);
}

bool SolveurDoubleMort::ChercherRacine() {
  if (nbCibles_ < static_cast<int>(cibles_.size())) {
    cibles_[nbCibles_++] = static_cast<std::int8_t>(Cible);
  }
  TNoeud& factice = Noeuds[0];
  factice.Initialiser();
  TNoeud& racine = Noeuds[1];
  racine.Initialiser();
  racine.parent = &factice;
  racine.entameur = static_cast<std::int8_t>(EntameurRacine);
  racine.joueurCarte = static_cast<std::int8_t>(PreviousSeat[EntameurRacine]);
  ++noeudsCrees_;

  Profondeur = 0;
  PlaceDansPli = 0;
  NumeroPli = 0;
  PlisGagnesMasque = 0;
  JoueurCourant = EntameurRacine;
  Chercher(racine);
  return racine.resultat == 1;
}

void SolveurDoubleMort::PiloteLevees() {
  const int g = ValeurRacine();
  GererTablesFin();
  Tfutursplis& resultat = *ResultatSolveur;
  resultat.plis[1] = PositionRacine % 2 == 0 ? PlisRestants - g : g;
}

// The tricks of the side of the root's leader with best play, stepping one trick at a time from
// the guess: upward while the searches succeed, downward while they fail, until the bounds meet.
int SolveurDoubleMort::ValeurRacine() {
  int bas = 0;
  int haut = PlisRestants;
  int g = NbCartesJeu == 52 ? EstimationOuverture() : PlisRestants / 2;
  // Kept trees mean the same cards and strain as the last solve: another leader rarely changes
  // North-South's tricks by more than one (the bench took 1.5% fewer nodes than from the guess).
  if (Requete.RazArbres == 2 && plisNordSud_ >= 0 && PositionRacine == 1) {
    const int ns = std::min(plisNordSud_, PlisRestants);
    g = SameSide(EntameurRacine, kSud) ? ns : PlisRestants - ns;
  }
  while (bas < haut) {
    Cible = g == bas ? g + 1 : g;
    if (ChercherRacine()) {
      bas = Cible;
      g = Cible;
    } else {
      haut = Cible - 1;
      g = Cible - 1;
    }
  }
  if (PositionRacine == 1) plisNordSud_ = SameSide(EntameurRacine, kSud) ? g : PlisRestants - g;
  return g;
}

void SolveurDoubleMort::AjouterCarte(int couleur, int hauteur, int plis) {
  Tfutursplis& resultat = *ResultatSolveur;
  if (resultat.nbCartes >= 13) return;
  const int k = ++resultat.nbCartes;
  resultat.couleur[k] = couleur;
  resultat.hauteur[k] = hauteur;
  resultat.plis[k] = plis;
}

bool SolveurDoubleMort::DejaListee(int couleur, int hauteur) const {
  const Tfutursplis& resultat = *ResultatSolveur;
  for (int k = 1; k <= resultat.nbCartes; ++k) {
    if (resultat.couleur[k] == couleur && resultat.hauteur[k] == hauteur) return true;
  }
  return false;
}

// With the player on the side of the root's leader, the target steps down from every trick and
// a card is worth the highest target its search reached. On the other side it steps up from
// one and a card is worth the lowest target the leader's side missed after it, converted at the
// end into the player's own tricks.
void SolveurDoubleMort::PiloteCartes() {
  Tfutursplis& resultat = *ResultatSolveur;
  const Seat p = Joueur;
  const bool memeCamp = SameSide(p, EntameurRacine);
  int aLister = PlisRestants;
  if (PositionRacine != 1) {
    const int enCouleur = Compte(Mains[p][Requete.PliCouleur[1]]);
    if (enCouleur != 0) aLister = enCouleur;
  }

  // No card of the leader's side does better than best play, and after any card of the other
  // side the leader's side still makes that much. A search with cut-offs at the root finds best
  // play for far less than a card-mode search, so the targets start there (one above it for the
  // other side) rather than at every trick or at one.
  modeCartes_ = false;
  const int valeur = ValeurRacine();
  modeCartes_ = true;
  for (auto& ligne : ResultatsCartes) ligne.fill(0);
  Cible = memeCamp ? std::max(valeur, 1) : valeur + 1;
  resultat.nbCartes = 0;
  for (;;) {
    ChercherRacine();

    for (Suit s = 1; s <= 4; ++s) {
      const std::int32_t enJeu = Restantes[s][0];
      const std::int32_t autres = enJeu & ~Mains[p][s];
      for (Rank r = 0; r <= 12; ++r) {
        if (ResultatsCartes[s][r] != Cible) continue;
        AjouterCarte(s, r, Cible);
        // The cards the player holds just below it, with no other seat's card in between,
        // are worth the same.
        int q = r;
        for (;;) {
          do {
            --q;
          } while (q > 0 && (enJeu & Bit32[q]) == 0);
          if (q < 0) break;
          if ((Mains[p][s] & Bit32[q]) == 0 || (autres & Entre[q][r]) != 0) break;
          AjouterCarte(s, q, Cible);
          if (q == 0) break;
        }
      }
    }

    // Past every trick the leaders' side fails after any card, so the list is complete there.
    if (resultat.nbCartes >= aLister || Cible > PlisRestants) break;
    if (Cible != 1) {
      Cible += memeCamp ? -1 : 1;
      continue;
    }
    if (!memeCamp) {
      Cible = 2;
      continue;
    }

    // The cards still missing take no trick at all.
    const Suit entame = Requete.PliCouleur[1];
    const bool suitLaCouleur = p != EntameurRacine && entame != 0 && Mains[p][entame] != 0;
    for (int k = resultat.nbCartes + 1; k <= aLister; ++k) {
      int couleur = 0;
      int hauteur = -1;
      for (Suit s = 1; s <= 4; ++s) {
        if (suitLaCouleur && s != entame) continue;
        for (Rank r = 0; r <= 12; ++r) {
          if ((Mains[p][s] & Bit32[r]) != 0 && !DejaListee(s, r)) {
            couleur = s;
            hauteur = r;
          }
        }
      }
      if (hauteur < 0) break;
      AjouterCarte(couleur, hauteur, 0);
    }
    break;
  }

  if (PositionRacine % 2 == 0) {
    for (int k = 1; k <= resultat.nbCartes; ++k) {
      resultat.plis[k] = PlisRestants - resultat.plis[k] + 1;
    }
  }
  GererTablesFin();
}

// One card in each hand: the trick is played out directly.
void SolveurDoubleMort::DernierPliDirect() {
  const Seat gagnant = JouerDernierPli(EntameurRacine).gagnant;
  Tfutursplis& resultat = *ResultatSolveur;
  resultat.plis[1] = SameSide(Joueur, gagnant) ? 1 : 0;
  resultat.nbCartes = 1;
  for (Suit s = 1; s <= 4; ++s) {
    if (Mains[Joueur][s] != 0) {
      resultat.couleur[1] = s;
      resultat.hauteur[1] = PlusHaute[Mains[Joueur][s]];
    }
  }
}

}  // namespace karvelto
