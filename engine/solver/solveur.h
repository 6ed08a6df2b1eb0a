// The double-dummy solver.
//
// A caller fills `Requete` (four hands, the strain, the seat that led the current trick and the
// cards already on the table), points `ResultatSolveur` at a record it owns and calls
// `ResoudrePosition`. In trick mode the answer is how many of the remaining tricks the side to
// move takes; in card mode it is that number for every legal card of the player to move.
// One object solves one position at a time; each thread owns its own object.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/cards.h"
#include "solver/arbres.h"
#include "solver/noeud.h"
#include "solver/table_suites.h"

namespace karvelto {

inline constexpr std::int32_t kModePlis = 1;    // trick mode
inline constexpr std::int32_t kModeCartes = 2;  // card mode

// One solve request. The six table-management bytes say which tables the solver builds afresh,
// keeps or frees around the call: 1 = fresh, 2 = keep, 3 = free then fresh (Raz*); 1 = free at
// the end, 2 = keep (Fin*). Kept position trees must come from solves of the same cards in the
// same strain; any seat may lead, since they hold their bounds for North-South.
struct Tdonne {
  std::int32_t ModeSolveur = kModePlis;
  std::uint8_t RazArbres = 1;
  std::uint8_t RazOrdre = 1;
  std::uint8_t RazDonne = 1;
  std::uint8_t RazIndex = 1;
  std::uint8_t FinArbres = 1;
  std::uint8_t FinIndex = 1;
  std::uint8_t AtoutSolveur = 0;  // strain, taken modulo 5 (5 is no trump too)
  std::uint8_t EntameurPli = kSud;
  std::int32_t NumeroDonne = 0;
  std::array<std::uint8_t, 4> PliCouleur{};  // [1..3] suits on the table, 0 = empty place
  std::array<std::uint8_t, 4> PliHauteur{};  // [1..3] their ranks
  DealMasks MainsSolveur{};                  // cards still in the hands
  std::uint8_t ConsigneEntame = 0;           // lead directive, 0 = none
  std::uint8_t CouleurEntame = 0;
  std::uint8_t JoueurConsigne = 0;
};

struct Tfutursplis;
using futPli = Tfutursplis*;

// The solver's answer, also the node of the play sheets' analysis trees (`suivant`, `fils`).
struct Tfutursplis {
  std::int32_t nbCartes = 0;
  std::int32_t joueur = 0;
  std::array<std::int32_t, 14> couleur{};  // [1..13]
  std::array<std::int32_t, 14> hauteur{};
  std::array<std::int32_t, 14> plis{};  // trick mode: plis[1]; -1 = not a valid position
  futPli suivant = nullptr;
  std::array<futPli, 53> fils{};
};

struct TNoeudArbre;   // node of a position tree
struct Encaissement;  // a plan of cashing suits one after another
struct BaremeEntame;  // the weights of the leads in one strain

class SolveurDoubleMort {
 public:
  SolveurDoubleMort();
  ~SolveurDoubleMort();
  SolveurDoubleMort(const SolveurDoubleMort&) = delete;
  SolveurDoubleMort& operator=(const SolveurDoubleMort&) = delete;

  Tdonne Requete;                    // filled by the caller before each call
  futPli ResultatSolveur = nullptr;  // owned by the caller

