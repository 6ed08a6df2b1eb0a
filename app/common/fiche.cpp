/*
 * Builds each form as a page sized to the design times the current factors, inside a frameless
 * scroll area. At each show and resize, every control of its grid is placed again, then the
 * subclass's ApresPlacement runs. Also gives hints their duration and key suffix, and makes
 * picture buttons that are created and registered in one call.
 */
#include "common/fiche.h"

#include <QKeySequence>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <cmath>

#include "common/bouton_image.h"
#include "common/couleurs.h"
#include "common/ecran.h"

namespace karvelto {

QString TexteTouches(std::initializer_list<Qt::Key> touches) {
  QStringList noms;
  // Each key is named as the system displays it; Right and Space give " (Right, Space)".
  for (const Qt::Key k : touches) noms << QKeySequence(k).toString(QKeySequence::NativeText);
  return QStringLiteral(" (%1)").arg(noms.join(QStringLiteral(", ")));
}

void FixeBulle(QWidget* controle, const QString& texte) {
  controle->setToolTip(texte);
  controle->setToolTipDuration(kDureeBulleMs);
}

Fiche::Fiche(VariablesGlobales& vg, const char* nom, QWidget* parent)
    : QWidget(parent), vg_(vg), defilement_(new QScrollArea(this)), page_(new QWidget) {
  setObjectName(QString::fromLatin1(nom));
  page_->setObjectName(QStringLiteral("page"));
  page_->setAutoFillBackground(true);
  QPalette p = page_->palette();
  p.setColor(QPalette::Window, QColor(kFondFiche));
  page_->setPalette(p);

  defilement_->setObjectName(QStringLiteral("defilement"));
  defilement_->setFrameShape(QFrame::NoFrame);
  // Not resizable: the page keeps the size Replace gives it, and the bars show only when the
  // window is smaller.
  defilement_->setWidgetResizable(false);
  defilement_->setWidget(page_);
  defilement_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  defilement_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(defilement_);
}

void Fiche::Replace() {
  const FacteursPlacement f = FacteursPour(size());
  // h and v never drop below 1, so the page is at least 1024 x 768.
  page_->resize(static_cast<int>(std::lround(kLargeurReference * f.h)),
                static_cast<int>(std::lround(kHauteurReference * f.v)));
  grille_.Place(f);
  ApresPlacement();
}

void Fiche::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Replace();
}

void Fiche::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Placing again on show lays out a form that was resized while hidden.
  Replace();
}

Langue Fiche::LangueCourante() const {
  // Any language word but the English one gives French.
  return vg_.langue == kMotAnglais ? Langue::Anglais : Langue::Francais;
}

QToolButton* Fiche::Bouton(const char* nom, std::string_view image, QRect reference,
                           double coefficient) {
  QToolButton* b = CreeBoutonImage(Page(), QString::fromLatin1(nom), vg_.dossierImages, image);
  Grille().Ajoute(b, reference, GenreControle::BoutonImage, 0, coefficient);
  return b;
}

}  // namespace karvelto
