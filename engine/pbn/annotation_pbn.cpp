#include "pbn/annotation_pbn.h"

#include <algorithm>

namespace karvelto {
namespace {

constexpr std::array<std::string_view, 4> kTagsAnalyse{"DoubleDummyTricks", "OptimumResultTable",
                                                       "OptimumScore", "ParContract"};

// Declarers and strains in the order of the tags.
constexpr std::array<Seat, 4> kDeclarants{kNord, kSud, kEst, kOuest};
constexpr std::array<char, 5> kLettreSiege{'?', 'S', 'W', 'N', 'E'};
constexpr std::array<Strain, 5> kAtouts{kSansAtout, kPique, kCoeur, kCarreau, kTrefle};
constexpr std::array<std::string_view, 5> kNomAtout{"NT", "C", "D", "H", "S"};

std::string Minuscules(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

struct Edition {
  std::size_t debut;
  std::size_t fin;
  std::string texte;
};

// The reader's blanks but the line ends: a line of these alone would read as a blank line.
bool EstBlanc(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

bool EstEspace(char c) {
  return EstBlanc(c) || c == '\r' || c == '\n';
}

// Removes a run of tags. When nothing else stands on their lines the lines go with them, so no
// blank line (which would end the game) is left behind. Otherwise only their bytes go, and what
// stood on either side is kept from joining: a space after the start of a line, a line end
// between two pieces (a broken tag on the left would read on into what follows).
Edition Retire(std::string_view texte, std::size_t debut, std::size_t fin,
               std::string_view finDeLigne) {
  std::size_t gauche = debut;
  while (gauche > 0 && (EstBlanc(texte[gauche - 1]) || texte[gauche - 1] == '\r')) --gauche;
  const bool seulAGauche = gauche == 0 || texte[gauche - 1] == '\n';
  std::size_t droite = fin;
  while (droite < texte.size() && (EstBlanc(texte[droite]) || texte[droite] == '\r')) ++droite;
  const bool seulADroite = droite == texte.size() || texte[droite] == '\n';
  if (seulAGauche && seulADroite) return {gauche, droite < texte.size() ? droite + 1 : droite, ""};
  if (seulAGauche) return {debut, fin, " "};
  if (seulADroite) return {debut, fin, ""};
  return {debut, fin, std::string(finDeLigne)};
}

}  // namespace

int CasDeVulnerabilite(std::string_view valeur) {
  const std::string v = Minuscules(valeur);
  if (v == "ns") return 1;
  if (v == "ew") return 2;
  if (v == "all" || v == "both") return 3;
  return 0;
}

std::string TagsAnalyse(const AnalysePbn& a, std::string_view finDeLigne) {
  // Lower case, as other programs write them.
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "[DoubleDummyTricks \"";
  for (const Seat d : kDeclarants) {
    for (const Strain s : kAtouts) out += kHex[std::clamp(a.plis[d][s], 0, 15)];
  }
  out += "\"]";
  out += finDeLigne;
  out += "[OptimumResultTable \"Declarer;Denomination\\2R;Result\\2R\"]";
  out += finDeLigne;
  for (const Seat d : kDeclarants) {
    for (const Strain s : kAtouts) {
      out += kLettreSiege[d];
      out += ' ';
      out += kNomAtout[s];
      out += ' ';
      out += std::to_string(a.plis[d][s]);
      out += finDeLigne;
    }
  }
  out += "[OptimumScore \"NS " + std::to_string(a.scoreNordSud) + "\"]";
  out += finDeLigne;
  out += "[ParContract \"" + a.contratPar + "\"]";
  out += finDeLigne;
  return out;
}

std::string AnnoteTexte(std::string_view texte, const std::vector<PartiePbn>& parties,
                        const AnalyseDePartie& analyse) {
  std::vector<Edition> editions;
  for (const PartiePbn& partie : parties) {
    const TagPbn* deal = partie.Tag("Deal");
    if (deal == nullptr) continue;
    const std::optional<AnalysePbn> a = analyse(partie);
    if (!a) continue;

    // The line end of the game's Deal line, so that the new lines match their neighbours.
    const std::size_t finLigne = texte.find('\n', deal->fin);
    const bool crlf =
        finLigne != std::string_view::npos && finLigne > 0 && texte[finLigne - 1] == '\r';
    const std::string_view finDeLigne = crlf ? "\r\n" : "\n";
    // The block goes where a tag was, or right after the Deal tag, and never brings a line end
    // of its own at its end: the line end that followed stays, so no blank line (which would end
    // the game) and no line swallowed by a comment that starts after the tag.
    std::string bloc = TagsAnalyse(*a, finDeLigne);
    bloc.resize(bloc.size() - finDeLigne.size());

    // The analysis tags in runs that only white space separates (a game holds no blank line).
    std::vector<std::pair<std::size_t, std::size_t>> series;
    for (const TagPbn& tag : partie.tags) {
      if (std::find(kTagsAnalyse.begin(), kTagsAnalyse.end(), tag.nom) == kTagsAnalyse.end()) {
        continue;
      }
      if (!series.empty()) {
        std::size_t k = series.back().second;
        while (k < tag.debut && EstEspace(texte[k])) ++k;
        if (k == tag.debut) {
          series.back().second = tag.finSection;
          continue;
        }
      }
      series.emplace_back(tag.debut, tag.finSection);
    }
    const bool place = !series.empty();
    for (std::size_t k = 0; k < series.size(); ++k) {
      if (k == 0) {
        editions.push_back({series[k].first, series[k].second, std::move(bloc)});
      } else {
        editions.push_back(Retire(texte, series[k].first, series[k].second, finDeLigne));
      }
    }
    if (!place)
      editions.push_back({deal->finSection, deal->finSection, std::string(finDeLigne) + bloc});
  }

  std::sort(editions.begin(), editions.end(),
            [](const Edition& a, const Edition& b) { return a.debut < b.debut; });
  std::string out;
  out.reserve(texte.size() + editions.size() * 400);
  std::size_t lu = 0;
  for (const Edition& e : editions) {
    // Two ranges may touch on a shared line: what the earlier one took stays taken.
    const std::size_t debut = std::max(e.debut, lu);
    out.append(texte.substr(lu, debut - lu));
    out += e.texte;
    lu = std::max(lu, e.fin);
  }
  out.append(texte.substr(std::min(lu, texte.size())));
  return out;
}

}  // namespace karvelto
