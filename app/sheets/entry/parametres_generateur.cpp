#include "sheets/entry/parametres_generateur.h"

#include "common/dialogues.h"

namespace karvelto {

TForm12::TForm12(VariablesGlobales& vg, QWidget* parent) : Fiche(vg, "TForm12", parent) {
  FaitLangue();
}

void TForm12::FaitLangue() {
  setWindowTitle(QStringLiteral("Karvelto"));
}

}  // namespace karvelto
