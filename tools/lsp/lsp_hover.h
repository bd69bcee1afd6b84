// What `scenario lsp` shows over a row of a description: on its keyword,
// the row's columns and what each means (the readers' own keyword tables);
// elsewhere on it, what the row compiles to, in the words of
// `scenario inspect --at`: its cells, positions in metres and in line
// kilometres, the objects placed there, and the speed limit, gradient and
// adhesion in force with the rows that set them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "compiler/model/place.h"
#include "tools/route_in_memory.h"

namespace scenario::tools {

struct HoverRow {
  Description file = Description::kNone;
  int line = 0;                // from 1
  std::string_view text;       // the row, UTF-8
  int code_point = 0;          // where the pointer is, from 0
  bool in_main_part = false;   // a line description's row past its general section
};

// The Markdown of the keyword's columns, when the pointer is on a row's
// keyword field; nothing elsewhere or for a field that starts no row.
std::optional<std::string> keyword_hover(const HoverRow& row);

// The Markdown of what the row compiles to. `route` is null when the pair
// holds errors, and the text then says so. `line_file` and `train_file`
// name the rows behind the values.
std::string row_hover(const HoverRow& row, const RouteInMemory* route, const std::string& line_file,
                      const std::string& train_file);

}  // namespace scenario::tools
