// The card pictures: faces in two languages, the devil-card faces, the backs of the trick piles
// and the miniatures of the trick history.
#pragma once

#include <QImage>
#include <QString>
#include <memory>

#include "model/cards.h"

class QSvgRenderer;

namespace karvelto::images {

// The court figures, taken from a deck whose figures are separate elements: each is the upper
// half of a double-headed picture, which the card completes by turning it round.
class Figures {
 public:
  explicit Figures(const QString& fichier);
  ~Figures();
  bool Valides() const;
  // The figure of a jack, queen or king filling a card of `largeur` x `hauteur`, transparent
  // around it.
  QImage Dessine(Suit suit, Rank rank, int largeur, int hauteur) const;

 private:
  std::unique_ptr<QSvgRenderer> rendu_;
};

// A face of `largeur` x `hauteur` (64 x 100 and its multiples). `figure`: the court figure of
// that size, null for the other ranks. `diable`: the devil-card face.
QImage Face(Suit suit, Rank rank, Langue langue, int largeur, int hauteur, const QImage& figure,
            bool diable);

// The back, upright, of a card of that size.
QImage Dos(int largeur, int hauteur);

// The miniature of a card of the trick history, for cards of that size.
QImage Miniature(Suit suit, Rank rank, Langue langue, int largeurCarte, int hauteurCarte);

}  // namespace karvelto::images
