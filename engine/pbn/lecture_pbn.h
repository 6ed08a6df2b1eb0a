// Reading PBN text as other programs write it. Files come from many sources: with or without a
// byte-order mark, LF or CR LF line ends, comments, escape lines, tags in any order and spacing,
// long lines and sections of data after a tag. The reader splits the text into games and keeps,
// for every tag, where it lies in the bytes, so that a writer can replace some tags and leave every
// other byte alone. It never fails: whatever it cannot read is passed over, and what a board lacks
// shows when the board is used.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/deal.h"

namespace karvelto {

struct TagPbn {
  std::string nom;
  std::string valeur;          // escapes undone; a "#" value is replaced by the previous game's
  std::size_t debut = 0;       // offset of its "["
  std::size_t fin = 0;         // offset just after its "]" (or where the broken tag stops)
  std::size_t finSection = 0;  // end of the data that follows the tag, == fin when none
  std::vector<std::string> section;  // the tokens of that data, comments left out
  bool ferme = false;                // the value had its closing quote and the tag its "]"
};

struct PartiePbn {
  std::vector<TagPbn> tags;
  std::size_t debut = 0;  // offset of the first tag
  std::size_t fin = 0;    // end of its last tag or section, or just after its "*"

  // The first tag of that name, nullptr when there is none.
  const TagPbn* Tag(std::string_view nom) const;
};

// The games of a PBN text, in file order. A game starts with a tag and ends at a blank line, a
// lone "*", or where a tag that a game holds only once (Event, Board, Deal, ...) comes again.
std::vector<PartiePbn> LitPartiesPbn(std::string_view texte);

// The text as UTF-8: kept when it already is UTF-8, otherwise read as the single-byte Windows
// Western encoding (Latin-1 with printable characters in 0x80..0x9F).
std::string VersUtf8(std::string_view texte);

// The board number of a Board value: its leading digits (after blanks), 0 when there are none.
int NumeroDeBoard(std::string_view valeur);

// What reading a Deal value found.
enum class EtatDeal {
  kComplet,    // four hands of the same size
  kIncomplet,  // one or more hands given as "-"
  kCorrompu,   // a character or a layout that no deal has; the cards read before it are kept
};

struct LectureDeal {
  EtatDeal etat = EtatDeal::kCorrompu;
  int cartesParMain = 0;  // see LitValeurDeal
  std::string raison;     // English, when corrupted
};

// Reads a Deal value into `grille` (which it does not clear): a first-seat letter N, E, S, W or
// O (either case), ":", then up to four hands clockwise from it, separated by blanks, each
// spades.hearts.diamonds.clubs with rank letters of either set, or "-" for a hand not given.
// Cards per hand: the card letters divided by 4; when a hand is not given, the size of the
// longest hand given. A card held twice, a hand of more than 13 cards, a fifth hand, a fifth suit
// or an unknown character make the value corrupted.
LectureDeal LitValeurDeal(std::string_view valeur, CardGrid& grille);

}  // namespace karvelto
