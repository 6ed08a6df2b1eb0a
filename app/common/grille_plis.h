// The trick grid of the analysis sheets: the tricks by strain, from the clubs down to the no
// trump, and by seat, South, West, North, East, under a teal header row and column.
#pragma once

#include <QTableWidget>
#include <array>
#include <cstdint>

#include "model/cards.h"
#include "text/language_texts.h"

namespace karvelto {

class Fiche;

class GrillePlis : public QTableWidget {
  Q_OBJECT

 public:
  // On `fiche`'s page at `reference` on its design.
  GrillePlis(Fiche& fiche, QRect reference);
  // The seat letters and the no-trump row in the language.
  void FaitLangue(const LanguageTexts& textes);
  // plis[seat 1..4][strain 0..4].
  void Montre(const std::array<std::array<std::uint8_t, 5>, 5>& plis);
  // Rows and columns share the grid's size evenly.
  void Ajuste();
};

}  // namespace karvelto
