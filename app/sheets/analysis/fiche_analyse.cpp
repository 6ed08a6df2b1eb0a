#include "sheets/analysis/fiche_analyse.h"

#include "common/dialogues.h"

namespace karvelto {

TForm3::TForm3(VariablesGlobales& vg, QWidget* parent) : Fiche(vg, "TForm3", parent) {
  FaitLangue();
}

void TForm3::FaitLangue() {
  setWindowTitle(QStringLiteral("Karvelto"));
}

}  // namespace karvelto
