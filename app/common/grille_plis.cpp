/*
 * A 6 x 5 read-only table. Row 0 and column 0 are bold yellow-on-teal headers, rows 1 to 4 hold
 * the suits and row 5 the no trump, and columns 1 to 4 hold the seats. The constructor fills the
 * fixed symbols and registers the grid on its sheet's design. FaitLangue sets the language texts,
 * Montre the tricks, and Ajuste shares the current size evenly.
 */
#include "common/grille_plis.h"

#include <QHeaderView>

#include "common/couleurs.h"
#include "common/dialogues.h"
#include "common/fiche.h"

namespace karvelto {

namespace {

// The no trump closes the grid.
int LigneDeLAtout(Strain atout) {
  // A suit's row is its own value, the row its symbol got in the constructor; only the no trump is
  // moved, to row 5.
  return atout == kSansAtout ? 5 : atout;
}

}  // namespace

GrillePlis::GrillePlis(Fiche& fiche, QRect reference) : QTableWidget(6, 5, fiche.Page()) {
  setObjectName(QStringLiteral("StringGrid1"));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  setStyleSheet(QStringLiteral(
      "QTableWidget { background: #FFFFE1; color: black; gridline-color: #003333; }"));
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 5; ++c) {
      auto* i = new QTableWidgetItem;
      i->setTextAlignment(Qt::AlignCenter);
      if (r == 0 || c == 0) {
        i->setBackground(QColor(kSarcelle));
        i->setForeground(QColor(Qt::yellow));
        QFont f = i->font();
        f.setBold(true);
        i->setFont(f);
      }
      setItem(r, c, i);
    }
  }
  // The suit symbols read alike in both languages.
  const QString symboles[5] = {{},
                               QStringLiteral("\u2663"),
                               QStringLiteral("\u2666"),
                               QStringLiteral("\u2665"),
                               QStringLiteral("\u2660")};
  // Suits index both the rows and the symbols, whose slot 0 stays empty for the header corner.
  for (Suit s = kTrefle; s <= kPique; ++s) {
    item(s, 0)->setText(symboles[s]);
    // Diamonds and hearts are drawn in light red; clubs and spades keep the header yellow.
    if (s == kCarreau || s == kCoeur) item(s, 0)->setForeground(QColor(0xFF, 0x60, 0x60));
  }
  // A frame normally keeps its font; this coefficient gives the grid 13-pixel characters at an
  // aspect factor of -3, whatever its design height.
  fiche.Grille().Ajoute(this, reference, GenreControle::Cadre, 0,
                        CoefficientPolice(13, reference.height()));
}

void GrillePlis::FaitLangue(const LanguageTexts& t) {
  const QString colonnes[5] = {{},
                               QStringLiteral("S"),
                               TexteAffiche(t.analysisWestColumn),
                               QStringLiteral("N"),
                               QStringLiteral("E")};
  // Columns take the seat values, South first; only West's label changes with the language.
  for (Seat s = kSud; s <= kEst; ++s) item(0, s)->setText(colonnes[s]);
  item(5, 0)->setText(TexteAffiche(t.analysisNoTrumpRow));
}

void GrillePlis::Montre(const std::array<std::array<std::uint8_t, 5>, 5>& plis) {
  for (Seat d = kSud; d <= kEst; ++d) {
    for (Strain a = kSansAtout; a <= kPique; ++a) {
      // plis is read as [seat][strain] and written at the strain's row and the seat's column.
      item(LigneDeLAtout(a), d)->setText(QString::number(plis[d][a]));
    }
  }
}

void GrillePlis::Ajuste() {
  // Integer division: a grid 125 pixels high over 6 rows gives rows of 20, leaving 5 pixels unused
  // at the bottom.
  const int hauteur = height() / rowCount();
  const int largeur = width() / columnCount();
  for (int r = 0; r < rowCount(); ++r) setRowHeight(r, hauteur);
  for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, largeur);
}

}  // namespace karvelto
