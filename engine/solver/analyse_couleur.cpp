// Single-suit analysis behind the quick-trick estimates: how many rounds of one suit a side is
// sure to win in a row from the top, played out over the cards of that suit alone, with the
// per-deal cache and the index that keep each answer for the rest of the deal.
#include <algorithm>

#include "solver/solveur.h"
#include "solver/tables_statiques.h"

namespace karvelto {

namespace {

constexpr std::uint8_t kNonCalcule = 14;
constexpr int kLimiteSansCoupe = 7;

// What a line of play guarantees, as bits: the side wins the rounds asked, with the endings
// (`kFinJoueur`, `kFinPartenaire`) it can choose.
constexpr int kReussite = 4;
constexpr int kTout = kFinJoueur | kFinPartenaire | kReussite;

constexpr int kBitsMemo = 14;
constexpr std::size_t kTailleMemo = std::size_t{1} << kBitsMemo;
constexpr int kSondesMemo = 8;
// The cache of `RangPourTours`: 2^15 slots.
constexpr int kBitsRangsTours = 15;
constexpr std::size_t kTailleRangsTours = std::size_t{1} << kBitsRangsTours;
// The two memos keyed by the order of the owners, of rounds (`CleRonde`) and of whole analyses
// (`CleOrdre`): 2^17 direct-mapped slots each, the key in the low bits and the answer above it.
constexpr int kBitsMemosOrdres = 17;
constexpr std::size_t kTailleMemosOrdres = std::size_t{1} << kBitsMemosOrdres;
constexpr int kBitsCleRonde = 40;
constexpr std::uint64_t kMasqueCleRonde = (std::uint64_t{1} << kBitsCleRonde) - 1;
constexpr std::uint64_t kMasqueCleOrdre = (std::uint64_t{1} << 37) - 1;
// Beyond this many entries written since the last clear, clearing the whole caches is cheaper.
constexpr std::size_t kEntreesSuivies = std::size_t{1} << 16;

std::size_t IndiceCache(int joueur, int couleur, int limite, std::int32_t enJeu) {
  return ((static_cast<std::size_t>(((joueur - 1) * 4 + (couleur - 1)) * 8 + limite)) << 13) |
         static_cast<std::size_t>(enJeu & kSuitFull);
}

// The owners of the cards of `enJeu` in rank order, two bits each from the highest, as seats
// after `origine` (0 for `origine` itself), with the number of cards at bit 26: all that an
// analysis needs of the layout, since it compares ranks only with one another and tells seats
// only by where they sit.
std::uint64_t OrdreProprietaires(const std::array<std::int32_t, 5>& mains, std::int32_t enJeu,
                                 Seat origine) {
  std::uint64_t chaine = 0;
  int n = 0;
  for (std::int32_t reste = enJeu; reste != 0; ++n) {
    const int r = PlusHaute[reste];
    reste ^= static_cast<std::int32_t>(Bit32[r]);
    const int siege =
        ((mains[2] >> r) & 1) | (((mains[3] >> r) & 1) * 2) | (((mains[4] >> r) & 1) * 3);
    chaine |= static_cast<std::uint64_t>((siege + 1 - origine) & 3) << (2 * n);
  }
  return chaine | static_cast<std::uint64_t>(n) << 26;
}

std::uint64_t& CaseParOrdre(std::vector<std::uint64_t>& memo, std::uint64_t cle) {
  return memo[(cle * 0x9E3779B97F4A7C15ull) >> (64 - kBitsMemosOrdres)];
}

// The rounds of one suit played alone, four cards a round; a seat without a card of the suit
// discards, which never wins. The side of `joueur` must win every round from the first: once
// the other side takes a round it may switch suits, so nothing after that is sure.
//
// Cards below `seuil` are treated as small: interchangeable, so that a round whose best card is
// small counts as lost when an opponent followed suit to it, and is won by the side when no
// opponent did (by whichever of its small cards is higher, which the layout decides). The answer
// then holds for every layout in which the cards from `seuil` up have the same owners and each
// seat the same number of cards, which is what the relevant rank of the analysis promises.
class JeuCouleur {
 public:
  JeuCouleur(const std::array<std::int32_t, 5>& mains, Seat joueur, int seuil,
             std::vector<std::uint64_t>& memo, std::uint64_t generation,
             std::vector<std::uint64_t>& ordres)
      : mains_(mains),
        joueur_(joueur),
        seuil_(seuil),
        memo_(memo),
        generation_(generation),
        ordres_(ordres) {}

