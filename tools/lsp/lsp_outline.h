// What `scenario lsp` offers beside the check: the completion of keywords
// and section headers, each row with its columns as a snippet, and the
// outline of a description: its sections, and in them the stations, signals,
// slowdowns and direction signs.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "tools/lsp/lsp_text.h"

namespace scenario::tools {

// Completion items for a line description (`line`) or a train description.
nlohmann::json completion_items(bool line);

// The protocol's DocumentSymbol tree of a description's UTF-8 text.
nlohmann::json outline(std::string_view text, bool line, PositionEncoding encoding);

}  // namespace scenario::tools
