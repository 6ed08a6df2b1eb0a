/*
 * Builds paths from a folder and a relative name, and loads pictures through QPixmapCache keyed by
 * the path.
 */
#include "common/images.h"

#include <QPixmapCache>

namespace karvelto {

QString CheminDans(const std::string& dossier, std::string_view relatif) {
  QString chemin = QString::fromStdString(dossier);
  if (!chemin.endsWith(QLatin1Char('/'))) chemin += QLatin1Char('/');
  return chemin + QString::fromUtf8(relatif.data(), static_cast<qsizetype>(relatif.size()));
}

QPixmap ChargeImage(const QString& chemin) {
  QPixmap image;
  if (QPixmapCache::find(chemin, &image)) return image;
  // A failed load is not cached, so each call tries the file again.
  if (image.load(chemin)) QPixmapCache::insert(chemin, image);
  return image;
}

}  // namespace karvelto