  // The side leads a new round with `meneur` and wants `besoin` more rounds.
  int Ronde(Seat meneur, int besoin) {
    const std::int32_t main = mains_[meneur];
    if (main == 0) return 0;
    const std::int32_t enJeu = mains_[1] | mains_[2] | mains_[3] | mains_[4];
    const Seat partenaire = PartnerSeat[meneur];
    const int adverses =
        std::max(Compte(mains_[NextSeat[meneur]]), Compte(mains_[PreviousSeat[meneur]]));
    // The side may lead while it holds the best card, which it surely does once the
    // opponents have none.
    const int haute = PlusHaute[enJeu];
    if (adverses != 0 && (haute < seuil_ || !SameSide(Detenteur(haute), joueur_))) return 0;
    // A round that an opponent follows takes a card that counts; the others need none.
    const int longue = std::max(Compte(main), Compte(mains_[partenaire]));
    const std::int32_t grandes = static_cast<std::int32_t>(MasqueDepuis[seuil_]);
    const int comptees = Compte((main | mains_[partenaire]) & grandes);
    if (std::min(adverses, comptees) + std::max(0, longue - adverses) < besoin) return 0;

    const std::uint32_t cle = static_cast<std::uint32_t>(enJeu) |
                              (static_cast<std::uint32_t>(meneur - 1) << 13) |
                              (static_cast<std::uint32_t>(besoin) << 15);
    std::uint64_t* case_ = Case(cle);
    if (case_ != nullptr && (*case_ >> 32) == generation_ && ((*case_ >> 3) & 0x7FFFF) == cle) {
      return static_cast<int>(*case_ & 7);
    }
    // A position met by no earlier analysis of this threshold may still have been met by
    // another analysis, of this deal or of another, in the same order of owners.
    const std::uint64_t cleOrdre = CleRonde(enJeu, meneur, besoin);
    std::uint64_t& connue = CaseParOrdre(ordres_, cleOrdre);
    int v = 0;
    if ((connue & kMasqueCleRonde) == cleOrdre) {
      v = static_cast<int>(connue >> kBitsCleRonde);
    } else {
      v = Jouer(meneur, 0, enJeu, -1, meneur, besoin, false, 0);
      connue = cleOrdre | static_cast<std::uint64_t>(v) << kBitsCleRonde;
    }
    if (case_ != nullptr) {
      *case_ = (generation_ << 32) | (static_cast<std::uint64_t>(cle) << 3) |
               static_cast<std::uint64_t>(v);
    }
    return v;
  }

  // The other side has led `rangEntame` from `entameur`; the round goes on with the next seat.
  int ApresEntame(Seat entameur, int rangEntame, int besoin) {
    const std::int32_t enJeu = mains_[1] | mains_[2] | mains_[3] | mains_[4] |
                               static_cast<std::int32_t>(Bit32[rangEntame]);
    const int meilleure = rangEntame >= seuil_ ? rangEntame : -1;
    return Jouer(NextSeat[entameur], 1, enJeu, meilleure, entameur, besoin, true, 0);
  }

 private:
  Seat Detenteur(int rang) const {
    for (Seat p = 1; p <= 4; ++p) {
      if ((mains_[p] & static_cast<std::int32_t>(Bit32[rang])) != 0) return p;
    }
    return 0;
  }

