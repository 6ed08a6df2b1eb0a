// What every form of the program is: a page drawn on the 1024 x 768 design, placed again at
// every change of size, inside a scroll area that only shows its bars on a window smaller than
// the design. Forms are shown one at a time by the navigator.
#pragma once

#include <QScrollArea>
#include <QToolButton>
#include <QWidget>
#include <initializer_list>
#include <string_view>

#include "common/compose_fiche.h"
#include "model/variables_globales.h"

namespace karvelto {

// Hints are read, not glanced at: they stay ten seconds.
inline constexpr int kDureeBulleMs = 10000;
void FixeBulle(QWidget* controle, const QString& texte);
// The keys of a command as its hint ends with them, in the names the system gives them:
// " (Right, Space)".
QString TexteTouches(std::initializer_list<Qt::Key> touches);

class Fiche : public QWidget {
  Q_OBJECT

 public:
  Fiche(VariablesGlobales& vg, const char* nom, QWidget* parent = nullptr);

  // Copies the texts of the current language into the controls.
  virtual void FaitLangue() {}

  QWidget* Page() const { return page_; }
  Langue LangueCourante() const;
  // A picture button of the sheet, from the pictures folder, placed on the design.
  QToolButton* Bouton(const char* nom, std::string_view image, QRect reference,
                      double coefficient = 0.0);
  ComposeFiche& Grille() { return grille_; }
  void Replace();  // places every control again at the current size

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  // After every placement: what a sheet lays out itself (cards at their fixed size) follows.
  virtual void ApresPlacement() {}

  VariablesGlobales& vg_;

 private:
  QScrollArea* defilement_;
  QWidget* page_;
  ComposeFiche grille_;
};

}  // namespace karvelto
