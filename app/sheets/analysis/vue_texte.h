// The text view of the random deals of an assessment.
#pragma once

#include "common/fiche.h"

namespace karvelto {

class TForm6 : public Fiche {
  Q_OBJECT

 public:
  explicit TForm6(VariablesGlobales& vg, QWidget* parent = nullptr);
  void FaitLangue() override;
};

}  // namespace karvelto
