/*
 * Entry point of karvelto-cli. It picks the subcommand named by the first argument from kCommands,
 * passes it the remaining arguments and returns its status as the process exit status.
 */
#include <cstdio>
#include <string>
#include <string_view>

#include "commands.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: karvelto-cli COMMAND [ARGUMENTS]\n"
    "\n"
    "Commands:\n"
    "  solve [--trick] [FILE]   double-dummy value of end positions, one a line\n"
    "  table [--json] [FILE]    contract table of deals: tricks by declarer and strain\n"
    "  bench [--deals N]        contract tables of a fixed set of deals, timed\n"
    "  generate OUT.pbn --count N [BOUNDS]\n"
    "                           a PBN file of random deals under bounds\n"
    "  assess DEAL --declarer SEAT --contract C [--samples N] [--seed S] [--json] [--list]\n"
    "                           how often a contract makes on random deals of the\n"
    "                           defenders' cards\n"
    "  play DEAL --declarer S --contract 3NT\n"
    "                           play a contract card by card, judged by the solver\n"
    "  annotate IN [-o OUT]     adds tricks and par tags to the boards of a PBN file\n"
    "\n"
    "Run 'karvelto-cli COMMAND --help' for the details of a command.\n";

struct Command {
  std::string_view name;
  int (*run)(const karvelto::cli::Arguments&);
};

constexpr Command kCommands[] = {
    {"solve", karvelto::cli::Solve},       {"table", karvelto::cli::Table},
    {"bench", karvelto::cli::Bench},       {"generate", karvelto::cli::Generate},
    {"assess", karvelto::cli::Assess},     {"play", karvelto::cli::Play},
    {"annotate", karvelto::cli::Annotate},
};

}  // namespace

int main(int argc, char** argv) {
  // No command at all is a usage error: the usage goes to standard error with status 2, whereas an
  // explicit --help prints it to standard output with status 0.
  if (argc < 2 || std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h") {
    std::fputs(kUsage.data(), argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  const std::string_view name = argv[1];
  for (const Command& c : kCommands) {
    // Names must match exactly; the arguments after the command name are copied into the vector
    // that the command receives.
    if (c.name == name) return c.run(karvelto::cli::Arguments(argv + 2, argv + argc));
  }
  // An unknown command prints the full usage after the error and exits with status 2.
  std::fprintf(stderr, "karvelto-cli: unknown command '%s'\n\n%s", argv[1], kUsage.data());
  return 2;
}
