// Every file the program reads from its program folder, named once. The sheets load through
// these names, the build makes every file listed, and a test checks that each one is there.
//
// Layout of the program folder:
//   Cartes/Cartes_100/ (64 x 100), Cartes_125/ (80 x 125), Cartes_150/ (96 x 150):
//     francais/, anglais/   the faces "412.png" and the devil-card faces "V412.png"
//     Dos.bmp, DosCouche.bmp the backs of the trick piles, upright and sideways
//     CT/                   the miniatures of the trick history, French and English names
//   Images/XGA/, Images/SXGA/  buttons and decorations of the screen class, contracts in CE/
//   Images/Fonds/          the home form's backgrounds and the pause screen
//   Sons/, Help/           sounds and guides
// Nothing here is Qt: the generator of the pictures names its files through this table too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/cards.h"

namespace karvelto::fichiers {

// ---- Cards, under "Cartes/" ----

struct TailleCartes {
  std::string_view dossier;  // under kDossierCartes, with the final "/"
  int largeur, hauteur;      // of a face, in pixels
};
inline constexpr std::string_view kDossierCartes = "Cartes/";
inline constexpr TailleCartes kTaillesCartes[] = {
    {"Cartes_100/", 64, 100}, {"Cartes_125/", 80, 125}, {"Cartes_150/", 96, 150}};

// The faces are drawn with the rank letters of a language, so each language has its folder.
std::string_view DossierLangue(Langue langue);  // "francais/" or "anglais/"
inline constexpr Langue kLangues[] = {Langue::Francais, Langue::Anglais};

// In the language folder of a card size.
std::string FaceCarte(Suit suit, Rank rank);          // "412.png"
std::string FaceCarteDuDiable(Suit suit, Rank rank);  // "V412.png": the card keeps the best result

// In the card-size folder itself: the backs and the miniatures show no letter of a language, or
// carry it in their names, so one copy serves both. The backs have the size of a face (sideways
// for DosCouche), the miniatures a fifth of its height.
inline constexpr std::string_view kDos = "Dos.bmp";              // a trick the declarer won
inline constexpr std::string_view kDosCouche = "DosCouche.bmp";  // a trick the defence won
inline constexpr std::string_view kDossierMiniatures = "CT/";
std::string Miniature(Suit suit, Rank rank, Langue langue);  // "CT/CTAp.bmp"

// ---- Pictures of the screen class, under "Images/XGA/" or "Images/SXGA/" ----
// The SXGA pictures are the XGA ones drawn 1.4 times larger. The .bmp files have no
// transparency: they are painted on the sheet's colour, except the flags and the contract
// pictures, which are whole pictures, and email.bmp, on the light colour of its box.

inline constexpr std::string_view kDossierImages = "Images/";
inline constexpr std::string_view kClasses[] = {"XGA/", "SXGA/"};

// Home form and update check.
inline constexpr std::string_view kDrapeauFrancais = "DrapeauFr.bmp";
inline constexpr std::string_view kDrapeauAnglais = "DrapeauAn.bmp";
inline constexpr std::string_view kEmail = "email.bmp";

// Hands entry sheet.
inline constexpr std::string_view kDes = "Des.bmp";                    // deal number; assessment
inline constexpr std::string_view kRoue = "Roue.bmp";                  // generator bounds
inline constexpr std::string_view kCreerFichier = "CreerFichier.bmp";  // generate a file
inline constexpr std::string_view kFichier = "Fichier.bmp";            // the current deal
inline constexpr std::string_view kDossier = "Dossier.bmp";            // browse; current file
inline constexpr std::string_view kBalle = "Balle.bmp";                // reset; validation
inline constexpr std::string_view kParchemin = "Parchemin.bmp";        // validate the deal
inline constexpr std::string_view kNewton = "Newton.bmp";              // analyse
inline constexpr std::string_view kHome = "Home.bmp";
inline constexpr std::string_view kLuke = "Luke.bmp";    // quit
inline constexpr std::string_view kBouee = "Bouee.bmp";  // help
inline constexpr std::string_view kInfo = "Info.bmp";    // the information document
// Moving among the boards of a file, and the entry box among the holdings.
inline constexpr std::string_view kPremier = "Premier.bmp";
inline constexpr std::string_view kPrecedent = "Precedent.bmp";
inline constexpr std::string_view kAllerA = "AllerA.bmp";  // go to a number
inline constexpr std::string_view kSuivant = "Suivant.bmp";
inline constexpr std::string_view kDernier = "Dernier.bmp";

// Analysis sheets.
inline constexpr std::string_view kAvant = "Avant.bmp";       // next card
inline constexpr std::string_view kDefaire = "Defaire.bmp";   // undo card
inline constexpr std::string_view kDebut = "Debut.bmp";       // beginning
inline constexpr std::string_view kUC = "UC.bmp";             // automatic play
inline constexpr std::string_view kNonVoir = "Non_Voir.bmp";  // on the button that shows them
inline constexpr std::string_view kVoir = "Voir.bmp";         // on the button that hides them
inline constexpr std::string_view kMesure = "Mesure.bmp";     // sample size
inline constexpr std::string_view kLivre = "Livre.bmp";       // the random deals
inline constexpr std::string_view kDisquette = "Disquette.bmp";
inline constexpr std::string_view kHPPlus = "HPPlus.bmp";    // sound on: the button mutes it
inline constexpr std::string_view kHPMoins = "HPMoins.bmp";  // sound off: the button restores it
inline constexpr std::string_view kJokerMaitre = "JokerMaitre.bmp";  // the logo

// The centre of the card table: the direction of play, the hourglass of a long analysis, the
// judgements of a card (the names the play engine gives).
inline constexpr std::string_view kSensTapis = "sensTapis.bmp";
inline constexpr std::string_view kSablier = "sablier.bmp";
inline constexpr std::string_view kGoodMove = "GoodMove.bmp";
inline constexpr std::string_view kVeryGoodMove = "VeryGoodMove.bmp";
inline constexpr std::string_view kBadMove = "BadMove.bmp";
inline constexpr std::string_view kVeryBadMove = "VeryBadMove.bmp";

// The row headers of the results grid: North-South's vulnerability first, "NV-V.bmp" when only
// East-West is vulnerable.
std::string ImageVulnerabilite(bool nordSudVulnerable, bool estOuestVulnerable);

// The contract pictures, of the best-contract and par cells and of the 35 contract buttons:
// "CE/" + level + StrainLabel + ("et" for a contract that loses points) + ".bmp", e.g.
// "CE/5Ket.bmp". They are drawn for a cell of kLargeurContrat x kHauteurContrat design units.
inline constexpr std::string_view kDossierContrats = "CE/";
inline constexpr int kLargeurContrat = 15, kHauteurContrat = 30;
std::string ImageContrat(int niveau, Strain atout, Langue langue, bool perte);

// A suit symbol, for the generator's bounds and the trump buttons: "Trefle.bmp" .. "Pique.bmp".
std::string ImageCouleur(Suit suit);

// Every picture of a class folder, relative to it.
std::vector<std::string> ImagesDeClasse();

// ---- Pictures that do not depend on the screen class, under "Images/Fonds/" ----

inline constexpr std::string_view kDossierFonds = "Images/Fonds/";
// The home form's backgrounds by aspect (2.13, 1.77, 1.6, 1.33, 1.25), each drawn for its own.
inline constexpr std::string_view kFondsHome[] = {"F_213.png", "F_177.png", "F_160.png",
                                                  "F_133.png", "F_125.png"};
inline constexpr std::string_view kPause = "PAUSE.png";  // drawn 16:10, stretched to the window

// ---- Sounds, under "Sons/" ----

inline constexpr std::string_view kDossierSons = "Sons/";

inline constexpr std::string_view kSonFinSaisie = "Sons/Jeu/ir_end.wav";
inline constexpr std::string_view kSonCarte = "Sons/Jeu/carte_1.wav";
inline constexpr std::string_view kSonFinDePli = "Sons/Jeu/jeudeCartes.wav";

// The judgement sounds: one of `nombre` files drawn at random, prefix + 1..nombre + ".wav".
struct FamilleSons {
  std::string_view dossier, prefixe;
  int nombre;
};
inline constexpr FamilleSons kFamillesSons[] = {{"Sons/Posit/", "Posit_", 8},
                                                {"Sons/PositPlus/", "Posit_", 5},
                                                {"Sons/Negat/", "Negat_", 12},
                                                {"Sons/NegatPlus/", "Negat_", 15},
                                                {"Sons/NegatPlusPlus/", "Negat_", 4}};
std::string Son(const FamilleSons& famille, int numero);

// ---- Help and information documents, under "Help/" ----

inline constexpr std::string_view kDossierAide = "Help/";

inline constexpr std::string_view kAideFrancais = "Help/Aide_Fr.pdf";
inline constexpr std::string_view kAideAnglais = "Help/Aide_An.pdf";
inline constexpr std::string_view kInfoFrancais = "Help/info_Fr.pdf";
inline constexpr std::string_view kInfoAnglais = "Help/info_An.pdf";

// Every file above, relative to the program folder.
std::vector<std::string> TousLesFichiers();

}  // namespace karvelto::fichiers
