// The deal analysis sheet: the contract tables, the play of a contract with every card judged.
#pragma once

#include "common/fiche.h"

namespace karvelto {

class TForm3 : public Fiche {
  Q_OBJECT

 public:
  explicit TForm3(VariablesGlobales& vg, QWidget* parent = nullptr);
  void FaitLangue() override;
};

}  // namespace karvelto
