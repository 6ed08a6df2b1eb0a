#include "sheets/analysis/histogramme.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "common/couleurs.h"

namespace karvelto {

namespace {

// The trick counts stand this far under the base line, as on the sheet's own design.
constexpr int kEcartLegende = 16;
// The light panel keeps the dark green of the made bars readable, which the sheet's own
// colour would swallow; the base line stops short of its frame.
constexpr int kMargeBase = 8;
constexpr QRgb kBordPanneau = qRgb(0xC9, 0xA5, 0x4A);
constexpr QRgb kTexteLegende = qRgb(0x00, 0x00, 0x80);

}  // namespace

Histogramme::Histogramme(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Histogramme"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  const auto etiquette = [this](const QString& nom) {
    auto* l = new QLabel(this);
    l->setObjectName(nom);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(QColor(kTexteLegende).name()));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->hide();
    return l;
  };
  for (int t = 0; t < static_cast<int>(legendes_.size()); ++t) {
    legendes_[t] = etiquette(QStringLiteral("LegendeHisto%1").arg(t + 1));
  }
  ligne_ = etiquette(QStringLiteral("Label24"));
  ligne_->setWordWrap(true);
}

void Histogramme::FixeLigne(const QString& ligne, const QString& suite) {
  texteLigne_ = ligne;
  suiteLigne_ = suite;
  ligne_->setVisible(!ligne.isEmpty() || !suite.isEmpty());
  PlaceLigne();
  PlaceLegendes();
  update();
}

// The line sits in the drawing's top band when it fits on one line there; a wrapped line
// pushes the drawing down by what it takes beyond the band.
void Histogramme::PlaceLigne() {
  const double sx = EchelleH();
  const double bande = (kBaseHisto - kHauteurHisto) * height() / double(kHauteurDessin);
  QFont f = ligne_->font();
  f.setPixelSize(std::max(10, static_cast<int>(std::lround(13 * height() / 230.0))));
  ligne_->setFont(f);
  const int marge = static_cast<int>(std::lround(kMargeBase * sx));
  const int largeur = std::max(1, width() - 2 * marge);
  const QString uneLigne = texteLigne_ + suiteLigne_;
  ligne_->setText(QFontMetrics(f).horizontalAdvance(uneLigne) <= largeur || suiteLigne_.isEmpty()
                      ? uneLigne
                      : texteLigne_ + QLatin1Char('\n') + suiteLigne_.trimmed());
  const int hauteur = ligne_->text().isEmpty() ? 0 : ligne_->heightForWidth(largeur);
  // A little air between the line and the tallest bar.
  entete_ = std::max(0, hauteur + 6 - static_cast<int>(bande));
  ligne_->setGeometry(marge, 1, largeur, std::max(hauteur, static_cast<int>(bande)));
}

void Histogramme::Montre(const THistogramme& h) {
  histogramme_ = h;
  for (QLabel* l : legendes_) {
    l->clear();
    l->hide();
  }
  for (const TBarreHisto& b : histogramme_.barres) {
    legendes_[b.plis]->setText(QString::fromStdString(b.etiquette.texte));
    legendes_[b.plis]->show();
  }
  PlaceLegendes();
  update();
}

void Histogramme::Efface() {
  Montre(THistogramme{});
  FixeLigne(QString());
}

QRectF Histogramme::RectangleBarre(int i) const {
  const TBarreHisto& b = histogramme_.barres.at(static_cast<std::size_t>(i));
  return {b.gauche * EchelleH(), entete_ + b.haut * EchelleV(), (b.droite - b.gauche) * EchelleH(),
          b.hauteur * EchelleV()};
}

QColor Histogramme::CouleurBarre(int i) const {
  return QColor(DepuisBGR(histogramme_.barres.at(static_cast<std::size_t>(i)).couleur));
}

void Histogramme::PlaceLegendes() {
  // The labels reach down to the bottom of the drawing, a little more than their design
  // height, so that a font still readable on the smallest screen is not clipped.
  const int pixels = std::max(9, static_cast<int>(std::lround(14 * EchelleV())));
  const double haut = entete_ + (kBaseHisto + kEcartLegende) * EchelleV();
  for (const TBarreHisto& b : histogramme_.barres) {
    const TEtiquetteHisto& e = b.etiquette;
    const double hauteur = std::max<double>(e.hauteur, kHauteurDessin - kBaseHisto - kEcartLegende);
    QLabel* l = legendes_[b.plis];
    l->setGeometry(
        QRectF(b.gauche * EchelleH(), haut, e.largeur * EchelleH(), hauteur * EchelleV()).toRect());
    QFont f = l->font();
    f.setPixelSize(pixels);
    l->setFont(f);
  }
}

void Histogramme::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  PlaceLigne();
  PlaceLegendes();
}

void Histogramme::paintEvent(QPaintEvent*) {
  if (histogramme_.barres.empty() && ligne_->isHidden()) return;
  QPainter p(this);
  const double sx = EchelleH(), sy = EchelleV();

  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(kBordPanneau), std::max(1.0, 2 * sy)));
  p.setBrush(QColor(kFondInfo));
  const double demiTrait = std::max(1.0, 2 * sy) / 2;
  p.drawRoundedRect(QRectF(rect()).adjusted(demiTrait, demiTrait, -demiTrait, -demiTrait), 6, 6);

  // Bars side by side of one colour still read apart by their darker edges.
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int i = 0; i < NombreBarres(); ++i) {
    const QColor c = CouleurBarre(i);
    p.setPen(QPen(c.darker(160), 1));
    p.setBrush(c);
    p.drawRect(RectangleBarre(i));
  }

  const double base = entete_ + kBaseHisto * sy;
  p.setPen(QPen(Qt::black, std::max(1.0, 1.5 * sy)));
  p.drawLine(QPointF(kMargeBase * sx, base), QPointF((kLargeurDessin - kMargeBase) * sx, base));
}

}  // namespace karvelto
