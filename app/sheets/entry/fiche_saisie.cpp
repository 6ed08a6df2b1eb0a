/*
 * Builds the hands entry sheet and passes each user action to the entry engine. The constructor
 * lays out the controls on a 1024 x 768 reference and creates one widget per card, all of them in
 * the pool. A drag, click or typed holding calls an engine rule on etat_, and Applique then copies
 * the grid to vg_, clears validation and redraws the cards, prompt and zones. Files, pointers,
 * navigation, pasting and dropping fill vg_ first, and ChargeDepuisEtat then copies vg_.grille
 * back into etat_. Analyse only emits its signal once Valide has set vg_.valide, and it clears the
 * flag again.
 */
#include "sheets/entry/fiche_saisie.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QShortcut>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "common/bouton_image.h"
#include "common/couleurs.h"
#include "common/dialogues.h"
#include "common/images.h"
#include "common/program_files.h"
#include "common/sons.h"
#include "entry/collage.h"
#include "entry/creation_fichier.h"
#include "entry/validation.h"
#include "sheets/entry/explorateur_pbn.h"
#include "sheets/entry/zone_cartes.h"

namespace karvelto {

namespace {

// The design of the sheet on the 1024 x 768 reference: a cross of five card areas (North
// above the pool, West and East beside it, South below), the title and the file caption over
// it, and the controls in the four corners: typing top left, the kind of analysis and the
// random deals top right, the files bottom left, validation and leaving bottom right.
constexpr int kLargeurZone = 320, kHauteurZone = 224;
// The columns are 320 wide with 20 between them: 12 + 320 + 20 = 352 and 352 + 340 = 692, so the
// East area ends at 1012.
constexpr int kGaucheOuest = 12, kGaucheCentre = 352, kGaucheEst = 692;
// The rows are 224 high with 8 between them (62 + 232 = 294, 294 + 232 = 526), so South ends at
// 750.
constexpr int kHautNord = 62, kHautMilieu = 294, kHautSud = 526;
constexpr int kLargeurCoin = kLargeurZone;

// Entry 0 is left empty so that the zone numbers 1..5 used by the engine state and by zones_ index
// the table directly.
constexpr QRect kRectZones[6] = {
    {},
    {kGaucheCentre, kHautSud, kLargeurZone, kHauteurZone},     // South
    {kGaucheOuest, kHautMilieu, kLargeurZone, kHauteurZone},   // West
    {kGaucheCentre, kHautNord, kLargeurZone, kHauteurZone},    // North
    {kGaucheEst, kHautMilieu, kLargeurZone, kHauteurZone},     // East
    {kGaucheCentre, kHautMilieu, kLargeurZone, kHauteurZone},  // the pool
};

// The card widgets keep this size whatever the scaling does to the zones, and PlaceCartesZone
// spaces them from it.
constexpr int kLargeurCarteSaisie = 64, kHauteurCarteSaisie = 100;
constexpr int kGaucheLegende = 12;

}  // namespace

// The order matters: the cards are parented to the pool zone, so the zones must exist first;
// FaitLangue loads the card faces, so the cards must exist; and Reinitialise places every card
// from a fresh state.
TForm2::TForm2(VariablesGlobales& vg, Dialogues& dialogues, LecteurSons& sons, QWidget* parent)
    : Fiche(vg, "TForm2", parent), dialogues_(dialogues), sons_(sons) {
  CreeControles();
  CreeCartes();
  setAcceptDrops(true);
  FaitLangue();
  Reinitialise();
}

void TForm2::CreeControles() {
  QWidget* page = Page();
  ComposeFiche& g = Grille();
  const std::string& images = vg_.dossierImages;

  Label1 = new QLabel(page);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  QFont titre(QStringLiteral("Times New Roman"));
  titre.setBold(true);
  Label1->setFont(titre);
  Label1->setStyleSheet(
      QStringLiteral("background: %1; color: #000080;").arg(QColor(kFondInfo).name()));
  // The title band runs across the whole 1024 reference width.
  g.Ajoute(Label1, {0, 0, 1024, 34}, GenreControle::Etiquette, 0, CoefficientPolice(26, 34));

  Label4 = new QLabel(page);
  Label4->setObjectName(QStringLiteral("Label4"));
  Label4->setStyleSheet(QStringLiteral("color: #FFD700; background: transparent;"));
  // The reference width runs from 12 to 1001, but MajLegende resizes the caption to the measured
  // width of its text.
  g.Ajoute(Label4, {kGaucheLegende, 38, 1001 - kGaucheLegende, 20}, GenreControle::Etiquette, 0,
           CoefficientPolice(14, 20));

  for (int zone = 1; zone <= 5; ++zone) {
    auto* z = new ZoneCartes(zone, page);
    zones_[zone] = z;
    g.Ajoute(z, kRectZones[zone], GenreControle::Cadre);
    // The dragged card's tag is decoded as suit = tag / 100 and rank = tag % 100, so tag 412 gives
    // suit 4 and rank 12.
    connect(z, &ZoneCartes::CarteLachee, this, [this](int tag, int cible) {
      Applique(DeplaceCarte(etat_, tag / 100, tag % 100, cible));
    });
    connect(z, &ZoneCartes::Cliquee, this,
            [this](int cible) { Applique(FaitRecepteurActif(etat_, cible)); });
    // A double click does not depend on the zone; the engine's AvertirClick decides what happens.
    connect(z, &ZoneCartes::DoubleCliquee, this, [this](int) { Applique(AvertirClick(etat_)); });
  }

  // ---- Typing, top left ----
  const QString clair = QStringLiteral("color: #FFF6D5; background: transparent;");
  Label2 = new QLabel(page);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label2->setStyleSheet(clair);
  g.Ajoute(Label2, {kGaucheOuest, kHautNord, kLargeurCoin, 98}, GenreControle::Etiquette, 0,
           CoefficientPolice(12, 98));

  Label3 = new QLabel(page);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setStyleSheet(QStringLiteral("color: #FFD700; background: transparent;"));
  QFont gras = Label3->font();
  gras.setBold(true);
  Label3->setFont(gras);
  g.Ajoute(Label3, {kGaucheOuest, 166, kLargeurCoin, 24}, GenreControle::Etiquette, 0,
           CoefficientPolice(16, 24));

  Edit1 = new QLineEdit(page);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMaxLength(40);
  Edit1->setStyleSheet(
      QStringLiteral("QLineEdit { background: #FFFFE1; color: black; border: 2px solid #C9A54A;"
                     " border-radius: 3px; padding: 0 4px; }"));
  g.Ajoute(Edit1, {kGaucheOuest, 194, 196, 32}, GenreControle::Cadre, 0, CoefficientPolice(18, 32));
  // textEdited fires only on the user's edits and not on setText, so rewriting the text here does
  // not trigger this handler again.
  connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& t) {
    // Letters are entered in upper case, whatever the keyboard gives.
    QString haut;
    // A character outside Latin-1 becomes 0 through toLatin1 before Majuscule sees it.
    for (QChar c : t) haut += QChar(Majuscule(static_cast<char>(c.toLatin1())));
    if (haut != t) {
      // setText moves the cursor to the end, so the cursor is saved and restored to keep typing in
      // the middle of the text in place.
      const int curseur = Edit1->cursorPosition();
      Edit1->setText(haut);
      Edit1->setCursorPosition(curseur);
    }
  });
  connect(Edit1, &QLineEdit::returnPressed, this, &TForm2::SortieEdit);
  // The filter handles Ctrl+V in the box (see eventFilter).
  Edit1->installEventFilter(this);

  struct BoutonTenue {
    QToolButton** bouton;
    const char* nom;
    std::string_view image;
    ResultatSaisie (*operation)(EtatSaisie&);
  };
  const BoutonTenue tenues[] = {
      {&SpeedButton15, "SpeedButton15", fichiers::kPremier, PremiereTenue},
      {&SpeedButton17, "SpeedButton17", fichiers::kPrecedent, TenuePrecedente},
      {&SpeedButton16, "SpeedButton16", fichiers::kSuivant, TenueSuivante},
      {&SpeedButton18, "SpeedButton18", fichiers::kDernier, DerniereTenue}};
  // The buttons are 46 wide at steps of 50: x = 12, 62, 112, 162, and the last one ends at 208.
  int x = kGaucheOuest;
  for (const BoutonTenue& t : tenues) {
    *t.bouton = CreeBoutonImage(page, QString::fromLatin1(t.nom), images, t.image);
    g.Ajoute(*t.bouton, {x, 234, 46, 46}, GenreControle::BoutonImage);
    // The function pointer is copied out of the loop's element so that the lambda does not refer
    // to the local table.
    auto operation = t.operation;
    connect(*t.bouton, &QToolButton::clicked, this, [this, operation] {
      Applique(operation(etat_));
      // Focus goes back to the box so that the next holding can be typed straight away.
      Edit1->setFocus();
    });
    x += 50;
  }

  // ---- Kind of analysis and random deals, top right ----
  RadioGroup1 = new QGroupBox(page);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->setStyleSheet(
      QStringLiteral("QGroupBox { color: #FFF6D5; border: 1px solid #2F6B60; border-radius: 4px;"
                     " margin-top: 1.1em; }"
                     "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }"
                     "QRadioButton { color: #FFF6D5; }"));
  g.Ajoute(RadioGroup1, {kGaucheEst, kHautNord, kLargeurCoin, 62}, GenreControle::Cadre, 0,
           CoefficientPolice(14, 62));
  RadioButton1 = new QRadioButton(RadioGroup1);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton2 = new QRadioButton(RadioGroup1);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  // The group makes the two buttons exclusive; GenreChoisi reads RadioButton2 itself rather than
  // these ids.
  choixGenre_ = new QButtonGroup(this);
  choixGenre_->addButton(RadioButton1, 0);
  choixGenre_->addButton(RadioButton2, 1);
  RadioButton1->setChecked(true);
  g.Ajoute(RadioButton1, {20, 26, 130, 26}, GenreControle::Cadre, 0, CoefficientPolice(14, 26));
  g.Ajoute(RadioButton2, {170, 26, 130, 26}, GenreControle::Cadre, 0, CoefficientPolice(14, 26));
  // Changing the kind of analysis throws away the whole entry, the file state and the contracts of
  // the newly chosen kind.
  connect(choixGenre_, &QButtonGroup::idClicked, this, [this](int) { Reinitialise(); });

  SpeedButton1 = CreeBoutonImage(page, QStringLiteral("SpeedButton1"), images, fichiers::kDes);
  g.Ajoute(SpeedButton1, {kGaucheEst, 132, kLargeurCoin, 46}, GenreControle::BoutonImage, 0, 0.75);
  connect(SpeedButton1, &QToolButton::clicked, this, &TForm2::DemandeNumeroDonne);
  SpeedButton19 = CreeBoutonImage(page, QStringLiteral("SpeedButton19"), images, fichiers::kRoue);
  g.Ajoute(SpeedButton19, {kGaucheEst, 186, kLargeurCoin, 46}, GenreControle::BoutonImage, 0, 0.75);
  connect(SpeedButton19, &QToolButton::clicked, this, &TForm2::ParametresDemandes);
  SpeedButton20 =
      CreeBoutonImage(page, QStringLiteral("SpeedButton20"), images, fichiers::kCreerFichier);
  g.Ajoute(SpeedButton20, {kGaucheEst, 240, kLargeurCoin, 46}, GenreControle::BoutonImage, 0, 0.75);
  connect(SpeedButton20, &QToolButton::clicked, this, &TForm2::CreeFichier);

  // ---- Files, bottom left ----
  SpeedButton22 =
      CreeBoutonImage(page, QStringLiteral("SpeedButton22"), images, fichiers::kDossier);
  g.Ajoute(SpeedButton22, {kGaucheOuest, kHautSud, kLargeurCoin, 46}, GenreControle::BoutonImage, 0,
           0.75);
  connect(SpeedButton22, &QToolButton::clicked, this, &TForm2::OuvreExplorateur);
  SpeedButton9 = CreeBoutonImage(page, QStringLiteral("SpeedButton9"), images, fichiers::kFichier);
  g.Ajoute(SpeedButton9, {kGaucheOuest, kHautSud + 54, 156, 46}, GenreControle::BoutonImage, 0,
           0.75);
  connect(SpeedButton9, &QToolButton::clicked, this, [this] { OuvreCourant(false); });
  SpeedButton21 =
      CreeBoutonImage(page, QStringLiteral("SpeedButton21"), images, fichiers::kDossier);
  g.Ajoute(SpeedButton21, {kGaucheOuest + 164, kHautSud + 54, 156, 46}, GenreControle::BoutonImage,
           0, 0.75);
  connect(SpeedButton21, &QToolButton::clicked, this, [this] { OuvreCourant(true); });

  struct BoutonNavigation {
    const char* nom;
    std::string_view image;
    char tag;
  };
  const BoutonNavigation navigation[5] = {{"SpeedButton4", fichiers::kPremier, kPremiere},
                                          {"SpeedButton5", fichiers::kPrecedent, kPrecedente},
                                          {"SpeedButton6", fichiers::kAllerA, kAllerA},
                                          {"SpeedButton7", fichiers::kSuivant, kSuivante},
                                          {"SpeedButton8", fichiers::kDernier, kDerniere}};
  for (int i = 0; i < 5; ++i) {
    QToolButton* b =
        CreeBoutonImage(page, QString::fromLatin1(navigation[i].nom), images, navigation[i].image);
    // The navigation letter is stored on the button and also captured by the lambda, which passes
    // it to NavigueDansFichier.
    b->setProperty("tag", QChar::fromLatin1(navigation[i].tag));
    // Five 60-wide buttons at steps of 65: x = 12, 77, 142, 207, 272, so the last one ends at 332.
    g.Ajoute(b, {kGaucheOuest + i * 65, kHautSud + 108, 60, 46}, GenreControle::BoutonImage);
    const char tag = navigation[i].tag;
    connect(b, &QToolButton::clicked, this, [this, tag] { Navigue(tag); });
    navigation_[i] = b;
  }

  Label20 = new QLabel(page);
  Label20->setObjectName(QStringLiteral("Label20"));
  Label20->setStyleSheet(QStringLiteral("color: #9FD8FF; background: transparent;"));
  QFont souligne = Label20->font();
  souligne.setUnderline(true);
  Label20->setFont(souligne);
  Label20->setCursor(Qt::WhatsThisCursor);
  // Hovering this label shows Memo1 (see eventFilter).
  Label20->installEventFilter(this);
  g.Ajoute(Label20, {kGaucheOuest, kHautSud + 166, kLargeurCoin, 24}, GenreControle::Etiquette, 0,
           CoefficientPolice(14, 24));

  // ---- Validation and leaving, bottom right ----
  SpeedButton10 =
      CreeBoutonImage(page, QStringLiteral("SpeedButton10"), images, fichiers::kParchemin);
  g.Ajoute(SpeedButton10, {kGaucheEst, kHautSud, 156, 54}, GenreControle::BoutonImage, 0, 0.75);
  connect(SpeedButton10, &QToolButton::clicked, this, &TForm2::Valide);
  SpeedButton13 = CreeBoutonImage(page, QStringLiteral("SpeedButton13"), images, fichiers::kNewton);
  g.Ajoute(SpeedButton13, {kGaucheEst + 164, kHautSud, 156, 54}, GenreControle::BoutonImage, 0,
           0.75);
  connect(SpeedButton13, &QToolButton::clicked, this, &TForm2::Analyse);
  SpeedButton11 = CreeBoutonImage(page, QStringLiteral("SpeedButton11"), images, fichiers::kBalle);
  g.Ajoute(SpeedButton11, {kGaucheEst, kHautSud + 62, 156, 46}, GenreControle::BoutonImage, 0,
           0.75);
  connect(SpeedButton11, &QToolButton::clicked, this, &TForm2::Reinitialise);

  struct BoutonSortie {
    QToolButton** bouton;
    const char* nom;
    std::string_view image;
  };
  const BoutonSortie sorties[] = {{&SpeedButton2, "SpeedButton2", fichiers::kHome},
                                  {&SpeedButton3, "SpeedButton3", fichiers::kInfo},
                                  {&SpeedButton14, "SpeedButton14", fichiers::kBouee},
                                  {&SpeedButton12, "SpeedButton12", fichiers::kLuke}};
  // Four 74-wide buttons at steps of 82: x = 692, 774, 856, 938, so the last one ends at 1012, the
  // East edge.
  x = kGaucheEst;
  for (const BoutonSortie& s : sorties) {
    *s.bouton = CreeBoutonImage(page, QString::fromLatin1(s.nom), images, s.image);
    g.Ajoute(*s.bouton, {x, kHautSud + 124, 74, 56}, GenreControle::BoutonImage);
    x += 82;
  }
  connect(SpeedButton2, &QToolButton::clicked, this, &TForm2::AccueilDemande);
  connect(SpeedButton3, &QToolButton::clicked, this, [this] {
    emit DocumentDemande(vg_.langue == kMotAnglais ? fichiers::kInfoAnglais
                                                   : fichiers::kInfoFrancais);
  });
  connect(SpeedButton14, &QToolButton::clicked, this, [this] {
    emit DocumentDemande(vg_.langue == kMotAnglais ? fichiers::kAideAnglais
                                                   : fichiers::kAideFrancais);
  });
  connect(SpeedButton12, &QToolButton::clicked, this, &TForm2::FinDemandee);

  // ---- Over the middle: the memo about PBN files and the folder browser ----
  Memo1 = new QLabel(page);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setWordWrap(true);
  Memo1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Memo1->setMargin(10);
  Memo1->setTextInteractionFlags(Qt::NoTextInteraction);
  Memo1->setStyleSheet(QStringLiteral("background: %1; color: black; border: 2px solid #C9A54A;")
                           .arg(QColor(kFondInfo).name()));
  // At 660 wide the memo covers the West area and most of the pool; it stays hidden until Label20
  // is hovered.
  g.Ajoute(Memo1, {kGaucheOuest, kHautMilieu, 660, kHauteurZone}, GenreControle::Etiquette, 0,
           CoefficientPolice(15, kHauteurZone));
  Memo1->hide();

  explorateur_ = new ExplorateurPbn(page);
  // The browser spans all three middle areas, 12 to 1012, and covers the West, pool and East zones
  // while it is open.
  g.Ajoute(explorateur_, {kGaucheOuest, kHautMilieu, 1000, kHauteurZone}, GenreControle::Cadre);
  explorateur_->hide();
  connect(explorateur_, &ExplorateurPbn::Choisi, this, &TForm2::Selectionne);
  connect(explorateur_, &ExplorateurPbn::Annule, this, &TForm2::FermeExplorateur);

  // Ctrl+V anywhere on the sheet; in the entry box only when the clipboard holds a deal, so
  // that a holding can still be pasted there (see eventFilter).
  auto* coller = new QShortcut(QKeySequence::Paste, this);
  // The shortcut only fires while the focus is on the sheet or one of its children.
  coller->setContext(Qt::WidgetWithChildrenShortcut);
  connect(coller, &QShortcut::activated, this,
          [this] { Colle(QApplication::clipboard()->text()); });
}

