#include "sheets/entry/fiche_saisie.h"

#include "common/dialogues.h"

namespace karvelto {

TForm2::TForm2(VariablesGlobales& vg, QWidget* parent) : Fiche(vg, "TForm2", parent) {
  FaitLangue();
}

void TForm2::FaitLangue() {
  setWindowTitle(TexteAffiche(vg_.textes.entryTitle).trimmed());
}

void TForm2::Ouvre() {
  vg_.genreFichier = 'D';
  vg_.dil.fichierCharge = false;
  FaitLangue();
}

}  // namespace karvelto
