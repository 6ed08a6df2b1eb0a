// The bounds of the generator: suit lengths, suit points and high-card points of each hand.
#pragma once

#include <QDialog>
#include <array>

#include "model/variables_globales.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace karvelto {

// A modal dialog over the entry sheet; its boxes are stored into the state's bounds only by
// RETOUR. Escape or the window's close button leave the bounds as they were, and every showing
// starts from them.
//
// The 72 boxes, objectNames "ComboBox1" .. "ComboBox72", by seat row South, West, North, East
// (seat codes 1..4), within a row by suit clubs, diamonds, hearts, spades (suit codes 1..4),
// within a suit Min then Max:
//   1 .. 32   lengths      box 8 * (seat - 1) + 2 * (suit - 1) + 1 (+ 1 for Max)
//   33 .. 64  suit points  the same plus 32
//   65 .. 72  high-card points, box 64 + 2 * (seat - 1) + 1 (+ 1 for Max)
// Group boxes "GroupBox1" (lengths), "GroupBox2" (suit points), "GroupBox3" (high-card points);
// the row letters "Label1" .. "Label4" (lengths), "Label5" .. "Label8" (points), "Label9" ..
// "Label12" (high-card points), the West ones being Label2, Label6 and Label10; the suit
// pictures "Image1" .. "Image4" (lengths) and "Image5" .. "Image8" (points); the memo "Memo1";
// the buttons "Button1" (RETOUR) and "Button2" (INITIALISER).
class TForm12 : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kNombreBoites = 72;
  static constexpr int kPremiereBoitePoints = 33;
  static constexpr int kPremiereBoiteHcp = 65;

  explicit TForm12(VariablesGlobales& vg, QWidget* parent = nullptr);
  void FaitLangue();

  // Every box and every bound back to its default.
  void Initialise();
  // RETOUR: every box into the bounds, then the dialog closes. No bound is checked against
  // another: contradictions are reported when dealing.
  void Button1Click();
  // INITIALISER.
  void Button2Click();

  // Box n of the numbering above (1 .. 72); nullptr outside it.
  QComboBox* Boite(int n) const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QGroupBox* FaitGroupeCouleurs(int groupe, int premiereBoite, int premiereEtiquette,
                                int premiereImage, int maxLongueurMin, int maxLongueurMax);
  QGroupBox* FaitGroupeHcp();
  QComboBox* FaitBoite(int n, int dernier, int largeurChamp, QWidget* parent);
  // The boxes show the bounds, a value beyond a box's last item showing that item.
  void AfficheContraintes();

  VariablesGlobales& vg_;
  std::array<QComboBox*, kNombreBoites + 1> boites_{};  // [1 .. 72]
  std::array<QLabel*, 3> ouest_{};                      // the West row letter of each group
  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  int margeMemo_ = 0;  // the memo's padding, in pixels
};

}  // namespace karvelto
