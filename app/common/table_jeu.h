// The card table of both analysis sheets and the play on it: the four hands face up around the
// centre (its picture, the projection, the judgement and the cards of the trick), the trick
// piles and the history; every operation of the play, off the interface thread when it may
// solve, with the input refused until its answer is in; the keys and the sounds of the play.
// The sheet places the table, gives it its commands and draws the rest of its own state when
// the table says it has drawn.
//
// Controls by name (their objectName): PanneauMain1..PanneauMain4 the hands by seat, Panel7
// the centre with Image5 (direction of play, judgement or hourglass), Label22 (projection),
// Label23 (judgement) and Tapis1..Tapis4 the cards on the table by seat; Piles, Historique.
#pragma once

#include <QFrame>
#include <QFutureWatcher>
#include <QLabel>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "play/jeu.h"

namespace karvelto {

class Dialogues;
class Fiche;
class HistoriquePlis;
class LecteurSons;
class PanneauMain;
class PilesPlis;

// The property that names the picture of a label or a button, so that what it shows can be
// read back.
inline constexpr char kProprieteImage[] = "image";
// Sets the picture of a label or a button from `dossier`, "" for none, and names it.
void FixeImage(QWidget* controle, const std::string& dossier, const std::string& image);
class ComposeFiche;
// A label of a sheet in `couleur` on no background, its characters `pixels` high at 1024 x 768.
QLabel* CreeEtiquette(QWidget* parent, ComposeFiche& g, const char* nom, const char* couleur,
                      QRect reference, int pixels);

class TableJeu : public QObject {
  Q_OBJECT

 public:
  // The design rectangles of the table on its sheet.
  struct Disposition {
    std::array<QRect, 5> mains;  // [seat 1..4]
    QRect centre;
    QRect piles;
    QRect historique;
    QRect grillePlis;  // the trick grid, beside the table
  };
  // The commands of the sheet that the keys stand for.
  struct Commandes {
    std::function<void()> suivante, annule, debut;
  };

  TableJeu(Fiche& fiche, GenreJeu genre, VariablesGlobales& vg, Dialogues& dialogues,
           LecteurSons& sons, const Disposition& disposition);
  ~TableJeu() override;  // a solve still running is waited for

  JeuContrat& Jeu() { return *jeu_; }
  const EtatJeu& Etat() const { return jeu_->etat; }
  PanneauMain* Main(Seat siege) const { return mains_[siege]; }
  QFrame* Centre() const { return Panel7; }
  QLabel* ImageCentre() const { return Image5; }

  // A solve of the play, or the work that the sheet says keeps it busy, is under way.
  bool Occupee() const;
  // A solve of the play runs off this thread.
  bool SolveEnCours() const { return enFond_; }
  void FixeOccupationExterne(std::function<bool()> occupee) { ailleurs_ = std::move(occupee); }

  // Every operation of the play runs through here, refused while another one runs: the sound
  // switch and the settings handed over, the operation, then the message it left, the sounds
  // of the card when it says one was played, and the whole table redrawn. An operation that
  // may solve runs off this thread, with the play state left to it until it is over; `ensuite`
  // follows once the table is redrawn, told whether a card was played.
  bool Joue(const std::function<bool()>& operation);
  bool JoueEnFond(std::function<bool()> operation, std::function<void(bool)> ensuite = {});
  void JoueSansCarte(void (JeuContrat::*operation)());
  // Waits for the operation in the background and shows its end now.
  void AttendsJeu();

  // The play's own operations, as the sheets' buttons and the cards run them.
  void PoseCarteManuel(int tag);  // a card of a hand or of the table: suit * 100 + rank
  void CarteSuivante();
  void AnnuleCarte();
  void RetourDebut();
  void MontreDiable();
  void CacheDiable();
  void BasculeDiable();
  // `nombre` cards, one at a time, each drawn and heard before the next is asked for.
  void JeuAutomatique(int nombre);
  void ArreteJeuAutomatique() { cartesAutomatiques_ = 0; }

  bool SonActif() const { return sonActif_; }
  void FixeSon(bool actif) { sonActif_ = actif; }

  // The keys of the play on the sheet, active while it is shown.
  void CreeRaccourcis(Commandes commandes);
  // The faces of the cards and the hints of the table in the language.
  void FaitLangue();
  void Redessine();

 signals:
  // The table is drawn: the sheet draws what else the state shows.
  void Redessinee();
  // An operation of the play is over and the table shows what it left.
  void OperationTerminee();

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  Langue LangueCourante() const;
  std::string DossierFaces() const;
  void PrepareOperation();
  void TermineOperation(bool carte);
  void FinJeuEnFond();
  void CarteAutomatique();
  void JoueSons();
  void Touche(char lettre);
  void FinFrappe();
  void ColoreMains();
  void MontreTapis();
  void MontreMarquesDiable();
  void MontreImageCentre(const std::string& image);

  Fiche& fiche_;
  VariablesGlobales& vg_;
  Dialogues& dialogues_;
  LecteurSons& sons_;

  // The play reads its settings from a copy of the state, refreshed before each operation, so
  // that a solve off this thread shares nothing.
  std::unique_ptr<VariablesGlobales> vgJeu_;
  std::unique_ptr<SolveurDoubleMort> solveur_;
  std::unique_ptr<JeuContrat> jeu_;
  bool sonActif_ = true;
  QFutureWatcher<bool> veilleur_;
  bool enFond_ = false;  // an operation runs off this thread
  std::function<void(bool)> ensuite_;
  int cartesAutomatiques_ = 0;  // the automatic play still to come
  std::function<bool()> ailleurs_;
  std::vector<CarteJeu> diableMarque_;  // the cards of the hand on move drawn as devil cards
  Seat mainDiable_ = 0;

  // A card typed at the keyboard.
  std::string frappe_;
  QTimer finFrappe_;

  std::array<PanneauMain*, 5> mains_{};  // [seat 1..4]
  QFrame* Panel7;
  QLabel* Image5;
  QLabel* Label22;
  QLabel* Label23;
  std::array<QLabel*, 5> tapis_{};  // [seat 1..4]
  PilesPlis* Piles;
  HistoriquePlis* Historique;
};

// The commands that both analysis sheets have in the same places, each under its own name on
// each sheet: the play's next card, undo and beginning with their captions under the picture,
// the devil cards (the hide button over the show one), and the row of INITIALIZE, SAVE, QUIT,
// home, sound off (sound on over it) and help along the bottom.
struct NomsBoutonsCommuns {
  const char *suivante, *annule, *debut, *montreDiable, *cacheDiable;
  const char *initialise, *enregistre, *quitte, *accueil, *sonCoupe, *sonRemis, *aide;
};
struct BoutonsCommuns {
  QToolButton *suivante, *annule, *debut, *montreDiable, *cacheDiable;
  QToolButton *initialise, *enregistre, *quitte, *accueil, *sonCoupe, *sonRemis, *aide;
};
// `diable` is the design rectangle of the devil-card buttons.
BoutonsCommuns CreeBoutonsCommuns(Fiche& fiche, const NomsBoutonsCommuns& noms, QRect diable);

// Where both analysis sheets lay the table on the 1024 x 768 design, below the band of their
// titles: North and South above and below the centre in one row each, West and East beside it
// in four; the piles under East, the history down the right edge.
const TableJeu::Disposition& DispositionTable();

}  // namespace karvelto
