// The puzzle analysis sheet: an end position played from the hand and in the strain the user
// chooses, every card judged as on the deal sheet, with no contract, no score and no assessment.
//
// Controls by name (their objectName):
//   Label1 the title, Label21 the puzzle's file
//   Panel6 (yellow) with Label2 "Hand to play" and Joueur1..Joueur4 the hands to play by seat
//   (1 South, 2 West, 3 North, 4 East), Label3 "Trump" and Atout1..Atout4 the trump suits,
//   clubs to spades, Atout5 the no trump
//   the card table (see table_jeu.h): PanneauMain1..4, Panel7 with Image5, Label22, Label23 and
//   Tapis1..4, Piles, Historique
//   StringGrid1 the tricks of the side on lead by strain (rows clubs to no trump) and by
//   player on lead (columns S, W/O, N, E)
//   SpeedButton41 next card, SpeedButton1 undo card, SpeedButton10 beginning, SpeedButton6 and
//   SpeedButton9 show and hide the devil cards, SpeedButton42 INITIALIZE, SpeedButton46 SAVE,
//   SpeedButton67 QUIT, SpeedButton7 home, SpeedButton8 help, SpeedButton15 and SpeedButton17
//   sound off and on, Button1 (hidden) the refill
#pragma once

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <array>
#include <cstdint>
#include <string_view>

#include "common/fiche.h"
#include "common/table_jeu.h"

namespace karvelto {

class Dialogues;
class LecteurSons;
class GrillePlis;
class PanneauMain;

class Tform5 : public Fiche {
  Q_OBJECT

 public:
  Tform5(VariablesGlobales& vg, Dialogues& dialogues, LecteurSons& sons, QWidget* parent = nullptr);
  void FaitLangue() override;

  // The play as the sheet last drew it.
  const EtatJeu& Jeu() const { return table_->Etat(); }
  bool Occupee() const { return table_->Occupee(); }
  PanneauMain* Main(Seat siege) const { return table_->Main(siege); }
  // The positions solved since the sheet was made.
  std::uint64_t Resolutions() const { return table_->Jeu().NombreResolutions(); }

 signals:
  void FinDemandee();
  void AccueilDemande();
  void DocumentDemande(std::string_view document);
  // The puzzle is to be added to a file the user picks on the entry sheet.
  void AjoutDemande();
  void OperationTerminee();

 public slots:
  // The refill: the trick grid, the hands from the puzzle, the opening position solved in the
  // strain and from the hand to play chosen.
  void Button1Click();
  void ChangeJoueur(int siege);
  void ChangeAtout(int atout);  // 1..4 clubs to spades, 5 no trump
  void PoseCarteManuel(int tag);
  void SpeedButton41Click();  // next card
  void SpeedButton1Click();   // undo card
  void SpeedButton10Click();  // beginning
  void SpeedButton42Click();  // INITIALIZE
  void SpeedButton6Click();   // show the devil cards
  void SpeedButton9Click();   // hide them
  void SpeedButton46Click();  // SAVE
  void SpeedButton67Click();  // QUIT
  void SpeedButton7Click();   // home
  void SpeedButton8Click();   // help
  void SpeedButton15Click();  // sound off
  void SpeedButton17Click();  // sound on

 protected:
  void ApresPlacement() override;

 private:
  void CreeChoix();
  void CreeGrillePlis();
  void CreeCommandes();
  void FaitHints();
  void EcritGrillePlis();
  void RedessineFiche();
  void CocheChoix();
  void MontreNom();

  Dialogues& dialogues_;
  TableJeu* table_;

  QLabel* Label1;
  QLabel* Label21;
  QString nom_;  // the puzzle's file, as the sheet shows it
  QFrame* Panel6;
  QLabel* Label2;
  QLabel* Label3;
  QButtonGroup* joueurs_;
  std::array<QToolButton*, 5> boutonsJoueurs_{};  // [seat 1..4]
  QButtonGroup* atouts_;
  int joueurAffiche_ = 0;  // the hand to play and the strain (5 for no trump) as drawn last
  int atoutAffiche_ = 0;
  std::array<QToolButton*, 6> boutonsAtouts_{};  // [1..4 clubs to spades, 5 no trump]
  GrillePlis* StringGrid1;

  QToolButton* SpeedButton41;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton10;
  QToolButton* SpeedButton6;
  QToolButton* SpeedButton9;
  QToolButton* SpeedButton42;
  QToolButton* SpeedButton46;
  QToolButton* SpeedButton67;
  QToolButton* SpeedButton7;
  QToolButton* SpeedButton8;
  QToolButton* SpeedButton15;
  QToolButton* SpeedButton17;
  QPushButton* Button1;
};

}  // namespace karvelto