void TForm2::CreeCartes() {
  for (Suit s = kTrefle; s <= kPique; ++s) {
    for (Rank r = kDeux; r <= kAs; ++r) {
      // Every card starts in the pool; AfficheDonne later moves it to the zone the engine gives
      // it.
      auto* c = new CarteSaisie(CardTag(s, r), zones_[kTapisCentral]);
      c->resize(kLargeurCarteSaisie, kHauteurCarteSaisie);
      c->setScaledContents(true);
      connect(c, &CarteSaisie::Cliquee, this,
              [this](int tag) { Applique(EnvoieCarte(etat_, tag / 100, tag % 100)); });
      cartes_[s][r] = c;
    }
  }
}

Langue TForm2::LangueCourante() const {
  return vg_.langue == kMotAnglais ? Langue::Anglais : Langue::Francais;
}

char TForm2::GenreChoisi() const {
  // 'D' (deal) whenever the puzzle button is not checked.
  return RadioButton2->isChecked() ? 'P' : 'D';
}

CarteSaisie* TForm2::Carte(Suit couleur, Rank hauteur) const {
  return cartes_[couleur][hauteur];
}

bool TForm2::ExplorateurAffiche() const {
  // isHidden follows the explicit hide/show calls on the browser, so this stays true while the
  // browser is shown even if the sheet itself is not visible.
  return !explorateur_->isHidden();
}

