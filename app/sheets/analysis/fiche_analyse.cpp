/*
 * Builds and drives the analysis sheet of a deal. Across the top, a results grid shows the best
 * contract for each seat and the par, for each vulnerability. Below it are a frame for picking a
 * contract and declarant, the card table (`table_`) where the contract is played, the trick grid,
 * the result memo, and the commands. Most play commands are passed straight to `table_`. Its
 * `Redessinee` signal calls `RedessineFiche`, which keeps the histogram, memo and devil buttons in
 * step with the play state. An assessment on random deals runs in `estimation_`; its progress
 * drives the bar, and its result, through `FinEstimation`, becomes the histogram shown in place of
 * the centre.
 */
#include "sheets/analysis/fiche_analyse.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcut>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <chrono>

#include "batch/cellules_analyse.h"
#include "common/bouton_image.h"
#include "common/couleurs.h"
#include "common/dialogues.h"
#include "common/estimation_en_fond.h"
#include "common/grille_plis.h"
#include "common/historique_plis.h"
#include "common/images.h"
#include "common/panneau_main.h"
#include "common/piles_plis.h"
#include "common/program_files.h"
#include "common/sauvegarde_fiche.h"
#include "common/sons.h"
#include "common/styles.h"
#include "pbn/fichiers_pbn.h"
#include "play/carte_tapee.h"
#include "sheets/analysis/histogramme.h"

