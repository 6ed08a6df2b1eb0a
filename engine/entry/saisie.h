// The typing, dragging and clicking rules of the hands entry sheet.
//
// The sheet keeps an `EtatSaisie`, hands every user action to one of the operations below and
// then redraws from the state: each card's area is `ZoneDeCarte`, the entry box sits on
// `siege` and `couleur`, the highlighted area is `recepteurActif`. What the sheet must do
// besides redrawing comes back in a `ResultatSaisie`.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/cards.h"
#include "model/deal.h"
#include "text/language_texts.h"

namespace karvelto {

// The card areas by their tag: the seats 1..4 are the hands, 5 the pool in the middle.
using Zone = int;
inline constexpr Zone kAucuneZone = 0;
inline constexpr Zone kTapisCentral = 5;

inline constexpr int kCartesParMainMax = 13;

struct EtatSaisie {
  CardGrid grille{};
  std::array<int, 5> cartesParSiege{};  // [seat 1..4], always the seat's entries in `grille`
  Seat siege = kNord;                   // where the entry box is
  Suit couleur = kPique;
  Zone recepteurActif = kAucuneZone;  // the area last clicked, where a clicked card goes
};

// A text of the current language to show, named by its field; nullptr when there is none.
using CleTexte = std::string LanguageTexts::*;

struct ResultatSaisie {
  CleTexte message = nullptr;
  bool mainsChangees = false;  // the sheet re-sorts hands and pool and redraws them
  Seat siege = kNord;          // the entry box after the operation
  Suit couleur = kPique;
};

// The reset of the sheet, for the part the entry owns: no card in any hand, no active receiver,
// the entry box on North spades.
void ReinitialiseSaisie(EtatSaisie& etat);

// Takes over a grid filled elsewhere (a board read from a file, a random completion) and counts
// its hands again, leaving the entry box and the receiver where they are.
void ChargeGrille(EtatSaisie& etat, const CardGrid& grille);

// The seat holding the card, or kTapisCentral when no hand holds it.
Zone ZoneDeCarte(const EtatSaisie& etat, Suit couleur, Rank hauteur);

// The key press handler: a letter typed in lower case is entered in upper case; any other
// character is left as it is.
char Majuscule(char c);

// The cards of a typed holding. `accepte` is false, and the rest empty, when a character is not
// allowed in the language (spaces, "2".."9", "A" and the honour letters of the language, either
// case) or when the letters would take the seat beyond 13 cards; the limit counts a repeated
// letter each time, though it names one card.
struct TenueLue {
  bool accepte = false;
  SuitMask cartes = 0;
  int nombreLettres = 0;
};
TenueLue AnalyseTenue(std::string_view texte, Langue langue, int cartesDejaTenues);

// Enter in the entry box: gives the typed holding to the seat and suit of the box and moves the
// box on, or shows the input error and keeps the box where it was. An empty entry is a void.
ResultatSaisie SortieEdit(EtatSaisie& etat, std::string_view texte, Langue langue);

// The prompt beside the entry box, e.g. "Entrez les Piques de Nord".
std::string TexteInvite(const LanguageTexts& textes, Seat siege, Suit couleur);

// The four buttons beside the entry box. Holdings are entered North, East, South, West, each
// from spades to clubs; previous and next wrap round from West clubs to North spades.
ResultatSaisie PremiereTenue(EtatSaisie& etat);
ResultatSaisie DerniereTenue(EtatSaisie& etat);
ResultatSaisie TenuePrecedente(EtatSaisie& etat);
ResultatSaisie TenueSuivante(EtatSaisie& etat);

// A card dropped on an area. A hand of 13 takes nothing more; a hand that takes a card and leaves
// three hands of 13 and one empty receives the pool at once.
ResultatSaisie DeplaceCarte(EtatSaisie& etat, Suit couleur, Rank hauteur, Zone cible);

// Gives every card of the pool to the empty hand when the three others hold 13 cards; true when
// it did.
bool TermineTapis(EtatSaisie& etat);

// A click on an area makes it the active receiver; a double click only earns a warning.
ResultatSaisie FaitRecepteurActif(EtatSaisie& etat, Zone zone);
ResultatSaisie AvertirClick(const EtatSaisie& etat);

// A click on a card sends it to the active receiver; nothing happens without one or when the
// receiver is a hand of 13.
ResultatSaisie EnvoieCarte(EtatSaisie& etat, Suit couleur, Rank hauteur);

}  // namespace karvelto
