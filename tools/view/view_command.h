// `scenario view`: the interactive page of a route, with what `scenario
// check` reports on its descriptions. The descriptions are compiled in
// memory when both are at hand; the compiled files are drawn when they are
// not, or when asked (--compiled).
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "tools/command.h"
#include "tools/route_in_memory.h"
#include "tools/view/view_data.h"

namespace scenario::tools {

struct ViewArgs {
  std::string nome;
  std::string treno;
  std::filesystem::path dir = ".";  // the descriptions
  std::filesystem::path out;        // the compiled files; default: dir
  std::filesystem::path output;     // default: OUT/NOME_TRENO.html
  bool compiled = false;            // draw the compiled files even beside the descriptions
};

int run_view(const ViewArgs& options, std::ostream& out, std::ostream& err);

// The page's input for a route compiled in memory, with the check's
// diagnostics (`view` and `serve`). It points into `route`.
ViewInput view_input(const std::string& nome, const std::string& treno, const RouteInMemory& route,
                     nlohmann::ordered_json diagnostics);

// Writes the page of the compiled files with the diagnostics given by the
// caller: the command passes what `scenario check` reports, a test may pass
// its own. `diagnostics` is absent when the descriptions are not at hand
// (items as in view_data.h).
int write_view_page(const ViewArgs& options, const std::optional<nlohmann::ordered_json>& diagnostics,
                    std::ostream& out, std::ostream& err);

Command add_view_command(CLI::App& program);

}  // namespace scenario::tools