// ---- Texts ----

void TForm2::FaitLangue() {
  // Everything here is re-run whenever the language changes: texts, card faces, hints, prompt,
  // zone legends and the file caption.
  const LanguageTexts& t = vg_.textes;
  setWindowTitle(TexteAffiche(t.entryTitle).trimmed());
  Label1->setText(TexteAffiche(t.entryTitle));
  Label2->setText(TexteAffiche(t.entryInstructions));
  Label20->setText(TexteAffiche(t.entryAboutPbn));
  // The memo lines become paragraphs separated by a blank line.
  QString memo;
  for (const std::string& ligne : t.entryPbnMemo) {
    if (!memo.isEmpty()) memo += QStringLiteral("\n\n");
    memo += TexteAffiche(ligne);
  }
  Memo1->setText(memo);
  RadioGroup1->setTitle(TexteAffiche(t.entryKindOfAnalysis));
  RadioButton1->setText(TexteAffiche(t.entryDeal));
  // This caption is fixed text rather than an entry of the language texts.
  RadioButton2->setText(QStringLiteral("Puzzle"));
  SpeedButton1->setText(TexteAffiche(t.entryEnterANumber));
  SpeedButton10->setText(TexteAffiche(t.entryValidate));
  SpeedButton11->setText(TexteAffiche(t.entryInitialize));
  SpeedButton13->setText(TexteAffiche(t.entryAnalyze));
  SpeedButton19->setText(TexteAffiche(t.entrySetParameters));
  SpeedButton20->setText(TexteAffiche(t.entryCreatePbnFile));
  SpeedButton21->setText(TexteAffiche(t.entryCurrentFile));
  SpeedButton22->setText(TexteAffiche(t.entryOpenPbnFile));
  explorateur_->FaitLangue(t);
  // The card faces carry the rank letters of the language.
  const std::string dossier = vg_.GestFic.dossierProgramme + "/" +
                              std::string(fichiers::kDossierCartes) + "Cartes_100/" +
                              std::string(fichiers::DossierLangue(LangueCourante()));
  // Each face is loaded from the language folder and gets the same hint.
  for (Suit s = kTrefle; s <= kPique; ++s) {
    for (Rank r = kDeux; r <= kAs; ++r) {
      cartes_[s][r]->setPixmap(ChargeImage(dossier, fichiers::FaceCarte(s, r)));
      FixeBulle(cartes_[s][r], TexteAffiche(t.entryCardImageHint));
    }
  }
  // The caption is measured again because its font and text may have changed.
  FaitCaptionsDuGenre();
  FaitHints();
  MajInvite();
  MajZones();
  MajLegende();
}

