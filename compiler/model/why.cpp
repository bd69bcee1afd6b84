/*
 * Turns the origins a diagnostic reading recorded into what the author tools show. why_at gathers,
 * for one cell, the rows behind its limit, gradient, adhesion and object, and its marker cause.
 * marker_text words a marker cause in Italian, and origin_runs folds a per-cell vector into runs
 * of consecutive cells. The functions only read Origins, so vectors a compilation proper left
 * empty give empty places and no runs.
 */
#include "compiler/model/why.h"

#include "compiler/model/numbers.h"

namespace scenario {
namespace {

// Bounds-checked lookup: a negative cell, or a vector a compilation proper never sized, gives an
// empty Place instead of an out-of-range index.
Place at(const std::vector<Place>& per_cell, int64_t cell) {
  return cell >= 0 && static_cast<size_t>(cell) < per_cell.size() ? per_cell[static_cast<size_t>(cell)] : Place{};
}

// Where the object of `cell` stands, as the author writes it.
std::string metres(int32_t cell) { return std::to_string(object_metre(cell)) + " m"; }

}  // namespace

CellWhy why_at(const Origins& origins, int64_t cell) {
  CellWhy why{.limit = at(origins.limit, cell),
              .gradient = at(origins.gradient, cell),
              .adhesion = at(origins.adhesion, cell),
              .object = at(origins.cella, cell),
              .marker = {}};
  // A row's object may take a mountain marker's cell: the row holds.
  if (why.object.file == Description::kNone && cell >= 0 && static_cast<size_t>(cell) < origins.marker.size()) {
    why.marker = origins.marker[static_cast<size_t>(cell)];
  }
  return why;
}

std::string marker_text(const MarkerCause& cause) {
  // The shared prefix takes its speed from kMarkerSpeed, so the text follows the constant; the
  // mountain case below does not use it.
  const std::string marker = "segno del compilatore (" + std::to_string(kMarkerSpeed) + " km/h)";
  switch (cause.reason) {
    case MarkerReason::kNone: return "";
    case MarkerReason::kSignalBeforeWarning:
      return marker + " davanti al segnale a " + metres(cause.signal_cell) +
             ", che precede l'avviso di rallentamento a " + metres(cause.cause_cell);
    case MarkerReason::kSlowdownApproach:
      return marker + " del gruppo d'avvicinamento all'inizio del rallentamento a " + metres(cause.cause_cell);
    case MarkerReason::kInsideSlowdown:
      return marker + " a intervalli regolari dentro il rallentamento che inizia a " + metres(cause.cause_cell);
    case MarkerReason::kSignalAfterEnd:
      return marker + " davanti al segnale a " + metres(cause.signal_cell) +
             ", il primo oltre la fine del rallentamento che inizia a " + metres(cause.cause_cell);
    case MarkerReason::kMountainStretch:
      // Unlike metres(), this converts the stretch's first cell as cell times kCellMetres, widened
      // to int64_t before multiplying.
      return "segno di montagna del compilatore, ogni quarta cella del tratto di montagna marcato che inizia a " +
             std::to_string(int64_t{cause.cause_cell} * kCellMetres) + " m";
  }
  // Reached only for a reason value outside the enumerators.
  return "";
}

std::vector<OriginRun> origin_runs(const std::vector<Place>& per_cell) {
  std::vector<OriginRun> runs;
  for (size_t i = 0; i < per_cell.size(); ++i) {
    const Place& row = per_cell[i];
    if (row.file == Description::kNone) continue;
    const auto cell = static_cast<int32_t>(i);
    // A run grows only for the same row on the very next cell. For example, {a, a, none, a} gives
    // [0, 1] and [3, 3], because the empty cell breaks the adjacency.
    if (!runs.empty() && runs.back().row == row && runs.back().to == cell - 1) {
      runs.back().to = cell;
    } else {
      runs.push_back({cell, cell, row});
    }
  }
  return runs;
}

}  // namespace scenario
