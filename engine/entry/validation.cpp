#include "entry/validation.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "generator/generateur.h"
#include "model/text_helpers.h"

namespace karvelto {

namespace {

// A whole number with nothing but blanks around it; nullopt for anything else, an overflow
// included, so that a huge answer is refused rather than wrapped into range.
std::optional<int> LitEntier(std::string_view texte) {
  const auto debut = texte.find_first_not_of(' ');
  if (debut == std::string_view::npos) return std::nullopt;
  texte = texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
  int valeur = 0;
  const char* fin = texte.data() + texte.size();
  const auto [ptr, erreur] = std::from_chars(texte.data(), fin, valeur);
  if (erreur != std::errc{} || ptr != fin) return std::nullopt;
  return valeur;
}

int PlusGrandeMain(const CardGrid& grille) {
  const DealMasks mains = MasksFromGrid(grille);
  int plusGrande = 0;
  for (Seat seat = kSud; seat <= kEst; ++seat)
    plusGrande = std::max(plusGrande, HandLength(mains[seat]));
  return plusGrande;
}

void AjouteMessage(std::vector<std::string>& messages, const std::string& message) {
  if (!message.empty()) messages.push_back(message);
}

}  // namespace

TaillePuzzle TailleDuPuzzle(const VariablesGlobales& vg, const DemandeTaille& demande) {
  TaillePuzzle r;
  r.taille = PlusGrandeMain(vg.grille);
  if (r.taille >= kTaillePuzzleMin) return r;
  r.taille = 0;
  if (!demande) return r;
  r.demandee = true;
  const std::optional<std::string> reponse = demande(vg.textes.entryCardsPerPlayerQuestion, "0");
  if (!reponse) return r;
  const std::optional<int> taille = LitEntier(*reponse);
  if (taille == 0) return r;
  if (!taille || *taille < kTaillePuzzleMin || *taille > kTaillePuzzleMax) {
    r.message = vg.textes.entryInputError;
    return r;
  }
  r.taille = *taille;
  return r;
}

ResultatValidation ValideSaisie(VariablesGlobales& vg, bool fichierOuvert, bool explorateurAffiche,
                                const DemandeTaille& demandeTaille) {
  ResultatValidation r;
  const char genre = vg.genreFichier;
  if (!fichierOuvert) {
    int taille = 13;
    if (genre == 'P') {
      const TaillePuzzle t = TailleDuPuzzle(vg, demandeTaille);
      if (t.taille == 0) {
        AjouteMessage(r.messages, t.message);
        return r;
      }
      taille = t.taille;
    }
    // An impossible completion still leaves full hands (the last ones drawn); they are
    // recorded like any other so that the sheet and its files agree on what is shown.
    AjouteMessage(r.messages, CompleteCurrentDeal(vg, taille));
    CartesParMainDuGenre(vg, genre) = taille;
    // The browser's Cancel clears only the sheet's flag; the file it had loaded must not be
    // taken for the source of a deal put together by hand.
    vg.dil.fichierCharge = false;
  }
  const ResultatPbn enregistre = EnregistreCourantALaValidation(vg, genre);
  AjouteMessage(r.messages, TexteMessage(vg.textes, enregistre.message));
  r.cheminLegende = enregistre.chemin;
  r.validee = true;
  if (!explorateurAffiche) vg.valide = true;
  return r;
}

bool FixeNumeroDonne(VariablesGlobales& vg, std::string_view texte) {
  const std::optional<int> numero = LitEntier(texte);
  if (!numero) return false;
  vg.numeroDonne = *numero;
  return true;
}

ResultatNavigation NavigueDansFichier(VariablesGlobales& vg, bool fichierOuvert, char bouton,
                                      const DemandeNom& demandeNumero) {
  ResultatNavigation r;
  if (!fichierOuvert) {
    r.message = vg.textes.entryNoPbnFileOpen;
    return r;
  }
  const TIndexFichier& index = IndexDuGenre(vg, vg.genreFichier);
  int cible = 0;
  switch (bouton) {
    case kPremiere:
      cible = 1;
      break;
    case kPrecedente:
      cible = index.courant - 1;
      break;
    case kSuivante:
      cible = index.courant + 1;
      break;
    case kDerniere:
      cible = index.nombre;
      break;
    case kAllerA: {
      if (!demandeNumero) return r;
      const std::optional<std::string> reponse = demandeNumero(
          vg.dil.nomFichier, vg.textes.entryEnterDealNumber, std::to_string(index.courant));
      if (reponse) cible = LitEntier(*reponse).value_or(0);
      break;
    }
    default:
      return r;
  }
  if (cible < 1 || cible > index.nombre) return r;
  const ResultatPbn charge = LoadPbnItem(vg, cible, vg.genreFichier);
  // A corrupted board is still the current item, with the cards read before the fault: the
  // sheet shows it and its caption as for any other.
  r.charge = true;
  r.message = TexteMessage(vg.textes, charge.message);
  return r;
}

LegendeFichier FaitLegendeFichier(const VariablesGlobales& vg, std::string_view nomFichier,
                                  int gauche, const LargeurTexte& largeurTexte) {
  // Cutting after the last "n" drops what follows ".pbn": the " * n" of a current item name.
  const auto dernierN = nomFichier.rfind('n');
  if (dernierN != std::string_view::npos) nomFichier = nomFichier.substr(0, dernierN + 1);
  const TIndexFichier& index = IndexDuGenre(vg, vg.genreFichier);
  const bool aEvenement =
      index.courant >= 0 && static_cast<std::size_t>(index.courant) < index.evenements.size();
  const std::string suite = " [" + std::to_string(index.courant) + " / " +
                            std::to_string(index.nombre) + "]  " +
                            (aEvenement ? index.evenements[index.courant] : std::string());
  // Only the name is shortened: the item count holds a "/", which the last step would take
  // for a path separator and cut the caption down to its last words.
  std::string nom(nomFichier);
  const int limite = static_cast<int>(std::lround(980 * vg.facteurH));
  for (int mode = 1; mode <= 4 && gauche + largeurTexte(nom + suite) > limite; ++mode) {
    nom = ShortenPath(nom, mode);
  }
  LegendeFichier legende;
  legende.texte = nom + suite;
  legende.largeur = static_cast<int>(std::lround(1001 * vg.facteurH)) - gauche;
  return legende;
}

}  // namespace karvelto
