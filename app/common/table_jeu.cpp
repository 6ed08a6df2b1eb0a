/*
 * Builds the card table of the analysis sheets and runs the play on it. The constructor lays the
 * four hand panels, the centre frame with its picture, labels and trick cards, the history and the
 * piles out through the sheet's grid. Every operation goes through Joue or JoueEnFond:
 * PrepareOperation copies the settings into vgJeu_, JeuContrat runs the operation, here or through
 * QtConcurrent watched by veilleur_, and TermineOperation shows its message, plays its sounds and
 * redraws everything from EtatJeu. Occupee refuses new input while a background solve, the
 * automatic play or the sheet's own work is under way.
 */
#include "common/table_jeu.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcut>
#include <QtConcurrent/QtConcurrentRun>
#include <string_view>

#include "batch/estimation_contrat.h"
#include "common/couleurs.h"
#include "common/dialogues.h"
#include "common/fiche.h"
#include "common/historique_plis.h"
#include "common/images.h"
#include "common/panneau_main.h"
#include "common/piles_plis.h"
#include "common/program_files.h"
#include "common/sons.h"
#include "play/carte_tapee.h"

namespace karvelto {

namespace {

// Inside the centre: the cards on the table at the side of their seat, a little smaller than in
// the hands. The picture stands in the middle while the table is empty and moves to the corner
// that no card covers while a trick lies there.
constexpr QRect kRectsTapis[5] = {
    {}, {91, 116, 46, 72}, {30, 76, 46, 72}, {91, 28, 46, 72}, {152, 76, 46, 72}};
constexpr QRect kRectImageCentre{82, 83, 64, 64};
// The corner spans x 170 to 218 and y 26 to 74. North ends at x 137 and East starts at y 76, so
// none of the four trick cards overlaps it.
constexpr QRect kRectImageCoin{170, 26, 48, 48};
// Holds suit * 100 + rank on each trick card, set in MontreTapis and read back in eventFilter.
constexpr char kProprieteTag[] = "tag";

// A typed suit letter waits this long for its rank.
constexpr int kAttenteFrappeMs = 1200;

}  // namespace

const TableJeu::Disposition& DispositionTable() {
  // Built once on first call. Slot 0 of the hands stays empty so that seats index it directly. The
  // four unnamed rectangles after the hands are centre, piles, history and trick grid, in the
  // struct's order.
  static const TableJeu::Disposition d{{QRect{},
                                        {356, 544, 364, 120},   // South
                                        {200, 310, 220, 230},   // West
                                        {356, 186, 364, 120},   // North
                                        {656, 310, 220, 230}},  // East
                                       {424, 310, 228, 230},
                                       {724, 544, 152, 120},
                                       {880, 344, 140, 320},
                                       {880, 186, 140, 132}};
  return d;
}

BoutonsCommuns CreeBoutonsCommuns(Fiche& fiche, const NomsBoutonsCommuns& noms, QRect diable) {
  namespace f = fichiers;
  constexpr int kHaut = 670, kCote = 46;
  // Value-initialised, so every button pointer is null until created below.
  BoutonsCommuns c{};
  // Computed once and shared by the three captioned buttons.
  const double legende = CoefficientPolice(10, 70);
  c.suivante = fiche.Bouton(noms.suivante, f::kAvant, {4, 554, 94, 70}, legende);
  c.annule = fiche.Bouton(noms.annule, f::kDefaire, {102, 554, 94, 70}, legende);
  c.debut = fiche.Bouton(noms.debut, f::kDebut, {4, 628, 94, 70}, legende);
  for (QToolButton* b : {c.suivante, c.annule, c.debut}) {
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  }
  c.montreDiable = fiche.Bouton(noms.montreDiable, f::kNonVoir, diable);
  c.cacheDiable = fiche.Bouton(noms.cacheDiable, f::kVoir, diable);
  // Both devil buttons share one rectangle: only the show button is visible at first, and the
  // sheet swaps them.
  c.cacheDiable->hide();

  const double majuscules = CoefficientPolice(11, kCote);
  c.initialise = fiche.Bouton(noms.initialise, "", {200, kHaut, 120, kCote}, majuscules);
  c.enregistre = fiche.Bouton(noms.enregistre, f::kDisquette, {324, kHaut, 140, kCote}, majuscules);
  c.quitte = fiche.Bouton(noms.quitte, f::kLuke, {468, kHaut, 116, kCote}, majuscules);
  for (QToolButton* b : {c.initialise, c.enregistre, c.quitte}) {
    QFont gras = b->font();
    gras.setBold(true);
    b->setFont(gras);
  }
  c.accueil = fiche.Bouton(noms.accueil, f::kHome, {588, kHaut, kCote, kCote});
  c.sonCoupe = fiche.Bouton(noms.sonCoupe, f::kHPPlus, {638, kHaut, kCote, kCote});
  c.sonRemis = fiche.Bouton(noms.sonRemis, f::kHPMoins, {638, kHaut, kCote, kCote});
  // Like the devil buttons, the two sound buttons share a place and the sound-off one is shown
  // first.
  c.sonRemis->hide();
  c.aide = fiche.Bouton(noms.aide, f::kBouee, {688, kHaut, kCote, kCote});
  return c;
}

void FixeImage(QWidget* controle, const std::string& dossier, const std::string& image) {
  // An empty name gives a null pixmap, which clears a label's picture.
  const QPixmap p = image.empty() ? QPixmap() : ChargeImage(dossier, image);
  if (auto* etiquette = qobject_cast<QLabel*>(controle)) {
    etiquette->setPixmap(p);
  } else if (auto* bouton = qobject_cast<QAbstractButton*>(controle)) {
    // A null pixmap is turned into an empty icon so that the button shows no picture at all.
    bouton->setIcon(p.isNull() ? QIcon() : QIcon(p));
  }
  // Set even for "", so reading the property back tells that nothing is shown.
  controle->setProperty(kProprieteImage, QString::fromStdString(image));
}

QLabel* CreeEtiquette(QWidget* parent, ComposeFiche& g, const char* nom, const char* couleur,
                      QRect reference, int pixels) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(nom));
  l->setStyleSheet(
      QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(couleur)));
  g.Ajoute(l, reference, GenreControle::Etiquette, 0,
           CoefficientPolice(pixels, reference.height()));
  return l;
}

