/*
 * Checks the PBN reader from several sides. LitPartiesPbn cuts text into games, each holding its
 * tags with their value, a closed flag, byte offsets and the words of the section that follows.
 * VersUtf8 converts text to UTF-8, and NumeroDeBoard reads a board number. LitValeurDeal fills a
 * CardGrid from a Deal value and returns a state and a reason. Its grid is checked by writing it
 * back with MasksFromGrid and ValeurDeal, so these tests also depend on the writer in pbn_texte.
 */
#include "pbn/lecture_pbn.h"

#include <gtest/gtest.h>

#include "pbn/pbn_texte.h"

namespace karvelto {
namespace {

// Gives one entry per game, in game order, with "(none)" where a game lacks the tag, so a missing
// tag shows as a marker instead of shortening the vector.
std::vector<std::string> Valeurs(const std::vector<PartiePbn>& parties, std::string_view nom) {
  std::vector<std::string> v;
  for (const PartiePbn& p : parties) {
    const TagPbn* tag = p.Tag(nom);
    v.push_back(tag ? tag->valeur : "(none)");
  }
  return v;
}

using V = std::vector<std::string>;

TEST(LitPartiesPbn, SplitsGamesAtBlankLinesStarsAndRepeatedTags) {
  struct Cas {
    const char* nom;
    std::string_view texte;
    V boards;
  };
  // A game ends at a blank line, even one holding only spaces and tabs with CR LF, at a line
  // holding "*", or at a tag that the game already has, such as Board or Event. Note may repeat
  // inside one game. Lines starting with ";", "{" or "%" do not end a game. Text before the first
  // tag is dropped, tags inside a brace comment are hidden even across a blank line, and empty
  // text gives no game.
  const Cas cas[] = {
      {"blank line", "[Board \"1\"]\n\n[Board \"2\"]\n", V{"1", "2"}},
      {"blank line of blanks, CR LF", "[Board \"1\"]\r\n \t\r\n[Board \"2\"]\r\n", V{"1", "2"}},
      {"star", "[Board \"1\"]\n*\n[Board \"2\"]\n", V{"1", "2"}},
      {"repeated Board", "[Board \"1\"][Board \"2\"]", V{"1", "2"}},
      {"repeated Event starts the next game",
       "[Event \"a\"]\n[Board \"1\"]\n[Event \"b\"]\n[Board \"2\"]\n", V{"1", "2"}},
      {"notes repeat inside a game", "[Board \"1\"]\n[Note \"1:a\"]\n[Note \"2:b\"]\n", V{"1"}},
      {"comment lines do not end a game", "[Board \"1\"]\n; c\n{x}\n%e\n[Deal \"x\"]\n", V{"1"}},
      {"text before any tag", "hello *\n\n[Board \"1\"]", V{"1"}},
      {"brace comment hides tags", "{[Board \"9\"]\n\n}[Board \"1\"]", V{"1"}},
      {"nothing", "", V{}},
  };
  for (const Cas& c : cas) {
    const auto parties = LitPartiesPbn(c.texte);
    // The case name is streamed into the failure message so a failing row can be told apart.
    EXPECT_EQ(Valeurs(parties, "Board"), c.boards) << c.nom;
  }
  // Besides keeping one game, the comment lines must not swallow the Deal tag that follows them.
  EXPECT_EQ(Valeurs(LitPartiesPbn("[Board \"1\"]\n; c\n{x}\n%e\n[Deal \"x\"]\n"), "Deal"), V{"x"});
}

TEST(LitPartiesPbn, ReadsTagsInAnySpacingWithEscapes) {
  // Tag spacing varies across one game: spaces and a tab inside the brackets, Site with no closing
  // quote, and Date with no space before its quote. All three still belong to a single game.
  const auto parties = LitPartiesPbn(
      "\xEF\xBB\xBF[  Event\t \"say \\\"hi\\\" \\\\ \" ]\n[Site \"no close\n[Date\"d\"]\n");
  ASSERT_EQ(parties.size(), 1u);
  EXPECT_EQ(Valeurs(parties, "Event"), V{"say \"hi\" \\ "});
  // A value with no closing quote runs to the end of its line.
  EXPECT_EQ(Valeurs(parties, "Site"), V{"no close"});
  EXPECT_EQ(Valeurs(parties, "Date"), V{"d"});
  EXPECT_TRUE(parties[0].Tag("Event")->ferme);
  EXPECT_FALSE(parties[0].Tag("Site")->ferme);
  // A tag cut off at the end of the text is also left unclosed.
  EXPECT_FALSE(LitPartiesPbn("[Board \"1\"")[0].tags[0].ferme);
}

TEST(LitPartiesPbn, KeepsTheBytesOfTagsAndSections) {
  // The table tag is followed by two section lines, and the text uses CR LF throughout.
  const std::string texte =
      "[Deal \"N:...\"]\r\n[OptimumResultTable \"x\"]\r\nN NT 9\r\nS S 8\r\n[Score \"1\"]\r\n";
  const auto parties = LitPartiesPbn(texte);
  ASSERT_EQ(parties.size(), 1u);
  const TagPbn* table = parties[0].Tag("OptimumResultTable");
  ASSERT_NE(table, nullptr);
  // debut..fin covers the bracketed tag only.
  EXPECT_EQ(texte.substr(table->debut, table->fin - table->debut), "[OptimumResultTable \"x\"]");
  // finSection stops at the end of the last section line, before its CR LF.
  EXPECT_EQ(texte.substr(table->debut, table->finSection - table->debut),
            "[OptimumResultTable \"x\"]\r\nN NT 9\r\nS S 8");
  // The section is split into words on whitespace, across both lines.
  EXPECT_EQ(table->section, V({"N", "NT", "9", "S", "S", "8"}));
  // The game ends before the final CR LF, 2 bytes short of the text's size.
  EXPECT_EQ(parties[0].fin, texte.size() - 2);
}

TEST(LitPartiesPbn, HashValueTakesThePreviousGames) {
  // An Event of "#" takes the value of the previous game's Event. In the first game there is
  // nothing to copy, so "#" stays as it is.
  const auto parties = LitPartiesPbn("[Event \"Club\"]\n[Board \"1\"]\n\n[Event \"#\"]\n\n");
  EXPECT_EQ(Valeurs(parties, "Event"), V({"Club", "Club"}));
  EXPECT_EQ(Valeurs(LitPartiesPbn("[Event \"#\"]"), "Event"), V{"#"});
}

// Valid UTF-8 passes through unchanged. Otherwise each byte is treated as single-byte text and
// written as its UTF-8 sequence, so 1 byte in gives 2 or 3 bytes out.
TEST(VersUtf8, KeepsUtf8AndConvertsSingleByteText) {
  EXPECT_EQ(VersUtf8("abc"), "abc");
  EXPECT_EQ(VersUtf8("\xC3\xA9t\xC3\xA9"), "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(VersUtf8("\xE9t\xE9"), "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(VersUtf8("\x80 \xFF"), "\xE2\x82\xAC \xC3\xBF");
  // Overlong and truncated sequences are not UTF-8.
  EXPECT_EQ(VersUtf8("\xC0\xAF"), "\xC3\x80\xC2\xAF");
  // A lead byte cut off at the end makes the whole text count as not UTF-8, so it too is converted
  // byte by byte.
  EXPECT_EQ(VersUtf8("a\xC3"), "a\xC3\x83");
}

// Leading spaces are skipped and digits are read until the first non-digit, giving 0 when there
// are none. Long runs are capped at 999'999'999 rather than overflowing.
TEST(NumeroDeBoard, LeadingDigitsOrZero) {
  EXPECT_EQ(NumeroDeBoard("12"), 12);
  EXPECT_EQ(NumeroDeBoard(" 7a"), 7);
  EXPECT_EQ(NumeroDeBoard(""), 0);
  EXPECT_EQ(NumeroDeBoard("x7"), 0);
  EXPECT_EQ(NumeroDeBoard("99999999999999999999"), 999'999'999);
}

// The first seat letter may be lower case, and O reads as W. Hands are placed clockwise from that
// seat. For example, "W:A... K... Q... J..." puts A with West, K with North, Q with East and J
// with South, which is written from North as "N:K... Q... J... A...". French ranks R, D, V and X
// read as K, Q, J and T, and a trailing space is accepted.
TEST(LitValeurDeal, ReadsEveryFirstSeatAndTheUnknownHand) {
  struct Cas {
    std::string_view valeur;
    EtatDeal etat;
    int cartes;
    std::string_view ecrit;  // ValeurDeal of the grid, without the final space
  };
  const Cas cas[] = {
      {"N:A... K... Q... J...", EtatDeal::kComplet, 1, "N:A... K... Q... J..."},
      {"N:A... K... Q... J... ", EtatDeal::kComplet, 1, "N:A... K... Q... J..."},
      {"W:A... K... Q... J...", EtatDeal::kComplet, 1, "N:K... Q... J... A..."},
      {"O:A... K... Q... J...", EtatDeal::kComplet, 1, "N:K... Q... J... A..."},
      {"e:a... k... q... j...", EtatDeal::kComplet, 1, "N:J... A... K... Q..."},
      {"S:A... K... Q... J...", EtatDeal::kComplet, 1, "N:Q... J... A... K..."},
      {"N:AR... DV... X9... 87...", EtatDeal::kComplet, 2, "N:AK... QJ... T9... 87..."},
      // 50 letters: 12 a hand, as the integer division gives.
      {"N:AKQJT98765432... .AKQJT98765432.. ..AKQJT9876543. ...AKQJT9876543", EtatDeal::kIncomplet,
       12, "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT9876543. ...AKQJT9876543"},
      {"N:A... - Q... -", EtatDeal::kIncomplet, 1, "N:A... ... Q... ..."},
      {"N:A... K...", EtatDeal::kIncomplet, 1, "N:A... K... ... ..."},
      {"N:", EtatDeal::kIncomplet, 0, "N:... ... ... ..."},
  };
  for (const Cas& c : cas) {
    // A fresh grid for each case, since LitValeurDeal writes straight into the grid it is given.
    CardGrid g{};
    const LectureDeal lu = LitValeurDeal(c.valeur, g);
    EXPECT_EQ(lu.etat, c.etat) << c.valeur << " " << lu.raison;
    EXPECT_EQ(lu.cartesParMain, c.cartes) << c.valeur;
    // Written without the final space to match the expected strings.
    EXPECT_EQ(ValeurDeal(MasksFromGrid(g), false), c.ecrit) << c.valeur;
  }
}

// Each of these values is corrupt and must come with a non-empty reason. The grid keeps the cards
// placed before the fault. For example, in "N:A... A..." North's ace is kept and the repeated ace
// stops the read.
TEST(LitValeurDeal, BrokenValuesKeepTheCardsReadBeforeTheFault) {
  struct Cas {
    std::string_view valeur;
    std::string_view garde;  // the grid afterwards
  };
  // The faults are an unknown seat, a missing colon, a bad rank, a duplicate card, a fifth suit, a
  // fifth hand, a fourteenth card, "-" followed by cards, and "10" in place of T.
  const Cas cas[] = {
      {"", "N:... ... ... ..."},
      {"X:A... K... Q... J...", "N:... ... ... ..."},
      {"N A... K... Q... J...", "N:... ... ... ..."},
      {"N:A... K.Z.. Q... J...", "N:A... K... ... ..."},
      {"N:A... A... Q... J...", "N:A... ... ... ..."},
      {"N:A.K.Q.J.T ... ... ...", "N:A.K.Q.J ... ... ..."},
      {"N:A... K... Q... J... T...", "N:A... K... Q... J..."},
      {"N:AKQJT98765432.A ... ... ...", "N:AKQJT98765432... ... ... ..."},
      {"N:-A... K... Q... J...", "N:... ... ... ..."},
      {"N:A... K... 10... J...", "N:A... K... ... ..."},
  };
  for (const Cas& c : cas) {
    CardGrid g{};
    const LectureDeal lu = LitValeurDeal(c.valeur, g);
    EXPECT_EQ(lu.etat, EtatDeal::kCorrompu) << c.valeur;
    EXPECT_FALSE(lu.raison.empty()) << c.valeur;
    EXPECT_EQ(ValeurDeal(MasksFromGrid(g), false), c.garde) << c.valeur;
  }
}

}  // namespace
}  // namespace karvelto
