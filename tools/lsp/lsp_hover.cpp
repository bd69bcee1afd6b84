/*
 * Builds the Markdown shown when the pointer rests on a description row. keyword_hover answers on
 * the keyword field by numbering the row's columns as the keyword tables give them. row_hover
 * works from a compiled route and its Origins. It collects the cells whose object or compiler
 * marker traces back to this row and lists them with position, line kilometre and the speed,
 * gradient and adhesion in force. It then adds the curves the row defines and the cell ranges
 * where it sets limit, gradient or adhesion. A row is matched to origins by file and line number
 * alone.
 */
#include "tools/lsp/lsp_hover.h"

#include <algorithm>
#include <vector>

#include "compiler/line/line_keywords.h"
#include "compiler/model/numbers.h"
#include "compiler/model/why.h"
#include "compiler/train/train_keywords.h"
#include "readback/cell_words.h"
#include "readback/compiled_route.h"
#include "readback/line_kilometre.h"
#include "tools/lsp/lsp_text.h"

namespace scenario::tools {
namespace {

// More cells than this from one row are summed up, not listed.
constexpr size_t kCellsListed = 8;

// Line rows use the table of their section, so one keyword can have columns in one section and
// none in the other.
std::string_view columns_of(const HoverRow& row, std::string_view keyword) {
  if (row.file == Description::kTrain) return train_row_columns(keyword);
  return line_row_columns(keyword, row.in_main_part ? LineSection::kMain : LineSection::kGeneral);
}

// A place with no file gives an empty string, which the value lambda in row_hover reads as no
// source to cite.
std::string place_text(const Place& p, const std::string& line_file, const std::string& train_file) {
  if (p.file == Description::kNone) return "";
  return (p.file == Description::kLine ? line_file : train_file) + ":" + std::to_string(p.line);
}

bool same_row(const Place& p, const HoverRow& row) { return p.file == row.file && p.line == row.line; }

// The runs of cells a per-cell origin gives this row.
std::vector<OriginRun> runs_of(const std::vector<Place>& per_cell, const HoverRow& row) {
  std::vector<OriginRun> runs;
  for (const OriginRun& r : origin_runs(per_cell))
    if (same_row(r.row, row)) runs.push_back(r);
  return runs;
}

std::string metres(int64_t m) { return std::to_string(m) + " m"; }

}  // namespace

std::optional<std::string> keyword_hover(const HoverRow& row) {
  const size_t comma = row.text.find(',');
  const size_t pointer = code_point_offset(row.text, row.code_point);
  // No hover on a line without a comma or past the first comma; the comma itself still counts as
  // the keyword, as pointer == comma passes.
  if (comma == std::string_view::npos || pointer > comma) return std::nullopt;
  const std::string_view keyword = without_blanks(row_fields(row.text)[0]);
  const std::string_view columns = columns_of(row, keyword);
  // A keyword missing from this file's and section's table has empty columns and gets no hover.
  if (columns.empty()) return std::nullopt;
  std::string text = "**" + std::string(keyword) + "**, riga della descrizione " +
                     (row.file == Description::kTrain ? "del treno" : "della linea") + ". Colonne dopo la parola chiave:\n";
  int n = 0;
  // Splits on "; " and numbers the parts from 1: "posizione in m; velocità in km/h" gives "1.
  // posizione in m" and "2. velocità in km/h".
  for (size_t at = 0; at <= columns.size();) {
    const size_t end = std::min(columns.find("; ", at), columns.size());
    text += "\n" + std::to_string(++n) + ". " + std::string(columns.substr(at, end - at));
    at = end + 2;
  }
  return text;
}

std::string row_hover(const HoverRow& row, const RouteInMemory* route, const std::string& line_file,
                      const std::string& train_file) {
  if (!route)
    return "Le descrizioni contengono errori: corretti quelli, qui si legge che cosa diventa questa riga.";
  const Origins& o = route->origins;
  const CompiledRoute compiled = compiled_route(&route->records, route->track);
  const auto& cells = route->track.celle;

  // The objects the row wrote come first; the markers the compiler placed
  // for it after them.
  std::vector<size_t> placed, markers;
  // A cell belongs to the row through its marker when it has one, else through its object; markers
  // go to their own list so they print after the written objects. Only indices in both the origins
  // and the cells are visited.
  for (size_t c = 0; c < o.cella.size() && c < cells.size(); ++c) {
    const CellWhy why = why_at(o, static_cast<int64_t>(c));
    if (why.marker.reason != MarkerReason::kNone ? same_row(why.marker.row, row) : same_row(why.object, row))
      (why.marker.reason != MarkerReason::kNone ? markers : placed).push_back(c);
  }
  // A slowdown's own boards before the approach cells it asks for.
  std::stable_partition(placed.begin(), placed.end(),
                        [&](size_t c) { return cells[c].oggetto != kSlowdownApproach; });
  // Entries before `written` are objects the row wrote and are described with cell_words; the rest
  // are markers and use marker_text.
  const size_t written = placed.size();
  placed.insert(placed.end(), markers.begin(), markers.end());
  std::string text;
  for (size_t i = 0; i < placed.size() && i < kCellsListed; ++i) {
    const size_t c = placed[i];
    const Cella& cell = cells[c];
    // The position comes from the cell index alone; when line_metre finds no kilometre for it the
    // km part is left out.
    const int64_t at = object_metre(static_cast<int64_t>(c));
    const auto line = line_metre(compiled.kilometre, at);
    const CellWhy why = why_at(o, static_cast<int64_t>(c));
    const std::string where = "cella " + std::to_string(c) + "**, a " + metres(at) + " dall'inizio" +
                              (line ? ", km " + line_km_text(*line) + " di linea" : "") + ": " +
                              (i < written ? cell_words(cell, &route->records) : marker_text(why.marker));
    // The first cell in full, the others a line each.
    if (i > 0) {
      text += "\n- **" + where;
      continue;
    }
    // Only the first cell gets a full paragraph with the values in force; its bold, opened here,
    // closes inside `where` after the cell number.
    text += "**" + where + "\n\n";
    // Cites the row behind each value as file:line when the origin names one.
    const auto value = [&](const std::string& what, const std::string& amount, const Place& from) {
      const std::string source = place_text(from, line_file, train_file);
      return what + " " + amount + (source.empty() ? "" : " (da " + source + ")");
    };
    text += "Sul tratto della cella: " + value("velocità", std::to_string(speed_kmh(cell)) + " km/h", why.limit) +
            ", " + value("pendenza", std::to_string(gradient_permille(cell)) + " ‰", why.gradient) + ", " +
            value("aderenza", std::to_string(cell.dato_treno), why.adhesion) + ".";
    // The heading for further cells appears only when there are more; each then becomes a bullet
    // line.
    if (placed.size() > 1) text += "\n\nAltre celle di questa riga:\n";
  }
  // Example: 11 cells placed gives 8 listed and "E altre 3 celle".
  if (placed.size() > kCellsListed)
    text += "\n\nE altre " + std::to_string(placed.size() - kCellsListed) + " celle poste per questa riga.";

  // Curves are listed from the origins' curve table, not from cells, with their span in metres.
  for (const CurveRow& c : o.curves) {
    if (!same_row(c.row, row)) continue;
    if (!text.empty()) text += "\n\n";
    text += "Curva di classe " + std::string(1, c.curve_class) + " a " + (c.left ? "sinistra" : "destra") + " da " +
            metres(c.from) + " a " + metres(c.to) + " dall'inizio.";
  }

  // Rows that set values over a stretch rather than placing an object.
  const struct {
    const std::vector<Place>& per_cell;
    const char* what;
  } stretches[] = {{o.limit, "il limite di velocità"}, {o.gradient, "la pendenza"}, {o.adhesion, "l'aderenza"}};
  for (const auto& s : stretches) {
    const auto runs = runs_of(s.per_cell, row);
    if (runs.empty()) continue;
    if (!text.empty()) text += "\n\n";
    text += std::string("Dà ") + s.what + " alle celle";
    for (size_t i = 0; i < runs.size(); ++i) {
      const OriginRun& r = runs[i];
      // Each run shows its cell indices and its span from the start of its first cell to the end
      // of its last; the tests' run 60–139 reads 3000 m–7000 m.
      text += (i == 0 ? " " : ", ") + std::to_string(r.from) + "–" + std::to_string(r.to) + " (" +
              metres(int64_t{r.from} * kCellMetres) + "–" + metres((int64_t{r.to} + 1) * kCellMetres) + ")";
    }
    text += ".";
  }
  // A row matching nothing in any part gets a fixed sentence rather than an empty hover.
  if (text.empty()) text = "Questa riga non pone oggetti nel tracciato e non dà valori alle sue celle.";
  return text;
}

}  // namespace scenario::tools