TableJeu::TableJeu(Fiche& fiche, GenreJeu genre, VariablesGlobales& vg, Dialogues& dialogues,
                   LecteurSons& sons, const Disposition& disposition)
    : QObject(&fiche),
      fiche_(fiche),
      vg_(vg),
      dialogues_(dialogues),
      sons_(sons),
      vgJeu_(std::make_unique<VariablesGlobales>()),
      solveur_(std::make_unique<SolveurDoubleMort>()),
      jeu_(std::make_unique<JeuContrat>(genre, *vgJeu_, *solveur_)) {
  QWidget* page = fiche.Page();
  ComposeFiche& g = fiche.Grille();

  // Seats kSud to kEst index mains_ directly. Slot 0 stays null.
  for (Seat siege = kSud; siege <= kEst; ++siege) {
    auto* m = new PanneauMain(siege,
                              siege == kNord || siege == kSud ? PanneauMain::Disposition::Rangee
                                                              : PanneauMain::Disposition::Lignes,
                              page);
    g.Ajoute(m, disposition.mains[siege], GenreControle::Cadre);
    // Queued: playing the card redraws the hand, which deletes the card that was clicked.
    connect(m, &PanneauMain::CarteCliquee, this, &TableJeu::PoseCarteManuel, Qt::QueuedConnection);
    mains_[siege] = m;
  }

  Panel7 = new QFrame(page);
  Panel7->setObjectName(QStringLiteral("Panel7"));
  Panel7->setFrameShape(QFrame::Panel);
  Panel7->setFrameShadow(QFrame::Sunken);
  Panel7->setAutoFillBackground(true);
  QPalette p = Panel7->palette();
  // darker(130) divides the teal's brightness by 1.3, so the sunken centre stands apart from the
  // hand panels.
  p.setColor(QPalette::Window, QColor(kSarcelle).darker(130));
  Panel7->setPalette(p);
  g.Ajoute(Panel7, disposition.centre, GenreControle::Cadre);

  Image5 = new QLabel(Panel7);
  Image5->setObjectName(QStringLiteral("Image5"));
  FixeImage(Image5, vg_.dossierImages, std::string(fichiers::kSensTapis));
  g.Ajoute(Image5, kRectImageCentre, GenreControle::Image);

  for (Seat siege = kSud; siege <= kEst; ++siege) {
    auto* carte = new QLabel(Panel7);
    carte->setObjectName(QStringLiteral("Tapis%1").arg(siege));
    carte->setCursor(Qt::PointingHandCursor);
    // Releases on a trick card come to eventFilter, which hands its tag to PoseCarteManuel.
    carte->installEventFilter(this);
    // Hidden until MontreTapis has a card for this seat.
    carte->hide();
    g.Ajoute(carte, kRectsTapis[siege], GenreControle::Image);
    tapis_[siege] = carte;
  }

  Label22 = CreeEtiquette(Panel7, g, "Label22", "#FFFF00", {4, 4, 220, 22}, 13);
  Label22->setAlignment(Qt::AlignCenter);
  Label23 = CreeEtiquette(Panel7, g, "Label23", "#FFFFFF", {4, 190, 220, 36}, 12);
  Label23->setAlignment(Qt::AlignCenter);
  Label23->setWordWrap(true);

  Historique = new HistoriquePlis(vg_.dossierCartes, page);
  Historique->setObjectName(QStringLiteral("Historique"));
  g.Ajoute(Historique, disposition.historique, GenreControle::Cadre);
  Piles = new PilesPlis(vg_.dossierCartes, disposition.piles.height(), page);
  Piles->setObjectName(QStringLiteral("Piles"));
  g.Ajoute(Piles, disposition.piles, GenreControle::Cadre);

  // Told on the thread of the solve: the picture is changed on this one.
  jeu_->FixeAvantAttente([this] {
    QMetaObject::invokeMethod(
        this,
        [this] {
          // Checked when the queued call runs, so an hourglass that arrives after the solve has
          // ended does not cover the redrawn table.
          if (enFond_) MontreImageCentre(std::string(fichiers::kSablier));
        },
        Qt::QueuedConnection);
  });
  connect(&veilleur_, &QFutureWatcher<bool>::finished, this, &TableJeu::FinJeuEnFond);
  finFrappe_.setSingleShot(true);
  finFrappe_.setInterval(kAttenteFrappeMs);
  connect(&finFrappe_, &QTimer::timeout, this, &TableJeu::FinFrappe);
}