void TForm2::FaitCaptionsDuGenre() {
  const LanguageTexts& t = vg_.textes;
  SpeedButton9->setText(
      TexteAffiche(GenreChoisi() == 'P' ? t.entryCurrentPuzzle : t.entryCurrentDeal));
  FixeBulle(SpeedButton13,
            TexteAffiche(GenreChoisi() == 'P' ? t.entryAnalyzePuzzleHint : t.entryAnalyzeDealHint));
}

void TForm2::FaitHints() {
  const LanguageTexts& t = vg_.textes;
  FixeBulle(SpeedButton1, TexteAffiche(t.entryRandomNumberHint));
  FixeBulle(SpeedButton3, TexteAffiche(t.entryClassicalDealsHint));
  FixeBulle(SpeedButton10, TexteAffiche(t.entryValidateHint));
  FixeBulle(SpeedButton14, TexteAffiche(t.entryHelpHint));
  FixeBulle(SpeedButton19, TexteAffiche(t.entrySetParametersHint));
  FixeBulle(SpeedButton21, TexteAffiche(t.entryLoadCurrentFileHint));
}

void TForm2::MajInvite() {
  // The prompt follows the seat and suit the engine state is now waiting for.
  Label3->setText(TexteAffiche(TexteInvite(vg_.textes, etat_.siege, etat_.couleur)));
}

