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

}  // namespace

BornesFeuille SolveurDoubleMort::BornesRacine(const TFeuille& f, int pli) const {
  if (!bornesOuestEst_) return {f.borneBasse, f.borneHaute};
  const int restants = PlisRestants - pli;
  return {std::max(0, restants - f.borneHaute), restants - f.borneBasse};
}

namespace {

Reglement Regle(BornesFeuille b, int plisGagnes, int cible) {
  if (b.basse + plisGagnes >= cible) return Reglement::Succes;
  if (b.haute + plisGagnes < cible) return Reglement::Echec;
  return Reglement::Aucun;
}

// [top byte of a key]: the bits of the two owner strings that the key fixes.
constexpr std::array<CleClasse, 256> MasquesCles = [] {
  std::array<CleClasse, 256> t{};
  for (int haute = 0; haute <= 13; ++haute) {
    for (int basse = 0; basse <= 13; ++basse) {
      t[static_cast<std::size_t>(haute | basse << 4)] =
          static_cast<CleClasse>(MasquePaires[haute]) | static_cast<CleClasse>(MasquePaires[basse])
                                                            << kDecalageCouleurBasse;
    }
  }
  return t;
}();

// The owner strings of a level's two suits for the cards in play at trick `pli`, laid out as in
// a key (no count bits).
CleClasse Proprietes(const std::array<std::array<std::int32_t, kMasquesProprietaires>, 5>& prop,
                     const std::array<std::array<std::int32_t, 14>, 5>& restantes, Suit haute,
                     int pli) {
  const Suit basse = haute - 1;
  return static_cast<CleClasse>(prop[haute][restantes[haute][pli]]) |
         static_cast<CleClasse>(prop[basse][restantes[basse][pli]]) << kDecalageCouleurBasse;
}

// Whether a position of owner strings `position` belongs to the class of `cle` at this level.
bool Tient(CleClasse cle, CleClasse position) {
  return ((cle ^ position) & MasquesCles[cle >> kDecalageNombres]) == 0;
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
  BlocsClasses.Vider();
  TableauxClasses.Vider();
  nbClasses_ = 0;
  plisNordSud_ = -1;
  // The generation sits above the seat and trick bits of a tag; when it runs out, the table is
  // cleared for real.
  CasesOccupees = 0;
  if (++GenerationArbres >= (1u << 24)) {
    std::fill(TableArbres.begin(), TableArbres.end(), CaseArbre{0, nullptr, nullptr, 0, 0});
    GenerationArbres = 1;
  }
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
                                  CaseArbre{0, nullptr, nullptr, 0, 0});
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
  (Signature < n->signature ? n->gauche : n->droite) = nouveau;

  if (2 * (CasesOccupees + 1) > TableArbres.size()) {
    AgrandirTableArbres();
    c = CaseDuNoeud(etiquette);
  }
  *c = CaseArbre{Signature, nouveau, nullptr, etiquette, 0};
  ++CasesOccupees;
  return c;
}

// The leaf of the class of the position at trick `pli` whose top cards down to `rangUtile` are
// keyed, made when the node does not have it yet. A relevant rank no longer in play keys the
// whole suit.
TFeuille& SolveurDoubleMort::ClasseDeLaPosition(CaseArbre& noeud,
                                                const std::array<std::int8_t, 5>& rangUtile,
                                                int pli) {
  std::array<int, 5> nombres{};
  for (Suit s = 1; s <= 4; ++s) nombres[s] = NombreDepuis[rangUtile[s]][Restantes[s][pli]];
  auto cle = [&](Suit haute) {
    const CleClasse compte = static_cast<CleClasse>(nombres[haute] | nombres[haute - 1] << 4);
    return (Proprietes(Proprietaires, Restantes, haute, pli) & MasquesCles[compte]) |
           compte << kDecalageNombres;
  };

  // Upper level: a new entry goes last, where a lookup starts.
  const CleClasse cleHaute = cle(kPique);
  std::size_t capacite = noeud.nombre == 0 ? 0 : CapaciteClasses(noeud.nombre);
  std::size_t h = noeud.nombre;
  for (std::size_t k = noeud.nombre; k-- > 0;) {
    if (noeud.classes[k].cle == cleHaute) {
      h = k;
      break;
    }
  }
  if (h == noeud.nombre) {
    if (noeud.nombre == capacite) {
      const std::size_t nouvelle = capacite == 0 ? CapaciteClasses(1) : 2 * capacite;
      MotClasse* t = TableauxClasses.Prendre(2 * nouvelle);
      for (std::size_t k = 0; k < noeud.nombre; ++k) {
        t[k] = noeud.classes[k];
        t[nouvelle + k] = noeud.classes[capacite + k];
      }
      if (capacite != 0) TableauxClasses.Rendre(noeud.classes, 2 * capacite);
      noeud.classes = t;
      capacite = nouvelle;
    }
    noeud.classes[h].cle = cleHaute;
    noeud.classes[capacite + h].bas = nullptr;
    ++noeud.nombre;
  }

  // Lower level: a new entry goes in front of the others, the latest classes being the likeliest
  // to come back.
  const CleClasse cleBasse = cle(kCarreau);
  TBlocClasses*& tete = noeud.classes[capacite + h].bas;
  for (TBlocClasses* b = tete; b != nullptr; b = b->suivant) {
    for (int k = 0; k < b->nombre; ++k) {
      if (b->cles[k] == cleBasse) return b->feuilles[k];
    }
  }
  if (tete == nullptr || tete->nombre == kClassesParBloc) {
    TBlocClasses* b = BlocsClasses.Prendre();
    b->suivant = tete;
    b->nombre = 0;
    tete = b;
  }
  const int k = tete->nombre++;
  tete->cles[k] = cleBasse;
  tete->feuilles[k] = TFeuille{0, 15, {13, 13, 13, 13}, 0, 0};
  ++nbClasses_;
  return tete->feuilles[k];
}

