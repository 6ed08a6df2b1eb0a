#include "generator/generateur.h"

#include <chrono>

#include "model/random.h"

namespace karvelto {
namespace {

struct Carte {
  Suit couleur;
  SuitMask bit;
};

// The card of a draw r in 0..51: clubs for 0..12, then diamonds, hearts, spades, two to ace.
// The completion's draws of 1..52 (r + 1) name the same cards, so one mapping serves both.
Carte CarteTiree(std::int64_t r) {
  return {static_cast<Suit>(r / 13 + 1), static_cast<SuitMask>(1u << (r % 13))};
}

// Draws until a card no hand holds yet comes up, and gives it to `main`. The caller makes sure
// one is left, or this would never end.
void DonneUneCarte(HandMasks& main, HandMasks& prises, std::uint64_t& etat) {
  for (;;) {
    const Carte c = CarteTiree(RandomBelow(etat, 52));
    if ((prises[c.couleur] & c.bit) != 0) continue;
    main[c.couleur] |= c.bit;
    prises[c.couleur] |= c.bit;
    return;
  }
}

}  // namespace

void Initialise(TContraintes& contraintes) {
  contraintes = TContraintes{};
}

bool SatisfiesConstraints(const TContraintes& c, const DealMasks& mains) {
  for (Seat seat = 1; seat <= 4; ++seat) {
    for (Suit suit = 1; suit <= 4; ++suit) {
      const SuitMask m = mains[seat][suit];
      if (!InBounds(SuitHcp(m), c.pointsMin[seat][suit], c.pointsMax[seat][suit])) return false;
      if (!InBounds(SuitLength(m), c.longueurMin[seat][suit], c.longueurMax[seat][suit])) {
        return false;
      }
    }
    if (!InBounds(HandHcp(mains[seat]), c.hcpMin[seat], c.hcpMax[seat])) return false;
  }
  return true;
}

bool SatisfiesConstraints(const TContraintes& contraintes, const CardGrid& grille) {
  return SatisfiesConstraints(contraintes, MasksFromGrid(grille));
}

bool DrawConstrainedDeal(const TContraintes& contraintes, int cartesParMain, std::uint64_t& etat,
                         DealMasks& mains) {
  // More than 13 a hand would leave the dealer waiting for a 53rd card.
  if (cartesParMain < 0 || cartesParMain > 13) return false;
  for (int testees = 0;; ++testees) {
    mains = DealMasks{};
    HandMasks prises{};
    for (Seat seat = 1; seat <= 4; ++seat) {
      for (int k = 0; k < cartesParMain; ++k) DonneUneCarte(mains[seat], prises, etat);
    }
    if (testees >= kDonnesTesteesMax) return false;
    if (SatisfiesConstraints(contraintes, mains)) return true;
  }
}

std::uint64_t GraineHorloge() {
  const auto maintenant = std::chrono::system_clock::now().time_since_epoch();
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(maintenant).count();
  return static_cast<std::uint64_t>(us) & 0xFFFFFFFFull;
}

std::uint64_t GraineDonne(std::int32_t numeroDonne) {
  if (numeroDonne == 0) return GraineHorloge();
  return static_cast<std::uint64_t>(static_cast<std::int64_t>(numeroDonne));
}

bool CompleteDeal(CardGrid& grille, int cartesParMain, const TContraintes& contraintes,
                  std::uint64_t& etat) {
  if (cartesParMain < 1 || cartesParMain > 13) return false;
  const DealMasks saisie = MasksFromGrid(grille);
  HandMasks prisesSaisie{};
  for (Seat seat = 1; seat <= 4; ++seat) {
    for (Suit suit = 1; suit <= 4; ++suit) prisesSaisie[suit] |= saisie[seat][suit];
  }
  // Hands entered beyond the size (or a card entered twice) could leave fewer free cards than
  // the other hands lack, and the draw would never end.
  int libres = 52, manquantes = 0;
  for (Suit suit = 1; suit <= 4; ++suit) libres -= SuitLength(prisesSaisie[suit]);
  for (Seat seat = 1; seat <= 4; ++seat) {
    const int tenues = HandLength(saisie[seat]);
    if (tenues < cartesParMain) manquantes += cartesParMain - tenues;
  }
  if (manquantes > libres) return false;
  DealMasks mains{};
  for (int essai = 1;; ++essai) {
    mains = saisie;
    HandMasks prises = prisesSaisie;
    for (Seat seat = 1; seat <= 4; ++seat) {
      for (int n = HandLength(mains[seat]); n < cartesParMain; ++n) {
        DonneUneCarte(mains[seat], prises, etat);
      }
    }
    if (essai == kCompletionsMax) {
      grille = GridFromMasks(mains);
      return false;
    }
    if (SatisfiesConstraints(contraintes, mains)) {
      grille = GridFromMasks(mains);
      return true;
    }
  }
}

std::string CompleteCurrentDeal(VariablesGlobales& vg, int cartesParMain) {
  vg.etatAleatoire = GraineDonne(vg.numeroDonne);
  if (CompleteDeal(vg.grille, cartesParMain, vg.contraintes, vg.etatAleatoire)) return {};
  return vg.textes.entryImpossibleHand;
}

}  // namespace karvelto