void TForm2::MajZones() {
  const Langue langue = LangueCourante();
  for (Seat seat = kSud; seat <= kEst; ++seat) {
    // Each legend reads as the seat's name in capitals, two spaces, then the number of cards that
    // seat holds, e.g. "<NAME>  5".
    zones_[seat]->FixeLegende(QStringLiteral("%1  %2")
                                  .arg(QString::fromStdString(SeatName(seat, langue)).toUpper())
                                  .arg(etat_.cartesParSiege[seat]));
  }
  // Only the zone equal to recepteurActif is marked active; a value outside 1..5 leaves none
  // active.
  for (int zone = 1; zone <= 5; ++zone) zones_[zone]->FixeActive(etat_.recepteurActif == zone);
}

// ---- Redrawing ----

void TForm2::Applique(const ResultatSaisie& r) {
  // The grid is copied to vg_ only when the hands changed; otherwise only the prompt and zones are
  // redrawn.
  if (r.mainsChangees) {
    vg_.grille = etat_.grille;
    // A changed deal must be validated again before it is analysed: the analysis would
    // otherwise take hands that were never completed or recorded.
    vg_.valide = false;
    AfficheDonne();
  }
  MajInvite();
  MajZones();
  // message is a pointer to a member of the language texts, so the text always comes in the
  // current language; null means there is nothing to say.
  if (r.message != nullptr) Montre(vg_.textes.*r.message);
}

void TForm2::ChargeDepuisEtat() {
  // This runs opposite to Applique: vg_.grille, filled by a file or a completion, is copied into
  // the engine state before redrawing.
  ChargeGrille(etat_, vg_.grille);
  AfficheDonne();
  MajInvite();
  MajZones();
}

void TForm2::AfficheDonne() {
  for (Suit s = kTrefle; s <= kPique; ++s) {
    for (Rank r = kDeux; r <= kAs; ++r) {
      ZoneCartes* cible = zones_[ZoneDeCarte(etat_, s, r)];
      // A card is reparented only when its zone changed; setParent hides a widget, so show is
      // needed after it.
      if (cartes_[s][r]->parentWidget() != cible) {
        cartes_[s][r]->setParent(cible);
        cartes_[s][r]->show();
      }
    }
  }
  for (int zone = 1; zone <= 5; ++zone) PlaceCartesZone(zone);
}

