// `scenario lsp`: an LSP server for the descriptions over standard input
// and output (lsp_server.h says what it does).
#pragma once

#include <istream>
#include <ostream>

#include "tools/command.h"

namespace scenario::tools {

// Serves until `exit` (exit status 0 after `shutdown`, else 1) or the end
// of `in` (1).
int run_lsp(std::istream& in, std::ostream& out);

Command add_lsp_command(CLI::App& program);

}  // namespace scenario::tools
