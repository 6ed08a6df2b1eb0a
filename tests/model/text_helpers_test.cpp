/*
 * Table tests for the fixed-width text helpers. PadNumber2, PadNumber4 and PadNumber7 right-align
 * an integer. TricksText and PointsText build caption cells whose widths the caption columns
 * depend on. Utf8Length counts code points rather than bytes. ShortenPath, depending on the mode,
 * either replaces one folder name with "..." or keeps only the file name.
 */
#include "model/text_helpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace karvelto {
namespace {

struct PadCase {
  std::int64_t n;
  std::string expected;
};

TEST(PadNumber4, Table) {
  const std::vector<PadCase> cases{{0, "   0"},   {7, "   7"},   {10, "  10"},   {99, "  99"},
                                   {100, " 100"}, {999, " 999"}, {1000, "1000"}, {12345, "12345"},
                                   {-5, "  -5"},  {-50, " -50"}, {-500, "-500"}};
  for (const auto& c : cases) {
    EXPECT_EQ(PadNumber4(c.n), c.expected) << c.n;
    // Numbers wider than four characters are not cut: the result is just their plain decimal text.
    if (c.expected.size() > 4) {
      EXPECT_EQ(PadNumber4(c.n), std::to_string(c.n));
    }
  }
  // Every value from 0 to 9999, stepping by 7, must give exactly four characters.
  for (std::int64_t n = 0; n < 10000; n += 7) EXPECT_EQ(PadNumber4(n).size(), 4u) << n;
}

TEST(PadNumber2, Table) {
  // The minus sign counts toward the width, so -1 already fills both characters.
  const std::vector<PadCase> cases{{0, " 0"},  {9, " 9"},    {10, "10"},
                                   {99, "99"}, {100, "100"}, {-1, "-1"}};
  for (const auto& c : cases) EXPECT_EQ(PadNumber2(c.n), c.expected) << c.n;
}

TEST(PadNumber7, Table) {
  const std::vector<PadCase> cases{{1, "      1"},       {12, "     12"},   {123, "    123"},
                                   {1234, "   1234"},    {12345, " 12345"}, {123456, "123456"},
                                   {1234567, "1234567"}, {0, "      0"},    {-1, "     -1"}};
  for (const auto& c : cases) EXPECT_EQ(PadNumber7(c.n), c.expected) << c.n;
  // Lengths: 7 for 1..4 characters, 6 for 5 (the captions' columns rely on it), unchanged beyond.
  const std::vector<std::pair<std::int64_t, std::size_t>> lengths{
      {5, 7}, {55, 7}, {555, 7}, {5555, 7}, {55555, 6}, {555555, 6}, {5555555, 7}};
  for (const auto& [n, len] : lengths) EXPECT_EQ(PadNumber7(n).size(), len) << n;
}

struct TricksCase {
  std::int64_t n;
  Langue langue;
  std::string expected;
};

TEST(TricksText, Table) {
  // The number's width depends on the word. Singular "trick", used for any n of 1 or less
  // including 0 and -1, gets a four-wide number; plural gets three. Both therefore come to 11 code
  // points, as in "   1 trick " and "  2 tricks ".
  const std::vector<TricksCase> cases{
      {0, Langue::Anglais, "   0 trick "},   {1, Langue::Anglais, "   1 trick "},
      {2, Langue::Anglais, "  2 tricks "},   {9, Langue::Anglais, "  9 tricks "},
      {10, Langue::Anglais, " 10 tricks "},  {13, Langue::Anglais, " 13 tricks "},
      {100, Langue::Anglais, "100 tricks "}, {1000, Langue::Anglais, "1000 tricks "},
      {-1, Langue::Anglais, "  -1 trick "},  {0, Langue::Francais, "   0 levée "},
      {1, Langue::Francais, "   1 levée "},  {2, Langue::Francais, "  2 levées "},
      {7, Langue::Francais, "  7 levées "},  {10, Langue::Francais, " 10 levées "},
      {13, Langue::Francais, " 13 levées "}, {100, Langue::Francais, "100 levées "},
  };
  for (const auto& c : cases) {
    const std::string got = TricksText(c.n, c.langue);
    EXPECT_EQ(got, c.expected) << c.n;
    // Width is measured with Utf8Length because "levée" has one more byte than code points. The 11
    // rule holds only while the number fits its field, so 1000 gives 12.
    if (c.n > -10 && c.n < 1000) {
      EXPECT_EQ(Utf8Length(got), 11u) << got;
    }
  }
  EXPECT_EQ(Utf8Length(TricksText(1000, Langue::Francais)), 12u);
}

TEST(PointsText, Table) {
  const std::vector<PadCase> cases{
      {0, "     0 Pts  "},    {5, "     5 Pts  "},     {50, "    50 Pts  "},  {500, "   500 Pts  "},
      {5000, " 5000 Pts  "},  {50000, "50000 Pts  "},  {-50, "   -50 Pts  "}, {-100, " -100 Pts  "},
      {-1100, "-1100 Pts  "}, {100000, "100000 Pts  "}};
  for (const auto& c : cases) EXPECT_EQ(PointsText(c.n), c.expected) << c.n;
  // Lengths: 12 for 1..3 characters, 11 for 4 and 5 (the captions' columns rely on it), 12 for 6.
  const std::vector<std::pair<std::int64_t, std::size_t>> lengths{
      {1, 12}, {11, 12}, {111, 12}, {1111, 11}, {11111, 11}, {111111, 12}};
  for (const auto& [n, len] : lengths) EXPECT_EQ(PointsText(n).size(), len) << n;
}

TEST(Utf8Length, CountsCodePoints) {
  EXPECT_EQ(Utf8Length(""), 0u);
  EXPECT_EQ(Utf8Length("abc"), 3u);
  // The é in "levée" and the ç in "français" each take two bytes but count as one.
  EXPECT_EQ(Utf8Length("levée"), 5u);
  EXPECT_EQ(Utf8Length("français"), 8u);
}

struct PathCase {
  std::string text;
  int mode;
  std::string expected;
};

TEST(ShortenPath, Table) {
  // Mode 1 replaces AppData, mode 2 Roaming and mode 3 Karvelto with "...". Mode 4, and any mode
  // outside 1..3 such as 0 or 99, keeps only the text after the last '/' or '\'.
  const std::string win = "C:\\Users\\me\\AppData\\Roaming\\Karvelto\\Donnes\\donne1.pbn";
  const std::vector<PathCase> cases{
      {win, 1, "C:\\Users\\me\\...\\Roaming\\Karvelto\\Donnes\\donne1.pbn"},
      {win, 2, "C:\\Users\\me\\AppData\\...\\Karvelto\\Donnes\\donne1.pbn"},
      {win, 3, "C:\\Users\\me\\AppData\\Roaming\\...\\Donnes\\donne1.pbn"},
      {win, 4, "donne1.pbn"},
      {win, 0, "donne1.pbn"},
      {win, 99, "donne1.pbn"},
      {"/home/me/.config/Karvelto/x.pbn", 4, "x.pbn"},
      {"/home/me/.config/Karvelto/x.pbn", 3, "/home/me/.config/.../x.pbn"},
      {"a/b\\c", 4, "c"},
      {"a\\b/c", 4, "c"},
      {"plain.pbn", 4, "plain.pbn"},
      {"dir/", 4, ""},
      {"", 4, ""},
      {"/home/me/file.pbn", 1, "/home/me/file.pbn"},  // no "AppData": unchanged
      {"", 1, ""},
      {"AppData/AppData", 1, ".../AppData"},  // only the first
      {"Karvelto Karvelto", 3, "... Karvelto"},
      {"appdata/x", 1, "appdata/x"},  // case matters
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortenPath(c.text, c.mode), c.expected) << c.text << " mode " << c.mode;
  }
}

}  // namespace
}  // namespace karvelto
