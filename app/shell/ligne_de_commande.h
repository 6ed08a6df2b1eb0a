// The few options of the desktop program, read before anything needs a display.
#pragma once

#include <QSize>
#include <QStringList>
#include <string>

namespace karvelto {

struct OptionsLigne {
  enum class Action { Lancer, Aide, Version, DossierProgramme, Erreur } action = Action::Lancer;
  QSize fenetre;        // --window WIDTHxHEIGHT; invalid: full screen
  std::string message;  // what is wrong, for Erreur
};

OptionsLigne LitLigneDeCommande(const QStringList& arguments);  // without the program name
std::string TexteAideLigne();

// "1280x800" as a size of at least 1 x 1 and at most 16384 x 16384; invalid otherwise.
QSize TailleFenetre(const QString& texte);

}  // namespace karvelto
