// SAVE on the analysis sheets: where the board goes, asked as both sheets ask it.
#pragma once

#include <string>
#include <string_view>

#include "model/variables_globales.h"

namespace karvelto {

class Dialogues;

// The file name as the analysis sheets show it: everything after its last "n" removed.
std::string NomCoupeApresDernierN(std::string_view nom);

enum class GenreSauvegarde { Donne, Puzzle };

// Says where a board read from a file already is, asks whether to add it to an existing file
// and, if not, writes a new file of one board through the questions of the file rules. True
// when the user wants to add it: the entry sheet's file selection takes over.
bool SauvegardeFiche(VariablesGlobales& vg, Dialogues& dialogues, GenreSauvegarde genre);

}  // namespace karvelto
