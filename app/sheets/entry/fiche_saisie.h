// The hands entry sheet, where every deal and puzzle starts: typed, dragged, clicked, loaded
// from a PBN file, pasted, or completed at random; from here the analysis starts.
//
// The rules live in the engine (entry/); the sheet keeps their state, hands every user action
// to them and redraws from what they say.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <array>
#include <string>
#include <string_view>

#include "batch/analyse_donne.h"
#include "common/fiche.h"
#include "entry/saisie.h"
#include "pbn/fichiers_pbn.h"

namespace karvelto {

class CarteSaisie;
class Dialogues;
class ExplorateurPbn;
class LecteurSons;
class ZoneCartes;

class TForm2 : public Fiche {
  Q_OBJECT

 public:
  TForm2(VariablesGlobales& vg, Dialogues& dialogues, LecteurSons& sons, QWidget* parent = nullptr);
  void FaitLangue() override;

  // Opened from the home form: deal mode and a fresh entry.
  void Ouvre();
  // Opened by an analysis sheet's save: the browser picks the file the shown board is added to.
  void OuvreEnModeAjout();

  // The sheet's operations, as its controls call them.
  void Reinitialise();        // SpeedButton11, and every new file
  void SortieEdit();          // Enter in Edit1
  void Valide();              // SpeedButton10
  void Analyse();             // SpeedButton13
  void DemandeNumeroDonne();  // SpeedButton1
  void CreeFichier();         // SpeedButton20
  void OuvreExplorateur();    // SpeedButton22
  void Selectionne(const QString& dossier, const QString& nom);  // the browser's pick
  void FermeExplorateur();                                       // Button5
  void Navigue(char bouton);                                     // SpeedButton4..8
  void OuvreCourant(bool fichier);                               // SpeedButton9, SpeedButton21
  void Colle(const QString& texte);                              // Ctrl+V
  void OuvreFichierDepose(const QString& chemin);                // a .pbn file dropped from outside

  const EtatSaisie& Etat() const { return etat_; }
  bool FichierOuvert() const { return fichierOuvert_; }
  bool ExplorateurAffiche() const;
  CarteSaisie* Carte(Suit couleur, Rank hauteur) const;
  ZoneCartes* Zone(int zone) const { return zones_[zone]; }

 signals:
  void AccueilDemande();
  void FinDemandee();
  void DocumentDemande(std::string_view document);
  void ParametresDemandes();
  // The grid is validated and the analysis of this kind is asked for.
  void AnalyseDemandee(GenreAnalyse genre);
  // Add mode: the board was added (or the user gave up); the analysis sheet of this kind again.
  void RetourAnalyseDemande(GenreAnalyse genre);

 protected:
  void ApresPlacement() override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void CreeControles();
  void CreeCartes();
  void FaitHints();
  void FaitCaptionsDuGenre();
  char GenreChoisi() const;
  Langue LangueCourante() const;

  // What every rule of the entry asks of the sheet afterwards.
  void Applique(const ResultatSaisie& r);
  void AfficheDonne();
  void PlaceCartesZone(int zone);
  void MajInvite();
  void MajZones();
  void ChargeDepuisEtat();  // the state's grid was filled elsewhere (a file, a completion)
  void Montre(const std::string& message);
  void MontreMessages(const std::vector<std::string>& messages);
  void FaitLegendeFichier(const std::string& nom);
  void MajLegende();
  void ChargeFichierReussi(const ResultatPbn& r);
  std::optional<std::string> DemandeTexte(std::string_view titre, std::string_view invite,
                                          std::string_view defaut);

  Dialogues& dialogues_;
  LecteurSons& sons_;
  EtatSaisie etat_;
  bool fichierOuvert_ = false;
  std::string nomLegende_;  // the file the caption names, "" when it is hidden

  // Title, instructions, prompt, file caption, the PBN standard's label and its memo.
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label20;
  QLabel* Memo1;
  QLineEdit* Edit1;
  QGroupBox* RadioGroup1;
  QButtonGroup* choixGenre_;
  QRadioButton* RadioButton1;                 // deal
  QRadioButton* RadioButton2;                 // puzzle
  QToolButton* SpeedButton1;                  // deal number
  QToolButton* SpeedButton2;                  // home
  QToolButton* SpeedButton3;                  // information
  std::array<QToolButton*, 5> navigation_{};  // SpeedButton4..8
  QToolButton* SpeedButton9;                  // current deal or puzzle
  QToolButton* SpeedButton10;                 // validate
  QToolButton* SpeedButton11;                 // reset
  QToolButton* SpeedButton12;                 // quit
  QToolButton* SpeedButton13;                 // analyse
  QToolButton* SpeedButton14;                 // help
  QToolButton* SpeedButton15;                 // first holding
  QToolButton* SpeedButton16;                 // next holding
  QToolButton* SpeedButton17;                 // previous holding
  QToolButton* SpeedButton18;                 // last holding
  QToolButton* SpeedButton19;                 // generator bounds
  QToolButton* SpeedButton20;                 // generate a file
  QToolButton* SpeedButton21;                 // current file
  QToolButton* SpeedButton22;                 // folder browser
  ExplorateurPbn* explorateur_;
  std::array<ZoneCartes*, 6> zones_{};                    // [1..5]
  std::array<std::array<CarteSaisie*, 13>, 5> cartes_{};  // [suit 1..4][rank]
};

}  // namespace karvelto
