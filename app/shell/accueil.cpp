/*
 * Builds the home form on the 1024 x 768 reference page: a full-size background picture, seven
 * shadowed sentences stacked in the middle band, and a bottom row with two clickable flags and two
 * gold buttons. Each control is placed through the page's grid with its reference rectangle and a
 * kind of control. The constructor connects the clicks, then calls FaitLangue so the texts and the
 * flag frame are set from the start. Clicks only emit signals (the language word, enter, quit) and
 * change no state here; FaitLangue runs again when the language changes.
 */
#include "shell/accueil.h"

#include <QGraphicsDropShadowEffect>

#include "common/dialogues.h"
#include "common/images.h"
#include "common/program_files.h"
#include "common/styles.h"

namespace karvelto {

namespace {

// The design of the form on the 1024 x 768 reference: the sentences one under the other in the
// middle band, then the flags and the two buttons in one row.
constexpr int kGaucheTextes = 92, kLargeurTextes = 840;
// kPasTextes equals kHauteurTexte, so the sentence boxes touch without overlapping: sentence i
// starts at 200 + 60·i, and the seventh (i = 6) spans 560 to 620, which is above the row at 648.
constexpr int kHautTextes = 200, kPasTextes = 60, kHauteurTexte = 60;
// The row spans 648 to 708, which leaves 60 of the 768 below it.
constexpr int kHautRangee = 648, kHauteurRangee = 60;

}  // namespace

TForm1::TForm1(VariablesGlobales& vg, const std::string& fond, QWidget* parent)
    : Fiche(vg, "TForm1", parent) {
  QWidget* page = Page();
  ComposeFiche& g = Grille();

  Image4 = new QLabel(page);
  Image4->setObjectName(QStringLiteral("Image4"));
  // With an empty name the background label gets no pixmap, but it is still created and added, so
  // the page layout is the same with or without a picture.
  if (!fond.empty()) {
    Image4->setPixmap(ChargeImage(vg.GestFic.dossierProgramme,
                                  std::string(fichiers::kDossierFonds) + fond + ".png"));
  }
  // It covers the whole reference page and is created first, so the sibling controls created after
  // it draw above it.
  g.Ajoute(Image4, {0, 0, 1024, 768}, GenreControle::Image);

  for (int i = 0; i < 7; ++i) {
    auto* l = new QLabel(page);
    // The names run from Label1 for the top sentence to Label7 for the bottom one.
    l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: #FFF6D5; background: transparent;"));
    // The shadow is owned by the label, and it keeps the pale text readable over whatever
    // background picture is used.
    auto* ombre = new QGraphicsDropShadowEffect(l);
    ombre->setOffset(1.5, 1.5);
    ombre->setBlurRadius(4);
    ombre->setColor(QColor(0, 0, 0, 220));
    l->setGraphicsEffect(ombre);
    g.Ajoute(l, {kGaucheTextes, kHautTextes + i * kPasTextes, kLargeurTextes, kHauteurTexte},
             GenreControle::Etiquette);
    etiquettes_[i] = l;
  }

  Image2 = new ImageCliquable(page);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setPixmap(ChargeImage(vg.dossierImages, fichiers::kDrapeauFrancais));
  // The flags are 90 wide at 232 and 338, and the buttons are 140 wide at 500 and 656, so every
  // gap in the row is 16.
  g.Ajoute(Image2, {232, kHautRangee, 90, kHauteurRangee}, GenreControle::Image);
  Image3 = new ImageCliquable(page);
  Image3->setObjectName(QStringLiteral("Image3"));
  Image3->setPixmap(ChargeImage(vg.dossierImages, fichiers::kDrapeauAnglais));
  g.Ajoute(Image3, {338, kHautRangee, 90, kHauteurRangee}, GenreControle::Image);

  Button4 = new QPushButton(page);
  Button4->setObjectName(QStringLiteral("Button4"));
  g.Ajoute(Button4, {500, kHautRangee, 140, kHauteurRangee}, GenreControle::Bouton);
  Button3 = new QPushButton(page);
  Button3->setObjectName(QStringLiteral("Button3"));
  g.Ajoute(Button3, {656, kHautRangee, 140, kHauteurRangee}, GenreControle::Bouton);
  for (QPushButton* b : {Button4, Button3}) {
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(StyleBoutonDore());
  }

  connect(Image2, &ImageCliquable::clicked, this, &TForm1::Image2Click);
  connect(Image3, &ImageCliquable::clicked, this, &TForm1::Image3Click);
  connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  // This call comes last because it sets text on every label and button and styles both flags, so
  // all of them must exist already.
  FaitLangue();
}

void TForm1::FaitLangue() {
  const LanguageTexts& t = vg_.textes;
  // The order of these pointers decides which sentence goes to which label, top to bottom.
  const std::string* phrases[7] = {&t.homeIdealTool,    &t.homeContractsAndPar, &t.homeIntervene,
                                   &t.homeAnyContract,  &t.homeAssessment,      &t.homeLibrary,
                                   &t.homeDisagreements};
  for (int i = 0; i < 7; ++i) etiquettes_[i]->setText(TexteAffiche(*phrases[i]));
  Button4->setText(TexteAffiche(t.homeEnter));
  Button3->setText(TexteAffiche(t.homeQuit));
  setWindowTitle(QStringLiteral("Karvelto"));
  MarqueDrapeau();
}

void TForm1::MarqueDrapeau() {
  // The flag of the language in use is framed, so that the choice reads at a glance.
  const bool anglais = vg_.langue == kMotAnglais;
  const QString cadre = QStringLiteral("border: 3px solid #FFD700; background: transparent;");
  const QString aucun = QStringLiteral("border: 3px solid transparent; background: transparent;");
  Image2->setStyleSheet(anglais ? aucun : cadre);
  Image3->setStyleSheet(anglais ? cadre : aucun);
}

// Only the word is emitted; Application::ChangeLangue then rebuilds the texts and calls
// FaitLangue, which moves the frame.
void TForm1::Image2Click() {
  emit LangueChoisie(std::string(kMotFrancais));
}
void TForm1::Image3Click() {
  emit LangueChoisie(std::string(kMotAnglais));
}
void TForm1::Button4Click() {
  emit EntreeDemandee();
}
void TForm1::Button3Click() {
  emit FinDemandee();
}

}  // namespace karvelto
