#include "line_command.h"

#include <algorithm>
#include <cstdio>

namespace karvelto::cli {

int LineCommand::Parse(const char* command, const Arguments& args,
                       std::initializer_list<std::string_view> flags, const char* help) {
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      std::fputs(help, stdout);
      return 0;
    } else if (std::find(flags.begin(), flags.end(), a) != flags.end()) {
      given_.insert(a);
    } else if (a.size() > 1 && a[0] == '-') {
      std::fprintf(stderr, "karvelto-cli %s: unknown option '%s'\n%s", command, a.c_str(), help);
      return 2;
    } else if (file_.empty()) {
      file_ = a;
    } else {
      std::fprintf(stderr, "karvelto-cli %s: only one FILE may be given\n", command);
      return 2;
    }
  }
  if (!file_.empty() && file_ != "-") {
    stream_.open(file_);
    if (!stream_) {
      std::fprintf(stderr, "karvelto-cli %s: cannot read '%s'\n", command, file_.c_str());
      return 2;
    }
  }
  return -1;
}

}  // namespace karvelto::cli
