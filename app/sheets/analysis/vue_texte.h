// The text view of the random deals of an assessment: the list in a fixed-pitch font, so that
// the hands of the diagrams stay in their columns, and a button back to the deal sheet.
#pragma once

#include <QPlainTextEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "common/fiche.h"

namespace karvelto {

class TForm6 : public Fiche {
  Q_OBJECT

 public:
  explicit TForm6(VariablesGlobales& vg, QWidget* parent = nullptr);
  void FaitLangue() override;

  // One entry a line, shown from the top.
  void Affiche(const std::vector<std::string>& lignes);

  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* Button1 = nullptr;

 signals:
  void RetourDemande();
};

}  // namespace karvelto
