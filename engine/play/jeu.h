// Playing a contract, or an end position, card by card with all hands open.
//
// Before every card the solver has valued each legal card of the player on move, so a card is
// judged at once, the solver can play the best card itself, and a card taken back and played
// again finds its analysis stored. The analyses form a tree rooted at the opening position: the
// child of a node under a card index is the position after that card.
//
// Nothing here draws or plays anything: every text, picture and sound that a sheet shows is left
// in `EtatJeu`, where the sheet reads it after each operation.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/variables_globales.h"
#include "solver/solveur.h"

namespace karvelto {

// Declarer or strain not chosen yet.
inline constexpr int kAucunChoix = 20;

// The deal sheet plays a contract on a full deal; the puzzle sheet plays an end position from a
// hand to play of the user's choice, with no contract and no score.
enum class GenreJeu { Donne, Puzzle };

struct EnregistrementCarte {
  Seat siege = 0;
  Suit couleur = 0;
  Rank hauteur = 0;
  int plis = 0;  // what the side of `siege` takes from the position of the card, given the card
  bool operator==(const EnregistrementCarte&) const = default;
};

struct CarteJeu {
  Suit couleur = 0;
  Rank hauteur = 0;
  bool operator==(const CarteJeu&) const = default;
};

// Owns the analysed positions. A position is allocated once and kept until the whole tree is
// released, so a card taken back and played again finds its analysis.
class ArbreAnalyse {
 public:
  futPli Nouveau();
  void Libere();
  std::size_t Taille() const { return noeuds_.size(); }

 private:
  std::vector<std::unique_ptr<Tfutursplis>> noeuds_;
};

// The play state that the sheet owns and shows. Arrays indexed by card number, trick or seat
// start at 1.
struct EtatJeu {
  Seat declarant = kAucunChoix;  // the hand to play in a puzzle
  int atout = kAucunChoix;       // 0..4; a puzzle says 1..4, or 5 for no trump
  int niveau = 1;
  int numeroContrat = 0;
  int cartesJouees = 0;
  std::array<EnregistrementCarte, 53> jeu{};
  std::array<std::uint8_t, 14> gagnantPli{};
  std::array<std::uint8_t, 14> positionGagnante{};  // place 1..4 of the winning card in the trick
  std::array<std::int32_t, 2> plisParCamp{};        // [0] East-West, [1] North-South
  CardGrid presence{};                              // 1 while the card is in its hand
  std::vector<futPli> ligneAnalyse;                 // [n]: the position where card n is chosen
  std::array<std::string, 53> commentaires;         // [n]: the judgement shown after card n
  std::array<std::string, 53> projections;          // [n]: the projection after card n
  std::string nomCamp;                              // " Nord-Sud" or " Est-Ouest"

  bool contratValide = false;
  bool evaluationAffichee = false;  // an assessment on random deals is on show
  bool histogrammeFait = false;     // an assessment has run since the sheet was filled
  bool cartesDuDiable = false;      // the devil cards are marked
  bool sonActif = true;
  bool sablierAffiche = false;      // the hourglass stands in for the centre picture
  bool reconstruireTables = false;  // the next analysis starts from fresh solver tables

  // What the sheet shows.
  std::string imageCentre;      // the direction of play, a judgement picture or the hourglass
  std::string imageJugement;    // the picture of the last judgement, shown again after a wait
  std::string commentaire;      // the judgement label; empty while hidden
  std::string texteProjection;  // the projection label
  bool sonCarte = false;        // the last judgement lets the card make its sound
  std::string sonJugement;      // the judgement sound started by the last card, "" for none
  std::string sonPose;          // the card sound started by the last card, "" for none
  Seat aJouer = 0;              // the hand marked as to play
  std::vector<EnregistrementCarte> tapis;  // the cards lying in the centre, in playing order
  std::vector<std::string> piles;          // card back of each completed trick
  std::vector<CarteJeu> diable;            // the devil cards of the player on move, when shown
  std::array<std::string, 5> resultat;     // the results box; empty lines until the last card
  std::string message;                     // the text of the last message box, "" for none
};

// A whole number 1..n drawn afresh for every judgement sound.
using TirageSon = std::function<int(int n)>;

// Why a card cannot be played now (the sheet refuses these silently; a front end may say why).
enum class RefusCarte { Aucun, PasDeJeu, Termine, HorsMain, MauvaiseMain, Renonce };

// The judgement of a card from the tricks lost against the best card and the ratio of the legal
// cards to the best ones.
struct Jugement {
  std::string image;
  bool sonCarte = false;
};
Jugement ImageJugement(int perdus, int ratio);
// The judgement sound under the program folder, "" for none; `tirage` chooses among the files.
std::string SonJugement(int perdus, int ratio, const TirageSon& tirage);

class JeuContrat {
 public:
  JeuContrat(GenreJeu genre, VariablesGlobales& vg, SolveurDoubleMort& solveur);
  ~JeuContrat();
  JeuContrat(const JeuContrat&) = delete;
  JeuContrat& operator=(const JeuContrat&) = delete;

