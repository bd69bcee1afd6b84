// The formatting `scenario lsp` offers: the numbers of each block of rows
// set in right-aligned columns. Only blanks next to numbers change, which
// the readers pass over, so the formatted text compiles to the same bytes.
#pragma once

#include <string>
#include <string_view>

namespace scenario::tools {

// A block is a run of rows (lines with a comma that are no section
// header); within a row, the fields after the keyword that hold a single
// number, up to the first that does not, are its columns. Every other
// character, line ends included, stays as it is.
std::string aligned_columns(std::string_view utf8);

}  // namespace scenario::tools
