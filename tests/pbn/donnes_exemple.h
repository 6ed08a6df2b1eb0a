// Three full deals that the tests of files and of the entry sheet store, load and compare.
#pragma once

#include <string_view>

namespace karvelto::testing {

inline constexpr std::string_view kDeal1 =
    "N:53.92.K42.KT5432 QT2.KT876.AQ986. A9876.A43.T53.J8 KJ4.QJ5.J7.AQ976";
inline constexpr std::string_view kDeal2 =
    "N:QJ8.K92.74.98762 7632.AT.KQ9.AK54 A9.Q75.JT865.QJT KT54.J8643.A32.3";
inline constexpr std::string_view kDeal3 =
    "N:A764.KJ3.AQ4.Q82 KJT32.Q5.T52.AT3 5.T872.976.KJ975 Q98.A964.KJ83.64";

}  // namespace karvelto::testing