  // Reads `Requete`, writes `*ResultatSolveur`. An invalid position only sets plis[1] to -1.
  void ResoudrePosition();
  // Frees the position trees and the suit-analysis index kept between calls.
  void LibereArbres();
  // Search nodes created since construction, roots included.
  std::uint64_t NoeudsCherches() const { return noeudsCrees_; }
  // Of those, the cards that complete a trick: what other solvers commonly count as their
  // nodes, one a trick reached rather than one a card.
  std::uint64_t NoeudsFinDePli() const { return noeudsFinDePli_; }
  // The targets searched by the last call, in order (diagnostics).
  std::span<const std::int8_t> CiblesDerniereResolution() const {
    return {cibles_.data(), static_cast<std::size_t>(nbCibles_)};
  }
  // What the quick-trick estimates credit at the position of `Requete` (tests): with no card on
  // the table, the tricks the leader's side takes at once and the losing-trick count of the
  // other side; with one card led, the tricks of the side of the seat to play (after a lead with
  // trumps, the search itself relies on the ruffs alone). Each comes with the per-suit relevant
  // ranks it relied on (13 = none). The tables are managed as for a solve.
  struct Estimations {
    int levees = 0;
    std::array<std::int8_t, 5> rangsLevees{};
    int perte = 0;
    std::array<std::int8_t, 5> rangsPerte{};
    int coupe = 0;  // tricks of a ruff in partner's hand and of master trumps
    std::array<std::int8_t, 5> rangsCoupe{};
    int croisees = 0;  // tricks of a crossruff
    std::array<std::int8_t, 5> rangsCroisees{};
    int longueur = 0;  // tricks of the leader's side through its length in trumps (no rank)
    int tete = 0;      // tricks of the leader's side with the best trumps of one hand
    std::array<std::int8_t, 5> rangsTete{};
    // The hand of a side holding every trump in play, with its masters: the leader's side, then
    // the other side.
    int mainAtouts = 0;
    std::array<std::int8_t, 5> rangsMainAtouts{};
    int mainAtoutsAdverse = 0;
    std::array<std::int8_t, 5> rangsMainAtoutsAdverse{};
    // The quick tricks (`levees`) as the search asks for them, told that `k` tricks settle the
    // node: [k] for k = 1 up to `levees`, with the ranks relied on for those k alone.
    std::array<int, 14> leveesPour{};
    std::array<std::array<std::int8_t, 5>, 14> rangsPour{};
    bool operator==(const Estimations&) const = default;
  };
  Estimations EstimerPosition();
  // Leaves of the position trees now held (diagnostics).
  std::size_t FeuillesArbres() const { return nbClasses_; }

 private:
  // Set-up and drivers.
  bool RequeteAcceptable() const;
  void PiloteLevees();
  int ValeurRacine();
  void PiloteCartes();
  int EstimationOuverture() const;
  void DernierPliDirect();
  bool ChercherRacine();
  void AjouterCarte(int couleur, int hauteur, int plis);
  bool DejaListee(int couleur, int hauteur) const;
  void GererTablesDebut();
  void GererTablesFin();

