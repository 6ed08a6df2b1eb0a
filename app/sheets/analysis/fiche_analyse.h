// The deal analysis sheet: the best contracts and the par of the analysed deal under the four
// vulnerabilities, the tricks of all twenty contracts, and the four hands around the card table,
// where a contract is then played, scored and assessed.
//
// Controls by name (their objectName):
//   results grid     Image1..Image4 the vulnerability of each row, Panel1..Panel5 the column
//                    titles (North, East, South, West, par), SpeedButton1..SpeedButton20 the
//                    cells row by row, five to a row in the order of the titles
//   contract frame   Panel6 (yellow) with Label1 its title; Contrat<level><strain> the contract
//                    buttons ("Contrat5K", the no-trump column twice: "Contrat3SA" shown in
//                    French, "Contrat3NT" in English); Declarant1..Declarant4 the declarers by
//                    seat (1 South, 2 West, 3 North, 4 East); SpeedButton40 the validation
//   card table       the table of both analysis sheets (see table_jeu.h): PanneauMain1..4,
//                    Panel7 with Image5, Label22, Label23 and Tapis1..4, Piles, Historique;
//                    under the centre PaintBox1, the histogram of the assessment, with Label24
//                    its result line and LegendeHisto1..14 the trick counts under the bars
//   trick grid       StringGrid1: row 0 the seats S, W/O, N, E, column 0 the strains from the
//                    clubs down to no trump
//   results          Memo1, the result lines after the last card
//   deal             Label21 its name and place in its file, Label20 the time of the analysis,
//                    ProgressBar1 the batch solving, SpeedButton92 the logo
#pragma once

#include <QButtonGroup>
#include <QFrame>
#include <QFutureWatcher>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/estimation_contrat.h"
#include "common/fiche.h"
#include "common/table_jeu.h"
#include "play/jeu.h"

namespace karvelto {

class Dialogues;
class EstimationEnFond;
class GrillePlis;
class Histogramme;
class HistoriquePlis;
class LecteurSons;
class PanneauMain;
class PilesPlis;

class TForm3 : public Fiche {
  Q_OBJECT

 public:
  TForm3(VariablesGlobales& vg, Dialogues& dialogues, LecteurSons& sons, QWidget* parent = nullptr);
  ~TForm3() override;
  void FaitLangue() override;

  // Fills the sheet from the results of the analysis in the state: after an analysis, on
  // INITIALIZE and on the way back to the entry sheet.
  void Button1Click();

  // Whether the sounds of the play are wanted (the sound buttons switch it).
  bool SonActif() const { return table_->SonActif(); }
  PanneauMain* Main(Seat siege) const;
  QWidget* Centre() const;
  // The play as the sheet last drew it.
  const EtatJeu& Jeu() const;
  // A solve of the play or an assessment is under way: the play and the choices are refused
  // until its answer is in.
  bool Occupee() const;
  // The positions solved since the sheet was made.
  std::uint64_t Resolutions() const;
  // Why a card could not be played now; Aucun when it can.
  RefusCarte PeutJouer(Suit couleur, Rank hauteur) const;
  int TailleEchantillon() const { return tailleEchantillon_; }
  // As the sample-size button leaves it, without the question.
  void FixeTailleEchantillon(int taille) { tailleEchantillon_ = taille; }
  // The assessment draws its deals from this seed rather than from the clock.
  void FixeGraine(std::uint64_t graine) { graine_ = graine; }
  Histogramme* ZoneHistogramme() const { return PaintBox1; }

 signals:
  void FinDemandee();
  void AccueilDemande();
  void DocumentDemande(std::string_view document);
  // The deal is to be added to a file the user picks on the entry sheet.
  void AjoutDemande();
  // The random deals of the assessment, one entry a line, for the text view.
  void DonnesAleatoiresDemandees(const QStringList& lignes);
  // An operation of the play or an assessment is over and the table shows what it left.
  void OperationTerminee();

