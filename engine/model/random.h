// The program's own seedable pseudo-random generator: the same seed gives the same deals.
#pragma once

#include <cstdint>

namespace karvelto {

// One 64-bit xorshift step (shifts 13, 7, 17) on `state`, then the absolute value of the new
// state read as a signed 64-bit number, modulo n. n < 1 is treated as 1, so the result is
// always in 0..n-1 (0 for n <= 1).
//
// The absolute value of INT64_MIN (state 0x8000000000000000) does not fit
// in a signed 64-bit number; it is taken in unsigned arithmetic as 2^63, so the result is
// 2^63 mod n and stays in 0..n-1. Every other state gives the plain |x| mod n.
//
// Zero is xorshift's fixed point: a zero state would give 0 for ever, and a dealer drawing
// until it finds a free card would never stop. A zero state is therefore replaced by
// kZeroStateReplacement before the step, so a seed of 0 deals like that constant; every other
// state keeps its sequence (a non-zero state never steps to zero), which stored deal numbers
// rely on.
inline constexpr std::uint64_t kZeroStateReplacement = 0x9E3779B97F4A7C15ull;

std::int64_t RandomBelow(std::uint64_t& state, std::int64_t n);

}  // namespace karvelto
