#include "sheets/entry/zone_cartes.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "common/couleurs.h"
#include "entry/saisie.h"

namespace karvelto {

std::optional<int> TagDeCarte(const QMimeData* donnees) {
  if (donnees == nullptr || !donnees->hasFormat(QLatin1String(kMimeCarte))) return std::nullopt;
  bool ok = false;
  const int tag = donnees->data(QLatin1String(kMimeCarte)).toInt(&ok);
  if (!ok || tag / 100 < kTrefle || tag / 100 > kPique || tag % 100 > kAs) return std::nullopt;
  return tag;
}

CarteSaisie::CarteSaisie(int tag, QWidget* parent) : QLabel(parent), tag_(tag) {
  setObjectName(QStringLiteral("Carte%1").arg(tag));
  setCursor(Qt::OpenHandCursor);
}

void CarteSaisie::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QLabel::mousePressEvent(e);
  depart_ = e->position().toPoint();
  appuyee_ = true;
}

void CarteSaisie::mouseMoveEvent(QMouseEvent* e) {
  if (!appuyee_ || !(e->buttons() & Qt::LeftButton)) return;
  if ((e->position().toPoint() - depart_).manhattanLength() < QApplication::startDragDistance())
    return;
  appuyee_ = false;
  auto* donnees = new QMimeData;
  donnees->setData(QLatin1String(kMimeCarte), QByteArray::number(tag_));
  auto* glisse = new QDrag(this);
  glisse->setMimeData(donnees);
  glisse->setPixmap(pixmap());
  glisse->setHotSpot(depart_);
  // The drop moves the card itself, through the area it lands on.
  glisse->exec(Qt::MoveAction);
}

void CarteSaisie::mouseReleaseEvent(QMouseEvent* e) {
  const bool clic = appuyee_ && e->button() == Qt::LeftButton;
  appuyee_ = false;
  if (clic && rect().contains(e->position().toPoint())) emit Cliquee(tag_);
}

ZoneCartes::ZoneCartes(int zone, QWidget* parent) : QFrame(parent), zone_(zone) {
  setObjectName(QStringLiteral("Panel%1").arg(zone));
  setAcceptDrops(true);
  setAutoFillBackground(true);
  Colore();
}

void ZoneCartes::FixeLegende(const QString& legende) {
  legende_ = legende;
  update();
}

void ZoneCartes::FixeActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  Colore();
}

void ZoneCartes::Colore() {
  // Hands on the teal of the table, the pool a deeper green; the receiver of clicked cards
  // wears a gold frame.
  const QColor fond = zone_ == kTapisCentral ? QColor(0x0E, 0x4D, 0x2E) : QColor(kSarcelle);
  setStyleSheet(QStringLiteral("#%1 { background: %2; border: %3 solid %4; }")
                    .arg(objectName(), fond.name(),
                         active_ ? QStringLiteral("3px") : QStringLiteral("1px"),
                         active_ ? QStringLiteral("#FFD700") : QStringLiteral("#0A2924")));
}

void ZoneCartes::dragEnterEvent(QDragEnterEvent* e) {
  dragMoveEvent(e);
}

void ZoneCartes::dragMoveEvent(QDragMoveEvent* e) {
  // Every card is welcome on its way; a full hand refuses it only once dropped.
  if (TagDeCarte(e->mimeData())) {
    e->setDropAction(Qt::MoveAction);
    e->accept();
  } else {
    e->ignore();
  }
}

void ZoneCartes::dropEvent(QDropEvent* e) {
  const std::optional<int> tag = TagDeCarte(e->mimeData());
  if (!tag) return e->ignore();
  e->setDropAction(Qt::MoveAction);
  e->accept();
  emit CarteLachee(*tag, zone_);
}

void ZoneCartes::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
    emit Cliquee(zone_);
}

void ZoneCartes::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit DoubleCliquee(zone_);
}

void ZoneCartes::paintEvent(QPaintEvent* e) {
  QFrame::paintEvent(e);
  if (legende_.isEmpty()) return;
  // Down the right edge, which the cards never reach: they start at 11 and end 64 pixels after
  // the last step of (width - 64) / 8 at most.
  QPainter p(this);
  QFont f = font();
  f.setPixelSize(13);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(255, 246, 213, 200));
  p.translate(width() - 4, 6);
  p.rotate(90);
  p.drawText(QRect(0, 0, height() - 12, 16), Qt::AlignLeft | Qt::AlignVCenter, legende_);
}

}  // namespace karvelto
