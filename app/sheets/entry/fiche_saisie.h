// The hands entry sheet, where every deal and puzzle starts.
#pragma once

#include "common/fiche.h"

namespace karvelto {

class TForm2 : public Fiche {
  Q_OBJECT

 public:
  explicit TForm2(VariablesGlobales& vg, QWidget* parent = nullptr);
  void FaitLangue() override;
  // Opened from the home form: deal mode, no file loaded, a fresh entry.
  void Ouvre();
};

}  // namespace karvelto
