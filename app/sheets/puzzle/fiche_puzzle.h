// The puzzle analysis sheet: end positions played with every card judged.
#pragma once

#include "common/fiche.h"

namespace karvelto {

class Tform5 : public Fiche {
  Q_OBJECT

 public:
  explicit Tform5(VariablesGlobales& vg, QWidget* parent = nullptr);
  void FaitLangue() override;
};

}  // namespace karvelto
