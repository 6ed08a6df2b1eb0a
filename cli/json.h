// The little JSON the command-line tool writes: strings must be escaped, nothing more.
#pragma once

#include <string>
#include <string_view>

namespace karvelto::cli {

std::string JsonString(std::string_view text);

}  // namespace karvelto::cli
