#include "sheets/analysis/vue_texte.h"

#include <QScrollBar>

#include "common/couleurs.h"
#include "common/dialogues.h"
#include "common/styles.h"

namespace karvelto {

namespace {

// The design on the 1024 x 768 reference: the text fills the sheet above the button.
constexpr QRect kRectMemo{12, 12, 1000, 690};
constexpr QRect kRectBouton{412, 714, 200, 42};
// About ninety characters, the longest summary line, fit in the width at 15 pixels a
// character's height on the reference; the sheet's font rule divides by its factor of 3.
constexpr double kCoefficientMemo = 15.0 * 3 / kRectMemo.height();

}  // namespace

TForm6::TForm6(VariablesGlobales& vg, QWidget* parent) : Fiche(vg, "TForm6", parent) {
  QWidget* page = Page();
  ComposeFiche& g = Grille();

  Memo1 = new QPlainTextEdit(page);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont fixe(QStringLiteral("Courier New"));
  fixe.setStyleHint(QFont::TypeWriter);
  fixe.setFixedPitch(true);
  Memo1->setFont(fixe);
  Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: black;"
                                      " border: 2px solid #C9A54A; padding: 4px; }")
                           .arg(QColor(kFondInfo).name()));
  g.Ajoute(Memo1, kRectMemo, GenreControle::Cadre, 0, kCoefficientMemo);

  Button1 = new QPushButton(page);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setStyleSheet(StyleBoutonDore());
  Button1->setCursor(Qt::PointingHandCursor);
  g.Ajoute(Button1, kRectBouton, GenreControle::Bouton, 0, 1.0);
  connect(Button1, &QPushButton::clicked, this, &TForm6::RetourDemande);

  FaitLangue();
}

void TForm6::FaitLangue() {
  const LanguageTexts& t = vg_.textes;
  setWindowTitle(TexteAffiche(t.analysisSeeRandomDealsHint).trimmed());
  Button1->setText(TexteAffiche(t.generatorReturn));
}

void TForm6::Affiche(const std::vector<std::string>& lignes) {
  QStringList texte;
  texte.reserve(static_cast<qsizetype>(lignes.size()));
  for (const std::string& l : lignes) texte.push_back(QString::fromStdString(l));
  Memo1->setPlainText(texte.join(QLatin1Char('\n')));
  Memo1->verticalScrollBar()->setValue(0);
  Memo1->horizontalScrollBar()->setValue(0);
}

}  // namespace karvelto
