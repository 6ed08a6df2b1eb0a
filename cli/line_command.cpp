/*
 * Parses a line command's arguments into the flag set, the valued options and one operand, then
 * opens that operand as the input file when it names a file.
 */
#include "line_command.h"

#include <algorithm>
#include <cstdio>

namespace karvelto::cli {

int LineCommand::Parse(const char* command, const Arguments& args,
                       std::initializer_list<std::string_view> flags,
                       std::initializer_list<std::string_view> valued, const char* operand,
                       const char* help) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      std::fputs(help, stdout);
      return 0;
    } else if (std::find(flags.begin(), flags.end(), a) != flags.end()) {
      given_.insert(a);
    } else if (std::find(valued.begin(), valued.end(), a) != valued.end()) {
      if (i + 1 == args.size()) {
        std::fprintf(stderr, "karvelto-cli %s: option '%s' needs a value\n%s", command, a.c_str(),
                     help);
        return 2;
      }
      // A repeated valued option keeps its last value.
      values_[a] = args[++i];
    } else if (a.size() > 1 && a[0] == '-') {
      std::fprintf(stderr, "karvelto-cli %s: unknown option '%s'\n%s", command, a.c_str(), help);
      return 2;
    } else if (file_.empty()) {
      file_ = a;
    } else {
      std::fprintf(stderr, "karvelto-cli %s: only one %s may be given\n", command,
                   operand != nullptr ? operand : "FILE");
      return 2;
    }
  }
  // Only FILE operands other than "-" are opened; -1 tells the caller to go on, and in() falls
  // back to standard input.
  if (operand == nullptr && !file_.empty() && file_ != "-") {
    stream_.open(file_);
    if (!stream_) {
      std::fprintf(stderr, "karvelto-cli %s: cannot read '%s'\n", command, file_.c_str());
      return 2;
    }
  }
  return -1;
}

}  // namespace karvelto::cli
