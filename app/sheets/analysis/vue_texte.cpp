#include "sheets/analysis/vue_texte.h"

#include "common/dialogues.h"

namespace karvelto {

TForm6::TForm6(VariablesGlobales& vg, QWidget* parent) : Fiche(vg, "TForm6", parent) {
  FaitLangue();
}

void TForm6::FaitLangue() {
  setWindowTitle(QStringLiteral("Karvelto"));
}

}  // namespace karvelto
