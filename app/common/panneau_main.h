// A hand shown face up on a teal panel, as the analysis sheets lay the four hands around the
// card table. Each card answers a click with its tag (suit * 100 + rank), so that the play of a
// contract can take the card from here; the panel itself only shows what it is given.
#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QSize>
#include <array>
#include <string>

#include "model/cards.h"

namespace karvelto {

class CarteMain : public QLabel {
  Q_OBJECT

 public:
  CarteMain(Suit couleur, Rank hauteur, QWidget* parent = nullptr);
  int Tag() const { return tag_; }

 signals:
  void Cliquee(int tag);

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  int tag_;
};

class PanneauMain : public QFrame {
  Q_OBJECT

 public:
  // North and South have the width for one row of thirteen cards; West and East beside the
  // table stack their suits in four rows.
  enum class Disposition { Rangee, Lignes };

  PanneauMain(Seat siege, Disposition disposition, QWidget* parent = nullptr);
  Seat Siege() const { return siege_; }

  void FixeCouleur(QColor couleur);
  QColor Couleur() const { return couleur_; }

  // The faces of `dossier` (a card size and language folder, with its final "/"), shown at
  // `taille`; the cards already shown take them at once.
  void FixeFaces(const std::string& dossier, QSize taille);
  void FixeBulleCartes(const QString& bulle);

  // The cards of `main` face up, each suit from its highest card, spades first.
  void Montre(const HandMasks& main);
  // The card of the hand, nullptr when the hand does not hold it.
  CarteMain* Carte(Suit couleur, Rank hauteur) const;

 signals:
  void CarteCliquee(int tag);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Dispose();
  void PeintCarte(CarteMain* carte, Suit couleur, Rank hauteur) const;

  Seat siege_;
  Disposition disposition_;
  QColor couleur_;
  std::string dossier_;
  QSize taille_{64, 100};
  QString bulle_;
  std::array<std::array<CarteMain*, 13>, 5> cartes_{};  // [suit 1..4][rank]
};

}  // namespace karvelto
