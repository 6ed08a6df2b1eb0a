/*
 * Adds double-dummy tags to the boards of a PBN file. `Annotate` reads the whole file, opens the
 * atomic writer for the output, splits the text into PBN parts, and hands `AnnoteTexte` a callback
 * that solves one board. The callback reads the board's Deal value into a card grid and runs
 * `AnalyseDonne`. It returns the declarer tricks, the par score and the par contract text, or
 * nothing, which leaves the board as it was. The annotated text goes through the same writer,
 * which replaces the output only when `Termine` succeeds.
 */
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "batch/analyse_donne.h"
#include "commands.h"
#include "pbn/annotation_pbn.h"
#include "pbn/ecriture_atomique.h"
#include "pbn/lecture_pbn.h"

namespace karvelto::cli {

namespace {

constexpr const char* kHelp =
    "Usage: karvelto-cli annotate IN.pbn [-o OUT.pbn]\n"
    "\n"
    "Adds the double-dummy analysis to every board of a PBN file that has a full\n"
    "deal, as the tags other bridge programs read:\n"
    "\n"
    "  [DoubleDummyTricks \"...\"]   20 hexadecimal digits, the tricks of declarers\n"
    "                               N, S, E, W, each in NT, S, H, D, C\n"
    "  [OptimumResultTable \"Declarer;Denomination\\2R;Result\\2R\"]\n"
    "                               followed by the same 20 counts, one a row (N NT 9)\n"
    "  [OptimumScore \"NS 420\"]      the par score from North-South's side\n"
    "  [ParContract \"NS 4S\"]        the side and the par contract(s), a failing one\n"
    "                               doubled (\"EW 5HX\"); \"Pass\" for a deal passed out\n"
    "\n"
    "The par is that of the vulnerability named by the board's [Vulnerable] tag\n"
    "(None, Love or -, NS, EW, All or Both; nobody when it is missing or empty).\n"
    "These tags replace the ones a board already has; every other byte of the\n"
    "file stays as it was, and boards without a full deal are left alone (a line\n"
    "on standard error says which). The file is written in one step: a temporary\n"
    "file beside it replaces it only when complete. Without -o, IN.pbn itself is\n"
    "rewritten. Files of more than a few boards show their progress on standard\n"
    "error. Exit status 1 when the file cannot be read or written.\n";

// Progress lines appear only when more boards than this have a Deal tag.
constexpr int kProgressionDes = 4;  // boards from which progress is shown

// A par contract as its level and strain letter, with 'X' when its tricks fall short of level plus
// 6: level 5 in hearts (strain 3) with 10 tricks gives 10 < 11, so "5HX".
std::string Contrat(const contratPar& p) {
  static constexpr const char* kAtout[] = {"NT", "C", "D", "H", "S"};
  std::string c = std::to_string(p.niveau) + kAtout[p.atout];
  if (p.plis < p.niveau + 6) c += 'X';
  return c;
}

// "NS 4S", "EW 5HX", "NS 4S,4H" when the two declarers of the side reach par in different
// contracts; "Pass" for a deal passed out.
std::string TexteContratPar(const Tdil& dil, int cas) {
  // A declarer name that maps to no seat, or a level of 0, stands for a deal passed out.
  const contratPar& premier = dil.par[cas][1];
  const Seat siege = SiegeDuNom(premier.declarant);
  if (siege == 0 || premier.niveau == 0) return "Pass";
  std::string texte = (siege == kNord || siege == kSud) ? "NS " : "EW ";
  texte += Contrat(premier);
  const contratPar& second = dil.par[cas][2];
  // The second entry is added only when it is a real contract whose text differs from the first,
  // so an identical one is not repeated.
  if (SiegeDuNom(second.declarant) != 0 && second.niveau != 0 &&
      Contrat(second) != Contrat(premier)) {
    texte += "," + Contrat(second);
  }
  return texte;
}

}  // namespace

int Annotate(const Arguments& args) {
  std::string entree, sortie;
  // Arguments are taken left to right: --help exits 0 where it is met, -o takes the next argument,
  // and the first word not starting with '-' is the input. Anything else, such as a second input
  // or a trailing -o, ends with status 2.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (args[i] == "-o" && i + 1 < args.size()) {
      sortie = args[++i];
    } else if (entree.empty() && !args[i].empty() && args[i][0] != '-') {
      entree = args[i];
    } else {
      std::fprintf(stderr, "karvelto-cli annotate: unexpected argument '%s'\n\n%s", args[i].c_str(),
                   kHelp);
      return 2;
    }
  }
  if (entree.empty()) {
    std::fprintf(stderr, "karvelto-cli annotate: no input file\n\n%s", kHelp);
    return 2;
  }
  if (sortie.empty()) sortie = entree;

  // Binary mode keeps every byte, line ends included, as read.
  std::ifstream in(entree, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "karvelto-cli annotate: cannot read %s\n", entree.c_str());
    return 1;
  }
  const std::string texte((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // bad() catches a read error partway; reaching the end of the file sets only eof and fail.
  if (in.bad()) {
    std::fprintf(stderr, "karvelto-cli annotate: cannot read %s\n", entree.c_str());
    return 1;
  }
  // Opened before the long part, so that a file that cannot be written fails at once.
  std::string erreur;
  EcritureAtomique ecriture(sortie);
  if (!ecriture.Ouvre(erreur)) {
    std::fprintf(stderr, "karvelto-cli annotate: %s\n", erreur.c_str());
    return 1;
  }
  const std::vector<PartiePbn> parties = LitPartiesPbn(texte);
  int total = 0;
  // Boards with a Deal tag: the denominator of the progress and summary lines.
  for (const PartiePbn& p : parties) total += p.Tag("Deal") != nullptr;

  // One solver and one set of globals serve every board; each board overwrites vg->grille before
  // its analysis.
  auto solveur = std::make_unique<SolveurDoubleMort>();
  auto vg = std::make_unique<VariablesGlobales>();
  int faits = 0;
  int annotes = 0;
  const auto analyse = [&](const PartiePbn& partie) -> std::optional<AnalysePbn> {
    const TagPbn* deal = partie.Tag("Deal");
    // faits counts every board handed to the callback, analysed or not, and names those without a
    // Board tag.
    ++faits;
    const TagPbn* board = partie.Tag("Board");
    const std::string nom = board ? "board " + board->valeur : "deal " + std::to_string(faits);
    CardGrid grille{};
    const LectureDeal lu = LitValeurDeal(deal->valeur, grille);
    // Only a complete deal of 13 cards a hand is solved. A corrupt one reports its reason, a
    // partial one a general note, and nullopt leaves the board's text untouched.
    if (lu.etat != EtatDeal::kComplet || lu.cartesParMain != 13) {
      std::fprintf(stderr, "%s: left as it is, no full deal (%s)\n", nom.c_str(),
                   lu.etat == EtatDeal::kCorrompu ? lu.raison.c_str() : "hands missing or short");
      return std::nullopt;
    }
    vg->grille = grille;
    AnalyseDonne(*vg, *solveur);
    AnalysePbn a;
    for (Seat d = 1; d <= 4; ++d) {
      for (Strain s = kSansAtout; s <= kPique; ++s) a.plis[d][s] = vg->PlisDeclarant[d][s];
    }
    const TagPbn* vulnerable = partie.Tag("Vulnerable");
    // A missing Vulnerable tag goes in as an empty string, which the help counts as nobody
    // vulnerable.
    const int cas = CasDeVulnerabilite(vulnerable ? vulnerable->valeur : "");
    a.scoreNordSud = ScoreParNordSud(vg->dil, cas);
    a.contratPar = TexteContratPar(vg->dil, cas);
    ++annotes;
    if (total > kProgressionDes) {
      std::fprintf(stderr, "annotate: %d/%d boards\n", faits, total);
    }
    return a;
  };
  const std::string annote = AnnoteTexte(texte, parties, analyse);

  // Termine runs only when Ecrit succeeded.
  if (!ecriture.Ecrit(annote) || !ecriture.Termine(erreur)) {
    std::fprintf(stderr, "karvelto-cli annotate: %s\n", erreur.c_str());
    return 1;
  }
  std::fprintf(stderr, "annotate: %d of %d boards annotated in %s\n", annotes, total,
               sortie.c_str());
  return 0;
}

}  // namespace karvelto::cli