void TForm2::PlaceCartesZone(int zone) {
  ZoneCartes* z = zones_[zone];
  // The four hand zones all use South's size, so they share one spacing even if scaling makes them
  // differ slightly.
  const int W = zone == kTapisCentral ? z->width() : zones_[kSud]->width();
  const int H = zone == kTapisCentral ? z->height() : zones_[kSud]->height();
  int pasX = 0, pasY = 0;
  if (zone == kTapisCentral) {
    // At reference size, pasY = (224 - 100 - 20) / 3 = 34 and pasX = (320 - 64 - 20) / 12 = 19, so
    // a full suit of 13 ends at 11 + 12 * 19 + 64 = 303.
    pasY = (H - kHauteurCarteSaisie - 20) / 3;
    pasX = (W - kLargeurCarteSaisie - 20) / 12;
  } else {
    // The hands share one spacing, set by the longest suit of any hand, so that the four read
    // alike.
    int n = 8;
    const DealMasks mains = MasksFromGrid(etat_.grille);
    for (Seat seat = kSud; seat <= kEst; ++seat) {
      for (Suit s = kTrefle; s <= kPique; ++s) n = std::max(n, SuitLength(mains[seat][s]));
    }
    // With no suit longer than 8, pasX = (320 - 64) / 8 = 32; with a 10-card suit it is 256 / 10 =
    // 25.
    pasY = (H - kHauteurCarteSaisie - 22) / 3;
    pasX = (W - kLargeurCarteSaisie) / n;
  }
  // From the spades at the top down, each suit from its highest card rightwards, every card
  // over the one before it: the corner index of each stays in sight.
  for (Suit s = kPique; s >= kTrefle; --s) {
    int k = 0;
    for (Rank r = kAs; r >= kDeux; --r) {
      if (ZoneDeCarte(etat_, s, r) != zone) continue;
      CarteSaisie* c = cartes_[s][r];
      // Suits are numbered 1..4 with spades at 4, so spades sit at y = 11 and clubs at 11 + 3 * 34
      // = 113, whose cards end at 213, inside the 224 height.
      c->move(11 + k * pasX, 11 + (4 - s) * pasY);
      c->raise();
      ++k;
    }
  }
}

// Card positions depend on the zones' current sizes, and the caption depends on Label4's position
// and font, so both are redone after placement.
void TForm2::ApresPlacement() {
  for (int zone = 1; zone <= 5; ++zone) PlaceCartesZone(zone);
  MajLegende();
}

// ---- Messages and boxes ----

void TForm2::Montre(const std::string& message) {
  // An empty message opens no box.
  if (!message.empty()) dialogues_.Message(TexteAffiche(message));
}

void TForm2::MontreMessages(const std::vector<std::string>& messages) {
  for (const std::string& m : messages) Montre(m);
}

std::optional<std::string> TForm2::DemandeTexte(std::string_view titre, std::string_view invite,
                                                std::string_view defaut) {
  const std::optional<QString> r =
      dialogues_.Saisie(TexteAffiche(titre), TexteAffiche(invite), TexteAffiche(defaut));
  // An empty optional means the box gave no answer, and the caller treats it as cancelled.
  if (!r) return std::nullopt;
  return r->toStdString();
}

// ---- File caption ----

void TForm2::FaitLegendeFichier(const std::string& nom) {
  // The name is kept so that MajLegende can measure the caption again after a rescale or a change
  // of language.
  nomLegende_ = nom;
  MajLegende();
  Label4->show();
}

void TForm2::MajLegende() {
  if (nomLegende_.empty()) {
    Label4->hide();
    return;
  }
  const QFontMetrics mesure(Label4->font());
  const LegendeFichier l =
      karvelto::FaitLegendeFichier(vg_, nomLegende_, Label4->x(), [&mesure](std::string_view s) {
        return mesure.horizontalAdvance(QString::fromUtf8(s.data(), static_cast<int>(s.size())));
      });
  Label4->setText(QString::fromStdString(l.texte));
  // The width is kept at 1 or more.
  Label4->resize(std::max(1, l.largeur), Label4->height());
}

// ---- Typing ----

void TForm2::SortieEdit() {
  // The text is taken and the box cleared before the rule runs, so the box is empty even when the
  // rule answers with an error message.
  const std::string texte = Edit1->text().toStdString();
  Edit1->clear();
  Applique(karvelto::SortieEdit(etat_, texte, LangueCourante()));
  Edit1->setFocus();
}

bool TForm2::eventFilter(QObject* objet, QEvent* e) {
  // Hovering Label20 shows the memo over the middle of the sheet; leaving it hides the memo again.
  if (objet == Label20) {
    if (e->type() == QEvent::Enter) {
      Memo1->show();
      Memo1->raise();
    } else if (e->type() == QEvent::Leave) {
      Memo1->hide();
    }
  } else if (objet == Edit1 && e->type() == QEvent::ShortcutOverride) {
    // The box would paste a deal as letters; a deal on the clipboard goes to the hands instead.
    auto* touche = static_cast<QKeyEvent*>(e);
    if (touche->matches(QKeySequence::Paste) &&
        DonneCollee(QApplication::clipboard()->text().toStdString())) {
      // Left unaccepted and kept from the box, the key goes on to the sheet's shortcut.
      e->ignore();
      return true;
    }
  }
  // Every other event goes through the base sheet's filter.
  return Fiche::eventFilter(objet, e);
}

// ---- Reset, validation, analysis ----

void TForm2::Ouvre() {
  // Deal mode is set first because Reinitialise reads the radio buttons.
  RadioButton1->setChecked(true);
  Reinitialise();
  Edit1->setFocus();
}

void TForm2::Reinitialise() {
  // The kind is taken from the radio buttons; only the contracts of that kind are cleared and
  // those of the other kind are kept.
  const char genre = GenreChoisi();
  vg_.genreFichier = genre;
  if (genre == 'P') {
    vg_.ContratsPuzzle = {};
  } else {
    vg_.ContratsDonne = {};
  }
  ClearGrid(vg_.grille);
  TIndexFichier& index = IndexDuGenre(vg_, genre);
  index.courant = 0;
  index.numeroCourant = 0;
  vg_.dil.nomFichier.clear();
  vg_.dil.fichierCharge = false;
  fichierOuvert_ = false;
  vg_.valide = false;
  vg_.modeAjout = false;
  vg_.numeroDonne = 0;
  // A deal expects 13 cards per hand; a puzzle starts at 0.
  CartesParMainDuGenre(vg_, genre) = genre == 'D' ? 13 : 0;
  explorateur_->hide();
  nomLegende_.clear();
  Label4->hide();
  // The engine state is reset last, and the redraw that follows moves every card back to where
  // that state puts it.
  ReinitialiseSaisie(etat_);
  Edit1->clear();
  FaitCaptionsDuGenre();
  AfficheDonne();
  MajInvite();
  MajZones();
}

