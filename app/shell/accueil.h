// The home form: seven sentences that present the program, the two flags of the languages, and
// the buttons that enter the program or leave it.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <array>
#include <string>

#include "common/fiche.h"
#include "common/image_cliquable.h"

namespace karvelto {

class TForm1 : public Fiche {
  Q_OBJECT

 public:
  // `fond`: the name of the background picture of the screen's aspect, "" for none.
  TForm1(VariablesGlobales& vg, const std::string& fond, QWidget* parent = nullptr);
  void FaitLangue() override;

 signals:
  void LangueChoisie(const std::string& langue);  // a flag was clicked
  void EntreeDemandee();                          // "ENTRER"
  void FinDemandee();                             // "QUITTER"

 private:
  void Image2Click();
  void Image3Click();
  void Button4Click();
  void Button3Click();
  void MarqueDrapeau();

  QLabel* Image4;  // the background
  std::array<QLabel*, 7> etiquettes_{};
  ImageCliquable* Image2;  // French flag
  ImageCliquable* Image3;  // English flag
  QPushButton* Button4;    // enter
  QPushButton* Button3;    // quit
};

}  // namespace karvelto
