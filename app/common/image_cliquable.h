// A picture that answers a click, as the flags of the home form and the card pictures do.
#pragma once

#include <QLabel>

namespace karvelto {

class ImageCliquable : public QLabel {
  Q_OBJECT

 public:
  explicit ImageCliquable(QWidget* parent = nullptr) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
  }

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace karvelto