void TForm2::Valide() {
  // The sound plays whether or not the validation succeeds.
  sons_.Joue(CheminDans(vg_.GestFic.dossierProgramme, fichiers::kSonFinSaisie));
  vg_.genreFichier = GenreChoisi();
  // The rule is given whether a file is open and whether the browser is shown, plus a callback
  // that asks the user under a fixed title.
  const ResultatValidation r =
      ValideSaisie(vg_, fichierOuvert_, ExplorateurAffiche(),
                   [this](std::string_view invite, std::string_view defaut) {
                     return DemandeTexte("Karvelto", invite, defaut);
                   });
  if (r.validee) {
    if (!r.cheminLegende.empty()) FaitLegendeFichier(r.cheminLegende);
    // While the browser is shown, the grid is not reloaded over it.
    if (!ExplorateurAffiche()) ChargeDepuisEtat();
  }
  // The messages are shown whether or not the validation succeeded.
  MontreMessages(r.messages);
}

void TForm2::Analyse() {
  // Nothing is analysed while the browser is open.
  if (ExplorateurAffiche()) return;
  if (!vg_.valide) {
    Montre(vg_.textes.entryValidateFirst);
    return;
  }
  // The flag is used up here, so each analysis needs a fresh validation.
  vg_.valide = false;
  emit AnalyseDemandee(vg_.genreFichier == 'P' ? GenreAnalyse::Puzzle : GenreAnalyse::Donne);
}

void TForm2::DemandeNumeroDonne() {
  // The box offers "0" as its default; cancelling leaves everything unchanged.
  const std::optional<std::string> r =
      DemandeTexte(vg_.textes.entryDealNumberPrefix, vg_.textes.entryEnterTheNumber, "0");
  if (!r) return;
  // Only a whole number is a deal number; any other answer changes nothing.
  if (!FixeNumeroDonne(vg_, *r)) {
    Montre(vg_.textes.entryInputError);
    return;
  }
  // A valid number goes straight on to validation, as SpeedButton10 would.
  Valide();
}

void TForm2::CreeFichier() {
  // The kind is recorded before the engine asks its questions and writes the file.
  vg_.genreFichier = GenreChoisi();
  CreeFichierGenere(
      vg_,
      [this](std::string_view titre, std::string_view invite, std::string_view defaut) {
        return DemandeTexte(titre, invite, defaut);
      },
      [this](std::string_view message) { Montre(std::string(message)); });
}

// ---- Files ----

void TForm2::OuvreExplorateur() {
  // In add mode the entry is kept, since the board being added must not be cleared.
  if (!vg_.modeAjout) Reinitialise();
  const char genre = GenreChoisi();
  // The root folder is the data folder followed by the folder of the chosen kind.
  const QString racine = QString::fromStdString(vg_.GestFic.dossierDonnees) + QLatin1Char('/') +
                         QString::fromUtf8(DossierDuGenre(genre).data(),
                                           static_cast<int>(DossierDuGenre(genre).size()));
  // The browser opens where the last file of this kind was validated.
  const std::string dernier =
      IdentifieCourant(CheminPointeur(vg_, "fichier", genre == 'P' ? "puzzle" : "donne"));
  // Without a previous file the start is an empty string, and ExplorateurPbn::Ouvre is given only
  // the root.
  const QString depart =
      dernier.empty() ? QString() : QFileInfo(QString::fromStdString(dernier)).absolutePath();
  explorateur_->Ouvre(racine, depart);
  explorateur_->show();
  explorateur_->raise();
}

void TForm2::FermeExplorateur() {
  explorateur_->hide();
  // Closing the browser leaves no file open, even if one was open before.
  fichierOuvert_ = false;
  if (vg_.modeAjout) {
    // Nothing was added: back to the analysis that asked, as it was.
    vg_.modeAjout = false;
    emit RetourAnalyseDemande(vg_.genreFichier == 'P' ? GenreAnalyse::Puzzle : GenreAnalyse::Donne);
  }
}

void TForm2::OuvreEnModeAjout() {
  // modeAjout is set before OuvreExplorateur, which tests it, so the board being added is not
  // reset.
  vg_.modeAjout = true;
  // setChecked does not emit clicked, so idClicked and its Reinitialise do not fire here.
  RadioButton2->setChecked(vg_.genreFichier == 'P');
  RadioButton1->setChecked(vg_.genreFichier != 'P');
  FaitCaptionsDuGenre();
  OuvreExplorateur();
}