// The play state and the solver go with the table: a solve still running is waited for.
TableJeu::~TableJeu() {
  // The unique_ptr members are destroyed after this body, so waiting here keeps the worker thread
  // from outliving jeu_, vgJeu_ and solveur_.
  veilleur_.waitForFinished();
}

Langue TableJeu::LangueCourante() const {
  return fiche_.LangueCourante();
}

std::string TableJeu::DossierFaces() const {
  return vg_.dossierCartes + std::string(fichiers::DossierLangue(LangueCourante()));
}

bool TableJeu::Occupee() const {
  // The sheet's own busy test is included, so work it runs elsewhere also blocks the play.
  return enFond_ || cartesAutomatiques_ > 0 || (ailleurs_ && ailleurs_());
}

// ---- Operations ----

void TableJeu::PrepareOperation() {
  // What the play reads of the state, copied while nothing runs.
  vgJeu_->langue = vg_.langue;
  vgJeu_->textes = vg_.textes;
  vgJeu_->DureesResolution = vg_.DureesResolution;
  vgJeu_->GestFic.dossierProgramme = vg_.GestFic.dossierProgramme;
  // Copied in here and back in TermineOperation, so the random sequence carries on across
  // operations as if the play used vg_ itself.
  vgJeu_->etatAleatoire = vg_.etatAleatoire;
  EtatJeu& e = jeu_->etat;
  e.sonActif = sonActif_;
  // Cleared so that only what this operation leaves is reported.
  e.message.clear();
}

void TableJeu::TermineOperation(bool carte) {
  vg_.etatAleatoire = vgJeu_->etatAleatoire;
  EtatJeu& e = jeu_->etat;
  if (!e.message.empty()) {
    const QString message = TexteAffiche(e.message);
    e.message.clear();
    dialogues_.Message(message);
  }
  // Sounds follow only an operation that reports a played card.
  if (carte) JoueSons();
  Redessine();
}

bool TableJeu::Joue(const std::function<bool()>& operation) {
  // A refused operation is not queued: the caller learns of the refusal only through the false
  // return.
  if (Occupee()) return false;
  PrepareOperation();
  TermineOperation(operation());
  emit OperationTerminee();
  return true;
}

