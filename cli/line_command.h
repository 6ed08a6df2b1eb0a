// What the commands that read one item a line have in common: their arguments (flags, at most
// one FILE, "-" or nothing for standard input) and the stream they read.
#pragma once

#include <fstream>
#include <initializer_list>
#include <iostream>
#include <set>
#include <string>
#include <string_view>

#include "commands.h"

namespace karvelto::cli {

class LineCommand {
 public:
  // Reads the arguments of `command`: `--help` prints `help`; `flags` are the options it takes.
  // Returns -1 when the command should go on, otherwise the exit status to return at once.
  int Parse(const char* command, const Arguments& args,
            std::initializer_list<std::string_view> flags, const char* help);

  bool Has(std::string_view flag) const { return given_.count(std::string(flag)) != 0; }
  const std::string& file() const { return file_; }
  std::istream& in() { return stream_.is_open() ? stream_ : std::cin; }

 private:
  std::set<std::string> given_;
  std::string file_;
  std::ifstream stream_;
};

}  // namespace karvelto::cli
