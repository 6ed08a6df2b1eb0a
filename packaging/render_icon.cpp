// Renders the program's SVG icon to PNG files of the given sizes, for the desktops and
// software centres that look in the fixed-size folders of the icon theme before the scalable
// one: render_icon SOURCE.svg OUTPUT_DIR SIZE...  writes OUTPUT_DIR/SIZExSIZE/apps/NAME.png.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 4) {
    std::fputs("usage: render_icon SOURCE.svg OUTPUT_DIR SIZE...\n", stderr);
    return 2;
  }
  const QString source = QString::fromLocal8Bit(argv[1]);
  const QString sortie = QString::fromLocal8Bit(argv[2]);
  QSvgRenderer rendu(source);
  if (!rendu.isValid()) {
    std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  const QString nom = QFileInfo(source).completeBaseName() + QStringLiteral(".png");
  for (int i = 3; i < argc; ++i) {
    bool nombre = false;
    const int taille = QString::fromLatin1(argv[i]).toInt(&nombre);
    if (!nombre || taille < 1 || taille > 1024) {
      std::fprintf(stderr, "render_icon: not a size: %s\n", argv[i]);
      return 2;
    }
    QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter peintre(&image);
      peintre.setRenderHint(QPainter::Antialiasing);
      rendu.render(&peintre);
    }
    const QString dossier = QStringLiteral("%1/%2x%2/apps").arg(sortie).arg(taille);
    if (!QDir().mkpath(dossier) || !image.save(dossier + QLatin1Char('/') + nom, "PNG")) {
      std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(dossier + '/' + nom));
      return 1;
    }
  }
  return 0;
}
