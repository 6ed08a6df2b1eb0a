// The text of the boards that the program writes into PBN files: a one-board file, a board
// appended to a file and the boards of a generated file. Lines end with CR LF so that the files
// open the same way in any editor of the platforms the users come from.
#pragma once

#include <string>
#include <string_view>

#include "model/cards.h"

namespace karvelto {

// The Deal value: "N:" then North, East, South, West hand texts each followed by one space; with
// espaceFinal == false the last space (after West) is removed.
std::string ValeurDeal(const DealMasks& mains, bool espaceFinal);

// A board of a one-board file, CR LF line ends, 22 lines from [Event ""] to "*", with `numero` in
// its Board line and `valeurDeal` as the Deal value. A generated file is these boards for numero
// 1..n with the value without its final space.
std::string BoardFichierUnique(int numero, std::string_view valeurDeal);

// A board appended to an existing file (Event with `evenement`, Board `numero`, no Site/Date/...
// lines).
std::string BoardAjoute(std::string_view evenement, int numero, std::string_view valeurDeal);

}  // namespace karvelto