void TForm2::Selectionne(const QString& dossier, const QString& nom) {
  const std::string chemin = QDir(dossier).filePath(nom).toStdString();
  // The kind comes from vg_.genreFichier, which was set when the entry was reset or validated or
  // add mode opened, not from the radio buttons now.
  const char genre = vg_.genreFichier;
  if (vg_.modeAjout) {
    // A board added to a pointer file, or to a file that is no PBN file, would be lost to the
    // user: the browser stays open for another pick.
    if (const MessagePbn refus = ControleNomChoisi(nom.toStdString());
        refus != MessagePbn::kAucun) {
      Montre(TexteMessage(vg_.textes, refus));
      return;
    }
    explorateur_->hide();
    const ResultatPbn r = AjouteAuFichier(vg_, chemin);
    // The analysis sheet is asked for before the result of the addition is shown.
    emit RetourAnalyseDemande(genre == 'P' ? GenreAnalyse::Puzzle : GenreAnalyse::Donne);
    Montre(TexteMessage(vg_.textes, r.message));
    return;
  }
  const ResultatPbn r = OuvreFichierChoisi(vg_, dossier.toStdString(), nom.toStdString(), genre);
  // Only a pointer file keeps the browser open; every other outcome closes it, and
  // ChargeFichierReussi decides from vg_.dil.fichierCharge what is loaded.
  if (r.message == MessagePbn::kFichierPointeur) {
    // The browser stays open on its folder for another pick.
    Montre(TexteMessage(vg_.textes, r.message));
    return;
  }
  explorateur_->hide();
  ChargeFichierReussi(r);
}

void TForm2::ChargeFichierReussi(const ResultatPbn& r) {
  // fichierOuvert_ follows whether the engine actually loaded a board, and the message is shown in
  // both cases.
  fichierOuvert_ = vg_.dil.fichierCharge;
  if (fichierOuvert_) {
    ChargeDepuisEtat();
    FaitLegendeFichier(vg_.dil.nomFichier);
  }
  Montre(TexteMessage(vg_.textes, r.message));
}

void TForm2::OuvreFichierDepose(const QString& chemin) {
  const QFileInfo info(chemin);
  // In add mode a dropped file is not reset over; Selectionne's add branch adds the shown board to
  // it.
  if (!vg_.modeAjout) Reinitialise();
  Selectionne(info.absolutePath(), info.fileName());
}

void TForm2::Navigue(char bouton) {
  // The button's letter (kPremiere, kPrecedente, kAllerA, kSuivante or kDerniere) chooses the move
  // inside the open file.
  const ResultatNavigation r = NavigueDansFichier(
      vg_, fichierOuvert_, bouton,
      [this](std::string_view titre, std::string_view invite, std::string_view defaut) {
        return DemandeTexte(titre, invite, defaut);
      });
  if (r.charge) {
    // A board read from the file must be validated again before it is analysed.
    vg_.valide = false;
    ChargeDepuisEtat();
    FaitLegendeFichier(vg_.dil.nomFichier);
  }
  Montre(r.message);
}

void TForm2::OuvreCourant(bool fichier) {
  // The entry is reset first, so the pointer is read for the kind now chosen.
  Reinitialise();
  const char genre = vg_.genreFichier;
  const std::string pointeur =
      CheminPointeur(vg_, fichier ? "fichier" : "single", genre == 'P' ? "puzzle" : "donne");
  const ResultatPbn r = OpenCurrentItem(vg_, pointeur, genre);
  if (!r.reussi) {
    // The entry is reset again so that a failed open leaves a fresh entry before the message
    // shows.
    Reinitialise();
    Montre(vg_.textes.entryFileMissing);
    return;
  }
  // When a file comes through the file pointer, its position is set to 1 if a board was loaded and
  // to 0 otherwise.
  if (fichier) IndexDuGenre(vg_, genre).courant = vg_.dil.fichierCharge ? 1 : 0;
  ChargeFichierReussi(r);
}

// ---- Pasting and dropping from outside ----

void TForm2::Colle(const QString& texte) {
  // Only text that DonneCollee reads as a whole deal is taken; anything else only shows the input
  // error.
  const std::optional<CardGrid> donne = DonneCollee(texte.toStdString());
  if (!donne) {
    Montre(vg_.textes.entryInputError);
    return;
  }
  // A pasted deal is entered by hand, whatever file was open: validating it must record it,
  // not the board of that file.
  fichierOuvert_ = false;
  vg_.dil.fichierCharge = false;
  nomLegende_.clear();
  Label4->hide();
  // As if each card had been dragged to its hand: the hands start empty, and three full
  // hands give the pool to the fourth.
  ReinitialiseSaisie(etat_);
  // The result is built here so that Applique copies the grid and redraws once, after every card
  // has moved.
  ResultatSaisie r;
  r.mainsChangees = true;
  for (Seat seat = kSud; seat <= kEst; ++seat) {
    for (Suit s = kTrefle; s <= kPique; ++s) {
      for (Rank k = kDeux; k <= kAs; ++k) {
        // A non-zero entry means the seat holds that card; the results of the single moves are not
        // used.
        if ((*donne)[seat][s][k] != 0) DeplaceCarte(etat_, s, k, seat);
      }
    }
  }
  Applique(r);
}

void TForm2::dragEnterEvent(QDragEnterEvent* e) {
  const QList<QUrl> urls = e->mimeData()->urls();
  // Only a drag of exactly one local file ending in .pbn, in any case, is accepted.
  if (urls.size() == 1 && urls.front().isLocalFile() &&
      urls.front().toLocalFile().endsWith(QStringLiteral(".pbn"), Qt::CaseInsensitive)) {
    e->acceptProposedAction();
  } else {
    e->ignore();
  }
}

void TForm2::dropEvent(QDropEvent* e) {
  const QList<QUrl> urls = e->mimeData()->urls();
  // Qt delivers a drop only after the drag was accepted, so the .pbn test is not repeated here.
  if (urls.size() != 1 || !urls.front().isLocalFile()) return e->ignore();
  e->acceptProposedAction();
  OuvreFichierDepose(urls.front().toLocalFile());
}

}  // namespace karvelto
