/*
 * Emits clicked only for a left-button release that ends inside the picture's own rectangle.
 */
#include "common/image_cliquable.h"

#include <QMouseEvent>

namespace karvelto {

void ImageCliquable::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

}  // namespace karvelto