bool TableJeu::JoueEnFond(std::function<bool()> operation, std::function<void(bool)> ensuite) {
  // Unlike Occupee, the automatic count is not tested here, because CarteAutomatique starts each
  // of its cards through this call.
  if (enFond_ || (ailleurs_ && ailleurs_())) return false;
  PrepareOperation();
  // Set before the thread starts, so Occupee is already true when run returns.
  enFond_ = true;
  ensuite_ = std::move(ensuite);
  // The watcher signals finished on this thread, where FinJeuEnFond takes over.
  veilleur_.setFuture(QtConcurrent::run(std::move(operation)));
  return true;
}

void TableJeu::FinJeuEnFond() {
  // Both AttendsJeu and the finished signal reach this. Whichever comes first clears enFond_, and
  // the other returns here.
  if (!enFond_ || !veilleur_.isFinished()) return;
  enFond_ = false;
  TermineOperation(veilleur_.result());
  const auto ensuite = std::move(ensuite_);
  // Moved out and cleared before it runs, so a continuation that starts another background
  // operation is not erased afterwards.
  ensuite_ = {};
  if (ensuite) ensuite(veilleur_.result());
  emit OperationTerminee();
}

void TableJeu::AttendsJeu() {
  if (!enFond_) return;
  veilleur_.waitForFinished();
  // The finished signal that still follows finds enFond_ false and does nothing.
  FinJeuEnFond();
}

void TableJeu::JoueSansCarte(void (JeuContrat::*operation)()) {
  // The reference capture is enough: Joue runs the lambda before returning.
  Joue([&] {
    (jeu_.get()->*operation)();
    // No card is reported, so no sound follows.
    return false;
  });
}

void TableJeu::JoueSons() {
  const EtatJeu& e = jeu_->etat;
  if (!sonActif_) return;
  // The judgement comes last, so that it replaces the sound of the card.
  for (const std::string* son : {&e.sonPose, &e.sonJugement}) {
    if (!son->empty()) sons_.Joue(CheminDans(vg_.GestFic.dossierProgramme, *son));
  }
}

void TableJeu::PoseCarteManuel(int tag) {
  // A hand click or typed card is ignored while the automatic play runs.
  if (cartesAutomatiques_ > 0) return;
  JoueEnFond([this, tag] {
    // The tag splits into suit and rank: 314 gives suit 3, rank 14.
    const bool fait = jeu_->PoseCarteManuel(tag / 100, tag % 100);
    // A missing sound file is said by the sound player itself.
    jeu_->etat.message.clear();
    return fait;
  });
}

void TableJeu::CarteSuivante() {
  if (cartesAutomatiques_ > 0) return;
  JoueEnFond([this] {
    const int avant = jeu_->etat.cartesJouees;
    jeu_->CarteSuivante();
    // A card counts only if the played count moved, so a request that plays nothing makes no
    // sound.
    return jeu_->etat.cartesJouees != avant;
  });
}

void TableJeu::AnnuleCarte() {
  JoueSansCarte(&JeuContrat::AnnuleCarte);
}

void TableJeu::RetourDebut() {
  if (cartesAutomatiques_ > 0) return;
  JoueEnFond([this] {
    jeu_->RetourDebut();
    return false;
  });
}

void TableJeu::MontreDiable() {
  JoueSansCarte(&JeuContrat::MontreDiable);
}

void TableJeu::CacheDiable() {
  JoueSansCarte(&JeuContrat::CacheDiable);
}

void TableJeu::BasculeDiable() {
  if (Occupee()) return;
  // The toggle follows the state rather than the visible button.
  if (jeu_->etat.cartesDuDiable) {
    CacheDiable();
  } else {
    MontreDiable();
  }
}

void TableJeu::JeuAutomatique(int nombre) {
  // A count of zero or less starts nothing.
  if (Occupee() || nombre <= 0) return;
  cartesAutomatiques_ = nombre;
  CarteAutomatique();
}

void TableJeu::CarteAutomatique() {
  if (cartesAutomatiques_ <= 0) return;
  const bool lance = JoueEnFond([this] { return jeu_->JeuAutomatique(1) > 0; },
                                [this](bool jouee) {
                                  // With nombre 3, the count goes 3 to 2 to 1 to 0 over three
                                  // played cards and the chain stops. A request that plays no card
                                  // stops it at once.
                                  if (!jouee || --cartesAutomatiques_ <= 0) {
                                    cartesAutomatiques_ = 0;
                                    return;
                                  }
                                  // Posted with a zero delay so that the next card starts after
                                  // FinJeuEnFond has finished emitting.
                                  QTimer::singleShot(0, this, &TableJeu::CarteAutomatique);
                                });
  // Reset on refusal, or Occupee would stay true with nothing running.
  if (!lance) cartesAutomatiques_ = 0;
}

