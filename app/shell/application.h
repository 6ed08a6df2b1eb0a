// The program as a whole: the one program-wide state, the window and its seven forms, the
// services every sheet uses (boxes, sounds, documents), and start-up as the screen decides it.
#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QTranslator>
#include <memory>
#include <string>
#include <string_view>

#include "batch/analyse_donne.h"
#include "common/aide.h"
#include "common/dialogues.h"
#include "common/ecran.h"
#include "common/sons.h"
#include "model/variables_globales.h"

namespace karvelto {

inline constexpr char kVersionKarvelto[] = "14-02-2024";

class Navigateur;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class Tform5;
class TForm6;
class TForm12;
class VerificationMiseAJour;

struct OptionsDemarrage {
  QString dossierProgramme;  // the generated share/karvelto folder
  QSize fenetre;             // a normal window of this size; invalid: the whole screen
};

class Application : public QObject {
  Q_OBJECT

 public:
  // `dialogues`: the boxes to use, the program's own when null (tests give theirs).
  explicit Application(const OptionsDemarrage& options, Dialogues* dialogues = nullptr,
                       QObject* parent = nullptr);
  ~Application() override;

  // Shows the window with the home form, then starts the update check, which never delays it.
  void Montre();

  VariablesGlobales& Vg() { return vg_; }
  const FacteursEcran& Ecran() const { return ecran_; }
  Navigateur& Fenetre() { return *navigateur_; }
  Dialogues& Boites() { return *dialogues_; }
  LecteurSons& Sons() { return *sons_; }
  void SetOuvreurDocuments(OuvreurDocuments o) { ouvreur_ = std::move(o); }
  // Opens a document of the table (fichiers::kAideFrancais, ...), or says why it cannot.
  bool OuvreAide(std::string_view document);

  TForm1& Accueil() { return *form1_; }
  TForm2& Saisie() { return *form2_; }
  TForm3& AnalyseDonne() { return *form3_; }
  TForm4& Pause() { return *form4_; }
  Tform5& AnalysePuzzle() { return *form5_; }
  TForm6& VueTexte() { return *form6_; }
  TForm12& Parametres() { return *form12_; }

  // An analysis sheet's save into an existing file: the entry sheet's browser, in add mode.
  void OuvreSaisieEnModeAjout();

  // The language word of a flag: the texts of every form follow, and the choice is kept.
  void ChangeLangue(const std::string& langue);

 signals:
  void FinDemandee(int code);  // the program is to end with this exit code
  // An analysis ended and its sheet is shown with the results in the state.
  void AnalyseAffichee(GenreAnalyse genre);

 private:
  void InitialiseAffichage(const OptionsDemarrage& options);
  void ChargeTraductionQt();
  void OuvreSaisie();
  void ConnecteSaisie();
  void ConnecteAnalyseDonne();
  void ConnecteAnalysePuzzle();
  void AnalyseDepuisSaisie(GenreAnalyse genre);

  VariablesGlobales vg_;
  FacteursEcran ecran_;
  QSize fenetre_;
  std::unique_ptr<DialoguesQt> dialoguesQt_;
  Dialogues* dialogues_;
  std::unique_ptr<LecteurSonsQt> sons_;
  OuvreurDocuments ouvreur_;
  QTranslator traductionQt_;
  bool traductionInstallee_ = false;

  std::unique_ptr<Navigateur> navigateur_;
  TForm1* form1_ = nullptr;
  TForm2* form2_ = nullptr;
  TForm3* form3_ = nullptr;
  TForm4* form4_ = nullptr;
  Tform5* form5_ = nullptr;
  TForm6* form6_ = nullptr;
  TForm12* form12_ = nullptr;
  // Last, so that it goes first: it may hold a box or a download over the window.
  std::unique_ptr<VerificationMiseAJour> miseAJour_;
};

}  // namespace karvelto
