// `scenario serve`: the route page of a pair of descriptions on a local web
// server. Whenever a description is saved it is checked and compiled again
// in memory and every open page gets the new route through its event stream;
// nothing is written.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "tools/command.h"

namespace scenario::tools {

struct ServeArgs {
  std::string nome;
  std::string treno;
  std::filesystem::path dir = ".";
  std::string host = "127.0.0.1";
  int port = 8000;  // 0: a free port, told on `out`
};

// Serves until SIGINT or SIGTERM (exit status 0).
int run_serve(const ServeArgs& options, std::ostream& out, std::ostream& err);

Command add_serve_command(CLI::App& program);

}  // namespace scenario::tools