  // What fixes the answer of `Ronde` whatever the ranks and wherever the side sits: the order of
  // the owners seen from `joueur_`, how many of the cards are not small, where the seat on lead
  // sits from `joueur_` and the rounds wanted.
  std::uint64_t CleRonde(std::int32_t enJeu, Seat meneur, int besoin) const {
    const std::uint64_t ordre = OrdreProprietaires(mains_, enJeu, joueur_);
    const int grandes = Compte(enJeu & static_cast<std::int32_t>(MasqueDepuis[seuil_]));
    return ordre | static_cast<std::uint64_t>(grandes) << 30 |
           static_cast<std::uint64_t>((meneur - joueur_) & 3) << 34 |
           static_cast<std::uint64_t>(besoin) << 36;
  }

  // A free slot or the slot of `cle`, or none when the neighbourhood is full.
  std::uint64_t* Case(std::uint32_t cle) {
    const std::size_t h = (cle * 0x9E3779B1u) >> (32 - kBitsMemo);
    for (int k = 0; k < kSondesMemo; ++k) {
      std::uint64_t& c = memo_[(h + static_cast<std::size_t>(k)) & (kTailleMemo - 1)];
      if ((c >> 32) != generation_ || ((c >> 3) & 0x7FFFF) == cle) return &c;
    }
    return nullptr;
  }

  // The side has won a round with the card of `gagnant`.
  int Gagnee(Seat gagnant, int besoin) {
    if (besoin == 1) return kReussite | (gagnant == joueur_ ? kFinJoueur : kFinPartenaire);
    return Ronde(gagnant, besoin - 1);
  }

  // `place` cards of the round are down (0..3); `meilleure` is the best card that is not small
  // (-1 when none) and `gagnant` its seat; `adverseFournit` tells whether an opponent followed
  // suit, `petitesCamp` which seats of the side played a small card (bit per seat).
  int Jouer(Seat p, int place, std::int32_t enJeuRonde, int meilleure, Seat gagnant, int besoin,
            bool adverseFournit, int petitesCamp) {
    if (place == 4) {
      if (meilleure >= 0) return SameSide(gagnant, joueur_) ? Gagnee(gagnant, besoin) : 0;
      if (adverseFournit || petitesCamp == 0) return 0;
      // Either small card of the side may be the higher: the line must hold both ways.
      int v = kTout;
      for (Seat s = 1; s <= 4; ++s) {
        if ((petitesCamp & (1 << s)) != 0) v &= Gagnee(s, besoin);
      }
      return v;
    }
    const std::int32_t main = mains_[p];
    if (main == 0) {
      return Jouer(NextSeat[p], place + 1, enJeuRonde, meilleure, gagnant, besoin, adverseFournit,
                   petitesCamp);
    }

    // The side picks the line; the other side answers with the worst for it.
    const bool camp = SameSide(p, joueur_);
    int resultat = camp ? 0 : kTout;
    auto essayer = [&](int rang, bool petite) {
      const auto bit = static_cast<std::int32_t>(Bit32[rang]);
      mains_[p] ^= bit;
      const bool prend = !petite && rang > meilleure;
      const int v =
          Jouer(NextSeat[p], place + 1, enJeuRonde, prend ? rang : meilleure, prend ? p : gagnant,
                besoin, adverseFournit || !camp, petitesCamp | (camp && petite ? 1 << p : 0));
      mains_[p] ^= bit;
      resultat = camp ? (resultat | v) : (resultat & v);
      return camp ? resultat == kTout : resultat == 0;
    };

    // The cards from rank `plancher` up, highest first; cards that no other card in play
    // separates are one choice.
    auto essayerDepuis = [&](int plancher) {
      int precedente = -1;
      for (std::int32_t reste = main & static_cast<std::int32_t>(MasqueDepuis[plancher]);
           reste != 0;) {
        const int r = PlusHaute[reste];
        reste ^= static_cast<std::int32_t>(Bit32[r]);
        const bool suite = precedente >= 0 && (enJeuRonde & Entre[r][precedente]) == 0;
        precedente = r;
        if (!suite && essayer(r, false)) return true;
      }
      return false;
    };

    const std::int32_t petites = main & ~static_cast<std::int32_t>(MasqueDepuis[seuil_]);
    if (!camp) {
      // A card of the other side that does not beat the best so far leaves the round as it is,
      // so its lowest such card does as well as any: keeping a higher card never helps the side.
      const int plancher = std::max(meilleure + 1, seuil_);
      if (plancher <= 12 && essayerDepuis(plancher)) return resultat;
      const int basse = PlusBasse[main];
      if (basse < plancher) essayer(basse, basse < seuil_);
      return resultat;
    }
    if (essayerDepuis(seuil_)) return resultat;
    if (petites != 0) essayer(PlusBasse[petites], true);
    return resultat;
  }