  EtatJeu etat;

  // The hands to play: a full deal, or an end position of `cartesParMain` cards a hand.
  void ChargeDonne(const DealMasks& mains);
  void ChargePuzzle(const DealMasks& mains, int cartesParMain);

  // Deal sheet. The choices are refused (false, with the message) while a contract is validated
  // or an assessment is shown; the validation needs both choices.
  bool ChoixJoueur(Seat declarant);
  bool ChoixContrat(int numero);  // 1..35: 5 * (level - 1) + 1..4 for clubs..spades, 5 for NT
  bool Valide();
  void RetourDebut();
  void Initialise();               // back to no contract at all
  int JeuAutomatique(int nombre);  // the cards played
  // The assessment on random deals: refused (false) while one is shown, and with the message
  // while the contract or the declarer is missing. The 52 cards go back to their hands and the
  // play is blocked until a validation; once the sample is solved, TermineEstimation marks the
  // histogram drawn and the solver tables to rebuild.
  bool DebuteEstimation();
  void TermineEstimation();

  // Puzzle sheet: each change solves the opening position again.
  void ChangeJoueur(Seat main);
  void ChangeAtout(int atout);  // 1..4, 5 for no trump
  void Remplit();

  // Both sheets.
  RefusCarte PeutJouer(Suit couleur, Rank hauteur) const;
  // A card of the hand on move is played and judged; the last card played, lying on the table,
  // is taken back; anything else is ignored. True when something happened.
  bool PoseCarteManuel(Suit couleur, Rank hauteur);
  void CarteSuivante();
  void AnnuleCarte();
  void MontreDiable();
  void CacheDiable();

  Seat JoueurEnMain(int n) const;
  // Winner of the trick of cards m..m+3; stores the winning card's place in that trick.
  Seat GagnantPli(int m);
  // The request for the position of card n; `validation` for the opening position of a
  // contract. The table-management bytes follow the sheet and the rebuild flag.
  Tdonne PrepareSolveur(int n, bool validation) const;
  // The position in which the next card is chosen, null when no card is left to play.
  const Tfutursplis* PositionCourante() const;
  int CartesParMain() const { return cartesParMain_; }
  int DerniereCarte() const { return 4 * cartesParMain_; }
  GenreJeu Genre() const { return genre_; }

  std::uint64_t NombreResolutions() const { return resolutions_; }
  void FixeTirage(TirageSon tirage) { tirage_ = std::move(tirage); }
  // Called while the hourglass is up, before a long solve, so that the sheet can show it.
  void FixeAvantAttente(std::function<void()> rappel) { avantAttente_ = std::move(rappel); }

 private:
  Seat PremierEntameur() const;
  int PlisDuCampDeclarant(int plisFinis) const;
  void RechargeMains();
  futPli Resoudre(int n, bool validation);
  int JugeCarte(int n);
  void PoseCarte(int n);
  void ApresPose(int n, int projection);
  void AnalyseCarteSuivante(int n, int indexCarte);
  void FaitLevees(int projection);
  void RestaureLevees();
  void CartesDuDiable();
  void DefaitCarte();
  void AfficheScore();
  std::string TexteProjection(int p) const;
  int CompleteCarte(int n);
  void MontreTapis();

  GenreJeu genre_;
  VariablesGlobales& vg_;
  SolveurDoubleMort& solveur_;
  ArbreAnalyse arbre_;
  DealMasks mainsDepart_{};
  int cartesParMain_ = 13;
  std::uint64_t resolutions_ = 0;
  TirageSon tirage_;
  std::function<void()> avantAttente_;
};

}  // namespace karvelto
