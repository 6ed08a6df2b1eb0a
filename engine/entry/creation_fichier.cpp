/*
 * Asks through the callbacks for a file name, then a hand size for puzzles, then a number of
 * boards, and has GeneratePbnFile write them into the data folder. Any cancelled box ends the
 * whole request without writing.
 */
#include "entry/creation_fichier.h"

#include <charconv>
#include <optional>

namespace karvelto {

namespace {

std::string_view SansBlancs(std::string_view texte) {
  const auto debut = texte.find_first_not_of(" \t");
  if (debut == std::string_view::npos) return {};
  return texte.substr(debut, texte.find_last_not_of(" \t") - debut + 1);
}

// nullopt for anything but digits with an optional sign, an overflow included: a huge answer is
// asked again rather than wrapped into range.
std::optional<int> LitEntier(std::string_view texte) {
  texte = SansBlancs(texte);
  if (texte.empty()) return std::nullopt;
  int valeur = 0;
  const char* fin = texte.data() + texte.size();
  const auto [ptr, erreur] = std::from_chars(texte.data(), fin, valeur);
  if (erreur != std::errc{} || ptr != fin) return std::nullopt;
  return valeur;
}

// Asks the same box until its answer is a whole number of at least `minimum`; `refuse` may turn
// down an answer after showing why. nullopt when the box is cancelled.
template <typename Refus>
std::optional<int> DemandeEntier(const DemandeNom& demande, std::string_view titre,
                                 std::string_view invite, int minimum, Refus refuse) {
  for (;;) {
    // The box offers 0, which is below every minimum asked for here, so confirming the default
    // unchanged only asks again.
    const std::optional<std::string> reponse = demande(titre, invite, "0");
    if (!reponse) return std::nullopt;
    const std::optional<int> n = LitEntier(*reponse);
    if (n && *n >= minimum && !refuse(*n)) return n;
  }
}

}  // namespace

bool NomFichierAccepte(std::string_view nom) {
  if (nom.empty() || nom.front() == '.') return false;
  for (const char c : nom) {
    // Both separators are refused whatever the platform, as are control bytes below 0x20 and 0x7F.
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  return true;
}

ResultatCreation CreeFichierGenere(VariablesGlobales& vg, const DemandeNom& demande,
                                   const Montre& montre) {
  ResultatCreation r;
  // Without a way to ask, no name can be had, so nothing is written.
  if (!demande) return r;
  const LanguageTexts& t = vg.textes;
  // Any mode other than 'P' is treated as deals.
  const char genre = vg.genreFichier == 'P' ? 'P' : 'D';
  const std::string& titre = genre == 'P' ? t.entryPuzzles : t.entryDeals;
  auto affiche = [&](std::string_view message) {
    if (montre && !message.empty()) montre(message);
  };

  const std::optional<std::string> reponse = demande(titre, t.entryFileNameNoExtension, "");
  if (!reponse) return r;
  const std::string nom(SansBlancs(*reponse));
  if (nom.empty()) return r;
  if (!NomFichierAccepte(nom)) {
    affiche(t.entryInputError);
    return r;
  }
  const std::string chemin =
      vg.GestFic.dossierDonnees + "/" + std::string(DossierDuGenre(genre)) + "/" + nom + ".pbn";

  // Deals always have thirteen cards a hand; only puzzles ask for a size.
  int taille = 13;
  if (genre == 'P') {
    const std::optional<int> lue =
        DemandeEntier(demande, titre, t.entryPuzzleSizeQuestion, 2, [&](int n) {
          // Sizes 2 to 13 pass. 14 shows the input error and asks again, while 1 is turned down by
          // the minimum without a message.
          if (n <= 13) return false;
          affiche(t.entryInputError);
          return true;
        });
    if (!lue) return r;
    taille = *lue;
  }
  const std::string& question =
      genre == 'P' ? t.entryNumberOfPuzzlesQuestion : t.entryNumberOfDealsQuestion;
  const std::optional<int> nombre =
      DemandeEntier(demande, titre, question, 1, [](int) { return false; });
  if (!nombre) return r;

  const ResultatGeneration g = GeneratePbnFile(vg, chemin, *nombre, taille);
  // Counted as written only when some boards went out and the write itself did not fail, so a run
  // cut short by conflicting bounds still returns its path.
  if (g.issue != IssueGeneration::kEcritureImpossible && g.boardsEcrits > 0) {
    r.ecrit = true;
    r.chemin = chemin;
    r.boards = g.boardsEcrits;
  }
  // The generator's message is shown whatever the outcome, when it has one.
  affiche(g.message);
  return r;
}

}  // namespace karvelto
