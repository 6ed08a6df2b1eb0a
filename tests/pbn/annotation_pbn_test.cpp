/*
 * Tests for PBN annotation. TagsAnalyse turns one double-dummy analysis into tag text, and
 * AnnoteTexte inserts that text after each game's Deal tag, dropping analysis tags and rows
 * already present while keeping every other byte. The callback that AnnoteTexte calls for each
 * game returns one fixed analysis, so the expected text can be built with TagsAnalyse.
 */
#include "pbn/annotation_pbn.h"

#include <gtest/gtest.h>

namespace karvelto {
namespace {

AnalysePbn Analyse() {
  AnalysePbn a;
  for (Seat d = 1; d <= 4; ++d) {
    // The expected strings show strain 0 is NT and 1 to 4 run clubs to spades. North and South get
    // 9 + s % 2 and East and West 13 - s, so East makes 13 in NT, 12 in clubs and 9 in spades.
    for (Strain s = 0; s <= 4; ++s) a.plis[d][s] = d == kNord || d == kSud ? 9 + s % 2 : 13 - s;
  }
  a.scoreNordSud = 400;
  a.contratPar = "NS 3NT";
  return a;
}

std::string Annote(std::string_view texte) {
  return AnnoteTexte(texte, LitPartiesPbn(texte),
                     [](const PartiePbn&) { return std::optional<AnalysePbn>(Analyse()); });
}

TEST(CasDeVulnerabilite, NamesOfTheFourCases) {
  for (const auto& [valeur, cas] :
       std::initializer_list<std::pair<const char*, int>>{{"None", 0},
                                                          {"Love", 0},
                                                          {"-", 0},
                                                          {"", 0},
                                                          {"odd", 0},
                                                          {"NS", 1},
                                                          {"ns", 1},
                                                          {"EW", 2},
                                                          {"All", 3},
                                                          {"Both", 3},
                                                          {"BOTH", 3}}) {
    EXPECT_EQ(CasDeVulnerabilite(valeur), cas) << valeur;
  }
}

TEST(TagsAnalyse, TricksInTheOrderOfDeclarersAndStrains) {
  const std::string t = TagsAnalyse(Analyse(), "\r\n");
  // North and South: 9 in NT and spades, 10 in hearts...; East and West: 13 in NT, 9 in spades.
  EXPECT_EQ(t.substr(0, 44), "[DoubleDummyTricks \"99a9a99a9ad9abcd9abc\"]\r\n");
  EXPECT_NE(t.find("[OptimumResultTable \"Declarer;Denomination\\2R;Result\\2R\"]\r\n"
                   "N NT 9\r\nN S 9\r\nN H 10\r\nN D 9\r\nN C 10\r\nS NT 9\r\n"),
            std::string::npos);
  EXPECT_NE(t.find("W D 11\r\nW C 12\r\n[OptimumScore \"NS 400\"]\r\n[ParContract \"NS 3NT\"]\r\n"),
            std::string::npos);
}

TEST(AnnoteTexte, AddsAfterTheDealAndKeepsEverythingElse) {
  const std::string avant = "[Event \"e\"] ; note\r\n[Deal \"N:A... K... Q... J...\"]\r\n";
  const std::string apres = "[Scoring \"\"]\r\n{ kept }\r\n*\r\n";
  EXPECT_EQ(Annote(avant + apres), avant + TagsAnalyse(Analyse(), "\r\n") + apres);
  // LF files get LF lines; a game without a Deal tag is left alone.
  EXPECT_EQ(Annote("[Board \"1\"]\n\n[Deal \"x\"]"),
            "[Board \"1\"]\n\n[Deal \"x\"]\n" +
                TagsAnalyse(Analyse(), "\n").substr(0, TagsAnalyse(Analyse(), "\n").size() - 1));
}

TEST(AnnoteTexte, ReplacesOldTagsWithTheirRowsWhereTheyWere) {
  const std::string texte =
      "[Deal \"N:A... K... Q... J...\"]\n[OptimumScore \"NS 0\"]\n[Contract \"3NT\"]\n"
      "[OptimumResultTable \"x\"]\nN NT 1\nS NT 1 ; comment\n[DoubleDummyTricks \"0\"]\n"
      "[ParContract \"old\"]  [Result \"9\"]\n\n[Deal \"N:A... K... Q... J...\"]\n";
  const std::string bloc = TagsAnalyse(Analyse(), "\n");
  const std::string une = Annote(texte);
  // Only the first game is compared. Removed tags and rows leave what followed them on their line,
  // so the comment and the Result tag survive with leading spaces.
  EXPECT_EQ(une.substr(0, une.find("\n\n") + 2), "[Deal \"N:A... K... Q... J...\"]\n" + bloc +
                                                     "[Contract \"3NT\"]\n  ; comment\n"
                                                     "   [Result \"9\"]\n\n");
  // Annotating again changes nothing.
  EXPECT_EQ(Annote(une), une);
}

}  // namespace
}  // namespace karvelto
