/*
 * Builds the program as a whole and wires its forms together. The constructor sets the
 * program-wide state from the screen and the folders, creates the boxes and the sounds, and
 * creates six page forms plus the generator dialog. It adds the pages to the navigator, shows the
 * home form, and connects each form's signals to page changes, help documents and the end of the
 * program. Page changes are made here: a form emits a signal, and this class first refreshes the
 * target (Ouvre, Button1Click) when it needs it, then shows it. ChangeLangue rebuilds the texts
 * and makes every form rewrite its words.
 */
#include "shell/application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QScreen>

#include "common/images.h"
#include "common/program_files.h"
#include "sheets/analysis/fiche_analyse.h"
#include "sheets/analysis/vue_texte.h"
#include "sheets/entry/fiche_saisie.h"
#include "sheets/entry/parametres_generateur.h"
#include "sheets/puzzle/fiche_puzzle.h"
#include "shell/accueil.h"
#include "shell/dossiers.h"
#include "shell/mise_a_jour.h"
#include "shell/navigateur.h"
#include "shell/pause.h"

namespace karvelto {

Application::Application(const OptionsDemarrage& options, Dialogues* dialogues, QObject* parent)
    : QObject(parent), ouvreur_(OuvreurDuBureau()) {
  // The defaults are set first, because InitialiseAffichage then overwrites the screen factors,
  // the folders and the language in them.
  InitialiseVariablesGlobales(vg_);
  InitialiseAffichage(options);

  // The navigator is made before the boxes because the program's own boxes are given it.
  navigateur_ = std::make_unique<Navigateur>();
  if (dialogues == nullptr) {
    dialoguesQt_ = std::make_unique<DialoguesQt>(navigateur_.get());
    dialogues = dialoguesQt_.get();
  }
  dialogues_ = dialogues;
  // The sound player takes the boxes, so it is made only after dialogues_ is settled.
  sons_ = std::make_unique<LecteurSonsQt>(*dialogues_);
  // This reads vg_.langue, which InitialiseAffichage has already loaded from the data folder.
  ChargeTraductionQt();

  // The forms in the order of their numbers; each is a page of the one window.
  form1_ = new TForm1(vg_, ecran_.fond);
  form2_ = new TForm2(vg_, *dialogues_, *sons_);
  form3_ = new TForm3(vg_, *dialogues_, *sons_);
  form4_ = new TForm4(vg_, *navigateur_);
  form5_ = new Tform5(vg_, *dialogues_, *sons_);
  form6_ = new TForm6(vg_);
  // The generator's bounds are a modal dialog over the entry sheet, not a page.
  form12_ = new TForm12(vg_, navigateur_.get());
  for (QWidget* f :
       std::initializer_list<QWidget*>{form1_, form2_, form3_, form4_, form5_, form6_}) {
    navigateur_->Ajoute(f);
  }
  navigateur_->Montre(form1_);

  connect(form1_, &TForm1::LangueChoisie, this, &Application::ChangeLangue);
  connect(form1_, &TForm1::EntreeDemandee, this, &Application::OuvreSaisie);
  connect(form1_, &TForm1::FinDemandee, this, [this] { emit FinDemandee(0); });
  ConnecteSaisie();
  ConnecteAnalyseDonne();
  ConnecteAnalysePuzzle();

  miseAJour_ = std::make_unique<VerificationMiseAJour>(vg_, *dialogues_, *navigateur_);
  connect(miseAJour_.get(), &VerificationMiseAJour::FinDemandee, this, &Application::FinDemandee);
}

Application::~Application() = default;

void Application::InitialiseAffichage(const OptionsDemarrage& options) {
  fenetre_ = options.fenetre;
  QSize ecran = options.fenetre;
  // An invalid size means the whole screen. Its size comes from the primary screen, or from the
  // reference size when there is no screen.
  if (!ecran.isValid()) {
    const QScreen* s = QGuiApplication::primaryScreen();
    ecran = s != nullptr ? s->geometry().size() : QSize(kLargeurReference, kHauteurReference);
  }
  // When a window size is given, the factors follow that window and not the physical screen.
  ecran_ = CalculeFacteurs(ecran.width(), ecran.height());

  const std::string programme = options.dossierProgramme.toStdString();
  vg_.GestFic.dossierProgramme = programme;
  vg_.facteurV = ecran_.v;
  vg_.facteurH = ecran_.h;
  vg_.facteurM = ecran_.m;
  vg_.aspect = ecran_.aspect;
  vg_.facteurPolice = ecran_.police;
  vg_.hauteurCarte = ecran_.hauteurCarte;
  vg_.largeurCarte = ecran_.largeurCarte;
  // For example, a program folder "/opt/k" and a card folder "x" give "/opt/k/Cartes/x/".
  vg_.dossierCartes = programme + "/Cartes/" + ecran_.dossierCartes + "/";
  vg_.dossierImages = programme + "/Images/" + ecran_.ClasseEcran();
  vg_.dossierAide = programme + "/Help";

  const QString donnees = DossierDonnees();
  vg_.GestFic.dossierDonnees = donnees.toStdString();
  // The language is read from the data folder and not from the program folder.
  vg_.langue = LangueSauvee(donnees);
  BuildLanguageTexts(vg_.textes, vg_.langue);
  vg_.version = kVersionKarvelto;
}

void Application::ChargeTraductionQt() {
  // The standard buttons of the boxes ("Oui", "Non", "Annuler") in French.
  if (traductionInstallee_) {
    QCoreApplication::removeTranslator(&traductionQt_);
    traductionInstallee_ = false;
  }
  if (vg_.langue == kMotAnglais) return;
  // If the load fails, no translator is installed and the standard boxes keep Qt's default English
  // texts.
  if (traductionQt_.load(QStringLiteral("qtbase_fr"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    traductionInstallee_ = QCoreApplication::installTranslator(&traductionQt_);
  }
}

void Application::Montre() {
  // A valid size comes from the command line and gives a normal window of that size.
  if (fenetre_.isValid()) {
    navigateur_->resize(fenetre_);
    navigateur_->show();
  } else {
    // A bare X server has no window manager to honour a full-screen request by itself.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
      navigateur_->setGeometry(s->geometry());
    }
    navigateur_->showFullScreen();
  }
  // Once the home form is up; it asks nothing of the network when no server is named.
  miseAJour_->Verifiedate();
}

void Application::ChangeLangue(const std::string& langue) {
  // Any word other than kMotAnglais becomes kMotFrancais, so the state only ever holds one of the
  // two known words.
  vg_.langue = langue == kMotAnglais ? std::string(kMotAnglais) : std::string(kMotFrancais);
  BuildLanguageTexts(vg_.textes, vg_.langue);
  ChargeTraductionQt();
  for (Fiche* f : std::initializer_list<Fiche*>{form1_, form2_, form3_, form4_, form5_, form6_}) {
    f->FaitLangue();
  }
  // The generator dialog is not in the list of pages, so it is told separately.
  form12_->FaitLangue();
  navigateur_->RafraichitTitre();
  // The choice still holds for this run when it cannot be kept for the next one.
  SauveLangue(QString::fromStdString(vg_.GestFic.dossierDonnees), vg_.langue);
}

void Application::ConnecteSaisie() {
  connect(form2_, &TForm2::AccueilDemande, this, [this] { navigateur_->Montre(form1_); });
  connect(form2_, &TForm2::FinDemandee, this, [this] { emit FinDemandee(0); });
  connect(form2_, &TForm2::DocumentDemande, this,
          [this](std::string_view document) { OuvreAide(document); });
  // Window-modal rather than a nested event loop: the sheet keeps painting behind it.
  connect(form2_, &TForm2::ParametresDemandes, form12_, &QDialog::open);
  connect(form2_, &TForm2::AnalyseDemandee, this, &Application::AnalyseDepuisSaisie);
  // GenreAnalyse::Puzzle goes back to the puzzle sheet; any other kind goes back to the deal
  // sheet.
  connect(form2_, &TForm2::RetourAnalyseDemande, this, [this](GenreAnalyse genre) {
    navigateur_->Montre(genre == GenreAnalyse::Puzzle ? static_cast<QWidget*>(form5_)
                                                      : static_cast<QWidget*>(form3_));
  });
}

void Application::ConnecteAnalyseDonne() {
  connect(form3_, &TForm3::AccueilDemande, this, [this] {
    // The entry sheet is reopened with Ouvre before it is shown, just as the home form's enter
    // button does.
    form2_->Ouvre();
    navigateur_->Montre(form2_);
  });
  connect(form3_, &TForm3::FinDemandee, this, [this] { emit FinDemandee(0); });
  connect(form3_, &TForm3::DocumentDemande, this,
          [this](std::string_view document) { OuvreAide(document); });
  connect(form3_, &TForm3::AjoutDemande, this, &Application::OuvreSaisieEnModeAjout);
  // The random deals' text view goes back to the sheet that showed them.
  connect(form6_, &TForm6::RetourDemande, this, [this] { navigateur_->Montre(form3_); });
  connect(form3_, &TForm3::DonnesAleatoiresDemandees, this, [this](const QStringList& lignes) {
    // The lines are converted to std::string, which is the form the text view's Affiche takes.
    std::vector<std::string> texte;
    texte.reserve(static_cast<std::size_t>(lignes.size()));
    for (const QString& l : lignes) texte.push_back(l.toStdString());
    form6_->Affiche(texte);
    navigateur_->Montre(form6_);
  });
}

void Application::ConnecteAnalysePuzzle() {
  connect(form5_, &Tform5::AccueilDemande, this, [this] {
    form2_->Ouvre();
    navigateur_->Montre(form2_);
  });
  connect(form5_, &Tform5::FinDemandee, this, [this] { emit FinDemandee(0); });
  connect(form5_, &Tform5::DocumentDemande, this,
          [this](std::string_view document) { OuvreAide(document); });
  connect(form5_, &Tform5::AjoutDemande, this, &Application::OuvreSaisieEnModeAjout);
}

void Application::AnalyseDepuisSaisie(GenreAnalyse genre) {
  // The pause form runs the analysis and calls back with whether it finished.
  form4_->Analyse(genre, [this, genre](bool terminee) {
    if (!terminee) {
      // Abandoned: the entry sheet is as it was, its deal still validated.
      vg_.valide = true;
      return;
    }
    if (genre == GenreAnalyse::Donne) {
      // The chosen sheet is refilled from the results before it is shown, so it never appears with
      // the previous contents.
      form3_->Button1Click();
    } else {
      form5_->Button1Click();
    }
    navigateur_->Montre(genre == GenreAnalyse::Puzzle ? static_cast<QWidget*>(form5_)
                                                      : static_cast<QWidget*>(form3_));
    emit AnalyseAffichee(genre);
  });
}

void Application::OuvreSaisieEnModeAjout() {
  // The sheet is shown first and then switched into add mode.
  navigateur_->Montre(form2_);
  form2_->OuvreEnModeAjout();
}

void Application::OuvreSaisie() {
  form2_->Ouvre();
  navigateur_->Montre(form2_);
}

bool Application::OuvreAide(std::string_view document) {
  // The document is a path relative to the program folder.
  return OuvreDocument(CheminDans(vg_.GestFic.dossierProgramme, document), *dialogues_, vg_.textes,
                       ouvreur_);
}

}  // namespace karvelto
