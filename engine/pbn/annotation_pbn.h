// The tags of a double-dummy analysis written into the boards of a PBN file, every other byte
// of the file kept.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/cards.h"
#include "pbn/lecture_pbn.h"

namespace karvelto {

// What is written for one board.
struct AnalysePbn {
  std::array<std::array<int, 5>, 5> plis{};  // [declarer seat 1..4][strain 0..4]
  int scoreNordSud = 0;                      // par score of the board's vulnerability
  std::string contratPar;                    // e.g. "NS 4S", "EW 5HX", "Pass"
};

// Vulnerability case 0..3 (nobody, North-South, East-West, both) of a Vulnerable value: None,
// Love or "-" 0, NS 1, EW 2, All or Both 3, in any case; an empty or unknown value counts as
// nobody.
int CasDeVulnerabilite(std::string_view valeur);

// The tags of an analysis, each line ended by `finDeLigne`: DoubleDummyTricks (20 hexadecimal
// digits), OptimumResultTable and its 20 rows, OptimumScore and ParContract. Declarers N, S, E,
// W, each with NT, S, H, D, C.
std::string TagsAnalyse(const AnalysePbn& analyse, std::string_view finDeLigne);

// The tags of that analysis in place of the ones a game holds (the rows of an old
// OptimumResultTable go with it) or, when it holds none, after its Deal line. `analyse` is asked
// for every game of `parties` (read from `texte`) and gives nullopt for a game left as it is.
using AnalyseDePartie = std::function<std::optional<AnalysePbn>(const PartiePbn&)>;
std::string AnnoteTexte(std::string_view texte, const std::vector<PartiePbn>& parties,
                        const AnalyseDePartie& analyse);

}  // namespace karvelto
