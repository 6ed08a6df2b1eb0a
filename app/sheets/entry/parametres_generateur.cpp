#include "sheets/entry/parametres_generateur.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/couleurs.h"
#include "common/dialogues.h"
#include "common/images.h"
#include "common/program_files.h"
#include "common/styles.h"
#include "generator/generateur.h"

namespace karvelto {

namespace {

// The last item of each kind of box. A maximum reaches the largest value of its bound; the
// minimum lengths stop at 9 cards and the minimum high-card points at 28, beyond which the
// generator would hardly ever find a deal before giving up.
constexpr int kDernierLongueurMin = 9;
constexpr int kDernierLongueurMax = TContraintes::kLongueurMax;
constexpr int kDernierPoints = TContraintes::kPointsCouleurMax;
constexpr int kDernierHcpMin = 28;
constexpr int kDernierHcpMax = TContraintes::kPointsMainMax;

// Characters of the board's font, in pixels at the 1024 x 768 design: the dialog packs 72
// boxes, so its text is a little smaller than that of a sheet.
constexpr int kPoliceTexte = 12;
constexpr int kPoliceTitre = 13;

constexpr int kItemsVisibles = 16;

// The memo's height, in lines: the longer of its two languages.
constexpr int kLignesMemo = 6;

// The row letters by seat code; West's comes from the texts, "O" in French.
constexpr const char* kSieges[] = {"", "S", "", "N", "E"};

// An item as the boxes show it: a one-digit number behind `champ` - 1 blanks, a two-digit one
// behind two blanks fewer.
QString Item(int valeur, int champ) {
  const QString nombre = QString::number(valeur);
  const int blancs = valeur < 10 ? champ - 1 : champ - 3;
  return QString(std::max(blancs, 0), QLatin1Char(' ')) + nombre;
}

int Valeur(const QComboBox* boite) {
  return boite->currentText().trimmed().toInt();
}

QLabel* Etiquette(const QString& texte, QWidget* parent) {
  auto* l = new QLabel(texte, parent);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

}  // namespace

TForm12::TForm12(VariablesGlobales& vg, QWidget* parent) : QDialog(parent), vg_(vg) {
  setObjectName(QStringLiteral("TForm12"));
  setModal(true);

  // The screen's factor scales the text, so the dialog keeps its proportions over the sheet.
  const double facteur = std::max(1.0, vg_.facteurM);
  const int texte = static_cast<int>(std::lround(kPoliceTexte * facteur));
  const int titre = static_cast<int>(std::lround(kPoliceTitre * facteur));
  margeMemo_ = static_cast<int>(std::lround(4 * facteur));
  QFont police = font();
  police.setPixelSize(texte);
  setFont(police);

  // The suit pictures are painted on the sheets' colour, so the dialog takes it too. The sizes
  // are given to every kind of control: a style sheet rule would otherwise bring back the
  // default size.
  setStyleSheet(
      QStringLiteral("QDialog#TForm12 { background: %1; }"
                     "QGroupBox { color: #F2D37A; font-weight: bold; font-size: %2px;"
                     " border: 1px solid #C9A54A; border-radius: 6px; margin-top: %3px; }"
                     "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                     " left: 12px; padding: 0 4px; }"
                     "QLabel { color: #FFF6D5; background: transparent; font-size: %4px; }"
                     "QLabel[entete=\"true\"] { color: #BFD8D2; }"
                     "QLabel[siege=\"true\"] { color: #F2D37A; font-weight: bold; }"
                     "QComboBox { font-size: %4px; }"
                     "QPlainTextEdit { color: #1A1A1A; background: %5; border: 1px solid #C9A54A;"
                     " border-radius: 4px; font-size: %4px; padding: %6px; }")
          .arg(QColor(kFondFiche).name())
          .arg(titre)
          .arg(titre)
          .arg(texte)
          .arg(QColor(kFondInfo).name())
          .arg(margeMemo_));

  GroupBox1 = FaitGroupeCouleurs(1, 1, 1, 1, kDernierLongueurMin, kDernierLongueurMax);
  GroupBox2 = FaitGroupeCouleurs(2, kPremiereBoitePoints, 5, 5, kDernierPoints, kDernierPoints);
  GroupBox3 = FaitGroupeHcp();

  // Its lines are shown as written, none broken: FaitLangue sizes it to the texts.
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setFocusPolicy(Qt::NoFocus);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Button1 = new QPushButton(this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button2 = new QPushButton(this);
  Button2->setObjectName(QStringLiteral("Button2"));
  for (QPushButton* b : {Button1, Button2}) {
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(StyleBoutonDore() +
                     QStringLiteral("QPushButton { font-size: %1px; }").arg(titre));
    b->setMinimumHeight(static_cast<int>(std::lround(38 * facteur)));
    b->setAutoDefault(false);
  }
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &TForm12::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm12::Button2Click);