namespace karvelto {

namespace {

// The design of the sheet on the 1024 x 768 reference. The results grid spans the top; below
// it, the contract frame and the play commands on the left, the card table in the middle with
// the sheet's own commands under it, the trick grid and the tricks on the right.
constexpr int kHautTitres = 22, kHauteurTitres = 22;
// Row r of the results grid starts at 46 + 34r and is 32 high, leaving 2 pixels between rows; the
// last row (r = 3) spans 148 to 180.
constexpr int kHautLignes = 46, kPasLignes = 34, kHauteurLigne = 32;
// Column c starts at 70 + 190c and is 186 wide; the fifth column (c = 4) starts at 830 and ends at
// 1016, inside the 1024 reference width.
constexpr int kGaucheColonnes = 70, kPasColonnes = 190, kLargeurColonne = 186;

// The last results row ends at 180, so the lower part starts 6 pixels below it.
constexpr int kHautBas = 186;  // everything below the results grid starts here
// The frame runs from 186 to 550 down the left edge; the contract, declarant and validate buttons
// are placed in its own coordinates.
constexpr QRect kRectCadre{4, kHautBas, 192, 364};
// Seven levels at a step of 36 put the contract buttons from 34 to 250, ending at 284, just above
// the declarant buttons at 290.
constexpr int kPasContrats = 36, kCoteContrat = 34;

// The card table, where the puzzle sheet has it too.
const QRect kRectCentre = DispositionTable().centre;
// The histogram takes the place of the centre and, when West and East defend, of their empty
// panels too; against a declarer of East-West it keeps to the centre.
constexpr QRect kRectHistogrammeLarge{200, 310, 676, 230};

// The result memo sits in the bottom right corner; its height also sets the memo's font
// coefficient below.
constexpr QRect kRectMemo{740, 668, 280, 96};
constexpr int kCoteBouton = 46;

// The deal name is right-aligned so that it ends at x 1001, and it is never allowed to be wider
// than 980 units.
constexpr int kDroiteNom = 1001, kLargeurNomMax = 980;

// The column titles alternate teal with yellow characters and navy with white ones.
const QString kStyleSarcelle =
    QStringLiteral("background: %1; color: #FFFF00;").arg(QColor(kSarcelle).name());
// Both styles are built once from the colour constants, and titles use them by the parity of their
// column.
const QString kStyleMarine =
    QStringLiteral("background: %1; color: #FFFFFF;").arg(QColor(kMarine).name());

// Computed once from a 12-pixel font on the memo's 96-pixel reference height. Both the placement
// in `CreeZonePlis` and `AjustePoliceMemo` use it, so they start from the same size.
const double kPoliceMemo = CoefficientPolice(12, kRectMemo.height());

// Same order as the first four column titles set in `FaitLangue`: North, East, South, West.
constexpr Seat kSiegesDesColonnes[4] = {kNord, kEst, kSud, kOuest};

// Takes up to `pasMax` pixels off the characters of `police`, from `pixels`, while `largeur`
// of the text exceeds `largeurMax`; the font keeps the size reached.
void ReduitPolice(QFont& police, int pixels, int pasMax, double largeurMax,
                  const std::function<double(const QFont&)>& largeur) {
  // Stops after `pasMax` steps, once the text fits, or at 1 pixel. For example, 14 pixels with
  // `pasMax` 4 can go no lower than 10.
  police.setPixelSize(pixels);
  for (int pas = 0; pas < pasMax && largeur(police) > largeurMax && pixels > 1; ++pas) {
    police.setPixelSize(--pixels);
  }
}

}  // namespace

// `estimation_` is parented to the sheet and connected below, before `Button1Click` can abandon
// it.
TForm3::TForm3(VariablesGlobales& vg, Dialogues& dialogues, LecteurSons& sons, QWidget* parent)
    : Fiche(vg, "TForm3", parent),
      dialogues_(dialogues),
      sons_(sons),
      estimation_(new EstimationEnFond(this)) {
  // The order matters: `CreeRaccourcis` and `FaitLangue` use `table_`, made in `CreeTapis`, and
  // `FaitLangue` sets texts on widgets made by every step before it.
  CreeGrilleResultats();
  CreeCadreContrats();
  CreeTapis();
  CreeGrillePlis();
  CreeCommandes();
  CreeZonePlis();
  CreeRaccourcis();
  // Each report resets the bar's range, so the total counted by the estimation replaces the sample
  // size set at launch.
  connect(estimation_, &EstimationEnFond::Progression, this, [this](int resolues, int total) {
    ProgressBar1->setRange(0, total);
    ProgressBar1->setValue(resolues);
  });
  connect(estimation_, &EstimationEnFond::Terminee, this, &TForm3::FinEstimation);
  // Texts are set first, then the sheet is filled for the current deal.
  FaitLangue();
  Button1Click();
}

TForm3::~TForm3() = default;

// This includes a running estimation, since `CreeTapis` makes the table ask `estimation_` whether
// it is busy.
bool TForm3::Occupee() const {
  return table_->Occupee();
}

const EtatJeu& TForm3::Jeu() const {
  return table_->Etat();
}

PanneauMain* TForm3::Main(Seat siege) const {
  return table_->Main(siege);
}

QWidget* TForm3::Centre() const {
  return table_->Centre();
}

RefusCarte TForm3::PeutJouer(Suit couleur, Rank hauteur) const {
  return JeuTable().PeutJouer(couleur, hauteur);
}

std::uint64_t TForm3::Resolutions() const {
  return JeuTable().NombreResolutions();
}

JeuContrat& TForm3::JeuTable() const {
  return table_->Jeu();
}

// ---- Creation ----

void TForm3::CreeGrilleResultats() {
  QWidget* page = Page();
  ComposeFiche& g = Grille();

  // Placed at the right end for now; `MontreNomDonne` recomputes its width and position from the
  // text.
  Label21 = CreeEtiquette(page, g, "Label21", "#FFD700", {kDroiteNom - 200, 2, 200, 18}, 14);

  // Five column titles: columns 0, 2 and 4 use the teal style and columns 1 and 3 the navy one.
  for (int c = 0; c < 5; ++c) {
    QLabel* t = new QLabel(page);
    t->setObjectName(QStringLiteral("Panel%1").arg(c + 1));
    t->setAlignment(Qt::AlignCenter);
    t->setStyleSheet(c % 2 == 0 ? kStyleSarcelle : kStyleMarine);
    QFont gras = t->font();
    gras.setBold(true);
    t->setFont(gras);
    g.Ajoute(t, {kGaucheColonnes + c * kPasColonnes, kHautTitres, kLargeurColonne, kHauteurTitres},
             GenreControle::Etiquette, 0, CoefficientPolice(11, kHauteurTitres));
    titres_[c] = t;
  }
  // Shown top to bottom as none, North-South, East-West, both vulnerable; the engine numbers
  // the same cases with East-West's before North-South's.
  constexpr int kLigneDuRang[4] = {0, 2, 1, 3};
  // Object names follow the shown row `rang`, while the arrays are indexed by the engine's
  // `ligne`. For example, shown row 1 (North-South) holds `SpeedButton6` to `SpeedButton10` in
  // `cellules_[2]`.
  for (int rang = 0; rang < 4; ++rang) {
    const int ligne = kLigneDuRang[rang];
    const int y = kHautLignes + rang * kPasLignes;
    QLabel* v = new QLabel(page);
    v->setObjectName(QStringLiteral("Image%1").arg(rang + 1));
    FixeImage(v, vg_.dossierImages,
              fichiers::ImageVulnerabilite(NordSudVulnerable(ligne), EstOuestVulnerable(ligne)));
    g.Ajoute(v, {5, y + 3, 60, 26}, GenreControle::Image);
    vulnerabilites_[ligne] = v;
    for (int c = 0; c < 5; ++c) {
      // Buttons are numbered row by row: shown row 2, column 3 becomes `SpeedButton14`.
      QToolButton* b = CreeBoutonImage(page, QStringLiteral("SpeedButton%1").arg(rang * 5 + c + 1),
                                       vg_.dossierImages, "");
      b->setCursor(Qt::ArrowCursor);
      g.Ajoute(b, {kGaucheColonnes + c * kPasColonnes, y, kLargeurColonne, kHauteurLigne},
               GenreControle::BoutonImage, 0, CoefficientPolice(12, kHauteurLigne));
      cellules_[ligne][c] = b;
    }
  }
}

void TForm3::CreeCadreContrats() {
  ComposeFiche& g = Grille();
  Panel6 = new QFrame(Page());
  Panel6->setObjectName(QStringLiteral("Panel6"));
  Panel6->setStyleSheet(
      QStringLiteral("QFrame#Panel6 { background: #FFFF00; border-radius: 4px; }"));
  g.Ajoute(Panel6, kRectCadre, GenreControle::Cadre);

  Label1 = CreeEtiquette(Panel6, g, "Label1", "#000080", {4, 2, 184, 30}, 12);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setWordWrap(true);
  QFont gras = Label1->font();
  gras.setBold(true);
  Label1->setFont(gras);

  contrats_ = new QButtonGroup(this);
  contrats_->setExclusive(true);
  // Each contract button carries the id niveau × 10 + atout; for example, level 3 in strain 2
  // gives 32, which `ChoixContrat` splits back with / 10 and % 10.
  const auto cree = [&](int niveau, Strain atout, int colonne, Langue langue) {
    auto* b = new QToolButton(Panel6);
    b->setObjectName(QStringLiteral("Contrat%1%2")
                         .arg(niveau)
                         .arg(QString::fromStdString(StrainLabel(atout, langue))));
    b->setCheckable(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(StyleCadreJaune());
    FixeImage(b, vg_.dossierImages, fichiers::ImageContrat(niveau, atout, langue, false));
    g.Ajoute(
        b,
        {6 + colonne * kPasContrats, 34 + (niveau - 1) * kPasContrats, kCoteContrat, kCoteContrat},
        GenreControle::Cadre);
    contrats_->addButton(b, niveau * 10 + atout);
    return b;
  };
  // Each level gets four suit buttons and a no-trump button in French, plus an English no-trump
  // button in the same place. `FaitLangue` shows only one of the two, and both carry the same id.
  for (int niveau = 1; niveau <= 7; ++niveau) {
    for (int colonne = 0; colonne < 5; ++colonne) {
      // Columns 0 to 3 give strains 1 to 4; column 4 gives no trump.
      const Strain atout = colonne < 4 ? colonne + 1 : kSansAtout;
      boutonsContrats_[niveau][atout] = cree(niveau, atout, colonne, Langue::Francais);
    }
    sansAtoutAnglais_[niveau] = cree(niveau, kSansAtout, 4, Langue::Anglais);
  }
  connect(contrats_, &QButtonGroup::idClicked, this, &TForm3::ChoixContrat);

  declarants_ = new QButtonGroup(this);
  declarants_->setExclusive(true);
  // Each declarant button's id is its seat, which `ChoixJoueur` receives as is.
  constexpr Seat kOrdre[4] = {kNord, kEst, kSud, kOuest};
  for (int i = 0; i < 4; ++i) {
    auto* b = new QToolButton(Panel6);
    b->setObjectName(QStringLiteral("Declarant%1").arg(kOrdre[i]));
    b->setCheckable(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(StyleCadreJaune());
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    // Four buttons 41 wide at a step of 45, from x 6 to 184 in the frame.
    g.Ajoute(b, {6 + i * 45, 290, 41, 28}, GenreControle::BoutonImage, 0,
             CoefficientPolice(15, 28));
    declarants_->addButton(b, kOrdre[i]);
    boutonsDeclarants_[kOrdre[i]] = b;
  }
  connect(declarants_, &QButtonGroup::idClicked, this, &TForm3::ChoixJoueur);

  // Validates the chosen contract; it is connected here rather than with the other commands.
  SpeedButton40 =
      CreeBoutonImage(Panel6, QStringLiteral("SpeedButton40"), vg_.dossierImages, fichiers::kBalle);
  g.Ajoute(SpeedButton40, {6, 316, 180, 44}, GenreControle::BoutonImage, 0,
           CoefficientPolice(13, 44));
  connect(SpeedButton40, &QToolButton::clicked, this, &TForm3::SpeedButton40Click);
}

void TForm3::CreeTapis() {
  QWidget* page = Page();
  ComposeFiche& g = Grille();

  // Drawn first, so that the centre panel covers it while it is shown.
  PaintBox1 = new Histogramme(page);
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  PaintBox1->hide();
  g.Ajoute(PaintBox1, kRectCentre, GenreControle::Cadre);

  // The same table layout as the puzzle sheet, set for the play of a deal.
  table_ = new TableJeu(*this, GenreJeu::Donne, vg_, dialogues_, sons_, DispositionTable());
  // While an estimation runs the table counts as busy, so every command guarded by `Occupee()` is
  // refused.
  table_->FixeOccupationExterne([this] { return estimation_->EnCours(); });
  connect(table_, &TableJeu::Redessinee, this, &TForm3::RedessineFiche);
  connect(table_, &TableJeu::OperationTerminee, this, &TForm3::OperationTerminee);

  // A credit picture with only a hint set in `FaitHints`; no click is connected to it.
  SpeedButton92 = Bouton("SpeedButton92", fichiers::kJokerMaitre, {214, 206, 72, 72});
  SpeedButton92->setCursor(Qt::ArrowCursor);
}

void TForm3::CreeGrillePlis() {
  StringGrid1 = new GrillePlis(*this, DispositionTable().grillePlis);
}

void TForm3::CreeCommandes() {
  namespace f = fichiers;
  // The names follow the order of the fields read into the members below.
  const BoutonsCommuns c =
      CreeBoutonsCommuns(*this,
                         {"SpeedButton41", "SpeedButton108", "SpeedButton112", "SpeedButton109",
                          "SpeedButton113", "SpeedButton42", "SpeedButton46", "SpeedButton67",
                          "SpeedButton110", "SpeedButton97", "SpeedButton114", "SpeedButton111"},
                         {4, 702, kCoteBouton, kCoteBouton});
  SpeedButton41 = c.suivante;
  SpeedButton108 = c.annule;
  SpeedButton112 = c.debut;
  SpeedButton109 = c.montreDiable;
  SpeedButton113 = c.cacheDiable;
  SpeedButton42 = c.initialise;
  SpeedButton46 = c.enregistre;
  SpeedButton67 = c.quitte;
  SpeedButton110 = c.accueil;
  SpeedButton97 = c.sonCoupe;
  SpeedButton114 = c.sonRemis;
  SpeedButton111 = c.aide;
  // The deal sheet's own: automatic play beside the beginning, the assessment beside the devil.
  SpeedButton98 = Bouton("SpeedButton98", f::kUC, {102, 628, 94, 70}, CoefficientPolice(10, 70));
  SpeedButton98->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  SpeedButton44 = Bouton("SpeedButton44", f::kMesure, {52, 702, kCoteBouton, kCoteBouton});
  SpeedButton45 = Bouton("SpeedButton45", f::kDes, {100, 702, kCoteBouton, kCoteBouton});
  SpeedButton106 = Bouton("SpeedButton106", f::kLivre, {148, 702, kCoteBouton, kCoteBouton});

  // One table pairs each command with its handler, so they are all connected in a single loop;
  // `SpeedButton40` is connected in `CreeCadreContrats`.
  const std::pair<QToolButton*, void (TForm3::*)()> actions[] = {
      {SpeedButton41, &TForm3::SpeedButton41Click},
      {SpeedButton108, &TForm3::SpeedButton108Click},
      {SpeedButton112, &TForm3::SpeedButton112Click},
      {SpeedButton98, &TForm3::SpeedButton98Click},
      {SpeedButton109, &TForm3::SpeedButton109Click},
      {SpeedButton113, &TForm3::SpeedButton113Click},
      {SpeedButton44, &TForm3::SpeedButton44Click},
      {SpeedButton45, &TForm3::SpeedButton45Click},
      {SpeedButton106, &TForm3::SpeedButton106Click},
      {SpeedButton42, &TForm3::SpeedButton42Click},
      {SpeedButton46, &TForm3::SpeedButton46Click},
      {SpeedButton67, &TForm3::SpeedButton67Click},
      {SpeedButton110, &TForm3::SpeedButton110Click},
      {SpeedButton97, &TForm3::SpeedButton97Click},
      {SpeedButton114, &TForm3::SpeedButton114Click},
      {SpeedButton111, &TForm3::SpeedButton111Click},
  };
  for (const auto& [bouton, action] : actions) connect(bouton, &QToolButton::clicked, this, action);
}

void TForm3::CreeZonePlis() {
  QWidget* page = Page();
  ComposeFiche& g = Grille();

  // Legend of the trick grid; `Button1Click` fills it from `vg_.legendeCPU`.
  Label20 = CreeEtiquette(page, g, "Label20", "#FFF6D5", {880, 322, 140, 16}, 11);

  Memo1 = new QPlainTextEdit(page);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  // A fixed-pitch font keeps the columns of the result lines aligned.
  QFont fixe(QStringLiteral("Courier New"));
  fixe.setStyleHint(QFont::TypeWriter);
  Memo1->setFont(fixe);
  Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: black; }")
                           .arg(QColor(kFondInfo).name()));
  // No wrapping and no horizontal bar: `AjustePoliceMemo` shrinks the characters instead.
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g.Ajoute(Memo1, kRectMemo, GenreControle::Cadre, 0, kPoliceMemo);

  // Hidden until `SpeedButton45Click` starts an assessment; hidden again by `FinEstimation` or
  // `AbandonneEstimation`.
  ProgressBar1 = new QProgressBar(page);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setStyleSheet(StyleBarreProgression());
  ProgressBar1->hide();
  g.Ajoute(ProgressBar1, {200, 722, 534, 16}, GenreControle::Cadre);
}

// Keys for the play, active only while this sheet is the page on show.
void TForm3::CreeRaccourcis() {
  // Handlers in the order next card, undo card, beginning.
  table_->CreeRaccourcis({[this] { SpeedButton41Click(); }, [this] { SpeedButton108Click(); },
                          [this] { SpeedButton112Click(); }});
}

// ---- Texts ----

void TForm3::FaitLangue() {
  table_->AttendsJeu();
  const LanguageTexts& t = vg_.textes;
  const Langue langue = LangueCourante();
  setWindowTitle(TexteAffiche(t.analysisTitle).trimmed());
  // Same order as `kSiegesDesColonnes`, with the par in the fifth column.
  const std::string* titres[5] = {&t.analysisBestOfNorth, &t.analysisBestOfEast,
                                  &t.analysisBestOfSouth, &t.analysisBestOfWest,
                                  &t.analysisParOfDeal};
  for (int c = 0; c < 5; ++c) titres_[c]->setText(TexteAffiche(*titres[c]));
  Label1->setText(TexteAffiche(t.analysisChooseContract));
  // Exactly one of the two no-trump buttons of each level is visible; `CocheChoix` checks the same
  // one.
  for (int niveau = 1; niveau <= 7; ++niveau) {
    boutonsContrats_[niveau][kSansAtout]->setVisible(langue == Langue::Francais);
    sansAtoutAnglais_[niveau]->setVisible(langue == Langue::Anglais);
  }
  // The letters for North, East and South are fixed; only West's comes from the texts.
  boutonsDeclarants_[kNord]->setText(QStringLiteral("N"));
  boutonsDeclarants_[kEst]->setText(QStringLiteral("E"));
  boutonsDeclarants_[kSud]->setText(QStringLiteral("S"));
  boutonsDeclarants_[kOuest]->setText(TexteAffiche(t.analysisWestDeclarer));

  SpeedButton40->setText(TexteAffiche(t.analysisValidateContract));
  SpeedButton41->setText(TexteAffiche(t.analysisNextCard));
  SpeedButton108->setText(TexteAffiche(t.analysisUndoCard));
  SpeedButton112->setText(TexteAffiche(t.analysisBeginning));
  SpeedButton98->setText(TexteAffiche(t.analysisAutomaticPlay));
  SpeedButton42->setText(TexteAffiche(t.analysisInitialize));
  SpeedButton46->setText(TexteAffiche(t.analysisSave));
  SpeedButton67->setText(TexteAffiche(t.analysisQuit));

  StringGrid1->FaitLangue(t);

  FaitHints();
  // The contract pictures of the cells name the no trump in the language.
  EcritCellules();
  MontreHistogramme();
  table_->FaitLangue();
}

void TForm3::FaitHints() {
  const LanguageTexts& t = vg_.textes;
  // Each column's title and its four cells share one hint: the best-contract hint for the seat
  // columns and the par hint for the fifth.
  for (int c = 0; c < 5; ++c) {
    const QString bulle = TexteAffiche(c < 4 ? t.analysisBestContractHint : t.analysisParHint);
    FixeBulle(titres_[c], bulle);
    for (int ligne = 0; ligne < 4; ++ligne) FixeBulle(cellules_[ligne][c], bulle);
  }
  FixeBulle(SpeedButton98, TexteAffiche(t.analysisAutomaticPlayHint));
  // The keys of a command follow its caption, in the names the system gives them.
  FixeBulle(SpeedButton41,
            TexteAffiche(t.analysisNextCard) + TexteTouches({Qt::Key_Right, Qt::Key_Space}));
  FixeBulle(SpeedButton108,
            TexteAffiche(t.analysisUndoCard) + TexteTouches({Qt::Key_Left, Qt::Key_Backspace}));
  FixeBulle(SpeedButton112, TexteAffiche(t.analysisBeginning) + TexteTouches({Qt::Key_Home}));
  // Both devil buttons show the same key; `RedessineFiche` keeps only one of them visible.
  FixeBulle(SpeedButton113, TexteAffiche(t.puzzleHideDevilCardsHint) + TexteTouches({Qt::Key_D}));
  FixeBulle(SpeedButton40, TexteAffiche(t.analysisChooseContractHint));
  FixeBulle(SpeedButton45, TexteAffiche(t.analysisAssessHint));
  FixeBulle(SpeedButton44, TexteAffiche(t.analysisSampleSizeHint));
  FixeBulle(SpeedButton106, TexteAffiche(t.analysisSeeRandomDealsHint));
  FixeBulle(SpeedButton42, TexteAffiche(t.analysisPlayAnotherHint));
  FixeBulle(SpeedButton109, TexteAffiche(t.analysisShowDevilCardsHint) + TexteTouches({Qt::Key_D}));
  FixeBulle(SpeedButton111, TexteAffiche(t.analysisHelpHint));
  FixeBulle(SpeedButton97, TexteAffiche(t.bothSheetsMuteHint));
  FixeBulle(SpeedButton114, TexteAffiche(t.puzzleSoundOnHint));
  FixeBulle(SpeedButton92, TexteAffiche(t.solverCreditHint));
}

// ---- Filling ----

void TForm3::Button1Click() {
  // A fresh sheet: nothing assessed, no histogram, no result, the direction of play shown.
  table_->ArreteJeuAutomatique();
  table_->AttendsJeu();
  AbandonneEstimation();
  histogramme_.reset();
  PaintBox1->Efface();
  PaintBox1->hide();
  Memo1->clear();
  // With the histogram hidden, the table's centre takes its place again.
  table_->Centre()->show();

  MontreNomDonne();
  ReinitialiseJeu();

  EcritCellules();
  StringGrid1->Montre(vg_.PlisDeclarant);
  Label20->setText(QString::fromStdString(vg_.legendeCPU));
}

void TForm3::ReinitialiseJeu() {
  // The play state is cleared and the deal reloaded from `vg_.grille`. `CocheChoix` then unchecks
  // the frame to match the empty choice.
  JeuTable().Initialise();
  JeuTable().ChargeDonne(MasksFromGrid(vg_.grille));
  CocheChoix();
  table_->Redessine();
}

void TForm3::EcritCellules() {
  const Langue langue = LangueCourante();
  // Level 0 gives an empty cell. Otherwise the contract picture takes the last flag from negative
  // points, and the text goes under it.
  const auto ecrit = [&](QToolButton* cellule, int niveau, Strain atout, std::int32_t points,
                         const std::string& texte) {
    if (niveau == 0) {
      // No analysis yet: an empty cell rather than a contract of no level.
      FixeImage(cellule, vg_.dossierImages, "");
      cellule->setText(QString());
      return;
    }
    FixeImage(cellule, vg_.dossierImages,
              fichiers::ImageContrat(niveau, atout, langue, points < 0));
    cellule->setText(QString::fromStdString(texte));
  };
  // Seat cells come from `MeilleurDeLaCellule` by line and column seat. The par cell takes its
  // contract from `par[1]` of that line's case, and its text from `par[1]` and `par[2]`.
  for (int ligne = 0; ligne < 4; ++ligne) {
    for (int c = 0; c < 4; ++c) {
      const TmeilleurContrat& m = MeilleurDeLaCellule(vg_.dil, kSiegesDesColonnes[c], ligne);
      ecrit(cellules_[ligne][c], m.niveau, m.atout, m.points, TexteMeilleurContrat(m, langue));
    }
    const auto& par = vg_.dil.par[CasDeLaLigne(ligne)];
    ecrit(cellules_[ligne][4], par[1].niveau, par[1].atout, par[1].points,
          TextePar(par[1], par[2], langue));
  }
  // Icon sizes are reapplied after every picture change.
  MajIconesCellules();
}

void TForm3::MontreNomDonne() {
  // When a file is loaded, the deal's position is appended; for example, the third of twelve gives
  // "[3 / 12]".
  std::string texte = NomCoupeApresDernierN(vg_.dil.nomFichier);
  if (vg_.dil.fichierCharge) {
    const TIndexFichier& index = vg_.GestFic.indexDonnes;
    texte += "    [" + std::to_string(index.courant) + " / " + std::to_string(index.nombre) + "]  ";
  }
  const QString affiche = QString::fromStdString(texte);
  Label21->setText(affiche);
  const FacteursPlacement& f = Grille().Facteurs();
  QFont police = Label21->font();
  const auto largeur = [&](const QFont& p) {
    // The text width in reference units: screen pixels divided by the horizontal factor.
    return QFontMetrics(p).horizontalAdvance(affiche) / f.h;
  };
  // A long path is drawn smaller, up to four steps, before it may be cut at the left.
  ReduitPolice(police, HauteurPolice(GenreControle::Etiquette, 0, 18, f, CoefficientPolice(14, 18)),
               4, kLargeurNomMax, largeur);
  // Two units of margin, with the width capped at 980. For example, a 300-unit text takes 302
  // units and starts at x 699, so its right end stays at 1001.
  const int unites = static_cast<int>(std::min<double>(largeur(police), kLargeurNomMax)) + 2;
  Label21->setFont(police);
  const QRect ecran = Grille().Echelle({kDroiteNom - unites, 2, unites, 18});
  Label21->setGeometry(ecran);
  // Hidden only when there is neither a name nor a loaded file.
  Label21->setVisible(!texte.empty());
}

void TForm3::MajIconesCellules() {
  // Cell pictures keep their reference size scaled to the screen; frame buttons use 16 × 32
  // scaled.
  const QSize contrat =
      Grille().Echelle({0, 0, fichiers::kLargeurContrat, fichiers::kHauteurContrat}).size();
  for (const auto& ligne : cellules_) {
    for (QToolButton* c : ligne) c->setIconSize(contrat);
  }
  const QSize bouton = Grille().Echelle({0, 0, 16, 32}).size();
  for (QAbstractButton* b : contrats_->buttons()) b->setIconSize(bouton);
}

// Everything whose size depends on the scale is recomputed after each new placement.
void TForm3::ApresPlacement() {
  MajIconesCellules();
  StringGrid1->Ajuste();
  MontreNomDonne();
  AjustePoliceMemo();
}

// The result lines keep their columns: rather than break a line, the characters get smaller
// until the longest one fits the box.
void TForm3::AjustePoliceMemo() {
  // The width to fit is that of the longest line, so every line keeps its columns.
  const QStringList lignes = Memo1->toPlainText().split(QLatin1Char('\n'));
  QFont police = Memo1->font();
  const int pixels =
      HauteurPolice(GenreControle::Cadre, 0, kRectMemo.height(), Grille().Facteurs(), kPoliceMemo);
  // Room lost inside the box: two document margins, two frame widths, and two pixels more.
  const double marge = 2 * Memo1->document()->documentMargin() + 2 * Memo1->frameWidth() + 2;
  // The font can shrink to no less than half its placed size; for example, 16 pixels can go down
  // to 8.
  ReduitPolice(police, pixels, pixels / 2, Memo1->width() - marge, [&](const QFont& p) {
    const QFontMetrics m(p);
    int plusLongue = 0;
    for (const QString& l : lignes) plusLongue = std::max(plusLongue, m.horizontalAdvance(l));
    return plusLongue;
  });
  Memo1->setFont(police);
}

// ---- The sheet's own commands ----

void TForm3::SpeedButton42Click() {
  // A new deal is refused while the table is solving.
  if (table_->SolveEnCours()) return;
  Button1Click();
}

void TForm3::SpeedButton46Click() {
  // A sheet is added only when the save succeeds.
  if (SauvegardeFiche(vg_, dialogues_, GenreSauvegarde::Donne)) emit AjoutDemande();
}

void TForm3::SpeedButton67Click() {
  emit FinDemandee();
}

void TForm3::SpeedButton110Click() {
  // The sheet is reset before going home, so it shows a fresh state on return.
  if (table_->SolveEnCours()) return;
  Button1Click();
  emit AccueilDemande();
}

void TForm3::SpeedButton97Click() {
  // Mute and sound-on swap places, so only one of them is ever visible.
  SpeedButton97->hide();
  SpeedButton114->show();
  table_->FixeSon(false);
}

void TForm3::SpeedButton114Click() {
  SpeedButton114->hide();
  SpeedButton97->show();
  table_->FixeSon(true);
}

void TForm3::SpeedButton111Click() {
  emit DocumentDemande(LangueCourante() == Langue::Anglais ? fichiers::kAideAnglais
                                                           : fichiers::kAideFrancais);
}

// ---- The play of a contract ----

// A refused press leaves the buttons of the frame as the play has its choice.
void TForm3::ChoixJoueur(int siege) {
  const bool fait = table_->Joue([&] {
    if (!JeuTable().ChoixJoueur(siege)) CocheChoix();
    return false;
  });
  if (!fait) CocheChoix();
}

void TForm3::ChoixContrat(int id) {
  // Splits the button id back into level and strain; see the creation in `CreeCadreContrats`.
  const int niveau = id / 10;
  const Strain atout = id % 10;
  const bool fait = table_->Joue([&] {
    // The engine numbers contracts 5 × (level − 1) + k, with k from 1 to 4 for the suits and 5 for
    // no trump. For example, 3 no trump is 15 and level 2 in strain 3 is 8.
    if (!JeuTable().ChoixContrat(5 * (niveau - 1) + (atout == kSansAtout ? 5 : atout))) {
      CocheChoix();
    }
    return false;
  });
  if (!fait) CocheChoix();
}

void TForm3::SpeedButton40Click() {
  if (Occupee()) return;
  // The contract is validated through the table's background play, and only when the sheet is not
  // busy.
  table_->JoueEnFond([this] {
    JeuTable().Valide();
    return false;
  });
}

void TForm3::PoseCarteManuel(int tag) {
  table_->PoseCarteManuel(tag);
}

void TForm3::SpeedButton41Click() {
  table_->CarteSuivante();
}

void TForm3::SpeedButton108Click() {
  table_->AnnuleCarte();
}

void TForm3::SpeedButton112Click() {
  table_->RetourDebut();
}

void TForm3::SpeedButton109Click() {
  table_->MontreDiable();
}

void TForm3::SpeedButton113Click() {
  table_->CacheDiable();
}

void TForm3::SpeedButton98Click() {
  if (Occupee()) return;
  const EtatJeu& e = Jeu();
  // A number is asked only when a valid contract is set and no assessment is shown.
  if (!e.contratValide || e.evaluationAffichee) {
    // Nothing to play: the engine says why before any number is asked.
    table_->Joue([&] { return JeuTable().JeuAutomatique(0) > 0; });
    return;
  }
  const LanguageTexts& t = vg_.textes;
  const std::optional<QString> saisie = dialogues_.Saisie(
      TexteAffiche(t.analysisNumberOfCards), TexteAffiche(t.analysisEnterNumberOfCards),
      TexteAffiche(t.analysisNumberOfCardsDefault));
  // Cancelling does nothing, and a non-integer entry gets an error message; the number itself is
  // passed on unchecked.
  if (!saisie) return;
  bool entier = false;
  const int nombre = saisie->trimmed().toInt(&entier);
  if (!entier) {
    dialogues_.Message(TexteAffiche(t.entryInputError));
    return;
  }
  table_->JeuAutomatique(nombre);
}

// ---- The assessment on random deals ----

void TForm3::SpeedButton44Click() {
  if (table_->SolveEnCours()) return;
  const LanguageTexts& t = vg_.textes;
  // The sheet filled anew keeps the contract chosen.
  const EtatJeu& e = Jeu();
  const int numero = e.atout != kAucunChoix ? e.numeroContrat : 0;
  const Seat declarant = e.declarant;
  Button1Click();
  if (numero != 0) JeuTable().ChoixContrat(numero);
  if (declarant != kAucunChoix) JeuTable().ChoixJoueur(declarant);
  CocheChoix();
  table_->Redessine();

  const QString defaut = TexteAffiche(t.analysisSampleSizeDefault);
  // Cancelling falls back to the default size, so the assessment goes on even when the dialog is
  // closed.
  const QString texte = dialogues_
                            .Saisie(TexteAffiche(t.analysisAssessmentTitle),
                                    TexteAffiche(t.analysisSampleSizePrompt), defaut)
                            .value_or(defaut);
  bool entier = false;
  const int taille = texte.trimmed().toInt(&entier);
  // No sample of no deal, and none too large to be solved in a sitting.
  if (!entier || taille < 1 || taille > kTailleEchantillonMax) {
    dialogues_.Message(TexteAffiche(t.entryInputError));
    return;
  }
  // The size is kept for later assessments, and the contract is then validated as with
  // `SpeedButton40`.
  tailleEchantillon_ = taille;
  SpeedButton40Click();
}

void TForm3::SpeedButton45Click() {
  // Refused while the sheet is busy or while an assessment is already shown.
  if (Occupee() || Jeu().evaluationAffichee) return;
  table_->Joue([this] {
    // When the engine refuses to start an assessment, nothing below runs and the bar stays as it
    // was.
    if (!JeuTable().DebuteEstimation()) return false;
    histogramme_.reset();
    PaintBox1->Efface();
    ProgressBar1->setRange(0, tailleEchantillon_);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    const EtatJeu& e = Jeu();
    // A set `graine_` makes the sample repeatable; otherwise the clock seeds it.
    const std::uint64_t graine = graine_.value_or(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    // The deal comes from the grid and the contract from the play state: level, strain and
    // declarant.
    estimation_->Lance(vg_, MasksFromGrid(vg_.grille), {e.niveau, e.atout, e.declarant},
                       tailleEchantillon_, graine);
    return false;
  });
}

void TForm3::AbandonneEstimation() {
  estimation_->Abandonne();
  ProgressBar1->hide();
}

void TForm3::FinEstimation(const ResultatEstimation& r) {
  ProgressBar1->hide();
  // The result is stored whether it failed or not. Only a success ends the assessment in the
  // engine and builds the histogram.
  RangeEstimation(vg_, r);
  if (!r.erreur.empty()) {
    dialogues_.Message(TexteAffiche(r.erreur));
  } else {
    JeuTable().TermineEstimation();
    // The sample size is kept beside the histogram, because the success line and the Wilson
    // interval need both.
    histogramme_ = FaitHistogramme(r.plis, r.taille, r.contrat.niveau);
    tailleHistogramme_ = r.taille;
    MontreHistogramme();
  }
  table_->Redessine();
  emit OperationTerminee();
}

void TForm3::MontreHistogramme() {
  // Without a histogram nothing is moved. `FaitLangue` calls this to redo the texts in the new
  // language.
  if (!histogramme_) return;
  const Seat declarant = Jeu().declarant;
  Grille().Deplace(PaintBox1,
                   declarant == kNord || declarant == kSud ? kRectHistogrammeLarge : kRectCentre);
  PaintBox1->Montre(*histogramme_);
  PaintBox1->FixeLigne(
      TexteAffiche(LigneReussite(vg_.textes, histogramme_->reussies, tailleHistogramme_)),
      TexteAffiche(TexteIntervalle(IntervalleWilson(histogramme_->reussies, tailleHistogramme_))));
}

std::string TForm3::LigneEstimation() const {
  // The same two pieces as the histogram's lines, joined into one string; empty when there is no
  // histogram.
  if (!histogramme_) return {};
  return LigneReussite(vg_.textes, histogramme_->reussies, tailleHistogramme_) +
         TexteIntervalle(IntervalleWilson(histogramme_->reussies, tailleHistogramme_));
}

void TForm3::SpeedButton106Click() {
  const EtatJeu& e = Jeu();
  // Needs a shown assessment that has its histogram, both in the play state and on the sheet.
  if (Occupee() || !e.evaluationAffichee || !e.histogrammeFait || !histogramme_) return;
  // The list starts with the assessment line and a blank line, then one line per random deal.
  QStringList lignes{TexteAffiche(LigneEstimation()), QString()};
  for (const std::string& l :
       ListeDonnesAleatoires(vg_.DonnesLot, vg_.PlisLot, vg_.TailleLot, LangueCourante())) {
    lignes << TexteAffiche(l);
  }
  emit DonnesAleatoiresDemandees(lignes);
}

// The buttons of the frame pressed as the play state has its choice: after a refused press,
// or when everything is cleared.
void TForm3::CocheChoix() {
  const EtatJeu& e = Jeu();
  QAbstractButton* contrat = nullptr;
  // With no strain chosen, every contract button is unchecked. With English no trump, the English
  // button is checked.
  if (e.atout != kAucunChoix) {
    contrat = e.atout == kSansAtout && LangueCourante() == Langue::Anglais
                  ? sansAtoutAnglais_[e.niveau]
                  : boutonsContrats_[e.niveau][e.atout];
  }
  QAbstractButton* declarant =
      e.declarant != kAucunChoix ? boutonsDeclarants_[e.declarant] : nullptr;
  // An exclusive group keeps one button checked: released for the time of the change.
  for (const auto& [groupe, coche] :
       {std::pair{contrats_, contrat}, std::pair{declarants_, declarant}}) {
    groupe->setExclusive(false);
    for (QAbstractButton* b : groupe->buttons()) b->setChecked(b == coche);
    groupe->setExclusive(true);
  }
}

// What the sheet draws beyond the table: the histogram in place of the centre, the result
// lines, the devil-card buttons.
void TForm3::RedessineFiche() {
  const EtatJeu& e = Jeu();
  // The histogram replaces the centre only when the play state shows an assessment with its
  // histogram and the sheet holds one.
  const bool histogramme = e.evaluationAffichee && e.histogrammeFait && histogramme_;
  table_->Centre()->setVisible(!histogramme);
  PaintBox1->setVisible(histogramme);
  // `PaintBox1` was created before the table, so it is raised to come in front of the centre.
  if (histogramme) PaintBox1->raise();
  // An empty first result line clears the memo; otherwise every line is shown, one per row.
  if (e.resultat[0].empty()) {
    Memo1->clear();
  } else {
    QStringList lignes;
    for (const std::string& l : e.resultat) lignes << TexteAffiche(l);
    Memo1->setPlainText(lignes.join(QLatin1Char('\n')));
  }
  // The font is fitted again after every change of text.
  AjustePoliceMemo();
  // Only the devil button that matches the current state of the devil cards is shown.
  SpeedButton109->setVisible(!e.cartesDuDiable);
  SpeedButton113->setVisible(e.cartesDuDiable);
}

}  // namespace karvelto
