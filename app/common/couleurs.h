// The sheets' colours. The design gives them as 0x00BBGGRR words (blue in the high byte), so
// they are converted here once rather than read as the usual red-first notation.
#pragma once

#include <QColor>
#include <cstdint>

namespace karvelto {

constexpr QRgb DepuisBGR(std::uint32_t bgr) {
  return qRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
              static_cast<int>((bgr >> 16) & 0xFF));
}

inline constexpr QRgb kFondFiche = DepuisBGR(3355392);   // #003333
inline constexpr QRgb kSarcelle = DepuisBGR(0x808000);   // hand panels, column titles
inline constexpr QRgb kMarine = DepuisBGR(0x800000);     // column titles
inline constexpr QRgb kMainEnJeu = DepuisBGR(0x69101F);  // the hand on move
inline constexpr QRgb kVertReussite = DepuisBGR(0x008000);
inline constexpr QRgb kFondInfo = DepuisBGR(0xE1FFFF);  // hints, results box

static_assert(kFondFiche == qRgb(0x00, 0x33, 0x33));
static_assert(kMainEnJeu == qRgb(0x1F, 0x10, 0x69));
static_assert(kFondInfo == qRgb(0xFF, 0xFF, 0xE1));

}  // namespace karvelto
