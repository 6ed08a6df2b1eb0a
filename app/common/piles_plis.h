// The tricks won so far, beside the card table of both analysis sheets: one pile in the order
// of play, a back standing upright for each trick of the declaring side and lying sideways for
// each trick of the defence, each back a step lower than the one before so that every trick
// shows a strip and the count of each side can be read at a glance.
#pragma once

#include <QFrame>
#include <string>
#include <vector>

class QLabel;

namespace karvelto {

struct EtatJeu;

enum class CampPli { Declarant, Defense };

// The side that won each completed trick of the play, in trick order; on the puzzle sheet the
// declaring side is the side of the hand to play.
std::vector<CampPli> CampsDesPlis(const EtatJeu& etat);

// Design units between the tops of two backs.
inline constexpr int kPasPile = 15;

class PilesPlis : public QFrame {
  Q_OBJECT

 public:
  // `dossierCartes`: the folder of the card size, which holds the backs. `hauteurReference`:
  // the design height of the frame on its sheet, so that the step follows the sheet's scale.
  PilesPlis(std::string dossierCartes, int hauteurReference, QWidget* parent = nullptr);

  void Montre(const std::vector<CampPli>& gagnants);
  void Efface();

  // The step between two backs, in pixels, at the current size: the scaled design step, or less
  // when a whole deal would not fit the frame otherwise.
  int Pas() const;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Dispose();

  std::string dossierCartes_;
  int hauteurReference_;
  std::vector<QLabel*> dos_;
};

}  // namespace karvelto