  // Lengths, then points, on the left where the eye starts; the high-card points beside the
  // lengths, their seat rows level with the lengths' rows; the buttons beside the points; the
  // memo across the foot.
  const int marge = static_cast<int>(std::lround(12 * facteur));
  auto* boutons = new QVBoxLayout;
  boutons->setSpacing(marge);
  boutons->addStretch(1);
  boutons->addWidget(Button2);
  boutons->addWidget(Button1);
  boutons->addStretch(1);
  auto* principal = new QGridLayout(this);
  principal->setContentsMargins(marge, marge, marge, marge);
  principal->setSpacing(marge);
  principal->addWidget(GroupBox1, 0, 0);
  principal->addWidget(GroupBox3, 0, 1);
  principal->addWidget(GroupBox2, 1, 0);
  principal->addLayout(boutons, 1, 1);
  principal->addWidget(Memo1, 2, 0, 1, 2);
  principal->setSizeConstraint(QLayout::SetFixedSize);

  Initialise();
  FaitLangue();
}

QComboBox* TForm12::FaitBoite(int n, int dernier, int largeurChamp, QWidget* parent) {
  auto* b = new QComboBox(parent);
  b->setObjectName(QStringLiteral("ComboBox%1").arg(n));
  b->setEditable(false);
  for (int v = 0; v <= dernier; ++v) b->addItem(Item(v, largeurChamp));
  // The long lists of high-card points scroll rather than cover the screen.
  b->setMaxVisibleItems(std::min(dernier + 1, kItemsVisibles));
  b->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  boites_[n] = b;
  return b;
}

QGroupBox* TForm12::FaitGroupeCouleurs(int groupe, int premiereBoite, int premiereEtiquette,
                                       int premiereImage, int maxLongueurMin, int maxLongueurMax) {
  auto* g = new QGroupBox(this);
  g->setObjectName(QStringLiteral("GroupBox%1").arg(groupe));
  auto* grille = new QGridLayout(g);
  const int espace = static_cast<int>(std::lround(6 * std::max(1.0, vg_.facteurM)));
  grille->setContentsMargins(espace * 2, espace * 3, espace * 2, espace * 2);
  grille->setHorizontalSpacing(espace);
  grille->setVerticalSpacing(espace / 2);
  // A little air between the suits, so each pair of columns reads as one.
  for (int suit = 2; suit <= 4; ++suit) grille->setColumnMinimumWidth(3 * (suit - 1), espace);

  for (int suit = 1; suit <= 4; ++suit) {
    const int colonne = 3 * (suit - 1) + 1;  // Min; Max next to it; a spacer after
    auto* image = new QLabel(g);
    image->setObjectName(QStringLiteral("Image%1").arg(premiereImage + suit - 1));
    image->setPixmap(ChargeImage(vg_.dossierImages, fichiers::ImageCouleur(suit)));
    image->setAlignment(Qt::AlignCenter);
    grille->addWidget(image, 0, colonne, 1, 2);
    for (int m = 0; m < 2; ++m) {
      QLabel* entete = Etiquette(m == 0 ? QStringLiteral("Min") : QStringLiteral("Max"), g);
      entete->setProperty("entete", true);
      grille->addWidget(entete, 1, colonne + m);
    }
  }
  for (int seat = 1; seat <= 4; ++seat) {
    QLabel* lettre = Etiquette(QString::fromLatin1(kSieges[seat]), g);
    lettre->setObjectName(QStringLiteral("Label%1").arg(premiereEtiquette + seat - 1));
    lettre->setProperty("siege", true);
    lettre->setMinimumWidth(espace * 3);
    if (seat == kOuest) ouest_[groupe - 1] = lettre;
    grille->addWidget(lettre, seat + 1, 0);
    for (int suit = 1; suit <= 4; ++suit) {
      const int n = premiereBoite + 8 * (seat - 1) + 2 * (suit - 1);
      const int colonne = 3 * (suit - 1) + 1;
      grille->addWidget(FaitBoite(n, maxLongueurMin, 4, g), seat + 1, colonne);
      grille->addWidget(FaitBoite(n + 1, maxLongueurMax, 4, g), seat + 1, colonne + 1);
    }
  }
  return g;
}

QGroupBox* TForm12::FaitGroupeHcp() {
  auto* g = new QGroupBox(this);
  g->setObjectName(QStringLiteral("GroupBox3"));
  auto* grille = new QGridLayout(g);
  const int espace = static_cast<int>(std::lround(6 * std::max(1.0, vg_.facteurM)));
  grille->setContentsMargins(espace * 2, espace * 3, espace * 2, espace * 2);
  grille->setHorizontalSpacing(espace);
  grille->setVerticalSpacing(espace / 2);
  // An empty row where the other groups show their suits keeps the seat rows level.
  grille->setRowMinimumHeight(
      0, ChargeImage(vg_.dossierImages, fichiers::ImageCouleur(kTrefle)).height());
  for (int m = 0; m < 2; ++m) {
    QLabel* entete = Etiquette(m == 0 ? QStringLiteral("Min") : QStringLiteral("Max"), g);
    entete->setProperty("entete", true);
    grille->addWidget(entete, 1, m + 2);
  }
  for (int seat = 1; seat <= 4; ++seat) {
    QLabel* lettre = Etiquette(QString::fromLatin1(kSieges[seat]), g);
    lettre->setObjectName(QStringLiteral("Label%1").arg(8 + seat));
    lettre->setProperty("siege", true);
    lettre->setMinimumWidth(espace * 3);
    if (seat == kOuest) ouest_[2] = lettre;
    grille->addWidget(lettre, seat + 1, 1);
    const int n = kPremiereBoiteHcp + 2 * (seat - 1);
    grille->addWidget(FaitBoite(n, kDernierHcpMin, 3, g), seat + 1, 2);
    grille->addWidget(FaitBoite(n + 1, kDernierHcpMax, 3, g), seat + 1, 3);
  }
  // Centred in a group that the column of the buttons may widen.
  grille->setColumnStretch(0, 1);
  grille->setColumnStretch(4, 1);
  return g;
}

void TForm12::FaitLangue() {
  const LanguageTexts& t = vg_.textes;
  GroupBox1->setTitle(TexteAffiche(t.generatorLengths));
  GroupBox2->setTitle(TexteAffiche(t.generatorPoints));
  GroupBox3->setTitle(TexteAffiche(t.generatorHcp));
  for (QLabel* l : ouest_) l->setText(TexteAffiche(t.generatorWestLetter));
  Button1->setText(TexteAffiche(t.generatorReturn));
  Button2->setText(TexteAffiche(t.generatorInitialize));
  QStringList lignes;
  for (const std::string& ligne : t.generatorMemo) lignes << TexteAffiche(ligne);
  Memo1->setPlainText(lignes.join(QLatin1Char('\n')));
  // Every line whole and every line seen, whatever the language.
  Memo1->ensurePolished();
  const QFontMetrics mesure(Memo1->font());
  int largeur = 0;
  for (const QString& ligne : lignes) largeur = std::max(largeur, mesure.horizontalAdvance(ligne));
  const int bord = 2 * (margeMemo_ + Memo1->frameWidth() +
                        static_cast<int>(std::ceil(Memo1->document()->documentMargin())));
  Memo1->setMinimumWidth(largeur + bord + mesure.averageCharWidth());
  Memo1->setFixedHeight(
      mesure.lineSpacing() * std::max(kLignesMemo, static_cast<int>(lignes.size())) + bord);
  setWindowTitle(QStringLiteral("Fixe paramètres donne aléatoire"));
}

QComboBox* TForm12::Boite(int n) const {
  return n >= 1 && n <= kNombreBoites ? boites_[n] : nullptr;
}

void TForm12::AfficheContraintes() {
  const TContraintes& c = vg_.contraintes;
  auto montre = [this](int n, int valeur) {
    QComboBox* b = boites_[n];
    b->setCurrentIndex(std::clamp(valeur, 0, b->count() - 1));
  };
  for (int seat = 1; seat <= 4; ++seat) {
    for (int suit = 1; suit <= 4; ++suit) {
      const int n = 8 * (seat - 1) + 2 * (suit - 1) + 1;
      montre(n, c.longueurMin[seat][suit]);
      montre(n + 1, c.longueurMax[seat][suit]);
      montre(n + kPremiereBoitePoints - 1, c.pointsMin[seat][suit]);
      montre(n + kPremiereBoitePoints, c.pointsMax[seat][suit]);
    }
    const int n = kPremiereBoiteHcp + 2 * (seat - 1);
    montre(n, c.hcpMin[seat]);
    montre(n + 1, c.hcpMax[seat]);
  }
}

void TForm12::Initialise() {
  karvelto::Initialise(vg_.contraintes);
  AfficheContraintes();
}

void TForm12::Button1Click() {
  TContraintes& c = vg_.contraintes;
  auto valeur = [this](int n) { return static_cast<std::uint8_t>(Valeur(boites_[n])); };
  for (int seat = 1; seat <= 4; ++seat) {
    for (int suit = 1; suit <= 4; ++suit) {
      const int n = 8 * (seat - 1) + 2 * (suit - 1) + 1;
      c.longueurMin[seat][suit] = valeur(n);
      c.longueurMax[seat][suit] = valeur(n + 1);
      c.pointsMin[seat][suit] = valeur(n + kPremiereBoitePoints - 1);
      c.pointsMax[seat][suit] = valeur(n + kPremiereBoitePoints);
    }
    const int n = kPremiereBoiteHcp + 2 * (seat - 1);
    c.hcpMin[seat] = valeur(n);
    c.hcpMax[seat] = valeur(n + 1);
  }
  accept();
}

void TForm12::Button2Click() {
  Initialise();
}

void TForm12::showEvent(QShowEvent* e) {
  AfficheContraintes();
  QDialog::showEvent(e);
}

}  // namespace karvelto
