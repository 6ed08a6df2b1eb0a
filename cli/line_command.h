// What the commands that read one item a line have in common: their arguments (flags, at most
// one FILE, "-" or nothing for standard input) and the stream they read.
#pragma once

#include <fstream>
#include <initializer_list>
#include <iostream>
#include <map>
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
            std::initializer_list<std::string_view> flags, const char* help) {
    return Parse(command, args, flags, {}, nullptr, help);
  }
  // The same for a command whose `valued` options take the next argument as their value and,
  // when `operand` names it, whose one other argument is that operand (a deal, say) rather than
  // a FILE to read.
  int Parse(const char* command, const Arguments& args,
            std::initializer_list<std::string_view> flags,
            std::initializer_list<std::string_view> valued, const char* operand, const char* help);

  bool Has(std::string_view flag) const { return given_.count(std::string(flag)) != 0; }
  // The value of a valued option, nullptr when it was not given.
  const std::string* Value(std::string_view option) const {
    const auto it = values_.find(std::string(option));
    return it == values_.end() ? nullptr : &it->second;
  }
  const std::string& file() const { return file_; }
  const std::string& operand() const { return file_; }
  std::istream& in() { return stream_.is_open() ? stream_ : std::cin; }

 private:
  std::set<std::string> given_;
  std::map<std::string, std::string> values_;
  std::string file_;
  std::ifstream stream_;
};

}  // namespace karvelto::cli
