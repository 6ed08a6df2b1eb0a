// Feeds any bytes to the PBN reader, the index and board loading built on it, the rewriting of
// analysis tags and the deal text reader. Besides not crashing, the reader must keep its
// offsets inside the text and in order, and rewriting must leave a text that reads back with the
// new tags.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "model/deal.h"
#include "pbn/annotation_pbn.h"
#include "pbn/fichiers_pbn.h"
#include "pbn/lecture_pbn.h"

// A broken property names its line before the fuzzer records the input.
#define Exige(condition)                                                             \
  do {                                                                               \
    if (!(condition)) {                                                              \
      std::fprintf(stderr, "property broken: %s (line %d)\n", #condition, __LINE__); \
      std::abort();                                                                  \
    }                                                                                \
  } while (false)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace karvelto;
  const std::string_view texte(reinterpret_cast<const char*>(data), size);

  const std::vector<PartiePbn> parties = LitPartiesPbn(texte);
  std::size_t precedente = 0;
  for (const PartiePbn& p : parties) {
    Exige(!p.tags.empty() && p.debut >= precedente && p.debut <= p.fin && p.fin <= size);
    for (const TagPbn& t : p.tags) {
      Exige(t.debut >= p.debut && t.debut < t.fin && t.fin <= t.finSection &&
            t.finSection <= p.fin);
      Exige(texte[t.debut] == '[');
    }
    precedente = p.fin;
    if (const TagPbn* deal = p.Tag("Deal")) {
      CardGrid grille{};
      const LectureDeal lu = LitValeurDeal(deal->valeur, grille);
      Exige(lu.cartesParMain >= 0 && lu.cartesParMain <= 13);
    }
    if (const TagPbn* event = p.Tag("Event"))
      Exige(VersUtf8(VersUtf8(event->valeur)) == VersUtf8(event->valeur));
  }

  VariablesGlobales vg;
  IndexeTexte(vg, texte, 'D');
  for (int n = 1; n <= vg.GestFic.indexDonnes.nombre && n <= 64; ++n) LoadPbnItem(vg, n, 'D');

  AnalysePbn analyse;
  for (Seat d = 1; d <= 4; ++d) {
    for (Strain s = 0; s <= 4; ++s) analyse.plis[d][s] = (d * 5 + s) % 14;
  }
  analyse.scoreNordSud = -620;
  analyse.contratPar = "EW 4S";
  const auto toutes = [&](const PartiePbn&) { return std::optional<AnalysePbn>(analyse); };
  const std::string annote = AnnoteTexte(texte, parties, toutes);
  int avecDeal = 0;
  for (const PartiePbn& p : parties) avecDeal += p.Tag("Deal") != nullptr;
  int trouvees = 0;
  for (const PartiePbn& p : LitPartiesPbn(annote)) {
    const TagPbn* score = p.Tag("OptimumScore");
    if (p.Tag("Deal") != nullptr && score != nullptr && score->valeur == "NS -620") ++trouvees;
  }
  Exige(trouvees >= avecDeal);

  ReadDealText(texte);
  ReadDealText(texte, HandSizes::kAny);
  return 0;
}