// ---- Keys ----

void TableJeu::CreeRaccourcis(Commandes commandes) {
  // Right and Space both give the next card, Left and Backspace both undo.
  const std::pair<Qt::Key, std::function<void()>> raccourcis[] = {
      {Qt::Key_Right, commandes.suivante}, {Qt::Key_Space, commandes.suivante},
      {Qt::Key_Left, commandes.annule},    {Qt::Key_Backspace, commandes.annule},
      {Qt::Key_Home, commandes.debut},
  };
  for (const auto& [touche, action] : raccourcis) {
    auto* r = new QShortcut(QKeySequence(touche), &fiche_);
    r->setContext(Qt::WindowShortcut);
    // With this table as context, the connection goes away with the table.
    connect(r, &QShortcut::activated, this, action);
  }
  // The letters of the cards in both languages, D for the devil cards among them.
  for (const char lettre : std::string_view("ACDHJKPQRSTVX23456789")) {
    auto* r = new QShortcut(QKeySequence(QString(QLatin1Char(lettre))), &fiche_);
    r->setContext(Qt::WindowShortcut);
    connect(r, &QShortcut::activated, this, [this, lettre] { Touche(lettre); });
  }
}

// A suit letter waits for its rank; a whole legal card is played. In English D is both the
// diamonds and the devil cards: alone, it shows or hides them once no rank has followed.
void TableJeu::Touche(char lettre) {
  const Langue langue = LangueCourante();
  // Any key cancels the pending timeout. The typed letters are then judged here.
  finFrappe_.stop();
  if (!frappe_.empty()) {
    const std::string avant = frappe_;
    frappe_.clear();
    const LectureFrappe l = LitCarteTapee(avant + lettre, langue);
    if (l.etat == Frappe::Carte) {
      // A typed card is played only on a free table and when PeutJouer refuses nothing. Otherwise
      // the two keys are dropped.
      if (!Occupee() && jeu_->PeutJouer(l.carte.couleur, l.carte.hauteur) == RefusCarte::Aucun) {
        PoseCarteManuel(CardTag(l.carte.couleur, l.carte.hauteur));
      }
      return;
    }
    // A lone pending D that did not make a card now toggles the devil cards, and the new letter is
    // read afresh below.
    if (avant == "D") BasculeDiable();
  }
  if (LettreDeCouleur(lettre, langue)) {
    frappe_ = std::string(1, lettre);
    // The suit letter waits kAttenteFrappeMs for a rank before FinFrappe drops it.
    finFrappe_.start();
  } else if (lettre == 'D') {
    BasculeDiable();
  }
}

void TableJeu::FinFrappe() {
  // Only a lone D acts on timeout. Any other pending suit letter is simply forgotten.
  if (frappe_ == "D") BasculeDiable();
  frappe_.clear();
}

bool TableJeu::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() == QEvent::MouseButtonRelease) {
    for (QLabel* carte : tapis_) {
      if (carte == nullptr || objet != carte) continue;
      // Other buttons pass the event on untouched.
      if (static_cast<QMouseEvent*>(evenement)->button() != Qt::LeftButton) return false;
      PoseCarteManuel(carte->property(kProprieteTag).toInt());
      return true;
    }
  }
  return QObject::eventFilter(objet, evenement);
}

// ---- Drawing ----

void TableJeu::FaitLangue() {
  // The redraw reads the play state, so a background operation is finished first.
  AttendsJeu();
  const LanguageTexts& t = vg_.textes;
  for (Seat s = kSud; s <= kEst; ++s) {
    mains_[s]->FixeFaces(DossierFaces(), QSize(vg_.largeurCarte, vg_.hauteurCarte));
    mains_[s]->FixeBulleCartes(TexteAffiche(t.analysisPlayCardHint) +
                               TexteAffiche(t.analysisTypeCardHint).trimmed() + QLatin1Char(' '));
    FixeBulle(tapis_[s], TexteAffiche(t.analysisTakeBackCardHint));
  }
  // The faces of the table and the miniatures of the history carry the rank letters.
  Redessine();
}

void TableJeu::MontreImageCentre(const std::string& image) {
  FixeImage(Image5, vg_.dossierImages, image);
}

