/*
 * Runs the puzzle sheet: a title, the puzzle's name, a TableJeu in puzzle mode, a yellow frame
 * choosing the hand to play and the trump, a grid of tricks per seat and strain, and the common
 * command buttons. The choices and most commands are handed to the table, the choices through
 * JoueEnFond. The table's Redessinee signal drives RedessineFiche, which stores the shown hand and
 * trump for CocheChoix and swaps the devil-card buttons. The hidden Button1 loads the deal from
 * vg_.grille, and SpeedButton42 reuses its handler. The constructor builds everything before
 * FaitLangue, which needs table_, StringGrid1 and every label and button.
 */
#include "sheets/puzzle/fiche_puzzle.h"

#include <QFontMetrics>

#include "common/bouton_image.h"
#include "common/couleurs.h"
#include "common/dialogues.h"
#include "common/grille_plis.h"
#include "common/program_files.h"
#include "common/sauvegarde_fiche.h"
#include "common/styles.h"

namespace karvelto {

namespace {

// The design on the 1024 x 768 reference: the table and the tricks where the deal sheet has
// them, the choices of the puzzle where the deal sheet has its contract frame, the title in the
// band that the deal sheet gives its results.
constexpr QRect kRectTitre{8, 36, 1008, 44};
constexpr QRect kRectNom{8, 92, 1008, 24};
// The two button rows in CreeChoix fit inside this frame: seats at y 40 to 74, trumps at y 128 to
// 168, under its 200-pixel height.
constexpr QRect kRectCadre{4, 186, 192, 200};

}  // namespace

Tform5::Tform5(VariablesGlobales& vg, Dialogues& dialogues, LecteurSons& sons, QWidget* parent)
    : Fiche(vg, "Tform5", parent), dialogues_(dialogues) {
  QWidget* page = Page();
  ComposeFiche& g = Grille();

  Label1 = CreeEtiquette(page, g, "Label1", "#FFD700", kRectTitre, 28);
  Label1->setAlignment(Qt::AlignCenter);
  QFont titre(QStringLiteral("Times New Roman"));
  // The style hint lets Qt fall back to another serif when that family is missing.
  titre.setStyleHint(QFont::Serif);
  titre.setBold(true);
  Label1->setFont(titre);
  Label21 = CreeEtiquette(page, g, "Label21", "#FFF6D5", kRectNom, 15);
  Label21->setAlignment(Qt::AlignCenter);

  table_ = new TableJeu(*this, GenreJeu::Puzzle, vg_, dialogues, sons, DispositionTable());
  connect(table_, &TableJeu::Redessinee, this, &Tform5::RedessineFiche);
  connect(table_, &TableJeu::OperationTerminee, this, &Tform5::OperationTerminee);
  // The same handlers as the first three command buttons, in the order next card, undo card,
  // beginning.
  table_->CreeRaccourcis({[this] { SpeedButton41Click(); }, [this] { SpeedButton1Click(); },
                          [this] { SpeedButton10Click(); }});

  CreeChoix();
  CreeGrillePlis();
  CreeCommandes();
  FaitLangue();
}

// ---- Creation ----

void Tform5::CreeChoix() {
  ComposeFiche& g = Grille();
  Panel6 = new QFrame(Page());
  Panel6->setObjectName(QStringLiteral("Panel6"));
  Panel6->setStyleSheet(
      QStringLiteral("QFrame#Panel6 { background: #FFFF00; border-radius: 4px; }"));
  g.Ajoute(Panel6, kRectCadre, GenreControle::Cadre);

  const auto titre = [&](const char* nom, QRect r) {
    QLabel* l = CreeEtiquette(Panel6, g, nom, "#000080", r, 13);
    l->setAlignment(Qt::AlignCenter);
    QFont gras = l->font();
    gras.setBold(true);
    l->setFont(gras);
    return l;
  };
  const auto bouton = [&](QButtonGroup* groupe, const QString& nom, int id, QRect r) {
    auto* b = new QToolButton(Panel6);
    b->setObjectName(nom);
    b->setCheckable(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(StyleCadreJaune());
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    // The font coefficient ties the text size to the button's height. The id given to the group is
    // what idClicked hands to ChangeJoueur or ChangeAtout.
    g.Ajoute(b, r, GenreControle::BoutonImage, 0, CoefficientPolice(15, r.height()));
    groupe->addButton(b, id);
    return b;
  };

  Label2 = titre("Label2", {4, 8, 184, 26});
  joueurs_ = new QButtonGroup(this);
  joueurs_->setExclusive(true);
  // Ids are the seat codes 1 to 4. For example East, s = 4, sits at x = 6 + 3 * 45 = 141 and ends
  // at 182, inside the 192-pixel frame.
  for (Seat s = kSud; s <= kEst; ++s) {
    boutonsJoueurs_[s] =
        bouton(joueurs_, QStringLiteral("Joueur%1").arg(s), s, {6 + (s - 1) * 45, 40, 41, 34});
  }
  connect(joueurs_, &QButtonGroup::idClicked, this, &Tform5::ChangeJoueur);

  Label3 = titre("Label3", {4, 96, 184, 26});
  atouts_ = new QButtonGroup(this);
  atouts_->setExclusive(true);
  // The suits read alike in both languages; the no trump is named in the language.
  const QString symboles[5] = {{},
                               QStringLiteral("\u2663"),
                               QStringLiteral("\u2666"),
                               QStringLiteral("\u2665"),
                               QStringLiteral("\u2660")};
  // Ids 1 to 4 are the suit codes, which index symboles, and 5 is the no trump that RedessineFiche
  // maps kSansAtout to. With a = 5, x = 6 + 4 * 36 = 150 and the button ends at 184.
  for (int a = 1; a <= 5; ++a) {
    QToolButton* b =
        bouton(atouts_, QStringLiteral("Atout%1").arg(a), a, {6 + (a - 1) * 36, 128, 34, 40});
    if (a <= 4) {
      b->setText(symboles[a]);
      // Red only while unchecked, so a checked button keeps the look of StyleCadreJaune.
      if (a == kCarreau || a == kCoeur) {
        b->setStyleSheet(StyleCadreJaune() +
                         QStringLiteral("QToolButton:!checked { color: #D00000; }"));
      }
    }
    boutonsAtouts_[a] = b;
  }
  connect(atouts_, &QButtonGroup::idClicked, this, &Tform5::ChangeAtout);
}

void Tform5::CreeGrillePlis() {
  StringGrid1 = new GrillePlis(*this, DispositionTable().grillePlis);
}

void Tform5::CreeCommandes() {
  const BoutonsCommuns c =
      CreeBoutonsCommuns(*this,
                         {"SpeedButton41", "SpeedButton1", "SpeedButton10", "SpeedButton6",
                          "SpeedButton9", "SpeedButton42", "SpeedButton46", "SpeedButton67",
                          "SpeedButton7", "SpeedButton15", "SpeedButton17", "SpeedButton8"},
                         {102, 628, 46, 46});
  SpeedButton41 = c.suivante;
  SpeedButton1 = c.annule;
  SpeedButton10 = c.debut;
  SpeedButton6 = c.montreDiable;
  SpeedButton9 = c.cacheDiable;
  SpeedButton42 = c.initialise;
  SpeedButton46 = c.enregistre;
  SpeedButton67 = c.quitte;
  SpeedButton7 = c.accueil;
  SpeedButton15 = c.sonCoupe;
  SpeedButton17 = c.sonRemis;
  SpeedButton8 = c.aide;

  Button1 = new QPushButton(Page());
  Button1->setObjectName(QStringLiteral("Button1"));
  // Never shown: its click loads the puzzle, and SpeedButton42 calls the same handler.
  Button1->hide();

  // Each button is paired with its handler and connected once. Button1 is included so a
  // programmatic click reaches Button1Click.
  const std::pair<QAbstractButton*, void (Tform5::*)()> actions[] = {
      {SpeedButton41, &Tform5::SpeedButton41Click},
      {SpeedButton1, &Tform5::SpeedButton1Click},
      {SpeedButton10, &Tform5::SpeedButton10Click},
      {SpeedButton6, &Tform5::SpeedButton6Click},
      {SpeedButton9, &Tform5::SpeedButton9Click},
      {SpeedButton42, &Tform5::SpeedButton42Click},
      {SpeedButton46, &Tform5::SpeedButton46Click},
      {SpeedButton67, &Tform5::SpeedButton67Click},
      {SpeedButton7, &Tform5::SpeedButton7Click},
      {SpeedButton8, &Tform5::SpeedButton8Click},
      {SpeedButton15, &Tform5::SpeedButton15Click},
      {SpeedButton17, &Tform5::SpeedButton17Click},
      {Button1, &Tform5::Button1Click},
  };
  for (const auto& [b, action] : actions) connect(b, &QAbstractButton::clicked, this, action);
}

// ---- Texts ----

void Tform5::FaitLangue() {
  table_->AttendsJeu();
  const LanguageTexts& t = vg_.textes;
  // Trimmed here and in MontreNom, so the title and the window caption match.
  Label1->setText(TexteAffiche(t.puzzleTitle).trimmed());
  MontreNom();
  Label2->setText(TexteAffiche(t.puzzleHandToPlay));
  Label3->setText(TexteAffiche(t.puzzleTrump));
  // Only West's letter comes from the texts; S, N and E read the same in both languages.
  boutonsJoueurs_[kSud]->setText(QStringLiteral("S"));
  boutonsJoueurs_[kOuest]->setText(TexteAffiche(t.puzzleWestHandToPlay));
  boutonsJoueurs_[kNord]->setText(QStringLiteral("N"));
  boutonsJoueurs_[kEst]->setText(QStringLiteral("E"));
  // Only the no-trump button is named in the language; the suit buttons keep their symbols from
  // CreeChoix.
  boutonsAtouts_[5]->setText(TexteAffiche(t.puzzleNoTrump));
  SpeedButton41->setText(TexteAffiche(t.puzzleNextCard));
  SpeedButton1->setText(TexteAffiche(t.puzzleUndoCard));
  SpeedButton10->setText(TexteAffiche(t.puzzleBeginning));
  SpeedButton42->setText(TexteAffiche(t.puzzleInitialize));
  SpeedButton46->setText(TexteAffiche(t.puzzleSave));
  SpeedButton67->setText(TexteAffiche(t.puzzleQuit));
  StringGrid1->FaitLangue(t);
  FaitHints();
  table_->FaitLangue();
}

void Tform5::FaitHints() {
  const LanguageTexts& t = vg_.textes;
  FixeBulle(SpeedButton41,
            TexteAffiche(t.puzzleNextCard) + TexteTouches({Qt::Key_Right, Qt::Key_Space}));
  FixeBulle(SpeedButton1,
            TexteAffiche(t.puzzleUndoCard) + TexteTouches({Qt::Key_Left, Qt::Key_Backspace}));
  FixeBulle(SpeedButton10, TexteAffiche(t.puzzleBeginning) + TexteTouches({Qt::Key_Home}));
  // SpeedButton6 and SpeedButton9 both list D, and RedessineFiche shows only one of them at a
  // time.
  FixeBulle(SpeedButton6, TexteAffiche(t.puzzleShowDevilCardsHint) + TexteTouches({Qt::Key_D}));
  FixeBulle(SpeedButton9, TexteAffiche(t.puzzleHideDevilCardsHint) + TexteTouches({Qt::Key_D}));
  FixeBulle(SpeedButton8, TexteAffiche(t.puzzleHelpHint));
  FixeBulle(SpeedButton15, TexteAffiche(t.bothSheetsMuteHint));
  FixeBulle(SpeedButton17, TexteAffiche(t.puzzleSoundOnHint));
}

// ---- Filling ----

void Tform5::Button1Click() {
  // Automatic play is stopped and the table waited on before the grid and the name are rewritten
  // and the deal is queued.
  table_->ArreteJeuAutomatique();
  table_->AttendsJeu();
  EcritGrillePlis();
  nom_ = QString::fromStdString(NomCoupeApresDernierN(vg_.dil.nomFichier));
  MontreNom();
  // The masks and seat 1's card count are captured by value, so the background job uses the grid
  // as it is now, even if vg_ changes later.
  const DealMasks mains = MasksFromGrid(vg_.grille);
  const int cartes = vg_.cartesParMain[1];
  table_->JoueEnFond([this, mains, cartes] {
    table_->Jeu().ChargePuzzle(mains, cartes);
    table_->Jeu().Remplit();
    return false;
  });
}

void Tform5::EcritGrillePlis() {
  // Indexed [seat][strain], the reverse of ContratsPuzzle's [strain][seat]. Row 0 stays zero,
  // since seats start at kSud.
  std::array<std::array<std::uint8_t, 5>, 5> plis{};
  for (Seat s = kSud; s <= kEst; ++s) {
    for (Strain a = kSansAtout; a <= kPique; ++a) {
      // Each trick count is narrowed to a byte for the grid.
      plis[s][a] = static_cast<std::uint8_t>(vg_.ContratsPuzzle[a][s].nbPlis);
    }
  }
  StringGrid1->Montre(plis);
}

void Tform5::ApresPlacement() {
  // The label may have changed width, so the name is elided again.
  StringGrid1->Ajuste();
  MontreNom();
}

// A long name is cut at its start, where the folders are.
void Tform5::MontreNom() {
  setWindowTitle(TexteAffiche(vg_.textes.puzzleTitle).trimmed() +
                 (nom_.isEmpty() ? QString() : QStringLiteral(" \u2014 ") + nom_));
  // Elided to the label's width at the moment of the call; the tooltip keeps the whole name.
  Label21->setText(QFontMetrics(Label21->font()).elidedText(nom_, Qt::ElideLeft, Label21->width()));
  Label21->setToolTip(nom_);
}

// The choices pressed as the play has them; the devil-card buttons as the marks are.
void Tform5::RedessineFiche() {
  const EtatJeu& e = Jeu();
  // kAucunChoix becomes 0, an id no button has, so CocheChoix leaves that group with nothing
  // checked. For example, a trump of kSansAtout becomes 5, the no-trump button, and clubs stays 1.
  joueurAffiche_ = e.declarant == kAucunChoix ? 0 : e.declarant;
  atoutAffiche_ = e.atout == kAucunChoix ? 0 : (e.atout == kSansAtout ? 5 : e.atout);
  CocheChoix();
  // Exactly one of the two devil-card buttons is visible, according to cartesDuDiable.
  SpeedButton6->setVisible(!e.cartesDuDiable);
  SpeedButton9->setVisible(e.cartesDuDiable);
}

// From what the sheet last drew: a press refused while a refill runs must not read the play
// state that the refill is writing.
void Tform5::CocheChoix() {
  for (const auto& [groupe, coche] :
       {std::pair{joueurs_, joueurAffiche_}, std::pair{atouts_, atoutAffiche_}}) {
    // An exclusive group keeps one button checked: released for the time of the change.
    groupe->setExclusive(false);
    // Checked by id against the stored values, never against the play state.
    for (QAbstractButton* b : groupe->buttons()) b->setChecked(groupe->id(b) == coche);
    groupe->setExclusive(true);
  }
}

// ---- Play ----

void Tform5::ChangeJoueur(int siege) {
  // An exclusive group has already checked the pressed button, so a refused job puts the checks
  // back as last drawn.
  if (!table_->JoueEnFond([this, siege] {
        table_->Jeu().ChangeJoueur(siege);
        return false;
      })) {
    CocheChoix();
  }
}

void Tform5::ChangeAtout(int atout) {
  if (!table_->JoueEnFond([this, atout] {
        table_->Jeu().ChangeAtout(atout);
        return false;
      })) {
    CocheChoix();
  }
}

void Tform5::PoseCarteManuel(int tag) {
  table_->PoseCarteManuel(tag);
}

void Tform5::SpeedButton41Click() {
  table_->CarteSuivante();
}

void Tform5::SpeedButton1Click() {
  table_->AnnuleCarte();
}

void Tform5::SpeedButton10Click() {
  table_->RetourDebut();
}

void Tform5::SpeedButton42Click() {
  // Ignored while the table is busy; otherwise it reloads exactly as the hidden Button1 does.
  if (table_->Occupee()) return;
  Button1Click();
}

void Tform5::SpeedButton6Click() {
  table_->MontreDiable();
}

void Tform5::SpeedButton9Click() {
  table_->CacheDiable();
}

// ---- The sheet's own commands ----

void Tform5::SpeedButton46Click() {
  // AjoutDemande is emitted only when SauvegardeFiche reports success.
  if (SauvegardeFiche(vg_, dialogues_, GenreSauvegarde::Puzzle)) emit AjoutDemande();
}

void Tform5::SpeedButton67Click() {
  emit FinDemandee();
}

// Back to the first strain and hand for the next puzzle, the analyses released.
void Tform5::SpeedButton7Click() {
  // The declarer and trump are written straight into the play state before the puzzle is reloaded
  // from the grid, and only then is the home sheet requested.
  if (table_->Occupee()) return;
  JeuContrat& jeu = table_->Jeu();
  jeu.etat.declarant = kSud;
  jeu.etat.atout = kTrefle;
  jeu.ChargePuzzle(MasksFromGrid(vg_.grille), vg_.cartesParMain[1]);
  emit AccueilDemande();
}

void Tform5::SpeedButton8Click() {
  // The help document follows the current language, French for anything but English.
  emit DocumentDemande(LangueCourante() == Langue::Anglais ? fichiers::kAideAnglais
                                                           : fichiers::kAideFrancais);
}

void Tform5::SpeedButton15Click() {
  // The two sound buttons trade places, so only the one that changes the current state is shown.
  SpeedButton15->hide();
  SpeedButton17->show();
  table_->FixeSon(false);
}

void Tform5::SpeedButton17Click() {
  SpeedButton17->hide();
  SpeedButton15->show();
  table_->FixeSon(true);
}

}  // namespace karvelto
