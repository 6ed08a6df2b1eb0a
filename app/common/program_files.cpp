/*
 * Builds the relative file names that the header declares, from its folder and name constants.
 * Suit, rank and contract names come from the card model's helpers. ImagesDeClasse lists every
 * picture of one screen-class folder. TousLesFichiers walks all groups of files to list every path
 * under the program folder. It takes the backgrounds, each class folder combined with each class
 * picture, and the faces, backs and miniatures of each card size. Then come the sounds and the
 * help documents.
 */
#include "common/program_files.h"

namespace karvelto::fichiers {

namespace {

// Joins two views into one string, since operator+ does not accept a pair of string_views.
std::string Texte(std::string_view a, std::string_view b) {
  std::string t(a);
  t += b;
  return t;
}

}  // namespace

std::string_view DossierLangue(Langue langue) {
  // Any language other than French gets the English folder.
  return langue == Langue::Francais ? "francais/" : "anglais/";
}

std::string FaceCarte(Suit suit, Rank rank) {
  return CardImageNumber(suit, rank) + ".png";
}

std::string FaceCarteDuDiable(Suit suit, Rank rank) {
  // A devil-card face has the name of its ordinary face with a leading "V".
  return "V" + FaceCarte(suit, rank);
}

std::string Miniature(Suit suit, Rank rank, Langue langue) {
  return Texte(kDossierMiniatures, CardBitmapName(suit, rank, langue));
}

std::string ImageVulnerabilite(bool nordSudVulnerable, bool estOuestVulnerable) {
  // Example: North-South vulnerable, East-West not, gives "V-NV.bmp".
  return std::string(nordSudVulnerable ? "V" : "NV") + "-" + (estOuestVulnerable ? "V" : "NV") +
         ".bmp";
}

std::string ImageContrat(int niveau, Strain atout, Langue langue, bool perte) {
  // Example: level 3, a strain whose StrainLabel is S, no loss, gives "CE/3S.bmp"; with perte it
  // is "CE/3Set.bmp".
  return Texte(kDossierContrats, std::to_string(niveau)) + StrainLabel(atout, langue) +
         (perte ? "et" : "") + ".bmp";
}

std::string ImageCouleur(Suit suit) {
  static constexpr std::string_view kNoms[] = {"", "Trefle", "Carreau", "Coeur", "Pique"};
  // Index 0 is empty so that suits 1..4 index the names directly; a suit outside 1..4 yields only
  // ".bmp".
  return Texte(suit >= 1 && suit <= 4 ? kNoms[suit] : "", ".bmp");
}

std::vector<std::string> ImagesDeClasse() {
  std::vector<std::string> images;
  for (const std::string_view nom : {kDrapeauFrancais,
                                     kDrapeauAnglais,
                                     kEmail,
                                     kDes,
                                     kRoue,
                                     kCreerFichier,
                                     kFichier,
                                     kDossier,
                                     kBalle,
                                     kParchemin,
                                     kNewton,
                                     kHome,
                                     kLuke,
                                     kBouee,
                                     kInfo,
                                     kPremier,
                                     kPrecedent,
                                     kAllerA,
                                     kSuivant,
                                     kDernier,
                                     kAvant,
                                     kDefaire,
                                     kDebut,
                                     kUC,
                                     kNonVoir,
                                     kVoir,
                                     kMesure,
                                     kLivre,
                                     kDisquette,
                                     kHPPlus,
                                     kHPMoins,
                                     kJokerMaitre,
                                     kSensTapis,
                                     kSablier,
                                     kGoodMove,
                                     kVeryGoodMove,
                                     kBadMove,
                                     kVeryBadMove}) {
    // The fixed names come first, in the order of the list above.
    images.emplace_back(nom);
  }
  // Four headers, in the order NV-NV, NV-V, V-NV, V-V.
  for (const bool nordSud : {false, true}) {
    for (const bool estOuest : {false, true}) {
      images.push_back(ImageVulnerabilite(nordSud, estOuest));
    }
  }
  for (Suit s = kTrefle; s <= kPique; ++s) images.push_back(ImageCouleur(s));
  // The suit contracts have one name in both languages, no trump one in each.
  for (int niveau = 1; niveau <= 7; ++niveau) {
    for (const bool perte : {false, true}) {
      // Suit contracts are named with the French label only, since both languages share that name.
      for (Strain atout = kTrefle; atout <= kPique; ++atout) {
        images.push_back(ImageContrat(niveau, atout, Langue::Francais, perte));
      }
      for (const Langue langue : kLangues) {
        images.push_back(ImageContrat(niveau, kSansAtout, langue, perte));
      }
    }
  }
  return images;
}

std::string Son(const FamilleSons& famille, int numero) {
  // Example: the family {"Sons/Negat/", "Negat_", 12} with numero 3 gives
  // "Sons/Negat/Negat_3.wav".
  return Texte(famille.dossier, famille.prefixe) + std::to_string(numero) + ".wav";
}

std::vector<std::string> TousLesFichiers() {
  std::vector<std::string> tous;
  for (const std::string_view fond : kFondsHome) tous.push_back(Texte(kDossierFonds, fond));
  // The pause screen shares the backgrounds' folder.
  tous.push_back(Texte(kDossierFonds, kPause));

  const std::vector<std::string> images = ImagesDeClasse();
  for (const std::string_view classe : kClasses) {
    const std::string dossier = Texte(kDossierImages, classe);
    // Every class picture is listed once under each class folder, so each one must exist in both
    // XGA and SXGA.
    for (const std::string& image : images) tous.push_back(dossier + image);
  }

  for (const TailleCartes& taille : kTaillesCartes) {
    const std::string dossier = Texte(kDossierCartes, taille.dossier);
    for (const Langue langue : kLangues) {
      const std::string dossierLangue = Texte(dossier, DossierLangue(langue));
      for (Suit s = kTrefle; s <= kPique; ++s) {
        for (Rank r = kDeux; r <= kAs; ++r) {
          // Each suit and rank has a plain face and a devil face in each language folder.
          tous.push_back(dossierLangue + FaceCarte(s, r));
          tous.push_back(dossierLangue + FaceCarteDuDiable(s, r));
        }
      }
    }
    // The backs sit in the card-size folder itself, outside the language folders.
    tous.push_back(Texte(dossier, kDos));
    tous.push_back(Texte(dossier, kDosCouche));
    // The ace and the small cards have the same miniature in both languages.
    for (Suit s = kTrefle; s <= kPique; ++s) {
      for (Rank r = kDeux; r <= kAs; ++r) {
        tous.push_back(dossier + Miniature(s, r, Langue::Francais));
        // An English miniature is listed only when its rank letter differs from the French one;
        // otherwise the French entry already names the shared file.
        if (RankLetterShown(r, Langue::Anglais) != RankLetterShown(r, Langue::Francais)) {
          tous.push_back(dossier + Miniature(s, r, Langue::Anglais));
        }
      }
    }
  }

  // These sound constants already hold their full path under "Sons/".
  for (const std::string_view son : {kSonFinSaisie, kSonCarte, kSonFinDePli})
    tous.emplace_back(son);
  for (const FamilleSons& famille : kFamillesSons) {
    // Numbers run from 1 to nombre inclusive, as Son builds them.
    for (int i = 1; i <= famille.nombre; ++i) tous.push_back(Son(famille, i));
  }

  for (const std::string_view doc : {kAideFrancais, kAideAnglais, kInfoFrancais, kInfoAnglais}) {
    tous.emplace_back(doc);
  }
  return tous;
}

}  // namespace karvelto::fichiers