  // Search.
  void Chercher(TNoeud& n);
  void MajPlace();
  TNoeud& JouerEtCreer(TNoeud& n);
  void JouerCarte(const TCoup& m);
  void ReprendreCarte(TNoeud& c);
  bool CoupSuivant(TNoeud& n);
  void RemonterResultat(TNoeud& c, TNoeud& p, int voulu);
  void GenererCoups(TNoeud& n);
  int AjouterSuite(TNoeud& n, int nb, int joueur, int couleur);
  void OrdonnerCoups(TNoeud& n, int nb);
  void AutreCouleurDAbord(TNoeud& n) const;
  // Second hand following suit: what its weights take from the trick and the holdings, the same
  // for every card it may play.
  struct SecondFournit {
    int rangEntame = 0;
    int moinsCherSur = -1;     // the cheapest card that takes the trick for good, or -1
    int reponse = kRangAucun;  // the reply remembered for these cards of the suit
    int haute = -1;            // the top card still out
  };
  // What the cards already played to the trick say to the seat about to play.
  struct EtatPli {
    int gagnant = 0;       // seat whose card is winning so far
    int codeGagnant = -1;  // its code (rank + 16 of the suit led, + 32 trump)
    bool coupe = false;    // a trump is winning a trick led in another suit
    SecondFournit second;  // filled when second hand follows suit
  };
  EtatPli EtatDuPli() const;
  // The trick as far as it has been played, after the card at some depth: the depth and seat of
  // the card winning it so far, the trumps played to it, the cards that followed the suit led.
  struct PliJoue {
    std::int8_t meilleure = 0;
    std::int8_t gagnant = 0;
    std::int8_t atouts = 0;
    std::int8_t fournis = 0;
    // The depth of the card whose rank made the winner win; none (0) when the winner faced no
    // card of its own suit (the lead followed by no one, or a single trump).
    int Decisive() const { return atouts <= 1 && (fournis == 0 || atouts == 1) ? 0 : meilleure; }
  };
  // Defined below the class, inline: every card played goes through it.
  PliJoue AjouterAuPli(int code, int couleur, Seat joueur) const;
  // A lead's weight is its suit's share, the same for every card of the suit, plus what the
  // card adds: whether it is the suit's top card, a sequence, the low card towards partner's
  // top card, a lead that cut off here before.
  struct PoidsCouleurEntame {
    int base = 0;
    int haute = -1;           // the suit's top card in play
    int siHaute = 0;          // added when the card led is that top card
    int sinon = 0;            // added otherwise
    int siSequence = 0;       // added for a run of two or more high cards
    int versPartenaire = -1;  // the low card of the longer hand towards partner's top card
  };
  void PoidsSelonMaitre(PoidsCouleurEntame& e, Suit s, int maitre,
                        const BaremeEntame& bareme) const;
  PoidsCouleurEntame PoidsEntameSansAtout(Suit s) const;
  PoidsCouleurEntame PoidsEntameAtout(Suit s) const;
  int PoidsCarteEntame(const PoidsCouleurEntame& e, const TCoup& m) const;
  int PoidsSuiteSansAtout(const TCoup& m, const EtatPli& etat) const;
  int PoidsSuiteAtout(const TCoup& m, bool derniereDeSaCouleur, const EtatPli& etat) const;
  int PoidsDefausse(const TCoup& m, bool derniereDeSaCouleur) const;
  int PoidsAlternativesAdverses(int joueur, int couleur) const;
  int VersMaitrePartenaire(Seat p, int s) const;
  bool TientSecondeEtTroisieme(Seat p, Suit s) const;
  bool AdversairesCroisent(Seat p) const;
  SecondFournit PreparerSecondFournit(Seat p, Suit s) const;
  int PoidsSecondFournit(const TCoup& m, const SecondFournit& sf, bool gagne) const;
  void FinDePli(TNoeud& c, const TCoup& coup);
  void DernierPli(TNoeud& c);
  // The last trick, one card in each hand, led by `entameur`: its winner, the suit that wins it
  // and the rank that decided it (kRangAucun when no rank did: a ruff or a lone card of the suit).
  struct IssueDernierPli {
    Seat gagnant;
    Suit couleur;
    int rangDecisif;
  };
  IssueDernierPli JouerDernierPli(Seat entameur) const;
  int Detenteur(int couleur, int hauteur) const;
  void RazOrdreCoups();

  // Estimates and tables. Each only saves work: answering "nothing found" would leave the
  // answers unchanged.
  bool EstimationsPermisesAuPli(int profondeurFinPli) const;
  bool EstimationPermiseApresEntame(int profondeurEntame) const;
  void LeveesRapides(TNoeud& c);
  void LeveesApresEntame(TNoeud& c);
  void Regler(TNoeud& c, int resultat, const std::array<std::int8_t, 5>& rangs);
  int BesoinPourRegler(int joueur, int plisGagnes, int plisJoues) const;
  // `besoin`: the tricks that would settle the node; among the plans that take them, the one
  // relying on the fewest cards is reported.
  int EstimerLeveesRapides(int entameur, int pli, std::array<std::int8_t, 5>& rangs, int besoin);
  int EstimerApresEntame(int entameur, int couleur, int pli, std::array<std::int8_t, 5>& rangs,
                         int besoin);
  int UnPliDePlus(int entameur, int pli, std::array<std::int8_t, 5>& rangs);
  void ChercherPosition(TNoeud& c);
  void RangerPosition(const TNoeud& n);
  const TFeuille* ChercherFeuille(int entameur, int pli);
  void AppliquerFeuille(TNoeud& c, const TFeuille& feuille);
  void RangerReponseSecond(int couleur, int rangEntame, int enJeu, int rang);
  int ReponseSecond(int couleur, int rangEntame, int enJeu) const;
  void RangerReponseTroisieme(int rangEntame, int rangSecond, int enJeu, int valeur);
  int ReponseTroisieme(int rangEntame, int rangSecond, int enJeu) const;
  void RefaireTablesDonne();
  void ViderCachesCouleurs();
  void NouvelIndex();
  void LibererIndex();
  void NouveauxArbres();
  void LibererArbre(TNoeudArbre*& racine);
  void LibererTousLesArbres();
  CaseArbre* NoeudArbre(int entameur, int pli, bool creer);
  BornesFeuille BornesRacine(const TFeuille& f, int pli) const;
  const TFeuille* FeuilleQuiRegle(const CaseArbre& noeud, int pli, int plisGagnes,
                                  const TFeuille** indice) const;
  void ReglerParFeuille(TNoeud& c, const TFeuille& feuille, int pli);
  TFeuille& ClasseDeLaPosition(CaseArbre& noeud, const std::array<std::int8_t, 5>& rangUtile,
                               int pli);
  CaseArbre* CaseDuNoeud(std::uint32_t etiquette);
  void AgrandirTableArbres();

