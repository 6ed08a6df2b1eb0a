/*
 * Montre puts the given sheet in front and copies its window title to the window, falling back to
 * "Karvelto" when there is no sheet or its title is empty.
 */
#include "shell/navigateur.h"

namespace karvelto {

Navigateur::Navigateur(QWidget* parent) : QStackedWidget(parent) {
  setObjectName(QStringLiteral("Karvelto"));
  setWindowTitle(QStringLiteral("Karvelto"));
}

void Navigateur::Montre(QWidget* fiche) {
  setCurrentWidget(fiche);
  RafraichitTitre();
}

void Navigateur::RafraichitTitre() {
  const QWidget* f = currentWidget();
  setWindowTitle(f != nullptr && !f->windowTitle().isEmpty() ? f->windowTitle()
                                                             : QStringLiteral("Karvelto"));
}

}  // namespace karvelto
