// The fixed deals of `karvelto-cli bench`: balanced hands, the common unbalanced shapes, long
// suits, voids and a few freaks, so that a change of the search shows on every kind of deal.
#pragma once

#include <span>
#include <string_view>

namespace karvelto::cli {

std::span<const std::string_view> BenchDeals();

}  // namespace karvelto::cli
