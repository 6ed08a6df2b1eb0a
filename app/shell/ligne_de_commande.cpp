/*
 * Reads the command line. Help, version and program-folder end the scan at once and set the
 * action. --window, either as a separate value or after "=", sets a window size that TailleFenetre
 * checks. Anything else, or a bad or missing size, gives an error action with a message.
 */
#include "shell/ligne_de_commande.h"

#include <QRegularExpression>

namespace karvelto {

namespace {

constexpr int kCoteMaximal = 16384;

}  // namespace

QSize TailleFenetre(const QString& texte) {
  // Each side must be one to five digits, and the x may be lower or upper case: "1280x800" and
  // "1280X800" match, but "1280 x 800" and "-1x5" do not.
  static const QRegularExpression forme(QStringLiteral("^([0-9]{1,5})[xX]([0-9]{1,5})$"));
  const QRegularExpressionMatch m = forme.match(texte);
  if (!m.hasMatch()) return {};
  const int l = m.captured(1).toInt(), h = m.captured(2).toInt();
  // Five digits allow up to 99999, so the 16384 cap is checked here, and zero is rejected too:
  // "0x600" and "20000x800" both give an invalid size.
  if (l < 1 || h < 1 || l > kCoteMaximal || h > kCoteMaximal) return {};
  return {l, h};
}

OptionsLigne LitLigneDeCommande(const QStringList& arguments) {
  OptionsLigne o;
  // The arguments are taken in order, so in "--window 800x600 --help" the size is read first and
  // --help then ends the scan.
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
      o.action = OptionsLigne::Action::Aide;
      return o;
    }
    if (a == QLatin1String("--version")) {
      o.action = OptionsLigne::Action::Version;
      return o;
    }
    if (a == QLatin1String("--program-folder")) {
      o.action = OptionsLigne::Action::DossierProgramme;
      return o;
    }
    QString valeur;
    if (a == QLatin1String("--window")) {
      // A --window with nothing after it is an error, not an empty size.
      if (i + 1 >= arguments.size()) {
        o.action = OptionsLigne::Action::Erreur;
        o.message = "--window needs a size, such as --window 1280x800";
        return o;
      }
      valeur = arguments[++i];
    } else if (a.startsWith(QLatin1String("--window="))) {
      // mid(9) skips the nine characters of "--window=".
      valeur = a.mid(9);
    } else {
      o.action = OptionsLigne::Action::Erreur;
      o.message = "unknown option: " + a.toStdString();
      return o;
    }
    // A later --window replaces the size of an earlier one.
    o.fenetre = TailleFenetre(valeur);
    if (!o.fenetre.isValid()) {
      o.action = OptionsLigne::Action::Erreur;
      o.message = "--window: not a size WIDTHxHEIGHT (1 to 16384 pixels): " + valeur.toStdString();
      return o;
    }
  }
  // With no arguments, or only valid --window ones, o keeps its default action.
  return o;
}

std::string TexteAideLigne() {
  return "Usage: karvelto [--window WIDTHxHEIGHT] [--help] [--version] [--program-folder]\n"
         "Karvelto, a study tool for contract bridge: enter a deal, see the tricks of every\n"
         "contract and the par, play it card by card with every card judged.\n"
         "\n"
         "  --window WIDTHxHEIGHT  a normal window of that size instead of the whole screen\n"
         "  --help                 this text\n"
         "  --version              the version of the program\n"
         "  --program-folder       where the program finds its pictures, sounds and guides\n"
         "\n"
         "Without a display, run it as: xvfb-run karvelto\n";
}

}  // namespace karvelto
