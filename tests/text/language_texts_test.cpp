/*
 * Checks the texts that BuildLanguageTexts fills: which words select English, exact sample strings
 * in each language, and the memo line lists. Further tests check that every string field is filled
 * and reached exactly once by the row tables. ReachedTexts gathers pointers to every string the
 * row tables and two listed fields reach, and the layout and filling tests both walk that list.
 * The last test rebuilds one object French, then English, then French, so any English text left
 * behind would show.
 */
#include "text/language_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace karvelto {
namespace {

using Score = LanguageTexts::Score;

LanguageTexts Built(std::string_view word) {
  LanguageTexts texts;
  BuildLanguageTexts(texts, word);
  return texts;
}

// Every std::string of the struct that the tables or the code reach, as pointers into `texts`.
std::vector<const std::string*> ReachedTexts(const LanguageTexts& texts) {
  // Order matters: the filling test reports a text by its position here, and the switching test
  // compares two lists index by index.
  std::vector<const std::string*> reached;
  for (const auto& row : LanguageTextRows()) reached.push_back(&(texts.*row.field));
  for (const auto& row : ScoreWordRows()) reached.push_back(&(texts.score.*row.field));
  for (const auto& row : ScoreSuffixRows()) {
    // Score suffixes are a two-dimensional array, reached cell by cell through each row's outcome
    // and column.
    reached.push_back(&texts.score.suffixes[row.outcome][row.column]);
  }
  reached.push_back(&texts.entryCardImageHint);
  reached.push_back(&texts.solverCreditHint);
  return reached;
}

TEST(BuildLanguageTexts, OnlyTheExactWordAnglaisSelectsEnglish) {
  // Any word but exactly "anglais" gives French, including case changes, extra spaces or a
  // trailing newline.
  const std::vector<std::pair<std::string_view, bool>> cases{
      {"anglais", true},  {"français", false}, {"francais", false}, {"", false},
      {"Anglais", false}, {"ANGLAIS", false},  {"anglais ", false}, {" anglais", false},
      {"english", false}, {"anglai", false},   {"anglaise", false}, {"anglais\n", false},
  };
  for (const auto& [word, english] : cases) {
    const LanguageTexts texts = Built(word);
    EXPECT_EQ(texts.homeQuit, english ? "QUIT" : "QUITTER") << "word \"" << word << "\"";
    EXPECT_EQ(texts.score.down, english ? " down" : " de chute") << "word \"" << word << "\"";
    // The memo sizes differ by language, so the line count also tells which language was built.
    EXPECT_EQ(texts.generatorMemo.size(), english ? 5u : 6u) << "word \"" << word << "\"";
  }
}

struct SampleCase {
  const char* name;
  // Captureless lambdas convert to this pointer; their explicit reference return type avoids
  // copying the text.
  const std::string& (*get)(const LanguageTexts&);
  std::string french;
  std::string english;
};

// Texts whose spaces, line breaks, accents or spellings are easy to get wrong, from each form.
TEST(BuildLanguageTexts, SampleTextsAreExactInBothLanguages) {
  // Expected strings are compared byte for byte, so spaces, "\r" breaks and accents must match
  // exactly.
  const std::vector<SampleCase> cases{
      {"homeIdealTool",
       [](const LanguageTexts& t) -> const std::string& { return t.homeIdealTool; },
       "Karvelto, outil idéal de debriefing, permet l'étude complète et détaillée d'une donne de "
       "bridge",
       "Karvelto is the ideal debriefing tool for the precise study of any bridge deal"},
      {"homeEnter", [](const LanguageTexts& t) -> const std::string& { return t.homeEnter; },
       "ENTRER", "ENTER"},
      {"entryEnterDiamonds",
       [](const LanguageTexts& t) -> const std::string& { return t.entryEnterDiamonds; },
       "Entrez les Carreaux", "Entet the diamonds"},
      {"entryKindOfAnalysis",
       [](const LanguageTexts& t) -> const std::string& { return t.entryKindOfAnalysis; },
       "Type d'analyse  ", "Kind of analysis  "},
      {"entryTitle", [](const LanguageTexts& t) -> const std::string& { return t.entryTitle; },
       "FEUILLE  DE  SAISIE  DES  MAINS  ", "HANDS  ENTRY  SHEET  "},
      {"entryReplaceFileQuestion",
       [](const LanguageTexts& t) -> const std::string& { return t.entryReplaceFileQuestion; },
       "Ce fichier existe déjà. Voulez-vous le remplacer ?",
       "This file soon exists. Do you want to replace it ?"},
      {"entryValidateFirst",
       [](const LanguageTexts& t) -> const std::string& { return t.entryValidateFirst; },
       " Vous devez d'abord valider votre sélection",
       "You must confirm your selection by clicking on VALIDATE"},
      {"entryInstructions",
       [](const LanguageTexts& t) -> const std::string& { return t.entryInstructions; },
       " Saisissez les mains dans le cadre ci-dessous.\r Vous pouvez aussi déplacer les cartes "
       "avec "
       "la souris.\r Si la saisie est partielle le logiciel la complétera aléatoirement.\r Vous "
       "pouvez aussi choisir un nombre aléatoire.\r Ce nombre générera toujours la même donne.",
       " Enter the hands in the above frame.\r You also can move the cards with the mouse.\r If "
       "necessary, the software will randomly complete the hands.\r You also can choose a random "
       "number.\r This number will always make the same deal."},
      {"entryDealNumberPrefix",
       [](const LanguageTexts& t) -> const std::string& { return t.entryDealNumberPrefix; },
       "Donne n° ", "Deal n° "},
      {"entryImpossibleHand",
       [](const LanguageTexts& t) -> const std::string& { return t.entryImpossibleHand; },
       "Main Impossible à générer.\rRevoyez vos paramètres",
       "Impossible to get this hand.\rCheck your parameters."},
      {"entryClassicalDealsHint",
       [](const LanguageTexts& t) -> const std::string& { return t.entryClassicalDealsHint; },
       "A propos des donnes classiques ", " About classical deals "},
      {"generatorWestLetter",
       [](const LanguageTexts& t) -> const std::string& { return t.generatorWestLetter; }, "O",
       "W"},
      {"generatorHcp", [](const LanguageTexts& t) -> const std::string& { return t.generatorHcp; },
       "PH", "HCP"},
      {"updateNewVersion",
       [](const LanguageTexts& t) -> const std::string& { return t.updateNewVersion; },
       "Une version plus récente de Karvelto peut être téléchargée.\rLe chargement et "
       "l'installation automatiques durent une dizaine de secondes.",
       "An updated version of Karvelto can be downloaded.\rAutomatic loading and installation "
       "takes about ten seconds."},
      {"analysisBestOfEast",
       [](const LanguageTexts& t) -> const std::string& { return t.analysisBestOfEast; },
       "Meilleurs contrats d' Est", "Best contracts of East"},
      {"analysisNoTrumpRow",
       [](const LanguageTexts& t) -> const std::string& { return t.analysisNoTrumpRow; }, "SA",
       "NT"},
      {"analysisContractMakesIn",
       [](const LanguageTexts& t) -> const std::string& { return t.analysisContractMakesIn; },
       " Le contrat est atteint dans ", " The contract makes in "},
      {"analysisWrongCardGives",
       [](const LanguageTexts& t) -> const std::string& { return t.analysisWrongCardGives; },
       " Carte incorrecte qui donne ", " Card not correct which gives "},
      {"analysisLostOneTrickSecond",
       [](const LanguageTexts& t) -> const std::string& { return t.analysisLostOneTrickSecond; },
       "une levée", "one trick"},
      {"score.trickMade",
       [](const LanguageTexts& t) -> const std::string& { return t.score.trickMade; },
       " Levée réalisée ", " Trick made "},
      {"score.justMade",
       [](const LanguageTexts& t) -> const std::string& { return t.score.justMade; }, " Juste fait",
       " Just made"},
      {"score made by N/S, V",
       [](const LanguageTexts& t) -> const std::string& {
         return t.score.suffixes[Score::kMadeByNorthSouth][Score::kVulnerable];
       },
       " points pour Nord-Sud  V", " points for North-South  V"},
      {"score made by E/W, NV doubled",
       [](const LanguageTexts& t) -> const std::string& {
         return t.score.suffixes[Score::kMadeByEastWest][Score::kNotVulnerableDoubled];
       },
       " points pour Est-Ouest NV Contrés", " points for East-West NV doubled"},
      {"score down by N/S, V doubled",
       [](const LanguageTexts& t) -> const std::string& {
         return t.score.suffixes[Score::kDownByNorthSouth][Score::kVulnerableDoubled];
       },
       " points pour Est-Ouest (N-S  V Contrés)", " points for East-West (N-S  V doubled)"},
      {"score down by E/W, NV",
       [](const LanguageTexts& t) -> const std::string& {
         return t.score.suffixes[Score::kDownByEastWest][Score::kNotVulnerable];
       },
       " points pour Nord-Sud (E-O NV)", " points for North-South (E-W NV)"},
      {"bothSheetsWillWin",
       [](const LanguageTexts& t) -> const std::string& { return t.bothSheetsWillWin; }, " feront ",
       " will win  "},
      {"bothSheetsMuteHint",
       [](const LanguageTexts& t) -> const std::string& { return t.bothSheetsMuteHint; },
       " Ciquer pour désactiver le son ", " Click to mute "},
      {"tricksWord", [](const LanguageTexts& t) -> const std::string& { return t.tricksWord; },
       " levées", " tricks"},
      {"puzzleTitle", [](const LanguageTexts& t) -> const std::string& { return t.puzzleTitle; },
       "FEUILLE  D'ANALYSE  DES  PUZZLES ", "PUZZLE  ANALYSIS  SHEET"},
      {"puzzleCorrectCard",
       [](const LanguageTexts& t) -> const std::string& { return t.puzzleCorrectCard; },
       " Carte correcte", "Correct Card"},
      {"puzzleNorthSouthWillMake",
       [](const LanguageTexts& t) -> const std::string& { return t.puzzleNorthSouthWillMake; },
       " La ligne Nord-Sud fera ", " North-South will make "},
      {"puzzleEastWestWillMake",
       [](const LanguageTexts& t) -> const std::string& { return t.puzzleEastWestWillMake; },
       " La ligne Est-Ouest fera ", " East-West will make "},
      {"entryCardImageHint",
       [](const LanguageTexts& t) -> const std::string& { return t.entryCardImageHint; },
       "Faire glisser la carte à l'endroit désiré", "Faire glisser la carte à l'endroit désiré"},
  };
  // One object per language is built once and shared by every case.
  const LanguageTexts french = Built("français");
  const LanguageTexts english = Built("anglais");
  for (const auto& c : cases) {
    EXPECT_EQ(c.get(french), c.french) << c.name;
    EXPECT_EQ(c.get(english), c.english) << c.name;
  }
}

TEST(BuildLanguageTexts, MemosHoldTheirLinesInOrder) {
  const LanguageTexts french = Built("français");
  const LanguageTexts english = Built("anglais");
  // ASSERT stops the test before the indexing below could go out of range.
  ASSERT_EQ(french.entryPbnMemo.size(), 3u);
  ASSERT_EQ(english.entryPbnMemo.size(), 3u);
  EXPECT_EQ(french.entryPbnMemo.front(),
            "Le format pbn (portable bridge notation) est le standard international de notation "
            "des parties de bridge pour le traitement informatique.");
  EXPECT_EQ(english.entryPbnMemo.back(),
            "For the search of deals and puzzles, Karvelto locates the browser in the last "
            "directory where a file was opened and validated.");
  ASSERT_EQ(french.generatorMemo.size(), 6u);
  ASSERT_EQ(english.generatorMemo.size(), 5u);
  EXPECT_EQ(french.generatorMemo[2], "d'honneur (PH).");
  EXPECT_EQ(english.generatorMemo[1],
            "and the points bounds (below). You can also set HCP bounds.");
  for (const auto* texts : {&french, &english}) {
    for (const auto& line : texts->entryPbnMemo) EXPECT_FALSE(line.empty());
    for (const auto& line : texts->generatorMemo) EXPECT_FALSE(line.empty());
  }
}

// A field added to the struct but forgotten in the tables would stay empty in one language or
// both; here it shows as a hole between the fields that the tables reach.
TEST(BuildLanguageTexts, TheTablesReachEveryFieldOnce) {
  const LanguageTexts texts;
  // The default object is enough here: offsets depend on the layout, not the content.
  const auto* base = reinterpret_cast<const char*>(&texts);
  std::vector<std::pair<std::size_t, std::size_t>> slots;  // offset, size
  for (const std::string* s : ReachedTexts(texts)) {
    // Each reached string occupies one std::string-sized slot from its offset.
    slots.emplace_back(reinterpret_cast<const char*>(s) - base, sizeof(std::string));
  }
  for (const auto* memo : {&texts.entryPbnMemo, &texts.generatorMemo}) {
    slots.emplace_back(reinterpret_cast<const char*>(memo) - base, sizeof(*memo));
  }
  std::sort(slots.begin(), slots.end());
  std::size_t next = 0;
  for (const auto& [offset, size] : slots) {
    // After sorting, each slot must start where the last ended: if a string is 32 bytes and one
    // sits at 0, the next must sit at 32, so a gap means a field no table reaches and an overlap
    // means one reached twice.
    EXPECT_EQ(offset, next) << "a field before offset " << offset << " is missed or reached twice";
    next = offset + size;
  }
  // The last slot must end at the end of the struct, so a field after every reached one also
  // fails.
  EXPECT_EQ(next, sizeof(LanguageTexts));
}

TEST(BuildLanguageTexts, EveryTextIsFilledInBothLanguages) {
  for (const std::string_view word : {"français", "anglais"}) {
    const LanguageTexts texts = Built(word);
    std::size_t index = 0;
    for (const std::string* s : ReachedTexts(texts)) {
      EXPECT_FALSE(s->empty()) << word << ": text " << index << " is empty";
      // The line breaks of messages are characters, not an escape left as two letters.
      EXPECT_EQ(s->find('\\'), std::string::npos) << word << ": " << *s;
      ++index;
    }
  }
}

TEST(BuildLanguageTexts, SwitchingToEnglishAndBackRestoresTheFrenchTexts) {
  const LanguageTexts fresh = Built("français");
  LanguageTexts texts;
  // The same object is reused, so a build that skipped a field would leave the previous language's
  // text in it.
  BuildLanguageTexts(texts, "français");
  BuildLanguageTexts(texts, "anglais");
  EXPECT_EQ(texts.homeQuit, "QUIT");
  BuildLanguageTexts(texts, "français");
  const auto expected = ReachedTexts(fresh);
  const auto actual = ReachedTexts(texts);
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_EQ(*actual[i], *expected[i]) << i;
  // Whole memo vectors are compared, so lines appended instead of replaced would change the size.
  EXPECT_EQ(texts.entryPbnMemo, fresh.entryPbnMemo);
  EXPECT_EQ(texts.generatorMemo, fresh.generatorMemo);
}

}  // namespace
}  // namespace karvelto
