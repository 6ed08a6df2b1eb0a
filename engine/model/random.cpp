#include "model/random.h"

namespace karvelto {

std::int64_t RandomBelow(std::uint64_t& state, std::int64_t n) {
  if (n < 1) n = 1;
  std::uint64_t x = state != 0 ? state : kZeroStateReplacement;
  x ^= x << 13;
  x ^= x >> 7;
  x ^= x << 17;
  state = x;
  // |x read as signed|, computed without signed overflow: for a negative value the
  // magnitude is the two's complement negation, which for INT64_MIN is 2^63.
  const std::uint64_t v = (x >> 63) != 0 ? ~x + 1 : x;
  return static_cast<std::int64_t>(v % static_cast<std::uint64_t>(n));
}

}  // namespace karvelto
