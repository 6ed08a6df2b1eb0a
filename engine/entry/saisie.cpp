/*
 * Keeps the entry sheet's cards in a grid of seat, suit and rank, with a count per seat beside it;
 * a card in no hand lies in the central pool. Cards arrive in three ways: by typing a holding into
 * the suit box, which then walks from spades to clubs and on to the next seat; by dragging a card
 * to a zone; or by clicking it while a receiving zone is active. Each single card moves through
 * PoseCarte. Each action returns its message, whether the hands changed, and the box's new place.
 */
#include "entry/saisie.h"

namespace karvelto {
namespace {

bool EstMain(Zone zone) {
  return zone >= kSud && zone <= kEst;
}

int CompteSiege(const CardGrid& grille, Seat siege) {
  int n = 0;
  for (Suit couleur = kTrefle; couleur <= kPique; ++couleur) {
    for (Rank hauteur = kDeux; hauteur <= kAs; ++hauteur) n += grille[siege][couleur][hauteur];
  }
  return n;
}

ResultatSaisie Resultat(const EtatSaisie& etat, bool mainsChangees, CleTexte message = nullptr) {
  return {message, mainsChangees, etat.siege, etat.couleur};
}

// Puts the card in a hand or in the pool, taking it from wherever it was; false when it was
// there already. The counts are kept with the grid here so that no caller can part them.
bool PoseCarte(EtatSaisie& etat, Suit couleur, Rank hauteur, Zone cible) {
  const Zone depart = ZoneDeCarte(etat, couleur, hauteur);
  // A card already in the target changes nothing, so a repeated entry reports no change.
  if (depart == cible) return false;
  if (EstMain(depart)) {
    etat.grille[depart][couleur][hauteur] = 0;
    --etat.cartesParSiege[depart];
  }
  if (EstMain(cible)) {
    etat.grille[cible][couleur][hauteur] = 1;
    ++etat.cartesParSiege[cible];
  }
  return true;
}

bool MainPleine(const EtatSaisie& etat, Zone zone) {
  // The pool is never full.
  return EstMain(zone) && etat.cartesParSiege[zone] >= kCartesParMainMax;
}

// Whether the letter names a card in the language; the other set's honours are input errors
// even though their ranks are known.
bool LettreDeLaLangue(char c, Langue langue) {
  if (c >= '2' && c <= '9') return true;
  const std::string_view honneurs = langue == Langue::Francais ? "ARDVX" : "AKQJT";
  return honneurs.find(c) != std::string_view::npos;
}

}  // namespace

void ReinitialiseSaisie(EtatSaisie& etat) {
  etat = EtatSaisie{};
}

void ChargeGrille(EtatSaisie& etat, const CardGrid& grille) {
  etat.grille = grille;
  for (Seat siege = kSud; siege <= kEst; ++siege) {
    // The counts are recomputed from the grid, so a loaded deal starts with them in step.
    etat.cartesParSiege[siege] = CompteSiege(grille, siege);
  }
}

Zone ZoneDeCarte(const EtatSaisie& etat, Suit couleur, Rank hauteur) {
  for (Seat siege = kSud; siege <= kEst; ++siege) {
    if (etat.grille[siege][couleur][hauteur] != 0) return siege;
  }
  return kTapisCentral;
}

char Majuscule(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

TenueLue AnalyseTenue(std::string_view texte, Langue langue, int cartesDejaTenues) {
  TenueLue lue;
  for (const char brut : texte) {
    if (brut == ' ') continue;
    // Text pasted into the box never went through the key press handler.
    const char c = Majuscule(brut);
    // One letter outside the language rejects the whole holding, and nothing is placed.
    if (!LettreDeLaLangue(c, langue)) return {};
    lue.cartes |= static_cast<SuitMask>(1u << RankFromChar(c));
    ++lue.nombreLettres;
  }
  // The letters typed plus every card the hand already holds must stay within kCartesParMainMax.
  // An empty box is accepted with no card, and the box still moves on.
  if (lue.nombreLettres + cartesDejaTenues > kCartesParMainMax) return {};
  lue.accepte = true;
  return lue;
}

ResultatSaisie SortieEdit(EtatSaisie& etat, std::string_view texte, Langue langue) {
  const TenueLue lue = AnalyseTenue(texte, langue, etat.cartesParSiege[etat.siege]);
  if (!lue.accepte) return Resultat(etat, false, &LanguageTexts::entryInputError);

  bool change = false;
  for (Rank hauteur = kDeux; hauteur <= kAs; ++hauteur) {
    // Each typed card is taken from any other hand it was in.
    if ((lue.cartes >> hauteur) & 1) change |= PoseCarte(etat, etat.couleur, hauteur, etat.siege);
  }
  // A full hand has nothing more to enter, whatever suit the box was on.
  if (etat.cartesParSiege[etat.siege] == kCartesParMainMax || etat.couleur == kTrefle) {
    etat.siege = NextSeat[etat.siege];
    etat.couleur = kPique;
  } else {
    --etat.couleur;
  }
  return Resultat(etat, change);
}

std::string TexteInvite(const LanguageTexts& textes, Seat siege, Suit couleur) {
  static constexpr std::array<CleTexte, 5> kCouleurs{
      nullptr, &LanguageTexts::entryEnterClubs, &LanguageTexts::entryEnterDiamonds,
      &LanguageTexts::entryEnterHearts, &LanguageTexts::entryEnterSpades};
  static constexpr std::array<CleTexte, 5> kSieges{
      nullptr, &LanguageTexts::entryOfSouth, &LanguageTexts::entryOfWest,
      &LanguageTexts::entryOfNorth, &LanguageTexts::entryOfEast};
  // Index 0 of both tables is empty, so seats and suits outside 1..4 give an empty prompt before a
  // table is read.
  if (!EstMain(siege) || couleur < kTrefle || couleur > kPique) return {};
  return textes.*kCouleurs[couleur] + textes.*kSieges[siege];
}

ResultatSaisie PremiereTenue(EtatSaisie& etat) {
  // The first holding asked is North's spades; DerniereTenue jumps to West's clubs.
  etat.siege = kNord;
  etat.couleur = kPique;
  return Resultat(etat, false);
}

ResultatSaisie DerniereTenue(EtatSaisie& etat) {
  etat.siege = kOuest;
  etat.couleur = kTrefle;
  return Resultat(etat, false);
}

ResultatSaisie TenuePrecedente(EtatSaisie& etat) {
  // This is the reverse of TenueSuivante: past spades it goes back to the previous seat's clubs.
  if (etat.couleur == kPique) {
    etat.siege = PreviousSeat[etat.siege];
    etat.couleur = kTrefle;
  } else {
    ++etat.couleur;
  }
  return Resultat(etat, false);
}

ResultatSaisie TenueSuivante(EtatSaisie& etat) {
  if (etat.couleur == kTrefle) {
    etat.siege = NextSeat[etat.siege];
    etat.couleur = kPique;
  } else {
    --etat.couleur;
  }
  return Resultat(etat, false);
}

ResultatSaisie DeplaceCarte(EtatSaisie& etat, Suit couleur, Rank hauteur, Zone cible) {
  if (!EstMain(cible) && cible != kTapisCentral) return Resultat(etat, false);
  // A full hand refuses any card, even one it already holds, which would change nothing anyway.
  if (MainPleine(etat, cible)) return Resultat(etat, false);
  bool change = PoseCarte(etat, couleur, hauteur, cible);
  // Only a card placed in a hand can finish the deal, since only then can a third hand have just
  // filled.
  if (EstMain(cible)) change |= TermineTapis(etat);
  return Resultat(etat, change);
}

bool TermineTapis(EtatSaisie& etat) {
  Seat vide = 0;
  int enMain = 0;
  for (Seat siege = kSud; siege <= kEst; ++siege) {
    enMain += etat.cartesParSiege[siege];
    if (etat.cartesParSiege[siege] == 0) vide = siege;
  }
  // The pool is dealt only when three hands' worth of cards is in hand and one seat holds none;
  // the empty seat then takes every card in the pool.
  if (enMain != 3 * kCartesParMainMax || vide == 0) return false;
  for (Suit couleur = kTrefle; couleur <= kPique; ++couleur) {
    for (Rank hauteur = kDeux; hauteur <= kAs; ++hauteur) {
      if (ZoneDeCarte(etat, couleur, hauteur) == kTapisCentral) {
        PoseCarte(etat, couleur, hauteur, vide);
      }
    }
  }
  return true;
}

ResultatSaisie FaitRecepteurActif(EtatSaisie& etat, Zone zone) {
  // Any other zone leaves the active receiver as it was.
  if (EstMain(zone) || zone == kTapisCentral) etat.recepteurActif = zone;
  return Resultat(etat, false);
}

ResultatSaisie AvertirClick(const EtatSaisie& etat) {
  return Resultat(etat, false, &LanguageTexts::entryOnlyOneClick);
}

ResultatSaisie EnvoieCarte(EtatSaisie& etat, Suit couleur, Rank hauteur) {
  // With no active receiver, or a full one, the click does nothing.
  if (etat.recepteurActif == kAucuneZone || MainPleine(etat, etat.recepteurActif)) {
    return Resultat(etat, false);
  }
  return Resultat(etat, PoseCarte(etat, couleur, hauteur, etat.recepteurActif));
}

}  // namespace karvelto
