// Records of the position trees and the pools they come from, and the reply tables of the move
// ordering.
//
// A set of position trees has one tree per (seat on lead of the next trick, trick just completed).
// A tree is a binary search tree of `TNoeudArbre` ordered by the position signature (the cards
// each seat has played in each suit since the root); a hash table over (tree, signature) finds a
// node without walking the tree, and its slot holds the node's position classes: a class fixes,
// for each suit, who holds each of the top cards that mattered, as a masked owner string, and its
// leaf holds bounds on the tricks still to come for the side of the root's leader, valid for every
// position of that class. The classes form two levels, spades and hearts above, diamonds and clubs
// below, so that a lookup passes over every class whose upper suits do not match at once.
//
// An entry of either level keys its two suits in one word (`CleClasse`): the two masked owner
// strings side by side and, in the top byte, how many top cards of each suit are keyed, which
// fixes the mask. Testing an entry is then one exclusive-or and one mask from a small table. The
// upper entries of a tree node lie in one array, oldest first, their keys apart from the links to
// their lower entries, so that a lookup streams through few cache lines instead of chasing one
// block per few entries across the pool: on hard deals this scan is most of the search's time.
// The lower entries of an upper entry are few; they sit in linked blocks of one cache line, keys
// with their leaves, which never move, since a move keeps the leaf it found at generation.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace karvelto {

struct TFeuille {
  // Tricks still to come that North-South take, whichever side leads at the root, so that the
  // trees of one deal and strain serve the solves of both sides (BornesRacine turns them round).
  std::uint8_t borneBasse;              // at least this many (start 0)
  std::uint8_t borneHaute;              // and at most this many (start 15)
  std::array<std::uint8_t, 4> nombres;  // [suit - 1]: top cards keyed in that suit (start 13)
  std::uint8_t meilleureCouleur;        // the move that settled the position; 0 = none
  std::uint8_t meilleureHauteur;
};
static_assert(sizeof(TFeuille) == 8);

// A leaf's bounds turned into tricks of the side of the root's leader.
struct BornesFeuille {
  int basse, haute;
};

// The key of an entry: bits 0-25 the owner string of the level's higher suit masked to its keyed
// cards, bits 26-51 that of the lower suit, bits 56-59 and 60-63 how many top cards of each are
// keyed (0..13). Two entries of a level are one class of that level when their keys are equal.
using CleClasse = std::uint64_t;
inline constexpr int kDecalageCouleurBasse = 26;
inline constexpr int kDecalageNombres = 56;

inline constexpr int kClassesParBloc = 3;

// Up to three lower entries, newest last; `suivant` holds the older ones.
struct alignas(64) TBlocClasses {
  std::array<CleClasse, kClassesParBloc> cles;
  std::array<TFeuille, kClassesParBloc> feuilles;
  TBlocClasses* suivant;
  std::int32_t nombre;  // entries in use
};
static_assert(sizeof(TBlocClasses) == 64);

// A word of the array of upper entries of a tree node. With `c` the array's capacity, words
// 0..c-1 hold the keys and words c..2c-1 the newest lower block of each entry; an array given
// back to its pool links the free ones through its first word.
union MotClasse {
  CleClasse cle;
  TBlocClasses* bas;
  MotClasse* libre;
};
static_assert(sizeof(MotClasse) == 8);

// The capacity of an array of upper entries holding `nombre` of them (at least one): arrays
// double when full, so that the capacity need not be stored.
inline std::size_t CapaciteClasses(std::size_t nombre) {
  return nombre <= 4 ? 4 : std::bit_ceil(nombre);
}

struct TNoeudArbre {
  std::int64_t signature;
  TNoeudArbre* gauche;  // smaller signatures
  TNoeudArbre* droite;  // greater signatures
};
static_assert(sizeof(TNoeudArbre) == 24);

// Records handed out in order and given back all at once, so that the trees cost no allocation
// per stored position. Blocks are allocated as the records in service need them and kept when
// the records are given back: handing large blocks back to the allocator after every solve left
// the heap fragmented, so that the process grew from one solve to the next, and the next solve
// would only ask for them again. Records come uninitialised: the taker fills every field.
template <typename T>
class Reserve {
 public:
  explicit Reserve(std::size_t capacite) : capacite_(capacite) {}

  T* Prendre() {
    if (libre_ == capacite_ || blocs_.empty()) {
      if (!blocs_.empty()) ++bloc_;
      if (bloc_ == blocs_.size()) blocs_.push_back(std::make_unique_for_overwrite<T[]>(capacite_));
      libre_ = 0;
    }
    ++enService_;
    return &blocs_[bloc_][libre_++];
  }

  void Vider() {
    bloc_ = 0;
    libre_ = 0;
    enService_ = 0;
  }

  std::size_t EnService() const { return enService_; }

 private:
  std::size_t capacite_;
  std::vector<std::unique_ptr<T[]>> blocs_;
  std::size_t bloc_ = 0;   // block being filled
  std::size_t libre_ = 0;  // next free record of that block
  std::size_t enService_ = 0;
};

