// The subcommands of karvelto-cli. Each takes the arguments after its name and returns the
// process exit status.
#pragma once

#include <string>
#include <vector>

namespace karvelto::cli {

using Arguments = std::vector<std::string>;

int Solve(const Arguments& args);
int Table(const Arguments& args);
int Bench(const Arguments& args);
int Generate(const Arguments& args);
int Assess(const Arguments& args);
int Play(const Arguments& args);
int Annotate(const Arguments& args);

}  // namespace karvelto::cli