  // The position of the current call.
  bool modeCartes_ = false;
  int Atout = kSansAtout;
  std::array<int, 5> LimitesCoupe{0, 7, 7, 7, 7};  // per suit; 7 = no ruff
  int EntameurRacine = kSud;
  bool bornesOuestEst_ = false;
  // North-South's tricks at the last solve from a trick start; -1 when the trees went since.
  int plisNordSud_ = -1;
  int Joueur = kSud;
  int PositionRacine = 1;
  std::array<std::array<std::int32_t, 5>, 5> Mains{};       // [seat][suit]
  std::array<std::array<std::int32_t, 14>, 5> Restantes{};  // [suit][trick]
  int NbCartesJeu = 0;
  int PlisRestants = 0;
  int ProfondeurMax = 0;
  int ProfondeurArbres = 0;  // above this depth the trees are consulted at trick ends directly
  std::array<std::int32_t, 14> Entameurs{};
  std::array<std::array<std::int8_t, 13>, 5> ResultatsCartes{};
  int Cible = 0;

  // Search state.
  int Profondeur = 0;
  int PlaceDansPli = 0;
  int NumeroPli = 0;
  int JoueurCourant = kSud;
  int CouleurCourante = 0;
  std::array<std::int32_t, 14> CouleurEntamee{};
  std::array<std::int32_t, 53> CartesJouees{};
  std::array<std::int32_t, 53> CouleursJouees{};
  std::array<std::int32_t, 53> BasSequence{};
  std::array<PliJoue, 53> PliEnCours{};
  std::array<std::int32_t, 14> CarteDecisive{};
  std::uint32_t PlisGagnesMasque = 0;
  std::int64_t Signature = 0;
  int RangEntame = 0;
  // [0] is the root's dummy parent, [d + 1] the node of depth d.
  std::array<TNoeud, 54> Noeuds{};

  // Move-ordering memory.
  std::array<std::int32_t, 49> TueurCouleur{};
  std::array<std::int32_t, 49> TueurHauteur{};
  std::array<std::array<std::array<std::array<std::int64_t, 13>, 13>, 5>, 5> Historique{};
  // By depth of a lead: the best move of a stored class that held the position without settling
  // it; suit 0 = none.
  std::array<std::int8_t, 54> IndiceCouleur{};
  std::array<std::int8_t, 54> IndiceHauteur{};

  // Tables kept between calls on the caller's request.
  std::array<std::array<TNoeudArbre*, 13>, 5> Arbres{};  // [seat on lead][trick]
  TNoeudIndex* Index = nullptr;

