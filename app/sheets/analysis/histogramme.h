// The histogram of the declarer's tricks over the random deals of an assessment: one bar per
// count of tricks, green where the contract makes, the count of tricks under each bar, and the
// result line above them (Label24). It is drawn in the units of the engine's geometry and
// scaled to whatever size the sheet gives it, under the room the result line takes.
#pragma once

#include <QColor>
#include <QLabel>
#include <QRectF>
#include <QWidget>
#include <array>

#include "batch/estimation_contrat.h"

namespace karvelto {

class Histogramme : public QWidget {
  Q_OBJECT

 public:
  // The drawing in design units: the bars stand on the base line at 220, the tallest reaches
  // 20, and the trick counts sit under them down to 251.
  static constexpr int kLargeurDessin = 400;
  static constexpr int kHauteurDessin = 252;

  explicit Histogramme(QWidget* parent = nullptr);

  void Montre(const THistogramme& h);
  void Efface();  // nothing drawn, the labels and the result line empty
  // The result line and what follows it on the same line when there is room, on the next one
  // otherwise; a line too long for the histogram wraps.
  void FixeLigne(const QString& ligne, const QString& suite = {});
  QLabel* Ligne() const { return ligne_; }

  const THistogramme& Donnees() const { return histogramme_; }
  int NombreBarres() const { return static_cast<int>(histogramme_.barres.size()); }
  // Bar i (0 = fewest tricks) in the widget's pixels at its current size.
  QRectF RectangleBarre(int i) const;
  QColor CouleurBarre(int i) const;
  // LegendeHisto1 .. LegendeHisto14, which hold the counts of 0 .. 13 tricks.
  QLabel* Legende(int plis) const { return legendes_[plis]; }

  QSize sizeHint() const override { return {kLargeurDessin, kHauteurDessin}; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  double EchelleH() const { return width() / static_cast<double>(kLargeurDessin); }
  // The drawing starts under the room that the result line needs beyond the drawing's own top
  // band, where the tallest bar stops.
  double EchelleV() const { return (height() - entete_) / static_cast<double>(kHauteurDessin); }
  void PlaceLegendes();
  void PlaceLigne();

  THistogramme histogramme_;
  std::array<QLabel*, 14> legendes_{};
  QLabel* ligne_ = nullptr;
  QString texteLigne_, suiteLigne_;
  int entete_ = 0;  // pixels above the drawing
};

}  // namespace karvelto
