#include "sheets/puzzle/fiche_puzzle.h"

#include "common/dialogues.h"

namespace karvelto {

Tform5::Tform5(VariablesGlobales& vg, QWidget* parent) : Fiche(vg, "Tform5", parent) {
  FaitLangue();
}

void Tform5::FaitLangue() {
  setWindowTitle(TexteAffiche(vg_.textes.puzzleTitle).trimmed());
}

}  // namespace karvelto
