// The card pictures of the entry sheet and the five areas they lie in: the four hands and the
// pool. A card is dragged or clicked; an area takes a dropped card, becomes the receiver of the
// clicked ones, and shows whose hand it is.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPoint>
#include <optional>

class QMimeData;

namespace karvelto {

// What a dragged card carries: its tag (suit * 100 + rank) in decimal. The drop reads the card
// from here, never from the drag's source, which a drop from elsewhere does not have.
inline constexpr char kMimeCarte[] = "application/x-karvelto-card";

// The card tag of a drag's data, when it carries one.
std::optional<int> TagDeCarte(const QMimeData* donnees);

class CarteSaisie : public QLabel {
  Q_OBJECT

 public:
  CarteSaisie(int tag, QWidget* parent = nullptr);
  int Tag() const { return tag_; }

 signals:
  void Cliquee(int tag);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  int tag_;
  QPoint depart_;
  bool appuyee_ = false;
};

class ZoneCartes : public QFrame {
  Q_OBJECT

 public:
  // `zone`: 1..4 the seats, 5 the pool.
  ZoneCartes(int zone, QWidget* parent = nullptr);
  int Zone() const { return zone_; }
  // What the area says of itself under its cards: the seat's name and card count.
  void FixeLegende(const QString& legende);
  void FixeActive(bool active);
  bool Active() const { return active_; }

 signals:
  void CarteLachee(int tag, int zone);
  void Cliquee(int zone);
  void DoubleCliquee(int zone);

 protected:
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void Colore();

  int zone_;
  QString legende_;
  bool active_ = false;
};

}  // namespace karvelto