  // Single-suit analysis (analyse_couleur.cpp): rounds won in a row from the top, the lowest
  // rank that count relied on, and which hand of the side the line can end in (1 = the seat
  // analysed, 2 = its partner).
  struct ResultatCouleur {
    int levees = 0;
    int rang = kRangAucun;
    int fins = 0;
  };
  ResultatCouleur AnalyseCouleur(int joueur, int couleur, int limite);
  ResultatCouleur AnalyseApresEntame(int entameur, int couleur, int limite, int pli);
  ResultatCouleur AnalyserCouleur(int joueur, int couleur, int limite, int rangEntame);
  // One suit's holdings ([seat]) and its cards in play.
  struct Couleur {
    std::array<std::int32_t, 5> mains{};
    std::int32_t enJeu = 0;
  };
  Couleur CouleurEnJeu(int couleur, int rangEntame) const;
  static std::uint64_t CleOrdre(const Couleur& c, int joueur, int limite, int rangEntame);
  int JouerCouleur(const Couleur& c, int joueur, int seuil, int rangEntame, int besoin,
                   bool nouvelle);
  int RangSuffisant(const Couleur& c, int joueur, int rangEntame, int tours, int fins,
                    bool exactes);
  int RangPourTours(int joueur, int couleur, int tours, int rangEntame, int fin, int rang);
  int RangsPourBesoin(const Encaissement& plan, int joueur, int besoin, int couleurEntamee,
                      std::array<std::int8_t, 5>& rangs);
  std::array<int, 5> LimitesContre(int joueur, int toursAtout, int dejaJoue) const;
  void RemplirTable(TableSuites& table, int joueur, const std::array<int, 5>& limites, int exclue);
  void RemplirCouleur(TableSuites& table, int joueur, const std::array<int, 5>& limites, Suit s);
  void RemplirTableApresEntame(TableSuites& table, int joueur, const std::array<int, 5>& limites,
                               int couleur, int pli);
  Encaissement PlanApresTirage(const TableSuites& table, int joueur,
                               const std::array<int, 5>& limites, int departs, int exclue,
                               int toursExclue, int besoin);
  int AtoutsMaitres(int joueur, int& rang) const;
  int PlisParLongueurAtout(int joueur) const;
  int PlisAtoutsDeTete(int joueur, int besoin, int& rang) const;
  Suit CouleurSansEchappatoire(int entameur) const;
  int AtoutsEtMaitresDUneMain(int joueur, int besoin, std::array<std::int8_t, 5>& rangs) const;
  int CoupeChezPartenaire(int entameur, int& rang) const;
  int CoupePuisAtoutsMaitres(int joueur, int coupeur, int couleur, int surcoupe, int& rang) const;
  int CoupeApresEntame(int entameur, int couleur, int& rang) const;
  int CoupesCroisees(int entameur, int& rang) const;
  int CoupesCroiseesApresEntame(int entameur, int couleur, int& rang) const;
  Encaissement PlanAtoutsMaitres(int joueur) const;
  bool AssezDeRondes(int joueur, int seuil, Suit exclue = 0) const;
  int AtoutsDuCamp(int joueur) const;
  int RondesEnTete(int joueur, std::array<int, 5>& rondes, std::array<Seat, 5>& tete) const;
  int CartesAuDessusDeLaGarde(Seat gardien, Suit s) const;
  Encaissement PlanPuisAtoutsMaitres(const TableSuites& table, const Encaissement& atouts,
                                     int joueur, int besoin) const;
  int PlisAvantDefausseForcee(int joueur, const Encaissement& plan, int couleurEntamee) const;
  void LimiterAuxDefaussesForcees(int joueur, Encaissement& plan, int couleurEntamee,
                                  int toursEntamee, bool entameeCourte) const;
  bool CampCourt(int joueur, int couleur, int tours) const;
  // Per-deal suit cache, [seat][suit][ruff limit][cards of the suit in play]: the rounds, the
  // relevant rank (14 = not computed yet) and the endings of each analysis. The three sit in
  // one record, so that an answer costs one cache line rather than three.
  struct AnalyseRangee {
    std::uint8_t levees, rang, fins;
  };
  static_assert(sizeof(AnalyseRangee) == 3);
  std::vector<AnalyseRangee> CacheAnalyses;
  std::vector<std::uint32_t> EntreesCaches;  // written since the last clear
  bool CachesDebordes = false;               // too many to list: clear them all
  std::vector<std::uint64_t> MemoCouleur;    // positions of the suit analysis being run
  std::vector<std::uint64_t> MemoOrdres;     // answers by the order of the owners (`CleOrdre`)
  std::vector<std::uint64_t> MemoRondes;     // rounds by the order of the owners, never cleared
  // [trick]: the suits of the seat after the leader analysed so far (bit per suit) for the leads
  // of that trick. A lead leaves the other suits as they were, so every lead of the trick finds
  // them here; generating the leads of a trick empties its table.
  struct TableApresEntame {
    std::uint8_t remplies = 0;
    TableSuites table;
  };
  std::array<TableApresEntame, 14> TablesApresEntame{};
  std::uint32_t GenerationMemo = 0;
  // The relevant ranks of counts used in part (`RangPourTours`), direct-mapped: generation in
  // the high 32 bits, the 27-bit key, the rank in the low 5 bits. A new generation per deal.
  std::vector<std::uint64_t> CacheRangsTours;
  std::uint32_t GenerationRangsTours = 1;