 public slots:
  void SpeedButton42Click();   // INITIALIZE
  void SpeedButton46Click();   // SAVE
  void SpeedButton67Click();   // QUIT
  void SpeedButton110Click();  // home
  void SpeedButton97Click();   // sound off
  void SpeedButton114Click();  // sound on
  void SpeedButton111Click();  // help

  // The play of a contract.
  void ChoixContrat(int id);  // the button's id: level * 10 + strain
  void ChoixJoueur(int siege);
  void SpeedButton40Click();      // validation
  void PoseCarteManuel(int tag);  // a card of a hand or of the table: suit * 100 + rank
  void SpeedButton41Click();      // next card
  void SpeedButton108Click();     // undo card
  void SpeedButton109Click();     // show the devil cards
  void SpeedButton113Click();     // hide them
  void SpeedButton112Click();     // beginning
  void SpeedButton98Click();      // automatic play

  // The assessment on random deals.
  void SpeedButton44Click();   // sample size
  void SpeedButton45Click();   // assess
  void SpeedButton106Click();  // see the random deals

 protected:
  void ApresPlacement() override;

 private slots:
  // Back to no contract chosen and no card played.
  void ReinitialiseJeu();

 private:
  void CreeGrilleResultats();
  void CreeCadreContrats();
  void CreeTapis();
  void CreeGrillePlis();
  void CreeCommandes();
  void CreeZonePlis();
  void CreeRaccourcis();
  void FaitHints();

  void EcritCellules();
  void MontreNomDonne();
  void MajIconesCellules();
  void AjustePoliceMemo();

  void AbandonneEstimation();
  void FinEstimation(const ResultatEstimation& r);
  void MontreHistogramme();
  // The result line of the assessment and its interval, in the language.
  std::string LigneEstimation() const;
  // What the sheet draws of the play beyond the table.
  void RedessineFiche();
  void CocheChoix();
  JeuContrat& JeuTable() const;

  Dialogues& dialogues_;
  LecteurSons& sons_;

  int tailleEchantillon_ = kTailleEchantillonDefaut;
  // The card table and the play of a contract on the analysed deal.
  TableJeu* table_;

  // The assessment.
  EstimationEnFond* estimation_;
  std::optional<std::uint64_t> graine_;
  std::optional<THistogramme> histogramme_;
  int tailleHistogramme_ = 0;

  // Results grid.
  std::array<QLabel*, 4> vulnerabilites_{};
  std::array<QLabel*, 5> titres_{};
  std::array<std::array<QToolButton*, 5>, 4> cellules_{};  // [row][North, East, South, West, par]

  // Contract frame.
  QFrame* Panel6;
  QLabel* Label1;
  QButtonGroup* contrats_;
  // [level 1..7][strain 0..4]; the no-trump column in French, the one in English beside it.
  std::array<std::array<QToolButton*, 5>, 8> boutonsContrats_{};
  std::array<QToolButton*, 8> sansAtoutAnglais_{};
  QButtonGroup* declarants_;
  std::array<QToolButton*, 5> boutonsDeclarants_{};  // [seat 1..4]
  QToolButton* SpeedButton40;

  Histogramme* PaintBox1;

  GrillePlis* StringGrid1;

  // Commands.
  QToolButton* SpeedButton41;
  QToolButton* SpeedButton108;
  QToolButton* SpeedButton109;
  QToolButton* SpeedButton113;
  QToolButton* SpeedButton112;
  QToolButton* SpeedButton98;
  QToolButton* SpeedButton44;
  QToolButton* SpeedButton45;
  QToolButton* SpeedButton106;
  QToolButton* SpeedButton42;
  QToolButton* SpeedButton46;
  QToolButton* SpeedButton67;
  QToolButton* SpeedButton110;
  QToolButton* SpeedButton97;
  QToolButton* SpeedButton114;
  QToolButton* SpeedButton111;
  QToolButton* SpeedButton92;

  // Results and the deal.
  QPlainTextEdit* Memo1;
  QLabel* Label21;
  QLabel* Label20;
  QProgressBar* ProgressBar1;
};

}  // namespace karvelto
