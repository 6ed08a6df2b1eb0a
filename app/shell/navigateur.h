// The window of the program and the one sheet it shows. Sheets never show each other: they ask
// the navigator, which also keeps the window's title that of the sheet shown.
#pragma once

#include <QStackedWidget>

namespace karvelto {

class Navigateur : public QStackedWidget {
  Q_OBJECT

 public:
  explicit Navigateur(QWidget* parent = nullptr);
  void Ajoute(QWidget* fiche) { addWidget(fiche); }
  void Montre(QWidget* fiche);
  QWidget* Courante() const { return currentWidget(); }
  void RafraichitTitre();  // after a sheet was retitled (a change of language)
};

}  // namespace karvelto
