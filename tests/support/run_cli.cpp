/*
 * Runs the command line through the shell, optionally with a temporary input file, and collects
 * its output lines and exit status. The file is removed whether or not the run started.
 */
#include "run_cli.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace karvelto::testing {

CliRun RunCli(const std::string& cli, const std::string& commandAndOptions,
              const std::vector<std::string>& input, const std::string& extension) {
  static int serial = 0;
  // Process id plus a per-process counter keeps file names apart between runs and test processes.
  const auto file =
      std::filesystem::temp_directory_path() / ("karvelto-cli-run-" + std::to_string(::getpid()) +
                                                "-" + std::to_string(++serial) + extension);
  std::string command = "'" + cli + "' " + commandAndOptions;
  if (!input.empty()) {
    std::ofstream out(file);
    for (const std::string& line : input) out << line << '\n';
    command += " '" + file.string() + "'";
  }
  CliRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    std::filesystem::remove(file);
    return run;
  }
  std::string current;
  // Output is split at newlines; text after the last newline is not kept.
  for (int c; (c = std::fgetc(pipe)) != EOF;) {
    if (c == '\n') {
      run.lines.push_back(std::move(current));
      current.clear();
    } else {
      current += static_cast<char>(c);
    }
  }
  const int raw = pclose(pipe);
  // A run ended by a signal reports -1.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::filesystem::remove(file);
  return run;
}

}  // namespace karvelto::testing
