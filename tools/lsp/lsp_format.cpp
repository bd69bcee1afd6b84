/*
 * Re-spaces the numbers of each block of consecutive rows into right-aligned columns. The text is
 * cut into lines that keep their own ends, and row_of splits each row into its keyword, its
 * leading number fields and the remaining fields. aligned_columns measures the longest keyword and
 * each column's widest number over a block, then writes every row back with new padding. Non-row
 * lines, text columns and every field after the first non-number are copied byte for byte.
 */
#include "tools/lsp/lsp_format.h"

#include <algorithm>
#include <vector>

#include "compiler/line/line_keywords.h"
#include "compiler/train/train_keywords.h"
#include "tools/lsp/lsp_text.h"
#include "tools/text.h"

namespace scenario::tools {
namespace {

// The end is kept apart so that output restores "\r\n", "\r" or "\n" exactly; the last line may
// have an empty end.
struct Line {
  std::string_view text;  // without its end
  std::string_view end;
};

std::vector<Line> lines_of(std::string_view text) {
  std::vector<Line> lines;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) {
      lines.push_back({text.substr(at), {}});
      break;
    }
    // CR followed by LF is one two-byte end; a lone CR or LF is one byte. Example: "a\r\nb" gives
    // "a" with end "\r\n", then "b" with none.
    const size_t next = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    lines.push_back({text.substr(at, end - at), text.substr(end, next - end)});
    at = next;
  }
  return lines;
}

// "-12", "300", "2.5": one number and nothing else.
bool is_number(std::string_view s) {
  // After an optional minus, every part around the first point must be non-empty digits, so "2.",
  // ".5", "-" and "1.2.3" all fail.
  if (!s.empty() && s.front() == '-') s.remove_prefix(1);
  const size_t point = s.find('.');
  const auto digits = [](std::string_view d) {
    return !d.empty() && std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return point == std::string_view::npos ? digits(s) : digits(s.substr(0, point)) && digits(s.substr(point + 1));
}

// A row split at its commas: the keyword field, the numbers of its leading
// columns, and the fields after them as they are.
struct Row {
  std::string_view keyword;
  std::vector<std::string_view> numbers;
  std::vector<std::string_view> rest;
};

bool is_row(std::string_view line) {
  const std::string_view t = without_blanks(line);
  // Blank lines, lines without a comma and section headers starting with '[' end a block.
  return !t.empty() && t.front() != '[' && line.find(',') != std::string_view::npos;
}

Row row_of(std::string_view line) {
  const std::vector<std::string_view> fields = row_fields(line);
  Row row{fields[0], {}, {}};
  // A station's name and a sign's text are texts even when they read as a
  // number: their blanks are theirs.
  const auto text_last = [](std::string_view columns) {
    // The keyword tables list columns separated by "; ", so the last column's name is what a
    // suffix check sees.
    return columns.ends_with("; nome") || columns.ends_with("; testo");
  };
  const bool last_is_text = text_last(train_row_columns(row.keyword)) ||
                            text_last(line_row_columns(row.keyword, LineSection::kMain)) ||
                            text_last(line_row_columns(row.keyword, LineSection::kGeneral));
  // Example: for "stazione,  5,  12" the last field is left out, so only "5" can be a column and "
  // 12" keeps its blanks.
  const size_t numbers_end = last_is_text ? fields.size() - 1 : fields.size();
  size_t i = 1;
  // Columns stop at the first field that is not a single number; numbers are stored trimmed, later
  // fields keep their blanks.
  for (; i < numbers_end && is_number(without_blanks(fields[i])); ++i) row.numbers.push_back(without_blanks(fields[i]));
  row.rest.assign(fields.begin() + static_cast<std::ptrdiff_t>(i), fields.end());
  return row;
}

}  // namespace

std::string aligned_columns(std::string_view utf8) {
  const std::vector<Line> lines = lines_of(utf8);
  std::string out;
  out.reserve(utf8.size());
  for (size_t first = 0; first < lines.size();) {
    if (!is_row(lines[first].text)) {
      out.append(lines[first].text).append(lines[first].end);
      ++first;
      continue;
    }
    size_t last = first;
    while (last < lines.size() && is_row(lines[last].text)) ++last;
    std::vector<Row> rows;
    size_t keyword = 0;
    std::vector<size_t> widths;
    for (size_t i = first; i < last; ++i) {
      rows.push_back(row_of(lines[i].text));
      const Row& r = rows.back();
      // The keyword is measured in UTF-8 letters; numbers in bytes, the same for the digits, '-'
      // and '.' they hold.
      keyword = std::max(keyword, utf8_letters(r.keyword));
      // Widths grow to the row with the most columns; a shorter row pads only the columns it has.
      if (widths.size() < r.numbers.size()) widths.resize(r.numbers.size(), 0);
      for (size_t c = 0; c < r.numbers.size(); ++c) widths[c] = std::max(widths[c], r.numbers[c].size());
    }
    for (size_t i = first; i < last; ++i) {
      const Row& r = rows[i - first];
      out.append(r.keyword);
      for (size_t c = 0; c < r.numbers.size(); ++c) {
        // The first column starts past the block's longest keyword.
        const size_t before = (c == 0 ? keyword - utf8_letters(r.keyword) : 0) + 1 + widths[c] - r.numbers[c].size();
        out.append(",").append(before, ' ').append(r.numbers[c]);
      }
      // Fields after the columns are rejoined with their commas and original spacing.
      for (const std::string_view field : r.rest) out.append(",").append(field);
      out.append(lines[i].end);
    }
    first = last;
  }
  return out;
}

}  // namespace scenario::tools
