// Position trees: bounds on the tricks still to come, stored for classes of positions at trick
// ends and looked up when the search reaches a position of the same class again.
//
// A class is keyed by the seat on lead, the trick, the signature (how many cards each seat has
// played in each suit) and, per suit, who holds each of the top cards that mattered to the
// result. Cards below the lowest rank that mattered can be held by anyone: the search below the
// stored node showed that they change nothing.
#include <algorithm>
#include <bit>

#include "solver/solveur.h"
#include "solver/tables_statiques.h"

namespace karvelto {

namespace {

// Where the lookup settles a node: the bounds against what the node still needs.
enum class Reglement { Aucun, Succes, Echec };

Reglement Regle(const TFeuille& f, int plisGagnes, int cible) {
  if (f.borneBasse + plisGagnes >= cible) return Reglement::Succes;
  if (f.borneHaute + plisGagnes < cible) return Reglement::Echec;
  return Reglement::Aucun;
}

}  // namespace

// Each of the 48 trees starts with one node of signature 0, which no position has (signatures
// count down from the largest 64-bit value), holding a fresh chain node.
void SolveurDoubleMort::NouveauxArbres() {
  LibererTousLesArbres();
  for (Seat p = 1; p <= 4; ++p) {
    for (int t = 1; t <= 12; ++t) {
      TNoeudArbre* racine = NoeudsArbre.Prendre();
      racine->signature = 0;
      racine->gauche = nullptr;
      racine->droite = nullptr;
      racine->chaine = NouveauNoeudChaine(kChaineVide, kChaineVide, 4);
      Arbres[p][t] = racine;
    }
  }
}

// The records of a tree stay in the pools until every tree is gone; the pools are then handed
// back whole.
void SolveurDoubleMort::LibererArbre(TNoeudArbre*& racine) {
  racine = nullptr;
  for (const auto& parSiege : Arbres) {
    for (const TNoeudArbre* r : parSiege) {
      if (r != nullptr) return;
    }
  }
  NoeudsArbre.Vider();
  NoeudsChaine.Vider();
  Feuilles.Vider();
}

void SolveurDoubleMort::LibererTousLesArbres() {
  for (auto& parSiege : Arbres) {
    for (TNoeudArbre*& racine : parSiege) racine = nullptr;
  }
  NoeudsArbre.Vider();
  NoeudsChaine.Vider();
  Feuilles.Vider();
}

TNoeudChaine* SolveurDoubleMort::NouveauNoeudChaine(std::int32_t masque, std::int32_t motif,
                                                    int niveau) {
  TNoeudChaine* n = NoeudsChaine.Prendre();
  n->masque = masque;
  n->motif = motif;
  n->enfant = nullptr;
  n->suivant = nullptr;
  n->feuille = nullptr;
  n->niveau = static_cast<std::int8_t>(niveau);
  return n;
}

// The tree node of the current signature in the tree of (entameur, pli); with `creer`, a missing
// one is inserted with a fresh chain node.
TNoeudArbre* SolveurDoubleMort::NoeudArbre(int entameur, int pli, bool creer) {
  TNoeudArbre* n = Arbres[entameur][pli];
  if (n == nullptr) return nullptr;
  for (;;) {
    if (Signature == n->signature) return n;
    TNoeudArbre*& suivant = Signature < n->signature ? n->gauche : n->droite;
    if (suivant == nullptr) {
      if (!creer) return nullptr;
      TNoeudArbre* nouveau = NoeudsArbre.Prendre();
      nouveau->signature = Signature;
      nouveau->gauche = nullptr;
      nouveau->droite = nullptr;
      nouveau->chaine = NouveauNoeudChaine(kChaineVide, kChaineVide, 4);
      suivant = nouveau;
      return nouveau;
    }
    n = suivant;
  }
}

// Per suit: the owner-string bits of the top cards down to the relevant rank, and the owners the
// position shows there. A relevant rank no longer in play keys the whole suit.
void SolveurDoubleMort::ClePosition(const std::array<std::int8_t, 5>& rangUtile, int pli,
                                    std::array<std::int32_t, 5>& masques,
                                    std::array<std::int32_t, 5>& motifs) const {
  for (Suit s = 1; s <= 4; ++s) {
    const std::int32_t enJeu = Restantes[s][pli];
    masques[s] = MasquePaires[NombreDepuis[rangUtile[s]][enJeu]];
    motifs[s] = Proprietaires[s][enJeu] & masques[s];
  }
}

void SolveurDoubleMort::RangerPosition(const TNoeud& n) {
  const int t = NumeroPli;
  TNoeudArbre* noeud = NoeudArbre(n.entameur, t, true);
  if (noeud == nullptr) return;  // no trees asked for

  std::array<std::int32_t, 5> masques{};
  std::array<std::int32_t, 5> motifs{};
  ClePosition(n.rangUtile, t, masques, motifs);

  TNoeudChaine** tete = &noeud->chaine;
  TNoeudChaine* choisi = nullptr;
  for (int niveau = 4; niveau >= 1; --niveau) {
    choisi = nullptr;
    TNoeudChaine* vide = nullptr;
    for (TNoeudChaine* c = *tete; c != nullptr; c = c->suivant) {
      if (c->masque == masques[niveau] && c->motif == motifs[niveau]) {
        choisi = c;
        break;
      }
      if (c->masque == kChaineVide && vide == nullptr) vide = c;
    }
    if (choisi == nullptr && vide != nullptr) {
      choisi = vide;
      choisi->masque = masques[niveau];
      choisi->motif = motifs[niveau];
      choisi->niveau = static_cast<std::int8_t>(niveau);
    } else if (choisi == nullptr) {
      // A new class goes to the front: the latest classes are the likeliest to come back.
      choisi = NouveauNoeudChaine(masques[niveau], motifs[niveau], niveau);
      choisi->suivant = *tete;
      *tete = choisi;
    }
    tete = &choisi->enfant;
  }

  TFeuille*& f = choisi->feuille;
  if (f == nullptr) {
    f = Feuilles.Prendre();
    f->borneBasse = 0;
    f->borneHaute = 15;
    f->meilleureCouleur = 0;
    f->meilleureHauteur = 0;
  }
  for (Suit s = 1; s <= 4; ++s) {
    f->nombres[s - 1] = static_cast<std::uint8_t>(NombreDepuis[n.rangUtile[s]][Restantes[s][t]]);
  }

  // The move that settled the position, when the side on lead found one.
  const bool campRacine = SameSide(n.entameur, EntameurRacine);
  const TCoup* coup = nullptr;
  if (!n.Regle() && n.coups[n.coupCourant].hauteur >= 0) coup = &n.coups[n.coupCourant];
  const bool retenir = coup != nullptr && (n.resultat == 1) == campRacine;
  if (n.resultat == 1) {
    f->borneBasse = static_cast<std::uint8_t>(std::max<int>(f->borneBasse, Cible - n.plisGagnes));
  } else {
    f->borneHaute =
        static_cast<std::uint8_t>(std::min<int>(f->borneHaute, Cible - n.plisGagnes - 1));
  }
  f->meilleureCouleur = static_cast<std::uint8_t>(retenir ? coup->couleur : 0);
  f->meilleureHauteur = static_cast<std::uint8_t>(retenir ? coup->hauteur : 0);
}

// The first leaf, in list order, whose class holds the position and whose bounds settle it; the
// walk goes back up to try the next matching sibling when a leaf settles nothing.
const TFeuille* SolveurDoubleMort::FeuilleQuiRegle(const TNoeudArbre& noeud, int pli,
                                                   int plisGagnes) const {
  std::array<std::int32_t, 5> proprietaires{};
  for (Suit s = 1; s <= 4; ++s) proprietaires[s] = Proprietaires[s][Restantes[s][pli]];

  std::array<const TNoeudChaine*, 5> courant{};
  int niveau = 4;
  courant[4] = noeud.chaine;
  for (;;) {
    const TNoeudChaine* c = courant[niveau];
    while (c != nullptr && (proprietaires[niveau] & c->masque) != c->motif) c = c->suivant;
    if (c == nullptr) {
      // This level is exhausted: resume the level above after its current node.
      if (niveau == 4) return nullptr;
      ++niveau;
      courant[niveau] = courant[niveau]->suivant;
      continue;
    }
    courant[niveau] = c;
    if (niveau == 1) {
      if (c->feuille != nullptr && Regle(*c->feuille, plisGagnes, Cible) != Reglement::Aucun) {
        return c->feuille;
      }
      courant[1] = c->suivant;
      continue;
    }
    --niveau;
    courant[niveau] = c->enfant;
  }
}

void SolveurDoubleMort::ReglerParFeuille(TNoeud& c, const TFeuille& feuille, int pli) {
  const Reglement r = Regle(feuille, c.plisGagnes, Cible);
  if (r == Reglement::Aucun) return;
  c.resultat = r == Reglement::Succes ? 1 : 0;
  c.resolu = 1;
  for (Suit s = 1; s <= 4; ++s) {
    const std::int32_t enJeu = Restantes[s][pli];
    const int nombre = feuille.nombres[s - 1];
    // A whole suit keyed counts down to its lowest card.
    c.rangUtile[s] = static_cast<std::int8_t>(
        nombre >= 13 && enJeu != 0 ? PlusBasse[enJeu] : RangDuKieme[nombre][enJeu]);
  }
  if (feuille.meilleureCouleur != 0 && Profondeur + 1 < static_cast<int>(TueurCouleur.size())) {
    TueurCouleur[Profondeur + 1] = feuille.meilleureCouleur;
    TueurHauteur[Profondeur + 1] = feuille.meilleureHauteur;
  }
}

void SolveurDoubleMort::ChercherPosition(TNoeud& c) {
  if (Profondeur > ProfondeurMax) return;
  const int t = NumeroPli;
  const TNoeudArbre* noeud = NoeudArbre(c.entameur, t, false);
  if (noeud == nullptr) return;
  if (const TFeuille* f = FeuilleQuiRegle(*noeud, t, c.plisGagnes); f != nullptr) {
    ReglerParFeuille(c, *f, t);
  }
}

// Early in a deal, for a fourth-hand move at generation: the position after the trick, whose
// card the caller has already taken out of `Restantes` and `Signature`. The leaf is kept only
// if it settles that position for the current target.
const TFeuille* SolveurDoubleMort::ChercherFeuille(int entameur, int pli) {
  const TNoeudArbre* noeud = NoeudArbre(entameur, pli, false);
  if (noeud == nullptr) return nullptr;
  const int plisGagnes = std::popcount(PlisGagnesMasque & MasqueBas[pli - 1]) +
                         (SameSide(entameur, EntameurRacine) ? 1 : 0);
  return FeuilleQuiRegle(*noeud, pli, plisGagnes);
}

void SolveurDoubleMort::AppliquerFeuille(TNoeud& c, const TFeuille& feuille) {
  ReglerParFeuille(c, feuille, NumeroPli);
}

}  // namespace karvelto
