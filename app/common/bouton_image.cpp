#include "common/bouton_image.h"

#include "common/images.h"
#include "common/styles.h"

namespace karvelto {

QToolButton* CreeBoutonImage(QWidget* parent, const QString& nom, const std::string& dossierImages,
                             std::string_view image) {
  auto* b = new QToolButton(parent);
  b->setObjectName(nom);
  b->setCursor(Qt::PointingHandCursor);
  b->setStyleSheet(StyleBoutonImage());
  b->setAutoRaise(false);
  if (!image.empty()) {
    const QPixmap p = ChargeImage(dossierImages, image);
    b->setIcon(QIcon(p));
    b->setIconSize(p.size());
  }
  // Without a caption the picture stands alone; a caption set later goes beside it.
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  return b;
}

}  // namespace karvelto
