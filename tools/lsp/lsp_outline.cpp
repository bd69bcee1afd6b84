/*
 * Builds two LSP answers for scenario descriptions: completion items and a DocumentSymbol outline.
 * completion_items walks the keyword tables of the line or train language, turns each keyword into
 * a snippet whose placeholders are its column names, and adds each section header as a plain item.
 * outline reads the text one line at a time. It opens a namespace symbol at each bracketed header
 * and adds as its children the rows that outline_entry names. Each section's range is closed when
 * the next header appears, or at the text's end.
 */
#include "tools/lsp/lsp_outline.h"

#include <string>
#include <vector>

#include "compiler/line/line_keywords.h"
#include "compiler/train/train_keywords.h"

namespace scenario::tools {
namespace {

using Json = nlohmann::json;

// The protocol's kinds.
constexpr int kCompletionKeyword = 14, kCompletionModule = 9, kSnippet = 2;
constexpr int kSymbolNamespace = 3, kSymbolEvent = 24, kSymbolConstant = 14, kSymbolObject = 19;

// Characters a snippet's placeholder must escape.
std::string placeholder(std::string_view text) {
  // A backslash goes before each '$', '}' and '\', so "a$b" becomes "a\$b" inside a ${n:...}
  // placeholder.
  std::string out;
  for (const char c : text) {
    if (c == '$' || c == '}' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// "velocita, ${1:posizione in m}, ${2:velocità in km/h}"; a curve's class is
// part of its keyword.
std::string snippet(std::string_view keyword, std::string_view columns, bool curve) {
  // Columns are separated by "; ", and each column becomes one numbered placeholder. For example,
  // "curvad" with columns "inizio in m; lunghezza in m" and curve set gives "curvad${1:1},
  // ${2:inizio in m}, ${3:lunghezza in m}".
  std::string out(keyword);
  int n = 0;
  if (curve) out += "${" + std::to_string(++n) + ":1}";
  // The bound is <=, so empty columns still give one empty placeholder ", ${1:}". After the last
  // column, end equals the size and at passes it by 2, which ends the loop.
  for (size_t at = 0; at <= columns.size();) {
    const size_t end = std::min(columns.find("; ", at), columns.size());
    out += ", ${" + std::to_string(++n) + ":" + placeholder(columns.substr(at, end - at)) + "}";
    at = end + 2;
  }
  return out;
}

// detail shows the raw column list, and insertTextFormat kSnippet tells the client to expand the
// ${n:...} placeholders.
Json keyword_item(std::string_view keyword, std::string_view columns, bool curve) {
  return {{"label", std::string(keyword)},
          {"kind", kCompletionKeyword},
          {"detail", std::string(columns)},
          {"insertText", snippet(keyword, columns, curve)},
          {"insertTextFormat", kSnippet}};
}

// What a row is in the outline: its name and kind, or no name.
std::pair<std::string, int> outline_entry(std::string_view row, bool line) {
  // Each field is stripped of blanks first, so names and positions carry no padding.
  std::vector<std::string_view> f = row_fields(row);
  for (std::string_view& field : f) field = without_blanks(field);
  // A field the row lacks reads as "?" instead of failing.
  const auto field = [&](size_t i) { return i < f.size() ? std::string(f[i]) : std::string("?"); };
  if (line) {
    // In a line description only sign rows are entries: field 2 is the sign's text and field 1 its
    // position.
    if (is_line_row(LineRow::kSign, f[0])) return {"cartello " + field(2) + " a " + field(1) + " m", kSymbolObject};
    return {};
  }
  // A station's name is its field 17, so a station row has at least 18 fields.
  if (is_train_row(TrainRow::kStation, f[0]))
    return {"stazione " + (f.size() > 17 ? field(17) : "?") + " a " + field(1) + " m", kSymbolConstant};
  if (is_train_row(TrainRow::kSignal, f[0])) return {"segnale a " + field(1) + " m", kSymbolEvent};
  if (is_train_row(TrainRow::kSlowdown, f[0]))
    return {"rallentamento a " + field(1) + " m, " + field(2) + " km/h", kSymbolEvent};
  // Any other row gets an empty name, which outline skips.
  return {};
}

}  // namespace

Json completion_items(bool line) {
  Json items = Json::array();
  // A line keyword may have several spellings, and each non-empty one is its own item. Only the
  // curve row gets the leading class placeholder.
  if (line) {
    for (const LineKeyword& k : kLineKeywords)
      for (const std::string_view spelling : k.spellings)
        if (!spelling.empty()) items.push_back(keyword_item(spelling, k.columns, k.row == LineRow::kCurve));
    for (const std::string_view section : kLineSections)
      items.push_back({{"label", std::string(section)}, {"kind", kCompletionModule}, {"detail", "sezione"}});
  } else {
    // A train keyword has one spelling and never a class placeholder.
    for (const TrainKeyword& k : kTrainKeywords) items.push_back(keyword_item(k.spelling, k.columns, false));
    for (const std::string_view section : kTrainSections)
      items.push_back({{"label", std::string(section)}, {"kind", kCompletionModule}, {"detail", "sezione"}});
  }
  return items;
}

Json outline(std::string_view text, bool line, PositionEncoding encoding) {
  Json symbols = Json::array();
  // A range runs from column 0 of from_line to the end of to_line, counted in the client's
  // position encoding.
  const auto range = [&](int from_line, int to_line) {
    return Json{{"start", {{"line", from_line}, {"character", 0}}},
                {"end", {{"line", to_line}, {"character", characters(text_line(text, to_line), encoding)}}}};
  };
  Json* section = nullptr;
  int last_line = 0;
  for (int n = 0;; ++n) {
    const std::string_view row = text_line(text, n);
    // text_line gives a view inside text, so its offset is where line n starts. The loop stops at
    // the first empty line starting at or past the text's end.
    const size_t start = row.data() - text.data();
    if (start >= text.size() && row.empty()) break;
    last_line = n;
    const std::string_view t = without_blanks(row);
    if (t.starts_with("[")) {
      // The previous section is closed on the line before this header, before push_back, because
      // the push may move the array's elements and leave section pointing elsewhere.
      if (section) (*section)["range"] = range((*section)["range"]["start"]["line"], n > 0 ? n - 1 : 0);
      // The name is the header up to and including its first ']'. Without a ']', npos + 1 wraps to
      // 0 and the name is empty.
      symbols.push_back({{"name", std::string(t.substr(0, t.find(']') + 1))},
                         {"kind", kSymbolNamespace},
                         {"range", range(n, n)},
                         {"selectionRange", range(n, n)},
                         {"children", Json::array()}});
      section = &symbols.back();
      continue;
    }
    // Rows before any header, and rows with no comma, are never entries.
    if (!section || row.find(',') == std::string_view::npos) continue;
    const auto [name, kind] = outline_entry(row, line);
    if (name.empty()) continue;
    (*section)["children"].push_back(
        {{"name", name}, {"kind", kind}, {"range", range(n, n)}, {"selectionRange", range(n, n)}});
  }
  // The last section reaches the last line read.
  if (section) (*section)["range"] = range((*section)["range"]["start"]["line"], last_line);
  return symbols;
}

}  // namespace scenario::tools
