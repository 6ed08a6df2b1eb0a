// Position trees: bounds on the tricks still to come, stored for classes of positions at trick
// ends and looked up when the search reaches a position of the same class again.
//
// A class is keyed by the seat on lead, the trick, the signature (how many cards each seat has
// played in each suit) and, per suit, who holds each of the top cards that mattered to the
// result. Cards below the lowest rank that mattered can be held by anyone: the search below the
// stored node showed that they change nothing.
#include <algorithm>
#include <bit>
#include <utility>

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
// count down from the largest 64-bit value).
void SolveurDoubleMort::NouveauxArbres() {
  LibererTousLesArbres();
  for (Seat p = 1; p <= 4; ++p) {
    for (int t = 1; t <= 12; ++t) {
      TNoeudArbre* racine = NoeudsArbre.Prendre();
      racine->signature = 0;
      racine->gauche = nullptr;
      racine->droite = nullptr;
      racine->chaine = nullptr;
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
  LibererTousLesArbres();
}

void SolveurDoubleMort::LibererTousLesArbres() {
  for (auto& parSiege : Arbres) {
    for (TNoeudArbre*& racine : parSiege) racine = nullptr;
  }
  NoeudsArbre.Vider();
  NoeudsChaine.Vider();
  nbClasses_ = 0;
  // The generation sits above the seat and trick bits of a tag; when it runs out, the table is
  // cleared for real.
  CasesOccupees = 0;
  if (++GenerationArbres >= (1u << 24)) {
    std::fill(TableArbres.begin(), TableArbres.end(), CaseArbre{0, nullptr, nullptr, 0});
    GenerationArbres = 1;
  }
}

TNoeudChaine* SolveurDoubleMort::NouveauNoeudChaine(TNoeudChaine* suivant) {
  TNoeudChaine* n = NoeudsChaine.Prendre();
  n->suivant = suivant;
  n->nombre = 0;
  for (int s = 0; s < 2; ++s) {
    n->masques[s] = Voies{0, 0, 0, 0};
    n->motifs[s] = ~Voies{0, 0, 0, 0};
  }
  return n;
}

namespace {

std::size_t Hachage(std::int64_t signature, std::uint32_t etiquette) {
  const std::uint64_t h =
      (static_cast<std::uint64_t>(signature) ^ (std::uint64_t{etiquette} * 0x9E3779B97F4A7C15ull)) *
      0xD6E8FEB86659FD93ull;
  return static_cast<std::size_t>(h ^ (h >> 32));
}

}  // namespace

// The slot of the current signature under `etiquette`, or the free slot where it would go.
CaseArbre* SolveurDoubleMort::CaseDuNoeud(std::uint32_t etiquette) {
  const std::size_t masque = TableArbres.size() - 1;
  for (std::size_t i = Hachage(Signature, etiquette) & masque;; i = (i + 1) & masque) {
    CaseArbre& c = TableArbres[i];
    if (c.etiquette == etiquette && c.signature == Signature) return &c;
    if ((c.etiquette >> 8) != GenerationArbres) return &c;
  }
}

void SolveurDoubleMort::AgrandirTableArbres() {
  std::vector<CaseArbre> ancienne(std::max<std::size_t>(TableArbres.size() * 2, 4096),
                                  CaseArbre{0, nullptr, nullptr, 0});
  ancienne.swap(TableArbres);
  const std::size_t masque = TableArbres.size() - 1;
  for (const CaseArbre& c : ancienne) {
    if ((c.etiquette >> 8) != GenerationArbres) continue;
    std::size_t i = Hachage(c.signature, c.etiquette) & masque;
    while ((TableArbres[i].etiquette >> 8) == GenerationArbres) i = (i + 1) & masque;
    TableArbres[i] = c;
  }
}

// The slot of the tree node of the current signature in the tree of (entameur, pli); with
// `creer`, a missing node is inserted. The slot is valid until the next insertion.
CaseArbre* SolveurDoubleMort::NoeudArbre(int entameur, int pli, bool creer) {
  TNoeudArbre* n = Arbres[entameur][pli];
  if (n == nullptr) return nullptr;
  const std::uint32_t etiquette = (GenerationArbres << 8) |
                                  (static_cast<std::uint32_t>(entameur) << 4) |
                                  static_cast<std::uint32_t>(pli);
  if (TableArbres.empty()) AgrandirTableArbres();
  CaseArbre* c = CaseDuNoeud(etiquette);
  if (c->etiquette == etiquette) return c;
  if (!creer) return nullptr;

  for (;;) {
    TNoeudArbre*& suivant = Signature < n->signature ? n->gauche : n->droite;
    if (suivant == nullptr) break;
    n = suivant;
  }
  TNoeudArbre* nouveau = NoeudsArbre.Prendre();
  nouveau->signature = Signature;
  nouveau->gauche = nullptr;
  nouveau->droite = nullptr;
  nouveau->chaine = nullptr;
  (Signature < n->signature ? n->gauche : n->droite) = nouveau;

  if (2 * (CasesOccupees + 1) > TableArbres.size()) {
    AgrandirTableArbres();
    c = CaseDuNoeud(etiquette);
  }
  *c = CaseArbre{Signature, nouveau, nullptr, etiquette};
  ++CasesOccupees;
  return c;
}

// Per suit: the owner-string bits of the top cards down to the relevant rank, and the owners the
// position shows there. A relevant rank no longer in play keys the whole suit.
void SolveurDoubleMort::ClePosition(const std::array<std::int8_t, 5>& rangUtile, int pli,
                                    std::array<std::uint32_t, 4>& masques,
                                    std::array<std::uint32_t, 4>& motifs) const {
  for (Suit s = 1; s <= 4; ++s) {
    const std::int32_t enJeu = Restantes[s][pli];
    masques[s - 1] = static_cast<std::uint32_t>(MasquePaires[NombreDepuis[rangUtile[s]][enJeu]]);
    motifs[s - 1] = static_cast<std::uint32_t>(Proprietaires[s][enJeu]) & masques[s - 1];
  }
}

void SolveurDoubleMort::RangerPosition(const TNoeud& n) {
  const int t = NumeroPli;
  CaseArbre* noeud = NoeudArbre(n.entameur, t, true);
  if (noeud == nullptr) return;  // no trees asked for

  std::array<std::uint32_t, 4> masques{};
  std::array<std::uint32_t, 4> motifs{};
  ClePosition(n.rangUtile, t, masques, motifs);

  // The upper level keys spades and hearts, the lower diamonds and clubs.
  auto entree = [&](TNoeudChaine*& tete, int haute, bool feuilles) {
    const std::uint32_t m0 = masques[haute], m1 = masques[haute - 1];
    const std::uint32_t p0 = motifs[haute], p1 = motifs[haute - 1];
    for (TNoeudChaine* b = tete; b != nullptr; b = b->suivant) {
      const auto memes =
          (b->masques[0] == Voies{m0, m0, m0, m0}) & (b->motifs[0] == Voies{p0, p0, p0, p0}) &
          (b->masques[1] == Voies{m1, m1, m1, m1}) & (b->motifs[1] == Voies{p1, p1, p1, p1});
      for (int k = 0; k < b->nombre; ++k) {
        if (memes[k] != 0) return std::pair{b, k};
      }
    }
    // A new entry goes in front of the others: the latest classes are the likeliest to come back.
    if (tete == nullptr || tete->nombre == kClassesParBloc) tete = NouveauNoeudChaine(tete);
    TNoeudChaine* b = tete;
    const int k = b->nombre++;
    b->masques[0][k] = m0;
    b->masques[1][k] = m1;
    b->motifs[0][k] = p0;
    b->motifs[1][k] = p1;
    if (feuilles) {
      b->feuilles[k] = TFeuille{0, 15, {13, 13, 13, 13}, 0, 0};
      ++nbClasses_;
    } else {
      b->enfants[k] = nullptr;
    }
    return std::pair{b, k};
  };
  const auto [haut, h] = entree(noeud->chaine, 3, false);
  noeud->noeud->chaine = noeud->chaine;
  const auto [bas, k] = entree(haut->enfants[h], 1, true);
  TFeuille* f = &bas->feuilles[k];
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

// The newest leaf whose class holds the position and whose bounds settle it. When none does,
// `indice` gets the newest leaf of a class holding the position that knows a best move.
const TFeuille* SolveurDoubleMort::FeuilleQuiRegle(const TNoeudChaine* chaine, int pli,
                                                   int plisGagnes, const TFeuille** indice) const {
  std::array<Voies, 4> proprietaires{};
  for (Suit s = 1; s <= 4; ++s) {
    const auto v = static_cast<std::uint32_t>(Proprietaires[s][Restantes[s][pli]]);
    proprietaires[s - 1] = Voies{v, v, v, v};
  }
  // Lanes of value all ones where the entry holds the position.
  auto tient = [&](const TNoeudChaine& b, int haute) {
    return ((proprietaires[haute] & b.masques[0]) == b.motifs[0]) &
           ((proprietaires[haute - 1] & b.masques[1]) == b.motifs[1]);
  };
  // The blocks are scattered over the pool: asking for the next one while this one is tested
  // hides most of the wait for it.
  for (const TNoeudChaine* b = chaine; b != nullptr; b = b->suivant) {
    __builtin_prefetch(b->suivant);
    const auto hauts = tient(*b, 3);
    for (int h = 0; h < b->nombre; ++h) {
      if (hauts[h] != 0) __builtin_prefetch(b->enfants[h]);
    }
    for (int h = b->nombre - 1; h >= 0; --h) {
      if (hauts[h] == 0) continue;
      for (const TNoeudChaine* c = b->enfants[h]; c != nullptr; c = c->suivant) {
        __builtin_prefetch(c->suivant);
        const auto bas = tient(*c, 1);
        for (int k = c->nombre - 1; k >= 0; --k) {
          if (bas[k] == 0) continue;
          const TFeuille& f = c->feuilles[k];
          if (Regle(f, plisGagnes, Cible) != Reglement::Aucun) return &f;
          if (indice != nullptr && *indice == nullptr && f.meilleureCouleur != 0) *indice = &f;
        }
      }
    }
  }
  return nullptr;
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
  const CaseArbre* noeud = NoeudArbre(c.entameur, t, false);
  if (noeud == nullptr) return;
  const TFeuille* indice = nullptr;
  if (const TFeuille* f = FeuilleQuiRegle(noeud->chaine, t, c.plisGagnes, &indice); f != nullptr) {
    ReglerParFeuille(c, *f, t);
  } else if (indice != nullptr) {
    // The bounds do not settle the position, but the lead that settled a position of the same
    // class, for another target, is a likely one here.
    IndiceCouleur[Profondeur + 1] = static_cast<std::int8_t>(indice->meilleureCouleur);
    IndiceHauteur[Profondeur + 1] = static_cast<std::int8_t>(indice->meilleureHauteur);
  }
}

// Early in a deal, for a fourth-hand move at generation: the position after the trick, whose
// card the caller has already taken out of `Restantes` and `Signature`. The leaf is kept only
// if it settles that position for the current target.
const TFeuille* SolveurDoubleMort::ChercherFeuille(int entameur, int pli) {
  const CaseArbre* noeud = NoeudArbre(entameur, pli, false);
  if (noeud == nullptr) return nullptr;
  const int plisGagnes = CardCountTable[PlisGagnesMasque & MasqueBas[pli - 1]] +
                         (SameSide(entameur, EntameurRacine) ? 1 : 0);
  return FeuilleQuiRegle(noeud->chaine, pli, plisGagnes, nullptr);
}

void SolveurDoubleMort::AppliquerFeuille(TNoeud& c, const TFeuille& feuille) {
  ReglerParFeuille(c, feuille, NumeroPli);
}

}  // namespace karvelto
