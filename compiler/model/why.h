// Why a cell holds what it holds: the description rows behind its speed
// limit, gradient, adhesion and object, as a diagnostic reading recorded
// them (Origins). The author tools show them; the compiled files know
// nothing of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "compiler/model/place.h"
#include "compiler/model/state.h"

namespace scenario {

struct CellWhy {
  Place limit;
  Place gradient;
  Place adhesion;
  Place object;        // the row that placed the cell's object
  MarkerCause marker;  // reason kNone unless the compiler placed the object itself
};

// Empty places for a cell out of range, or origins not recorded.
CellWhy why_at(const Origins& origins, int64_t cell);

// What placed a compiler marker, in Italian, e.g. "segno del compilatore
// (180 km/h) davanti al segnale a 2350 m, nelle 20 celle prima dell'avviso
// di rallentamento a 3000 m"; empty for kNone.
std::string marker_text(const MarkerCause& cause);

// Consecutive cells set by the same row, [from, to]; cells no row set are
// in no run.
struct OriginRun {
  int32_t from = 0;
  int32_t to = 0;
  Place row;
};
std::vector<OriginRun> origin_runs(const std::vector<Place>& per_cell);

}  // namespace scenario
