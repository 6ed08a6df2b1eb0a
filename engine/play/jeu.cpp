/*
 * Runs the play of a deal or a puzzle against a solver that sees all four hands, keeping
 * everything the screens show in the public etat, while ArbreAnalyse owns the solved positions.
 * Valide, or Remplit for a puzzle, solves the opening position. Each card then played, by hand
 * through PoseCarteManuel or by the solver through CarteSuivante, is judged against its node and
 * leaves the presence grid; the position after it is solved, or found among children already
 * solved. etat.ligneAnalyse[n] is the node before card n, so an undo only steps back.
 */
#include "play/jeu.h"

#include <cstdlib>
#include <filesystem>

#include "model/deal.h"
#include "model/random.h"
#include "scoring/result_lines.h"

namespace karvelto {

namespace {

constexpr const char* kImageSensDuJeu = "sensTapis.bmp";
constexpr const char* kImageSablier = "sablier.bmp";
constexpr const char* kSonCarte = "Sons/Jeu/carte_1.wav";
constexpr const char* kSonFinDePli = "Sons/Jeu/jeudeCartes.wav";
constexpr const char* kDosDeclarant = "Dos.bmp";
constexpr const char* kDosDefense = "DosCouche.bmp";
// A solve expected to take longer than this (in days) puts up the hourglass.
constexpr double kAttenteVisible = 2e-6;
// Only the first cards of a deal are slow enough to deserve it.
constexpr int kDerniereCarteAttente = 8;

// The place of the winning card among the four cards from `premiere`, by the rules of play:
// a trump beats any other suit; otherwise the highest card of the suit led wins.
int PlaceGagnante(const std::array<EnregistrementCarte, 53>& jeu, int premiere, Strain atout) {
  Suit gagnante = jeu[premiere].couleur;
  if (atout != kSansAtout) {
    for (int k = premiere; k < premiere + 4; ++k) {
      if (jeu[k].couleur == atout) gagnante = atout;
    }
  }
  // place is 1-based: 1 for the card led, 4 for the last, so callers add it to the index just
  // before the trick's first card.
  int place = 0;
  Rank haute = -1;
  for (int k = 0; k < 4; ++k) {
    const EnregistrementCarte& c = jeu[premiere + k];
    if (c.couleur == gagnante && c.hauteur > haute) {
      haute = c.hauteur;
      place = k + 1;
    }
  }
  return place;
}

}  // namespace

futPli ArbreAnalyse::Nouveau() {
  // The tree owns every node, and the raw pointer handed out stays valid only until Libere, so
  // etat.ligneAnalyse and the fils and suivant links must be cleared or refilled along with it.
  noeuds_.push_back(std::make_unique<Tfutursplis>());
  return noeuds_.back().get();
}

void ArbreAnalyse::Libere() {
  noeuds_.clear();
}

Jugement ImageJugement(int perdus, int ratio) {
  // The flag returned with the image lets the card sound play on the deal sheet; only a correct
  // card with ratio at most 5 sets it true.
  if (perdus == 0)
    return ratio <= 5 ? Jugement{"GoodMove.bmp", true} : Jugement{"VeryGoodMove.bmp", false};
  if (perdus == 1) return {"BadMove.bmp", false};
  return {"VeryBadMove.bmp", false};
}

std::string SonJugement(int perdus, int ratio, const TirageSon& tirage) {
  const auto fichier = [&tirage](const char* dossier, const char* nom, int nombre) {
    // tirage picks the file number; with the default draw of JugeCarte, which gives 1..nombre, a
    // correct card with ratio 3 may give Sons/Posit/Posit_4.wav.
    return std::string("Sons/") + dossier + "/" + nom + std::to_string(tirage(nombre)) + ".wav";
  };
  if (perdus == 0) {
    // A card that any other would have matched earns no praise.
    if (ratio <= 1) return "";
    if (ratio <= 5) return fichier("Posit", "Posit_", 8);
    return fichier("PositPlus", "Posit_", 5);
  }
  // One trick lost with a ratio of exactly 2 draws from the NegatPlus folder; two or more tricks
  // lost draw from NegatPlusPlus.
  if (perdus == 1) {
    if (ratio == 2) return fichier("NegatPlus", "Negat_", 15);
    return fichier("Negat", "Negat_", 12);
  }
  return fichier("NegatPlusPlus", "Negat_", 4);
}

// Holds vg_ and solveur_ by reference, so both must outlive the object.
JeuContrat::JeuContrat(GenreJeu genre, VariablesGlobales& vg, SolveurDoubleMort& solveur)
    : genre_(genre), vg_(vg), solveur_(solveur) {}

JeuContrat::~JeuContrat() = default;

void JeuContrat::ChargeDonne(const DealMasks& mains) {
  mainsDepart_ = mains;
  cartesParMain_ = 13;
  // Freeing the tree and emptying ligneAnalyse go together, since ligneAnalyse points to the freed
  // nodes.
  arbre_.Libere();
  etat.ligneAnalyse.clear();
  etat.contratValide = false;
  etat.evaluationAffichee = false;
  RechargeMains();
}

void JeuContrat::ChargePuzzle(const DealMasks& mains, int cartesParMain) {
  mainsDepart_ = mains;
  cartesParMain_ = cartesParMain;
  // A puzzle starts with South declaring and clubs as trump, unless these were already chosen.
  if (etat.declarant == kAucunChoix) etat.declarant = kSud;
  if (etat.atout == kAucunChoix) etat.atout = kTrefle;
  arbre_.Libere();
  etat.ligneAnalyse.clear();
  etat.contratValide = false;
  RechargeMains();
}

// All cards back in their hands and nothing on the table.
void JeuContrat::RechargeMains() {
  etat.presence = GridFromMasks(mainsDepart_);
  etat.cartesJouees = 0;
  etat.jeu = {};
  etat.gagnantPli = {};
  etat.positionGagnante = {};
  etat.commentaires = {};
  etat.projections = {};
  etat.tapis.clear();
  etat.piles.clear();
  etat.diable.clear();
  etat.resultat = {};
  etat.commentaire.clear();
  etat.sonJugement.clear();
  etat.sonPose.clear();
}

bool JeuContrat::ChoixJoueur(Seat declarant) {
  // The declarer cannot change while a contract is validated or an assessment is on show;
  // Initialise must come first.
  if (etat.contratValide || etat.evaluationAffichee) {
    etat.message = vg_.textes.analysisInitializeFirst;
    return false;
  }
  etat.declarant = declarant;
  return true;
}

bool JeuContrat::ChoixContrat(int numero) {
  if (etat.contratValide || etat.evaluationAffichee) {
    etat.message = vg_.textes.analysisInitializeFirst;
    return false;
  }
  // The buttons stand in rows of five per level, no trump last: the fifth column is strain 0.
  etat.numeroContrat = numero;
  // Example: button 7 is level 2 with strain 2, and button 10 is level 2 with strain 0, no trump.
  etat.atout = numero % 5;
  etat.niveau = (numero - 1) / 5 + 1;
  return true;
}

bool JeuContrat::Valide() {
  if (genre_ == GenreJeu::Puzzle) {
    Remplit();
    return true;
  }
  if (etat.atout == kAucunChoix || etat.declarant == kAucunChoix) {
    etat.message = vg_.textes.analysisChooseContractFirst;
    return false;
  }
  etat.nomCamp = SameSide(etat.declarant, kSud) ? " Nord-Sud" : " Est-Ouest";
  arbre_.Libere();
  etat.ligneAnalyse.assign(53, nullptr);
  etat.imageCentre = kImageSensDuJeu;
  etat.cartesDuDiable = false;
  RechargeMains();
  // The real deal is back: neither the assessment nor its histogram is on show any more.
  etat.evaluationAffichee = false;
  etat.histogrammeFait = false;

  // cartesJouees is 1 only while the opening position is solved, and it is back to 0 before
  // FaitLevees, which files the projection under card 0.
  etat.cartesJouees = 1;
  const futPli noeud = Resoudre(1, true);
  etat.imageCentre = kImageSensDuJeu;
  etat.ligneAnalyse[1] = noeud;
  const int meilleur = noeud->plis[1];
  // plis[1] counts the tricks the side on lead can take, turned here into the declaring side's
  // count: with 13 cards, a defender on lead and a best of 4, the projection is 9.
  const int projection =
      SameSide(noeud->joueur, etat.declarant) ? meilleur : cartesParMain_ - meilleur;
  etat.contratValide = true;
  etat.cartesJouees = 0;
  FaitLevees(projection);
  etat.aJouer = PremierEntameur();
  return true;
}

void JeuContrat::RetourDebut() {
  if (genre_ == GenreJeu::Puzzle) {
    Remplit();
  } else {
    Valide();
  }
}

void JeuContrat::Initialise() {
  arbre_.Libere();
  const bool son = etat.sonActif;
  // Everything returns to its defaults except the sound switch, which the user keeps across deals.
  etat = EtatJeu{};
  etat.sonActif = son;
  RechargeMains();
}

void JeuContrat::ChangeJoueur(Seat main) {
  etat.declarant = main;
  Remplit();
}

void JeuContrat::ChangeAtout(int atout) {
  etat.atout = atout;
  Remplit();
}

void JeuContrat::Remplit() {
  etat.nomCamp = SameSide(etat.declarant, kSud) ? " Nord-Sud" : " Est-Ouest";
  etat.imageCentre = kImageSensDuJeu;
  arbre_.Libere();
  // Sized from DerniereCarte so that index DerniereCarte exists. Unlike Valide, this gives the
  // lead to the declarer and leaves the assessment flags alone.
  etat.ligneAnalyse.assign(static_cast<std::size_t>(DerniereCarte() + 1), nullptr);
  etat.texteProjection.clear();
  RechargeMains();

  etat.cartesJouees = 1;
  const futPli noeud = Resoudre(1, true);
  etat.ligneAnalyse[1] = noeud;
  const int meilleur = noeud->plis[1];
  const int projection =
      SameSide(noeud->joueur, etat.declarant) ? meilleur : cartesParMain_ - meilleur;
  etat.cartesJouees = 0;
  etat.contratValide = true;
  FaitLevees(projection);
  etat.aJouer = etat.declarant;
  etat.cartesDuDiable = false;
  etat.diable.clear();
}

Seat JeuContrat::PremierEntameur() const {
  // A deal is led by the seat after the declarer, a puzzle by the declarer.
  return genre_ == GenreJeu::Puzzle ? etat.declarant : NextSeat[etat.declarant];
}

Seat JeuContrat::JoueurEnMain(int n) const {
  // A trick's first card is played by the winner of the previous trick: for n = 5, cards 1..4 are
  // compared, and place p gives jeu[p].
  if (n % 4 == 1) {
    if (n < 5) return PremierEntameur();
    const int place = PlaceGagnante(etat.jeu, n - 4, etat.atout % 5);
    return etat.jeu[n - 5 + place].siege;
  }
  return NextSeat[etat.jeu[n - 1].siege];
}

Seat JeuContrat::GagnantPli(int m) {
  const int place = PlaceGagnante(etat.jeu, m, etat.atout % 5);
  etat.positionGagnante[(m + 3) / 4] = static_cast<std::uint8_t>(place);
  return etat.jeu[m - 1 + place].siege;
}

Tdonne JeuContrat::PrepareSolveur(int n, bool validation) const {
  Tdonne r;
  r.ModeSolveur = kModeCartes;
  r.AtoutSolveur = static_cast<std::uint8_t>(etat.atout);
  // The cards of the trick in progress have left the presence table already.
  r.MainsSolveur = MasksFromGrid(etat.presence);
  // premiere is the number of the trick's first card: n = 7 gives 5, and cards 5 and 6 go into
  // PliCouleur and PliHauteur at 1 and 2.
  const int premiere = n - (n - 1) % 4;
  r.EntameurPli =
      static_cast<std::uint8_t>(n == premiere ? JoueurEnMain(n) : etat.jeu[premiere].siege);
  for (int k = premiere; k < n; ++k) {
    r.PliCouleur[k - premiere + 1] = static_cast<std::uint8_t>(etat.jeu[k].couleur);
    r.PliHauteur[k - premiere + 1] = static_cast<std::uint8_t>(etat.jeu[k].hauteur);
  }

  // The opening analysis of a deal rebuilds the per-deal tables, which every later position
  // shares; fresh position trees every time, since the side on lead changes. After an
  // assessment has used the solver for other deals, everything is rebuilt and freed. A puzzle
  // is small enough to rebuild everything at each call.
  std::array<std::uint8_t, 6> octets{1, 2, 2, 2, 1, 2};
  // A puzzle takes precedence over the rebuild asked for by an assessment, which in turn takes
  // precedence over the validation case.
  if (genre_ == GenreJeu::Puzzle) {
    octets = {1, 1, 1, 1, 1, 1};
  } else if (etat.reconstruireTables) {
    octets = {1, 2, 1, 1, 1, 1};
  } else if (validation) {
    octets = {1, 1, 1, 1, 1, 2};
  }
  r.RazArbres = octets[0];
  r.RazOrdre = octets[1];
  r.RazDonne = octets[2];
  r.RazIndex = octets[3];
  r.FinArbres = octets[4];
  r.FinIndex = octets[5];
  return r;
}

futPli JeuContrat::Resoudre(int n, bool validation) {
  const Tdonne requete = PrepareSolveur(n, validation);
  // The rebuild is asked for once: only the first solve after TermineEstimation makes it.
  etat.reconstruireTables = false;
  const futPli noeud = arbre_.Nouveau();

  // The hourglass shows only when the time stored for this leader and strain exceeds the threshold
  // (about 0.17 s) and the card is among the first eight.
  const bool attente =
      vg_.DureesResolution[requete.EntameurPli][etat.atout % 5] > kAttenteVisible &&
      n <= kDerniereCarteAttente;
  const std::string avant = etat.imageCentre;
  if (attente) {
    etat.sablierAffiche = true;
    etat.imageCentre = kImageSablier;
    // avantAttente_, when set, is called once the hourglass is in etat and before the solver
    // blocks.
    if (avantAttente_) avantAttente_();
  }
  solveur_.Requete = requete;
  solveur_.ResultatSolveur = noeud;
  solveur_.ResoudrePosition();
  ++resolutions_;
  if (attente) {
    etat.sablierAffiche = false;
    etat.imageCentre = avant;
  }
  // The new node leaves here unlinked; AnalyseCarteSuivante links each child to its parent.
  noeud->suivant = nullptr;
  noeud->fils.fill(nullptr);
  return noeud;
}

const Tfutursplis* JeuContrat::PositionCourante() const {
  const int n = etat.cartesJouees + 1;
  if (!etat.contratValide || n > DerniereCarte() ||
      n >= static_cast<int>(etat.ligneAnalyse.size())) {
    return nullptr;
  }
  return etat.ligneAnalyse[n];
}

RefusCarte JeuContrat::PeutJouer(Suit couleur, Rank hauteur) const {
  if (!etat.contratValide || etat.evaluationAffichee) return RefusCarte::PasDeJeu;
  const int n = etat.cartesJouees + 1;
  if (n > DerniereCarte()) return RefusCarte::Termine;
  Seat siege = 0;
  for (Seat p = 1; p <= 4; ++p) {
    // The card's owner is the seat whose presence grid still holds it; siege stays 0 when no hand
    // holds it.
    if (etat.presence[p][couleur][hauteur] != 0) siege = p;
  }
  if (siege == 0) return RefusCarte::HorsMain;
  if (siege != JoueurEnMain(n)) return RefusCarte::MauvaiseMain;
  // A card of another suit is refused while the seat still holds any card of the suit led.
  if (n % 4 != 1) {
    const Suit entame = etat.jeu[n - (n - 1) % 4].couleur;
    if (couleur != entame) {
      for (Rank r = 0; r <= 12; ++r) {
        if (etat.presence[siege][entame][r] != 0) return RefusCarte::Renonce;
      }
    }
  }
  return RefusCarte::Aucun;
}

bool JeuContrat::PoseCarteManuel(Suit couleur, Rank hauteur) {
  if (!etat.contratValide || etat.evaluationAffichee || etat.cartesJouees > DerniereCarte()) {
    return false;
  }
  // Clicking a card on the table takes it back only when it is the card played last; any other
  // card there makes the click fail.
  for (const EnregistrementCarte& c : etat.tapis) {
    if (c.couleur != couleur || c.hauteur != hauteur) continue;
    // Only the card played last can be taken back from the table.
    const EnregistrementCarte& derniere = etat.jeu[etat.cartesJouees];
    if (etat.cartesJouees == 0 || derniere.couleur != couleur || derniere.hauteur != hauteur) {
      return false;
    }
    DefaitCarte();
    return true;
  }
  if (PeutJouer(couleur, hauteur) != RefusCarte::Aucun) return false;

  const int n = etat.cartesJouees + 1;
  Seat siege = 0;
  for (Seat p = 1; p <= 4; ++p) {
    if (etat.presence[p][couleur][hauteur] != 0) siege = p;
  }
  etat.jeu[n] = {siege, couleur, hauteur, 0};
  etat.cartesJouees = n;
  // Judging comes before PoseCarte so that the card sound can depend on the judgement; the table
  // is cleared when a trick starts.
  const int projection = JugeCarte(n);
  if (n % 4 == 1) etat.tapis.clear();
  PoseCarte(n);
  ApresPose(n, projection);
  return true;
}

int JeuContrat::JugeCarte(int n) {
  const Tfutursplis& noeud = *etat.ligneAnalyse[n];
  EnregistrementCarte& carte = etat.jeu[n];
  const int meilleur = noeud.plis[1];
  int joue = meilleur;
  // The node lists the playable cards with the tricks that each keeps; a card not found in the
  // list keeps the best value.
  for (int k = 1; k <= noeud.nbCartes; ++k) {
    if (noeud.couleur[k] == carte.couleur && noeud.hauteur[k] == carte.hauteur)
      joue = noeud.plis[k];
  }
  carte.plis = joue;
  int egales = 0;
  while (egales < noeud.nbCartes && noeud.plis[egales + 1] == meilleur) ++egales;
  const int ratio = noeud.nbCartes / egales;
  const int perdus = std::abs(meilleur - joue);

  const LanguageTexts& t = vg_.textes;
  const bool puzzle = genre_ == GenreJeu::Puzzle;
  std::string texte;
  if (perdus == 0) {
    texte = puzzle ? t.puzzleCorrectCard : t.analysisCorrectCard;
  } else {
    texte = puzzle ? t.puzzleWrongCardGives : t.analysisWrongCardGives;
    if (perdus == 1) {
      texte += puzzle ? t.puzzleLostOneTrickFirst : t.analysisLostOneTrickFirst;
    } else {
      texte += std::to_string(perdus) + (puzzle ? t.puzzleTricksWord : t.analysisLostTricksFirst);
    }
  }
  etat.commentaire = texte;
  etat.commentaires[n] = texte;
  const Jugement jugement = ImageJugement(perdus, ratio);
  etat.imageJugement = jugement.image;
  etat.imageCentre = jugement.image;
  etat.sonCarte = jugement.sonCarte;

  etat.sonJugement.clear();
  if (etat.sonActif) {
    const TirageSon defaut = [this](int nombre) {
      return static_cast<int>(RandomBelow(vg_.etatAleatoire, nombre)) + 1;
    };
    // tirage_, when set, replaces the random draw, which gives 1..nombre from the shared random
    // state.
    etat.sonJugement = SonJugement(perdus, ratio, tirage_ ? tirage_ : defaut);
    const std::string& dossier = vg_.GestFic.dossierProgramme;
    // A missing sound file only leaves a message; its path is still kept in sonJugement.
    if (!etat.sonJugement.empty() && !dossier.empty()) {
      const std::filesystem::path chemin = std::filesystem::path(dossier) / etat.sonJugement;
      if (!std::filesystem::exists(chemin)) etat.message = chemin.string() + " n'existe pas";
    }
  }
  return CompleteCarte(n);
}

// What card n, its record complete, leaves for the declaring side: the tricks won so far plus
// what the card keeps. Takes the card out of its hand and settles a completed trick.
int JeuContrat::CompleteCarte(int n) {
  const EnregistrementCarte& carte = etat.jeu[n];
  // Example: n = 6 with 13 cards means one trick is done and 12 remain; a defender's card keeping
  // 5 leaves 7 to the declaring side, plus what that side won in trick 1.
  const int plisFinis = (n - 1) / 4;
  // plis counts, for the side of the card's player, the tricks still to come, this one included.
  const int valeur = SameSide(carte.siege, etat.declarant)
                         ? carte.plis
                         : (cartesParMain_ - plisFinis) - carte.plis;
  etat.presence[carte.siege][carte.couleur][carte.hauteur] = 0;
  // The fourth card settles its trick: the winner among cards n-3..n goes to gagnantPli[n/4].
  if (n % 4 == 0) etat.gagnantPli[n / 4] = static_cast<std::uint8_t>(GagnantPli(n - 3));
  return PlisDuCampDeclarant(plisFinis) + valeur;
}

int JeuContrat::PlisDuCampDeclarant(int plisFinis) const {
  int plis = 0;
  for (int t = 1; t <= plisFinis; ++t) {
    if (SameSide(etat.gagnantPli[t], etat.declarant)) ++plis;
  }
  return plis;
}

void JeuContrat::PoseCarte(int n) {
  etat.tapis.push_back(etat.jeu[n]);
  // On the deal sheet the card sound follows the judgement and would cover a sound of praise;
  // the puzzle sheet puts the card down before judging it, so its sound always starts.
  const bool son = etat.sonActif && (genre_ == GenreJeu::Puzzle || etat.sonCarte);
  etat.sonPose = son ? (n % 4 == 0 ? kSonFinDePli : kSonCarte) : "";
}

void JeuContrat::ApresPose(int n, int projection) {
  // After a whole trick, its winner leads; otherwise the next seat clockwise plays.
  etat.aJouer = n % 4 == 0 ? etat.gagnantPli[n / 4] : NextSeat[etat.jeu[n].siege];
  FaitLevees(projection);
  if (n == DerniereCarte()) {
    CartesDuDiable();
    if (genre_ == GenreJeu::Donne) AfficheScore();
  } else {
    AnalyseCarteSuivante(n, CardIndex(etat.jeu[n].couleur, etat.jeu[n].hauteur));
  }
}

void JeuContrat::AnalyseCarteSuivante(int n, int indexCarte) {
  const futPli parent = etat.ligneAnalyse[n];
  // A position already solved from this parent, as after an undo followed by the same card, is
  // reused rather than solved again.
  if (parent->fils[indexCarte] == nullptr) {
    const futPli noeud = Resoudre(n + 1, false);
    noeud->suivant = parent;
    parent->fils[indexCarte] = noeud;
  }
  etat.ligneAnalyse[n + 1] = parent->fils[indexCarte];
  CartesDuDiable();
}

void JeuContrat::CarteSuivante() {
  if (etat.histogrammeFait) {
    // The assessment dealt other hands: the validation puts the real deal back.
    etat.histogrammeFait = false;
    // Valide replays the deal from its first card, so the card played next is card 1.
    Valide();
  }
  if (etat.cartesJouees >= DerniereCarte()) return;
  if (!etat.contratValide) {
    etat.message = vg_.textes.analysisValidateContractFirst;
    return;
  }
  etat.imageCentre = kImageSensDuJeu;
  etat.commentaire.clear();
  etat.sonJugement.clear();
  if (etat.evaluationAffichee) return;

  const int n = etat.cartesJouees + 1;
  if (n % 4 == 1) etat.tapis.clear();
  const Tfutursplis& noeud = *etat.ligneAnalyse[n];
  // The solver's first listed card is played; it keeps the best value, plis[1].
  etat.jeu[n] = {noeud.joueur, noeud.couleur[1], noeud.hauteur[1], noeud.plis[1]};
  etat.cartesJouees = n;
  // Cards played by the solver carry no judgement, so undoing back to one of them shows no
  // comment.
  etat.commentaires[n].clear();
  const int projection = CompleteCarte(n);
  etat.tapis.push_back(etat.jeu[n]);
  etat.sonPose = etat.sonActif ? (n % 4 == 0 ? kSonFinDePli : kSonCarte) : "";
  ApresPose(n, projection);
}

int JeuContrat::JeuAutomatique(int nombre) {
  if (!etat.contratValide) {
    etat.message = vg_.textes.analysisValidateContractFirst;
    return 0;
  }
  if (etat.evaluationAffichee) {
    etat.message = vg_.textes.analysisChooseContractFirst;
    return 0;
  }
  const int debut = etat.cartesJouees;
  for (int k = 0; k < nombre; ++k) {
    const int avant = etat.cartesJouees;
    CarteSuivante();
    // A call that plays no card (end of play, no contract, or an assessment on show) stops the
    // loop; the return is the count of cards played.
    if (etat.cartesJouees == avant) break;
  }
  return etat.cartesJouees - debut;
}

bool JeuContrat::DebuteEstimation() {
  if (etat.evaluationAffichee) return false;
  if (etat.atout == kAucunChoix || etat.declarant == kAucunChoix) {
    etat.message = vg_.textes.analysisChooseContractFirst;
    return false;
  }
  RechargeMains();
  etat.imageCentre = kImageSensDuJeu;
  etat.texteProjection.clear();
  etat.cartesDuDiable = false;
  // While evaluationAffichee is set, contracts cannot change and cards cannot be played.
  etat.evaluationAffichee = true;
  etat.aJouer = NextSeat[etat.declarant];
  return true;
}

void JeuContrat::TermineEstimation() {
  // The next CarteSuivante validates the real deal again, and its opening solve rebuilds the
  // solver's tables.
  etat.histogrammeFait = true;
  etat.reconstruireTables = true;
}

void JeuContrat::AnnuleCarte() {
  if (etat.cartesJouees == 0) return;
  DefaitCarte();
  CartesDuDiable();
}

void JeuContrat::DefaitCarte() {
  const int n = etat.cartesJouees;
  const EnregistrementCarte carte = etat.jeu[n];
  // Undoing keeps ligneAnalyse[n]: the position before card n is unchanged, so the same node
  // serves again.
  etat.presence[carte.siege][carte.couleur][carte.hauteur] = 1;
  etat.imageCentre = kImageSensDuJeu;
  etat.aJouer = carte.siege;
  etat.cartesJouees = n - 1;
  etat.commentaire = n - 1 > 0 ? etat.commentaires[n - 1] : "";
  etat.sonJugement.clear();
  etat.sonPose.clear();
  MontreTapis();
  etat.resultat = {};
  RestaureLevees();
}

// The table shows the trick of the last card played: after a whole trick, that whole trick.
void JeuContrat::MontreTapis() {
  etat.tapis.clear();
  const int n = etat.cartesJouees;
  if (n == 0) return;
  // n = 6 shows cards 5 and 6; n = 8 shows the whole trick, 5..8.
  for (int k = n - (n - 1) % 4; k <= n; ++k) etat.tapis.push_back(etat.jeu[k]);
}

void JeuContrat::FaitLevees(int projection) {
  RestaureLevees();
  etat.texteProjection = TexteProjection(projection);
  // Filing the projection under the card count lets an undo restore it through RestaureLevees.
  etat.projections[etat.cartesJouees] = etat.texteProjection;
}

void JeuContrat::RestaureLevees() {
  etat.piles.clear();
  // One pile per completed trick, showing the back of the side that won it.
  for (int t = 1; t <= etat.cartesJouees / 4; ++t) {
    etat.piles.push_back(SameSide(etat.gagnantPli[t], etat.declarant) ? kDosDeclarant
                                                                      : kDosDefense);
  }
  etat.texteProjection = etat.projections[etat.cartesJouees];
}

std::string JeuContrat::TexteProjection(int p) const {
  const LanguageTexts& t = vg_.textes;
  if (genre_ == GenreJeu::Puzzle) {
    return (SameSide(etat.declarant, kSud) ? t.puzzleNorthSouthWillMake
                                           : t.puzzleEastWestWillMake) +
           std::to_string(p) + (p < 2 ? t.puzzleTrickWord : t.puzzleTricksWord);
  }
  return etat.nomCamp + t.bothSheetsWillWin + std::to_string(p) +
         (p < 2 ? t.trickWord : t.tricksWord);
}

void JeuContrat::CartesDuDiable() {
  etat.diable.clear();
  const Tfutursplis* noeud = PositionCourante();
  // The list is always emptied first, so it stays empty while hidden or when no position is
  // solved.
  if (!etat.cartesDuDiable || noeud == nullptr) return;
  for (int k = 1; k <= noeud->nbCartes; ++k) {
    // etat.diable receives every card that keeps as many tricks as the solver's first card.
    if (noeud->plis[k] == noeud->plis[1])
      etat.diable.push_back({noeud->couleur[k], noeud->hauteur[k]});
  }
}

void JeuContrat::MontreDiable() {
  if (!etat.contratValide) return;
  etat.cartesDuDiable = true;
  CartesDuDiable();
}

void JeuContrat::CacheDiable() {
  etat.cartesDuDiable = false;
  etat.diable.clear();
}

void JeuContrat::AfficheScore() {
  std::array<Seat, 14> gagnants{};
  for (int t = 1; t <= 13; ++t) gagnants[t] = etat.gagnantPli[t];
  // The namespace-qualified call reaches the free function AfficheScore, not this member.
  const ResultatContrat r =
      karvelto::AfficheScore(gagnants, etat.declarant, etat.atout, etat.niveau, vg_.textes.score);
  etat.plisParCamp = {r.plisEstOuest, r.plisNordSud};
  etat.resultat = r.lignes;
}

}  // namespace karvelto
