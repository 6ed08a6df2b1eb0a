/*
 * Checks the PBN writers. ValeurDeal turns DealMasks into a Deal value that always starts at
 * North, with or without a final space. BoardFichierUnique and BoardAjoute build the tag lines of
 * a board with CR LF line ends. The deals under test are read with ReadDealText.
 */
#include "pbn/pbn_texte.h"

#include <gtest/gtest.h>

#include "model/deal.h"

namespace karvelto {
namespace {

// A failed read is reported as a test failure, but the masks are still returned so that the test
// can go on.
DealMasks Lit(std::string_view texte) {
  const DealTextResult r = ReadDealText(texte);
  EXPECT_TRUE(r.ok()) << r.message;
  return r.masks;
}

TEST(ValeurDeal, StartsAtNorthAndKeepsOrDropsTheFinalSpace) {
  const DealMasks deal =
      Lit("N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 6.8765.8765.8765 5432.432.432.432");
  EXPECT_EQ(ValeurDeal(deal, true),
            "N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 6.8765.8765.8765 5432.432.432.432 ");
  EXPECT_EQ(ValeurDeal(deal, false),
            "N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 6.8765.8765.8765 5432.432.432.432");
  // Given from East, so the writer has to turn the hands round to North.
  EXPECT_EQ(ValeurDeal(Lit("E:A... K... Q... J..."), true), "N:J... A... K... Q... ");
  // An empty deal is still written as four hands, each of them "...".
  EXPECT_EQ(ValeurDeal(DealMasks{}, false), "N:... ... ... ...");
}

// The board text holds 21 tag lines and a closing "*". Dealer "N" and Vulnerable "None" are always
// filled, and the Deal value is copied as given, final space included.
TEST(BoardText, OneBoardFileHasItsTwentyTwoLinesInOrder) {
  EXPECT_EQ(BoardFichierUnique(1, "N:A... K... Q... J... "),
            "[Event \"\"]\r\n"
            "[Site \"\"]\r\n"
            "[Date \"\"]\r\n"
            "[HomeTeam \"\"]\r\n"
            "[VisitTeam \"\"]\r\n"
            "[Room \"\"]\r\n"
            "[Board \"1\"]\r\n"
            "[West \"\"]\r\n"
            "[North \"\"]\r\n"
            "[East \"\"]\r\n"
            "[South \"\"]\r\n"
            "[Dealer \"N\"]\r\n"
            "[Vulnerable \"None\"]\r\n"
            "[Deal \"N:A... K... Q... J... \"]\r\n"
            "[Scoring \"\"]\r\n"
            "[Declarer \"\"]\r\n"
            "[Contract \"\"]\r\n"
            "[Result \"\"]\r\n"
            "[Score \"\"]\r\n"
            "[Auction \"\"]\r\n"
            "[Play \"\"]\r\n"
            "*\r\n");
  // The number is written in decimal, and the deal text is not checked: "x" goes through.
  EXPECT_NE(BoardFichierUnique(37, "x").find("[Board \"37\"]\r\n"), std::string::npos);
}

// Event comes from the argument, while Dealer and Vulnerable are left empty. Site, Date, HomeTeam,
// VisitTeam and Room are left out.
TEST(BoardText, AppendedBoardHasNoSiteOrTeamLines) {
  EXPECT_EQ(BoardAjoute("Club night", 8, "N:A... K... Q... J... "),
            "[Event \"Club night\"]\r\n"
            "[Board \"8\"]\r\n"
            "[West \"\"]\r\n"
            "[North \"\"]\r\n"
            "[East \"\"]\r\n"
            "[South \"\"]\r\n"
            "[Dealer \"\"]\r\n"
            "[Vulnerable \"\"]\r\n"
            "[Deal \"N:A... K... Q... J... \"]\r\n"
            "[Scoring \"\"]\r\n"
            "[Declarer \"\"]\r\n"
            "[Contract \"\"]\r\n"
            "[Result \"\"]\r\n"
            "[Score \"\"]\r\n"
            "[Auction \"\"]\r\n"
            "[Play \"\"]\r\n"
            "*\r\n");
}

}  // namespace
}  // namespace karvelto
