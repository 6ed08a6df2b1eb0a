// The history of the tricks beside the card table of both analysis sheets: a row for each
// trick, a column for each place in the trick in the order of play, so that the leader's card
// opens every row; each cell shows the miniature of the card played there, and the card that
// won a completed trick is framed.
#pragma once

#include <QFrame>
#include <string>
#include <vector>

#include "model/cards.h"
#include "play/jeu.h"

class QLabel;

namespace karvelto {

struct PliJoue {
  std::vector<CarteJeu> cartes;  // in the order of play, the leader's first; 1 to 4
  int placeGagnante = 0;         // 1..4 once the trick is complete, else 0
  bool operator==(const PliJoue&) const = default;
};

// The tricks of the play so far, the one in progress last.
std::vector<PliJoue> PlisJoues(const EtatJeu& etat);

class HistoriquePlis : public QFrame {
  Q_OBJECT

 public:
  static constexpr int kLignesMax = 13;

  // `dossierCartes`: the folder of the card size, which holds the miniatures.
  explicit HistoriquePlis(std::string dossierCartes, QWidget* parent = nullptr);

  // One row a trick: 13 for a deal, the cards per hand of a puzzle (1..13). Clears the grid.
  void FixeNombreLignes(int n);
  int NombreLignes() const { return lignes_; }

  // Fills the rows from the first trick on and clears the others; tricks past the last row are
  // left out. The miniatures carry the rank letters of `langue`.
  void Montre(const std::vector<PliJoue>& plis, Langue langue);
  void Efface();

  // The cell of a trick (1..13) and place (1..4), whose "image" property names the miniature
  // it shows ("" when empty) and whose "gagnante" property marks the winning card.
  QLabel* Case(int pli, int place) const;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Dispose();
  void Remplit(QLabel* cellule, const std::string& image, bool gagnante);

  std::string dossierCartes_;
  int lignes_ = kLignesMax;
  std::vector<QLabel*> cases_;  // row by row, 4 a row, for the largest grid
};

}  // namespace karvelto
