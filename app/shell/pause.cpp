/*
 * Runs an analysis behind the pause sheet. Analyse starts the background work, remembers the sheet
 * it replaces and shows this one. The work's Progression signals drive the bar, and both its
 * Terminee and the abandon button lead to Termine. Termine stores any result in the shared state,
 * shows the remembered sheet again and only then calls the caller's continuation with whether the
 * analysis finished. A single-shot timer reveals the abandon button only after an analysis has run
 * for kDelaiAbandonMs.
 */
#include "shell/pause.h"

#include "common/dialogues.h"
#include "common/images.h"
#include "common/program_files.h"
#include "common/styles.h"
#include "shell/navigateur.h"

namespace karvelto {

TForm4::TForm4(VariablesGlobales& vg, Navigateur& navigateur, QWidget* parent)
    : Fiche(vg, "TForm4", parent), navigateur_(navigateur) {
  QWidget* page = Page();
  ComposeFiche& g = Grille();

  Image1 = new QLabel(page);
  Image1->setObjectName(QStringLiteral("Image1"));
  g.Ajoute(Image1, {0, 0, 1024, 768}, GenreControle::Image);

  ProgressBar1 = new QProgressBar(page);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, 95);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setStyleSheet(StyleBarreProgression());
  g.Ajoute(ProgressBar1, {387, 676, 250, 16}, GenreControle::Cadre);

  Button1 = new QPushButton(page);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setCursor(Qt::PointingHandCursor);
  Button1->setStyleSheet(StyleBoutonDore());
  Button1->hide();
  // Read at a glance while waiting: the characters of a picture button, not of a small one.
  g.Ajoute(Button1, {402, 706, 220, 36}, GenreControle::Bouton, 0, 1.0);
  connect(Button1, &QPushButton::clicked, this, &TForm4::Abandonne);

  delaiAbandon_.setSingleShot(true);
  delaiAbandon_.setInterval(kDelaiAbandonMs);
  // Termine stops this timer, so an analysis that ends sooner never shows the button.
  connect(&delaiAbandon_, &QTimer::timeout, Button1, &QWidget::show);
  connect(&travail_, &AnalyseEnFond::Progression, this,
          [this](int p) { ProgressBar1->setValue(std::min(p, ProgressBar1->maximum())); });
  connect(&travail_, &AnalyseEnFond::Terminee, this,
          [this](const ResultatAnalyse& r) { Termine(true, &r); });
  FaitLangue();
}

void TForm4::showEvent(QShowEvent* e) {
  // A large picture, read only when a first analysis shows it: a session that analyses
  // nothing never holds it.
  if (Image1->pixmap().isNull()) {
    Image1->setPixmap(
        ChargeImage(vg_.GestFic.dossierProgramme,
                    std::string(fichiers::kDossierFonds) + std::string(fichiers::kPause)));
  }
  Fiche::showEvent(e);
}

void TForm4::FaitLangue() {
  Button1->setText(TexteAffiche(vg_.textes.pauseAbandon));
  FixeBulle(Button1, TexteAffiche(vg_.textes.pauseAbandonHint));
  setWindowTitle(QStringLiteral("Karvelto"));
}

bool TForm4::Analyse(GenreAnalyse genre, std::function<void(bool)> suite) {
  // On refusal `suite` is neither stored nor ever called.
  if (travail_.EnCours()) return false;
  if (!travail_.Lance(genre, vg_)) return false;
  suite_ = std::move(suite);
  // When this sheet is already current, nothing is remembered and Termine leaves the screen as it
  // is.
  precedente_ = navigateur_.Courante() != this ? navigateur_.Courante() : nullptr;
  ProgressBar1->setValue(0);
  Button1->hide();
  delaiAbandon_.start();
  navigateur_.Montre(this);
  return true;
}

void TForm4::Abandonne() {
  // A click after the end is ignored, so `suite` cannot be told twice.
  if (!travail_.EnCours()) return;
  travail_.Abandonne();
  Termine(false, nullptr);
}

void TForm4::Termine(bool terminee, const ResultatAnalyse* resultat) {
  delaiAbandon_.stop();
  Button1->hide();
  // Only a finished analysis writes; an abandon passes no result and leaves the state untouched.
  if (resultat != nullptr) RangeResultat(vg_, *resultat);
  if (precedente_ != nullptr) navigateur_.Montre(precedente_);
  precedente_ = nullptr;
  // Told last, so that the sheet it shows next sees the screen it came from already gone.
  auto suite = std::move(suite_);
  // `suite_` is emptied before the call, so `suite` may start a new Analyse without its own
  // continuation being cleared afterwards.
  suite_ = nullptr;
  if (suite) suite(terminee);
}

}  // namespace karvelto