  std::array<std::int32_t, 5> mains_;
  Seat joueur_;
  int seuil_;
  std::vector<std::uint64_t>& memo_;
  std::uint64_t generation_;
  std::vector<std::uint64_t>& ordres_;
};

}  // namespace

// The suit's cards in play give the four holdings (the owners are those of the deal), so each
// analysis is computed once per deal.
SolveurDoubleMort::ResultatCouleur SolveurDoubleMort::AnalyseCouleur(int joueur, int couleur,
                                                                     int limite) {
  if (limite <= 0) return {};
  if (CacheAnalyses.empty()) ViderCachesCouleurs();
  const std::int32_t enJeu =
      Mains[1][couleur] | Mains[2][couleur] | Mains[3][couleur] | Mains[4][couleur];
  const std::size_t i = IndiceCache(joueur, couleur, limite, enJeu);
  AnalyseRangee& a = CacheAnalyses[i];
  if (a.rang == kNonCalcule) {
    const ResultatCouleur r = AnalyserCouleur(joueur, couleur, limite, -1);
    a = {static_cast<std::uint8_t>(r.levees), static_cast<std::uint8_t>(r.rang),
         static_cast<std::uint8_t>(r.fins)};
    if (EntreesCaches.size() < kEntreesSuivies) {
      EntreesCaches.push_back(static_cast<std::uint32_t>(i));
    } else {
      CachesDebordes = true;
    }
  }
  return {a.levees, a.rang, a.fins};
}

// `entameur` has just led rank `RangEntame` of `couleur` in trick `pli`: the analysis for the
// side of the next seat, from the cards of the suit in play at the start of the trick.
SolveurDoubleMort::ResultatCouleur SolveurDoubleMort::AnalyseApresEntame(int entameur, int couleur,
                                                                         int limite, int pli) {
  if (limite <= 0) return {};
  const Seat joueur = NextSeat[entameur];
  // The fields do not overlap, so that no two analyses share a key.
  const std::int32_t cle = (Restantes[couleur][pli - 1] & kSuitFull) | (RangEntame << 13) |
                           ((couleur - 1) << 17) | ((joueur - 1) << 19) | (limite << 21);
  // Most keys come back again and again: a direct-mapped copy of the index answers them without
  // walking the tree.
  if (CacheIndex.empty()) CacheIndex.assign(kTailleCacheIndex, 0);
  std::uint64_t& copie =
      CacheIndex[(static_cast<std::uint32_t>(cle) * 0x9E3779B1u) >> (32 - kBitsCacheIndex)];
  if ((copie >> 48) == GenerationIndex && static_cast<std::int32_t>(copie & 0xFFFFFF) == cle) {
    return {static_cast<int>((copie >> 24) & 0xFF), static_cast<int>((copie >> 32) & 0xFF),
            static_cast<int>((copie >> 40) & 0xFF)};
  }
  TNoeudIndex** lien = &Index;
  ResultatCouleur r;
  for (;;) {
    if (*lien == nullptr) {
      r = AnalyserCouleur(joueur, couleur, limite, RangEntame);
      TNoeudIndex* n = NoeudsIndex.Prendre();
      *n = TNoeudIndex{cle,
                       static_cast<std::uint8_t>(r.levees),
                       static_cast<std::uint8_t>(r.rang),
                       static_cast<std::uint8_t>(r.fins),
                       nullptr,
                       nullptr};
      *lien = n;
      break;
    }
    TNoeudIndex& n = **lien;
    if (n.cle == cle) {
      r = {n.levees, n.rang, n.fins};
      break;
    }
    lien = cle < n.cle ? &n.gauche : &n.droite;
  }
  copie = (std::uint64_t{GenerationIndex} << 48) | (std::uint64_t(r.fins & 0xFF) << 40) |
          (std::uint64_t(r.rang & 0xFF) << 32) | (std::uint64_t(r.levees & 0xFF) << 24) |
          static_cast<std::uint64_t>(cle & 0xFFFFFF);
  return r;
}

// The four holdings of `couleur` and the cards of it in play, the card led `rangEntame` among
// them when there is one (≥ 0).
SolveurDoubleMort::Couleur SolveurDoubleMort::CouleurEnJeu(int couleur, int rangEntame) const {
  Couleur c;
  for (Seat p = 1; p <= 4; ++p) {
    c.mains[p] = Mains[p][couleur] & kSuitFull;
    c.enJeu |= c.mains[p];
  }
  if (rangEntame >= 0) c.enJeu |= static_cast<std::int32_t>(Bit32[rangEntame]);
  return c;
}

// The rounds of `couleur` alone with the cards below `seuil` taken as small, for the side of
// `joueur` wanting `besoin` of them (`JeuCouleur`'s bits). The memo's positions hold for one
// threshold: a new one starts a new generation of it (`nouvelle`).
int SolveurDoubleMort::JouerCouleur(const Couleur& c, int joueur, int seuil, int rangEntame,
                                    int besoin, bool nouvelle) {
  if (MemoCouleur.empty()) MemoCouleur.assign(kTailleMemo, 0);
  if (nouvelle && ++GenerationMemo == 0) {
    std::fill(MemoCouleur.begin(), MemoCouleur.end(), 0);
    GenerationMemo = 1;
  }
  if (MemoRondes.empty()) MemoRondes.assign(kTailleMemosOrdres, 0);
  JeuCouleur jeu(c.mains, joueur, seuil, MemoCouleur, GenerationMemo, MemoRondes);
  return rangEntame >= 0 ? jeu.ApresEntame(PreviousSeat[joueur], rangEntame, besoin)
                         : jeu.Ronde(joueur, besoin);
}

// The lowest rank of the fewest top cards whose owners alone still give the side of `joueur`
// `tours` rounds in a row ending as `fins` says: with exactly those endings when `exactes`,
// else with one of them at least (0: anywhere).
int SolveurDoubleMort::RangSuffisant(const Couleur& c, int joueur, int rangEntame, int tours,
                                     int fins, bool exactes) {
  const int nbEnJeu = Compte(c.enJeu);
  for (int m = 1; m < nbEnJeu; ++m) {
    const int seuil = RangDuKieme[m][c.enJeu];
    const int v = JouerCouleur(c, joueur, seuil, rangEntame, tours, true);
    const int obtenues = v & (kFinJoueur | kFinPartenaire);
    const bool finsTenues = exactes ? obtenues == fins : fins == 0 || (obtenues & fins) != 0;
    if ((v & kReussite) != 0 && finsTenues) return seuil;
  }
  return PlusBasse[c.enJeu];
}

// A plan that uses fewer rounds of a suit than its analysis counts, or only one of the hands
// the rounds may end in (`fin`: kFinJoueur, kFinPartenaire, 0 for either), relies on no more
// than the owners of the top cards that give it those: the relevant rank that replaces `rang`,
// the one of the whole count, which keys at least as much. Like the suit caches, the answer
// holds for the deal: the cards in play give the holdings.
int SolveurDoubleMort::RangPourTours(int joueur, int couleur, int tours, int rangEntame, int fin,
                                     int rang) {
  const Couleur c = CouleurEnJeu(couleur, rangEntame);
  // One keyed card is as few as any count relies on.
  if (rang >= kRangAucun || NombreDepuis[rang][c.enJeu] < 2) return rang;
  // One round from the top of a suit the side holds the best card of: that card takes it.
  if (tours == 1 && fin == 0 && rangEntame < 0) return PlusHaute[c.enJeu];
  // 13 bits of cards, 4 of the card led (+1), then suit, seat, rounds and ending: 27 bits.
  const std::uint32_t cle =
      static_cast<std::uint32_t>(c.enJeu) | (static_cast<std::uint32_t>(rangEntame + 1) << 13) |
      (static_cast<std::uint32_t>(couleur - 1) << 17) |
      (static_cast<std::uint32_t>(joueur - 1) << 19) | (static_cast<std::uint32_t>(tours) << 21) |
      (static_cast<std::uint32_t>(fin) << 25);
  if (CacheRangsTours.empty()) CacheRangsTours.assign(kTailleRangsTours, 0);
  std::uint64_t& entree = CacheRangsTours[(cle * 0x9E3779B1u) >> (32 - kBitsRangsTours)];
  if ((entree >> 32) != GenerationRangsTours || ((entree >> 5) & 0x7FFFFFF) != cle) {
    entree = (std::uint64_t{GenerationRangsTours} << 32) | (std::uint64_t{cle} << 5) |
             static_cast<std::uint64_t>(RangSuffisant(c, joueur, rangEntame, tours, fin, false));
  }
  return std::max(rang, static_cast<int>(entree & 0x1F));
}

// Answers are kept under the order of the owners (`OrdreProprietaires`) seen from `joueur`, with
// the place of the card led: many sets of cards in play, of one deal or of the next, share it
// once a few rounds are gone. The memo holds nothing of any deal, so no deal clears it. The key:
// the order in bits 0-29, the ruff limit at bit 30 and the place of the card led from the top
// (0 = none) at bit 33. The answer sits above: the rounds at bit 40, the relevant rank as the
// number of cards in play from it up (0 = none) at bit 44, the endings at bit 48.
std::uint64_t SolveurDoubleMort::CleOrdre(const Couleur& c, int joueur, int limite,
                                          int rangEntame) {
  std::array<std::int32_t, 5> mains = c.mains;
  int placeEntame = 0;
  if (rangEntame >= 0) {
    mains[PreviousSeat[joueur]] |= static_cast<std::int32_t>(Bit32[rangEntame]);
    placeEntame = NombreDepuis[rangEntame][c.enJeu];
  }
  return OrdreProprietaires(mains, c.enJeu, joueur) | static_cast<std::uint64_t>(limite) << 30 |
         static_cast<std::uint64_t>(placeEntame) << 33;
}

// With a card led (`rangEntame` ≥ 0, led by the seat before `joueur`), the rounds counted start
// with that trick.
SolveurDoubleMort::ResultatCouleur SolveurDoubleMort::AnalyserCouleur(int joueur, int couleur,
                                                                      int limite, int rangEntame) {
  Couleur c = CouleurEnJeu(couleur, -1);
  const std::array<std::int32_t, 5>& mains = c.mains;
  const std::int32_t enJeu = c.enJeu;
  const Seat partenaire = PartnerSeat[joueur];
  const Seat entameur = PreviousSeat[joueur];
  const int longue = std::max(Compte(mains[joueur]), Compte(mains[partenaire]));
  const int plafond = limite >= kLimiteSansCoupe ? longue : std::min(limite, longue);
  if (plafond == 0) return {};

  if (rangEntame >= 0) {
    // The first round is lost unless the side holds the best card that can still fall on it.
    const std::int32_t candidates =
        (enJeu & ~mains[entameur]) | static_cast<std::int32_t>(Bit32[rangEntame]);
    const int haute = PlusHaute[candidates];
    const bool auCamp =
        ((mains[joueur] | mains[partenaire]) & static_cast<std::int32_t>(Bit32[haute])) != 0;
    if (haute == rangEntame || !auCamp) return {};
    c.enJeu |= static_cast<std::int32_t>(Bit32[rangEntame]);
  } else {
    const int haute = PlusHaute[enJeu];
    if (mains[joueur] == 0 ||
        ((mains[joueur] | mains[partenaire]) & static_cast<std::int32_t>(Bit32[haute])) == 0) {
      return {};
    }
  }

  if (MemoOrdres.empty()) MemoOrdres.assign(kTailleMemosOrdres, 0);
  const std::uint64_t cle = CleOrdre(c, joueur, std::min(limite, kLimiteSansCoupe), rangEntame);
  std::uint64_t& connue = CaseParOrdre(MemoOrdres, cle);
  if ((connue & kMasqueCleOrdre) == cle) {
    const int k = static_cast<int>((connue >> 44) & 0xF);
    return {static_cast<int>((connue >> 40) & 0xF), k == 0 ? kRangAucun : RangDuKieme[k][c.enJeu],
            static_cast<int>((connue >> 48) & 0x3)};
  }

  // Targets one round more at a time, up to the first that fails, in one generation of the
  // memo: the later ones meet the positions of the earlier ones.
  ResultatCouleur r;
  for (int besoin = 1; besoin <= plafond; ++besoin) {
    const int v = JouerCouleur(c, joueur, 0, rangEntame, besoin, besoin == 1);
    if ((v & kReussite) == 0) break;
    r.levees = besoin;
    r.fins = v & (kFinJoueur | kFinPartenaire);
  }
  if (r.levees != 0) {
    // The fewest top cards whose owners alone give the same count and the same endings.
    r.rang = RangSuffisant(c, joueur, rangEntame, r.levees, r.fins, true);
  }
  connue = cle | static_cast<std::uint64_t>(r.levees) << 40 |
           static_cast<std::uint64_t>(NombreDepuis[r.rang][c.enJeu]) << 44 |
           static_cast<std::uint64_t>(r.fins) << 48;
  return r;
}

// The caches start every deal empty. Only the entries written since the last clear are reset
// when they are few, which spares small end positions the cost of the whole 3 MB.
void SolveurDoubleMort::ViderCachesCouleurs() {
  constexpr std::size_t taille = std::size_t{4} * 4 * 8 * kMasquesRangs;
  constexpr AnalyseRangee vide{0, kNonCalcule, 0};
  if (CacheAnalyses.empty() || CachesDebordes) {
    CacheAnalyses.assign(taille, vide);
  } else {
    for (const std::uint32_t i : EntreesCaches) CacheAnalyses[i] = vide;
  }
  EntreesCaches.clear();
  CachesDebordes = false;
  if (++GenerationRangsTours == 0) {
    std::fill(CacheRangsTours.begin(), CacheRangsTours.end(), 0);
    GenerationRangsTours = 1;
  }
}

// A fresh index replaces any left over, so that nothing leaks when a caller asks for a fresh one
// without having freed the old.
void SolveurDoubleMort::NouvelIndex() {
  LibererIndex();
}

void SolveurDoubleMort::LibererIndex() {
  Index = nullptr;
  NoeudsIndex.Vider();
  if (++GenerationIndex == 0x10000) {
    std::fill(CacheIndex.begin(), CacheIndex.end(), 0);
    GenerationIndex = 1;
  }
}

}  // namespace karvelto
