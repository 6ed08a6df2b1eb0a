// The bounds of the generator: suit lengths, suit points and high-card points of each hand.
#pragma once

#include "common/fiche.h"

namespace karvelto {

class TForm12 : public Fiche {
  Q_OBJECT

 public:
  explicit TForm12(VariablesGlobales& vg, QWidget* parent = nullptr);
  void FaitLangue() override;
};

}  // namespace karvelto
