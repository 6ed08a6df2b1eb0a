// Records of the position trees and the pools they come from, and the reply tables of the move
// ordering.
//
// A set of position trees has one tree per (seat on lead of the next trick, trick just completed).
// A tree is a binary search tree of `TNoeudArbre` ordered by the position signature (the cards
// each seat has played in each suit since the root); a hash table over (tree, signature) finds a
// node without walking the tree. Below each tree node hangs its chain of position classes: a
// class fixes, for each suit, who holds each of the top cards that mattered, as a masked owner
// string, and its leaf holds bounds on the tricks still to come for the side of the root's
// leader, valid for every position of that class. The chain has two levels, spades and hearts
// above, diamonds and clubs below, so that a lookup passes over every class whose upper suits do
// not match at once; each level keeps its entries four to a block, tested together in vector
// lanes, so that a lookup reads contiguous memory rather than one record per suit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace karvelto {

struct TFeuille {
  std::uint8_t borneBasse;  // the side of the root's leader takes at least this many (start 0)
  std::uint8_t borneHaute;  // and at most this many (start 15)
  std::array<std::uint8_t, 4> nombres;  // [suit - 1]: top cards keyed in that suit (start 13)
  std::uint8_t meilleureCouleur;        // the move that settled the position; 0 = none
  std::uint8_t meilleureHauteur;
};
static_assert(sizeof(TFeuille) == 8);

inline constexpr int kClassesParBloc = 4;

// Four lanes, one entry each: a lookup tests the four entries of a block for one suit at once.
using Voies = std::uint32_t __attribute__((vector_size(16)));

// Up to four entries of one level of a chain, newest last; `suivant` holds the older ones. An
// upper entry keys spades and hearts and leads to the lower entries under it (`enfants`); a lower
// entry keys diamonds and clubs and holds the leaf of its class. A lane not in use keys nothing
// and shows owners that no position has, so it never matches.
struct alignas(128) TNoeudChaine {
  // First cache line: what a lookup tests.
  std::array<Voies, 2>
      masques;                  // [0] the higher suit of the level, [1] the lower; lane k = entry k
  std::array<Voies, 2> motifs;  // the owners those bits must show
  // Second line, fetched with the first by the adjacent-line prefetch of most processors.
  union {
    std::array<TFeuille, kClassesParBloc> feuilles;      // lower level
    std::array<TNoeudChaine*, kClassesParBloc> enfants;  // upper level
  };
  TNoeudChaine* suivant;
  std::int32_t nombre;  // entries in use
};
static_assert(sizeof(TNoeudChaine) == 128);

struct TNoeudArbre {
  std::int64_t signature;
  TNoeudChaine* chaine;  // newest block of the upper level; none yet when null
  TNoeudArbre* gauche;   // smaller signatures
  TNoeudArbre* droite;   // greater signatures
};
static_assert(sizeof(TNoeudArbre) == 32);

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
inline constexpr std::size_t kCapaciteNoeudsChaine = 100'000;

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
// the seat on lead and the trick; a slot of another generation is free. The slot holds a copy of
// the node's chain head so that a lookup need not read the node itself.
struct CaseArbre {
  std::int64_t signature;
  TNoeudArbre* noeud;
  TNoeudChaine* chaine;
  std::uint32_t etiquette;
};

}  // namespace karvelto
