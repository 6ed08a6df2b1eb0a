// A card typed at the keyboard: its suit letter, then its rank letter, in the letters of the
// interface language. "PA" is the ace of spades in French, "SA" in English; "SA" in French is
// nothing, since S is no French suit.
#pragma once

#include <string_view>

#include "model/cards.h"
#include "play/jeu.h"

namespace karvelto {

enum class Frappe {
  Incomplete,  // a suit letter: the rank is awaited
  Carte,       // a whole card
  Rejetee,     // no card begins so
};

struct LectureFrappe {
  Frappe etat = Frappe::Rejetee;
  CarteJeu carte;
};

// `lettres` as typed so far, upper case.
LectureFrappe LitCarteTapee(std::string_view lettres, Langue langue);
// Whether `lettre` is a suit letter of the language.
bool LettreDeCouleur(char lettre, Langue langue);

}  // namespace karvelto
