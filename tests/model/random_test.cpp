/*
 * Checks RandomBelow, which takes a 64-bit state by reference, advances it one xorshift step per
 * call and returns a value in [0, n). Golden sequences pin both the returned values and the
 * states. A change to the shifts, the zero-state handling or the reduction shows up here. The
 * other tests cover n below one, seeding, the zero state, the INT64_MIN state and the spread over
 * 0..51.
 */
#include "model/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace karvelto {
namespace {

// Golden values computed by this implementation and checked against an independent Python
// computation of the algorithm (xorshift 13/7/17, |signed value| mod n).
TEST(RandomBelow, GoldenSequenceSeed12345) {
  std::uint64_t state = 12345;
  const std::vector<std::int64_t> expected{17, 31, 15, 0, 42, 17, 2, 51, 31, 22};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(RandomBelow(state, 52), expected[i]) << "call " << i;
  }
  // The final state is checked as well, because values reduced mod 52 alone would not catch a
  // changed state sequence.
  EXPECT_EQ(state, 0xf49a178c3586738eull);
}

TEST(RandomBelow, GoldenSequenceLargeModulus) {
  std::uint64_t state = 12345;
  const std::vector<std::int64_t> expected{13289605635609, 2589928964474287515, 2150458879899470671,
                                           2374937242968128280, 4284876772461369070};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // A modulus of 2^62 keeps most of each signed value, so these numbers expose far more of the
    // raw step output than the mod-52 sequence does.
    EXPECT_EQ(RandomBelow(state, std::int64_t{1} << 62), expected[i]) << "call " << i;
  }
}

TEST(RandomBelow, GoldenStatesAndValues) {
  std::uint64_t state = 0x0123456789ABCDEFull;
  const std::vector<std::int64_t> values{252, 455, 746, 501, 226, 750};
  const std::vector<std::uint64_t> states{0x3f2800d6569e01b4ull, 0x606f949a3cebd0b7ull,
                                          0xc69bba40dddccad6ull, 0xbdc162a6bf8906c3ull,
                                          0xacccfee2b873c40eull, 0x2208ba58d97fe006ull};
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(RandomBelow(state, 1000), values[i]) << "call " << i;
    EXPECT_EQ(state, states[i]) << "call " << i;
  }
}

TEST(RandomBelow, ZeroAndOneGiveZero) {
  std::uint64_t state = 987654321;
  for (int i = 0; i < 100; ++i) {
    // Every n of 1 or less gives 0, including negative n and INT64_MIN.
    EXPECT_EQ(RandomBelow(state, 0), 0);
    EXPECT_EQ(RandomBelow(state, 1), 0);
    EXPECT_EQ(RandomBelow(state, -5), 0);
    EXPECT_EQ(RandomBelow(state, std::numeric_limits<std::int64_t>::min()), 0);
  }
}

TEST(RandomBelow, NBelowOneStillAdvancesState) {
  std::uint64_t a = 42;
  std::uint64_t b = 42;
  // A call with n below one still moves the state exactly as an ordinary call does, so later draws
  // do not depend on whether an earlier n was degenerate.
  RandomBelow(a, 0);
  RandomBelow(b, 1000);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, 42u);
}

TEST(RandomBelow, SameSeedSameSequence) {
  std::uint64_t a = 20240601;
  std::uint64_t b = 20240601;
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(RandomBelow(a, 1 + i % 97), RandomBelow(b, 1 + i % 97));
  std::uint64_t c = 20240602;
  std::uint64_t d = 20240601;
  int differences = 0;
  // Seeds one apart must diverge at once: at least 16 of the 20 draws below a million must differ.
  for (int i = 0; i < 20; ++i) differences += RandomBelow(c, 1000000) != RandomBelow(d, 1000000);
  EXPECT_GT(differences, 15);
}

// A zero state would be xorshift's fixed point and give 0 for ever; it steps as the fixed
// replacement constant instead, and never comes back to zero.
TEST(RandomBelow, ZeroStateStepsLikeItsReplacement) {
  std::uint64_t zero = 0;
  std::uint64_t replacement = kZeroStateReplacement;
  EXPECT_EQ(RandomBelow(zero, 52), RandomBelow(replacement, 52));
  EXPECT_EQ(zero, 0xdc1b77ae0bf34dadull);
  EXPECT_EQ(zero, replacement);
  std::array<bool, 52> seen{};
  for (int i = 0; i < 2000; ++i) {
    // With 52 slots and 2000 draws every value should appear, showing the stream that starts from
    // the replacement constant is not caught in a small cycle.
    seen[static_cast<std::size_t>(RandomBelow(zero, 52))] = true;
    ASSERT_NE(zero, 0u);
  }
  for (bool s : seen) EXPECT_TRUE(s);
}

// The state 0xf9f3c78e1c306081 steps to 0x8000000000000000 (INT64_MIN as a signed value),
// whose absolute value overflows a signed 64-bit number; it is taken as 2^63.
TEST(RandomBelow, Int64MinStateStaysInRange) {
  constexpr std::uint64_t kBefore = 0xf9f3c78e1c306081ull;
  const std::vector<std::pair<std::int64_t, std::int64_t>> cases{
      {1, 0},
      {2, 0},
      {3, 2},
      {7, 1},
      {52, 8},
      {1000, 808},
      {std::numeric_limits<std::int64_t>::max(), 1},
      {(std::int64_t{1} << 62) + 1, (std::int64_t{1} << 62) - 1}};
  // Each case restarts from kBefore, so the same 2^63 is reduced by every n. For example, 2^63 mod
  // 7 is 1 because 8 ≡ 1 (mod 7) and 63 is a multiple of 3. Likewise, 2^63 mod (2^62 + 1) is 2^62
  // - 1 because 2^63 = 2·(2^62 + 1) - 2.
  for (const auto& [n, expected] : cases) {
    std::uint64_t state = kBefore;
    const std::int64_t r = RandomBelow(state, n);
    EXPECT_EQ(state, 0x8000000000000000ull);
    EXPECT_EQ(r, expected) << "n = " << n;
    EXPECT_GE(r, 0);
    EXPECT_LT(r, n);
  }
}

TEST(RandomBelow, AlwaysInRangeAndCoversIt) {
  std::uint64_t state = 77;
  std::array<int, 52> seen{};
  for (int i = 0; i < 20000; ++i) {
    const std::int64_t r = RandomBelow(state, 52);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 52);
    ++seen[static_cast<std::size_t>(r)];
  }
  for (int count : seen) {
    EXPECT_GT(count, 250);  // expected about 385 each
    EXPECT_LT(count, 520);
  }
}

}  // namespace
}  // namespace karvelto
