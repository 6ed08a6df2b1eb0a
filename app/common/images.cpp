#include "common/images.h"

#include <QPixmapCache>

namespace karvelto {

QPixmap ChargeImage(const QString& chemin) {
  QPixmap image;
  if (QPixmapCache::find(chemin, &image)) return image;
  if (image.load(chemin)) QPixmapCache::insert(chemin, image);
  return image;
}

}  // namespace karvelto