void SolveurDoubleMort::RangerPosition(const TNoeud& n) {
  const int t = NumeroPli;
  CaseArbre* noeud = NoeudArbre(n.entameur, t, true);
  if (noeud == nullptr) return;  // no trees asked for

  TFeuille* f = &ClasseDeLaPosition(*noeud, n.rangUtile, t);
  for (Suit s = 1; s <= 4; ++s) {
    f->nombres[s - 1] = static_cast<std::uint8_t>(NombreDepuis[n.rangUtile[s]][Restantes[s][t]]);
  }

  // The move that settled the position, when the side on lead found one.
  const bool campRacine = SameSide(n.entameur, EntameurRacine);
  const TCoup* coup = nullptr;
  if (!n.Regle() && n.coups[n.coupCourant].hauteur >= 0) coup = &n.coups[n.coupCourant];
  const bool retenir = coup != nullptr && (n.resultat == 1) == campRacine;
  const int restants = PlisRestants - t;
  const bool basse = (n.resultat == 1) != bornesOuestEst_;
  int borne = n.resultat == 1 ? Cible - n.plisGagnes : Cible - n.plisGagnes - 1;
  if (bornesOuestEst_) borne = restants - borne;
  if (basse) {
    f->borneBasse = static_cast<std::uint8_t>(std::max<int>(f->borneBasse, borne));
  } else {
    f->borneHaute = static_cast<std::uint8_t>(std::min<int>(f->borneHaute, borne));
  }
  f->meilleureCouleur = static_cast<std::uint8_t>(retenir ? coup->couleur : 0);
  f->meilleureHauteur = static_cast<std::uint8_t>(retenir ? coup->hauteur : 0);
}

// Of the leaves whose classes hold the position and whose bounds settle it, the one keying the
// fewest top cards, the newest of them on a tie: the node then tells its parent that the fewest
// ranks mattered, so that more of the parent's other cards count as tried already. Against the
// newest settling leaf, the bench took 6% fewer nodes, and the instructions counted fell by 2 to
// 3% although every entry is now read. When none settles, `indice` gets the newest leaf of a
// class holding the position that knows a best move.
const TFeuille* SolveurDoubleMort::FeuilleQuiRegle(const CaseArbre& noeud, int pli, int plisGagnes,
                                                   const TFeuille** indice) const {
  if (noeud.nombre == 0) return nullptr;
  const CleClasse haute = Proprietes(Proprietaires, Restantes, kPique, pli);
  const CleClasse basse = Proprietes(Proprietaires, Restantes, kCarreau, pli);
  const MotClasse* cles = noeud.classes;
  const MotClasse* bas = cles + CapaciteClasses(noeud.nombre);
  // The upper entry before `h` that holds the position, -1 when none. The lower blocks are
  // scattered over the pool: asking for those of the next upper entry while the current one is
  // tested hides most of the wait for them.
  auto precedente = [&](std::ptrdiff_t h) {
    do --h;
    while (h >= 0 && !Tient(cles[h].cle, haute));
    if (h >= 0) __builtin_prefetch(bas[h].bas);
    return h;
  };
  const TFeuille* meilleure = nullptr;
  int meilleurNombre = 0;
  for (std::ptrdiff_t h = precedente(static_cast<std::ptrdiff_t>(noeud.nombre)); h >= 0;) {
    const std::ptrdiff_t suivante = precedente(h);
    for (const TBlocClasses* c = bas[h].bas; c != nullptr; c = c->suivant) {
      for (int k = c->nombre - 1; k >= 0; --k) {
        if (!Tient(c->cles[k], basse)) continue;
        const TFeuille& f = c->feuilles[k];
        if (Regle(BornesRacine(f, pli), plisGagnes, Cible) != Reglement::Aucun) {
          const int nombre = f.nombres[0] + f.nombres[1] + f.nombres[2] + f.nombres[3];
          if (meilleure == nullptr || nombre < meilleurNombre) {
            // No leaf keys fewer than none: the newest such is the answer.
            if (nombre == 0) return &f;
            meilleure = &f;
            meilleurNombre = nombre;
          }
          continue;
        }
        if (indice != nullptr && *indice == nullptr && f.meilleureCouleur != 0) *indice = &f;
      }
    }
    h = suivante;
  }
  return meilleure;
}

void SolveurDoubleMort::ReglerParFeuille(TNoeud& c, const TFeuille& feuille, int pli) {
  const Reglement r = Regle(BornesRacine(feuille, pli), c.plisGagnes, Cible);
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
  if (const TFeuille* f = FeuilleQuiRegle(*noeud, t, c.plisGagnes, &indice); f != nullptr) {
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
  return FeuilleQuiRegle(*noeud, pli, plisGagnes, nullptr);
}

void SolveurDoubleMort::AppliquerFeuille(TNoeud& c, const TFeuille& feuille) {
  ReglerParFeuille(c, feuille, NumeroPli);
}

}  // namespace karvelto