  // Per-deal tables, [suit][cards of the suit still in play]: the owner string (two bits per
  // card, seat - 1, the highest card in the lowest bits) and the seat of the highest card. Kept
  // only for sets of cards in play at the last rebuild; other entries are never read.
  std::array<std::array<std::int32_t, kMasquesProprietaires>, 5> Proprietaires{};
  std::array<std::array<std::uint8_t, kMasquesProprietaires>, 5> ProprietaireHaut{};

  // Where the trees' records come from.
  Reserve<TNoeudArbre> NoeudsArbre{kCapaciteNoeudsArbre};
  Reserve<TBlocClasses> BlocsClasses{kCapaciteBlocsClasses};
  ReserveTableaux TableauxClasses{kCapaciteMotsClasses};
  Reserve<TNoeudIndex> NoeudsIndex{kCapaciteNoeudsIndex};
  std::vector<std::uint64_t> CacheIndex;
  std::uint32_t GenerationIndex = 1;
  std::size_t nbClasses_ = 0;
  // The hash table over the tree nodes (a power of two in size, at most half full); slots of an
  // older generation are free, so that freeing the trees costs nothing here.
  std::vector<CaseArbre> TableArbres;
  std::size_t CasesOccupees = 0;
  std::uint32_t GenerationArbres = 1;

  // Reply tables of the move ordering (layouts beside their types).
  TableReponses<kTailleReponsesSecond, kRangAucun> ReponsesSecond;
  TableReponses<kTailleReponsesTroisieme, 0> ReponsesTroisieme;

  std::uint64_t noeudsCrees_ = 0;
  std::uint64_t noeudsFinDePli_ = 0;
  std::array<std::int8_t, 32> cibles_{};
  int nbCibles_ = 0;
};

// The trick once the card `code` of `couleur` that `joueur` plays at the current depth is added
// to it. The trick's winner is known card by card, so the end of a trick needs no look back at
// its four cards.
inline SolveurDoubleMort::PliJoue SolveurDoubleMort::AjouterAuPli(int code, int couleur,
                                                                  Seat joueur) const {
  const int d = Profondeur;
  const auto atout = static_cast<std::int8_t>(couleur == Atout ? 1 : 0);
  if (PlaceDansPli == 1) {
    return {static_cast<std::int8_t>(d), static_cast<std::int8_t>(joueur), atout, 0};
  }
  PliJoue pli = PliEnCours[d - 1];
  if (code > CartesJouees[pli.meilleure]) {
    pli.meilleure = static_cast<std::int8_t>(d);
    pli.gagnant = static_cast<std::int8_t>(joueur);
  }
  pli.atouts = static_cast<std::int8_t>(pli.atouts + atout);
  if (couleur == CouleurEntamee[NumeroPli]) ++pli.fournis;
  return pli;
}

}  // namespace karvelto
