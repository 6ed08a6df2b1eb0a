// Runs karvelto-cli as a user would and reads its standard output back.
#pragma once

#include <string>
#include <vector>

namespace karvelto::testing {

struct CliRun {
  std::vector<std::string> lines;  // standard output, one entry a line
  int status = -1;                 // exit status, -1 when it did not exit normally
};

// Writes `input` to a temporary file named with `extension`, one entry a line, and runs
// `cli COMMAND OPTIONS FILE`; with no input, `cli COMMAND OPTIONS` alone.
CliRun RunCli(const std::string& cli, const std::string& commandAndOptions,
              const std::vector<std::string>& input, const std::string& extension = ".txt");

}  // namespace karvelto::testing