void TableJeu::Redessine() {
  const EtatJeu& e = jeu_->etat;
  DealMasks mains = MasksFromGrid(e.presence);
  if (e.evaluationAffichee) {
    // Only the declaring side's cards are known to an assessment.
    for (const Seat d : Defenseurs(e.declarant)) mains[d] = {};
  }
  // The panels are filled before the devil marks, which repaint cards the panels now hold.
  for (Seat s = kSud; s <= kEst; ++s) mains_[s]->Montre(mains[s]);
  MontreMarquesDiable();
  ColoreMains();
  MontreTapis();
  // An empty picture in the state means the direction-of-play picture.
  MontreImageCentre(e.imageCentre.empty() ? std::string(fichiers::kSensTapis) : e.imageCentre);

  Label22->setText(TexteAffiche(e.texteProjection));
  // The projection shows only for a valid contract with text.
  Label22->setVisible(e.contratValide && !e.texteProjection.empty());
  Label23->setText(TexteAffiche(e.commentaire));
  Label23->setVisible(!e.commentaire.empty());

  Piles->Montre(CampsDesPlis(e));
  Historique->Montre(PlisJoues(e), LangueCourante());
  // Emitted last, so the sheet draws its own state over a finished table.
  emit Redessinee();
}

// The hand on move stands out. On the deal sheet every panel is teal before a declarer is
// chosen, and the dummy's is black; before the validation the opening leader is marked.
void TableJeu::ColoreMains() {
  const EtatJeu& e = jeu_->etat;
  const bool donne = jeu_->Genre() == GenreJeu::Donne;
  Seat enJeu = e.aJouer;
  if (donne && e.declarant == kAucunChoix) {
    // Seat 0 matches no panel, since the loop runs from kSud to kEst, so every hand stays teal.
    enJeu = 0;
  } else if (donne && !e.contratValide) {
    // Before validation the seat after the declarer, the opening leader, stands out.
    enJeu = NextSeat[e.declarant];
  }
  for (Seat s = kSud; s <= kEst; ++s) {
    QColor couleur(kSarcelle);
    if (s == enJeu) {
      couleur = QColor(kMainEnJeu);
    } else if (donne && e.declarant != kAucunChoix && s == PartnerSeat[e.declarant]) {
      couleur = Qt::black;
    }
    mains_[s]->FixeCouleur(couleur);
  }
}

void TableJeu::MontreTapis() {
  const EtatJeu& e = jeu_->etat;
  for (QLabel* carte : tapis_) {
    // Every trick card is hidden first, so a seat that has not played this trick shows nothing.
    // The null check skips slot 0.
    if (carte != nullptr) carte->hide();
  }
  for (const EnregistrementCarte& c : e.tapis) {
    QLabel* carte = tapis_[c.siege];
    carte->setPixmap(ChargeImage(DossierFaces(), fichiers::FaceCarte(c.couleur, c.hauteur)));
    // The same encoding that PoseCarteManuel splits back into suit and rank.
    carte->setProperty(kProprieteTag, c.couleur * 100 + c.hauteur);
    carte->show();
  }
  fiche_.Grille().Deplace(Image5, e.tapis.empty() ? kRectImageCentre : kRectImageCoin);
}

// The panels keep the faces of the cards they hold: the devil faces drawn before are put back
// to normal before the new ones are drawn.
void TableJeu::MontreMarquesDiable() {
  const EtatJeu& e = jeu_->etat;
  const std::string faces = DossierFaces();
  const auto peint = [&](const CarteJeu& c, bool diable) {
    CarteMain* carte = mains_[mainDiable_]->Carte(c.couleur, c.hauteur);
    // A card no longer in that hand, played since, is skipped.
    if (carte == nullptr) return;
    carte->setPixmap(ChargeImage(faces, diable ? fichiers::FaceCarteDuDiable(c.couleur, c.hauteur)
                                               : fichiers::FaceCarte(c.couleur, c.hauteur)));
  };
  // Seat 0 means nothing was painted last time, so there is nothing to restore.
  if (mainDiable_ != 0) {
    for (const CarteJeu& c : diableMarque_) peint(c, false);
  }
  diableMarque_ = e.diable;
  // Remembered so that the next redraw can put these faces back to normal.
  mainDiable_ = e.aJouer;
  if (mainDiable_ == 0) return;
  for (const CarteJeu& c : diableMarque_) peint(c, true);
}

}  // namespace karvelto