// Arrays of `MotClasse` of a power-of-two length, on the same terms as `Reserve`. An array
// outgrown by its owner is given back and handed out again for the next one of its length, so
// that doubling wastes little; an array longer than a block gets a block of its own.
class ReserveTableaux {
 public:
  explicit ReserveTableaux(std::size_t capacite) : capacite_(capacite) {}

  MotClasse* Prendre(std::size_t longueur) {
    const int taille = std::countr_zero(longueur);
    if (MotClasse* t = libres_[taille]; t != nullptr) {
      libres_[taille] = t->libre;
      return t;
    }
    if (blocs_.empty() || libre_ + longueur > blocs_[bloc_].longueur) {
      if (!blocs_.empty()) ++bloc_;
      const std::size_t voulu = std::max(capacite_, longueur);
      if (bloc_ == blocs_.size()) {
        blocs_.push_back({std::make_unique_for_overwrite<MotClasse[]>(voulu), voulu});
      } else if (blocs_[bloc_].longueur < longueur) {
        blocs_[bloc_] = {std::make_unique_for_overwrite<MotClasse[]>(voulu), voulu};
      }
      libre_ = 0;
    }
    MotClasse* t = &blocs_[bloc_].mots[libre_];
    libre_ += longueur;
    return t;
  }

  void Rendre(MotClasse* t, std::size_t longueur) {
    const int taille = std::countr_zero(longueur);
    t->libre = libres_[taille];
    libres_[taille] = t;
  }

  void Vider() {
    bloc_ = 0;
    libre_ = 0;
    libres_.fill(nullptr);
  }

 private:
  struct Bloc {
    std::unique_ptr<MotClasse[]> mots;
    std::size_t longueur;
  };
  std::size_t capacite_;
  std::vector<Bloc> blocs_;
  std::size_t bloc_ = 0;
  std::size_t libre_ = 0;
  std::array<MotClasse*, 64> libres_{};  // [log2 of the length]: arrays given back
};

// A table of reply bytes that is reset often but written sparsely: the entries written since the
// last reset are remembered (up to a point) so that a reset rewrites only them.
template <std::size_t Taille, std::uint8_t Vide>
class TableReponses {
 public:
  TableReponses() { valeurs_.fill(Vide); }

  std::uint8_t Lire(std::size_t i) const { return valeurs_[i]; }

  void Ecrire(std::size_t i, std::uint8_t v) {
    if (valeurs_[i] == Vide) {
      if (nbEcrites_ < ecrites_.size()) {
        ecrites_[nbEcrites_] = static_cast<std::uint32_t>(i);
      }
      ++nbEcrites_;
    }
    valeurs_[i] = v;
  }

  void Vider() {
    if (nbEcrites_ > ecrites_.size()) {
      valeurs_.fill(Vide);
    } else {
      for (std::size_t k = 0; k < nbEcrites_; ++k) valeurs_[ecrites_[k]] = Vide;
    }
    nbEcrites_ = 0;
  }

 private:
  std::array<std::uint8_t, Taille> valeurs_;
  std::array<std::uint32_t, 4096> ecrites_{};
  std::size_t nbEcrites_ = 0;
};

// Second-hand replies: [suit - 1][rank led][cards of the suit in play other than the card led],
// the rank with which second hand cut off following suit; 13 = none.
inline constexpr std::size_t kTailleReponsesSecond = 4 * 13 * 8192;
// Third-hand replies (no trump): [rank led][rank of second hand's card, 14 when it did not
// follow; slot 13 unused][cards of the suit led in play before third hand's card],
// (suit - 1) * 13 + rank of the card with which third hand cut off; 0 = none.
inline constexpr std::size_t kTailleReponsesTroisieme = 13 * 15 * 8192;

// Per-deal owner tables are indexed by a suit's cards still in play.
inline constexpr std::size_t kMasquesProprietaires = 8192;

// Pool capacities: enough for the trees of most solves without growing.
inline constexpr std::size_t kCapaciteNoeudsArbre = 80'000;
inline constexpr std::size_t kCapaciteBlocsClasses = 100'000;
inline constexpr std::size_t kCapaciteMotsClasses = std::size_t{1} << 20;

// A node of the suit-analysis index: a binary search tree on the key.
struct TNoeudIndex {
  std::int32_t cle;
  std::uint8_t levees;
  std::uint8_t rang;
  std::uint8_t fins;
  TNoeudIndex* gauche;
  TNoeudIndex* droite;
};
inline constexpr std::size_t kCapaciteNoeudsIndex = 16'384;
// The direct-mapped copy of the index: 2^16 slots of the key (24 bits), the three results and a
// generation (16 bits) that changes whenever the index is freed.
inline constexpr int kBitsCacheIndex = 16;
inline constexpr std::size_t kTailleCacheIndex = std::size_t{1} << kBitsCacheIndex;

// A slot of the hash table over the tree nodes. `etiquette` packs the generation of the tree set,
// the seat on lead and the trick; a slot of another generation is free. The slot holds the node's
// upper entries, so that a lookup goes from it straight to them.
struct CaseArbre {
  std::int64_t signature;
  TNoeudArbre* noeud;
  MotClasse* classes;  // the array of upper entries; null while there are none
  std::uint32_t etiquette;
  std::uint32_t nombre;  // upper entries in use
};
static_assert(sizeof(CaseArbre) == 32);

}  // namespace karvelto
