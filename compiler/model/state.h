// Everything one compilation owns: the scenario name and train number it
// compiles, whether it builds the geometry, the track model, the errors it
// raised, where each object came from and how the readings ended.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "compiler/model/errors.h"
#include "compiler/model/model.h"
#include "compiler/model/place.h"
#include "compiler/model/warnings.h"

namespace scenario {

// What made the compiler place a marker of its own: the route walk's 180 km/h
// markers (code 12) and the markers of a marked mountain stretch (code 11).
enum class MarkerReason : uint8_t {
  kNone,
  kSignalBeforeWarning,  // a signal within the look-back before a slowdown's warning board
  kSlowdownApproach,     // an approach group before a slowdown's start
  kInsideSlowdown,       // every few cells inside a slow slowdown
  kSignalAfterEnd,       // the first signal past a slow slowdown's end
  kMountainStretch,      // every fourth cell of a marked mountain stretch
};

struct MarkerCause {
  MarkerReason reason = MarkerReason::kNone;
  int32_t cause_cell = -1;   // the warning board, the slowdown's start or the stretch's first cell
  int32_t signal_cell = -1;  // the signal the marker stands before, when it stands before one
  Place row;                 // the row that placed the cause
};

// A curve row that bends the plan.
struct CurveRow {
  int32_t from = 0;  // metres
  int32_t to = 0;
  bool left = false;
  char curve_class = '0';  // '1' .. '6'
  Place row;
};

// The description row that put each object into the model: the cell's
// object, and each record. Cells the walk marks keep no place.
struct Origins {
  std::vector<Place> cella;  // one per cell of the model
  std::array<Place, kRecordCount> record{};
  std::array<Place, kRecordCount> station_time{};  // a station's hours, the first of its time's fields
  Place route_length;  // the value of "lunghezza percorso"

  // Recorded by a diagnostic reading only, for the author tools' "why":
  // per cell the row whose speed limit, gradient and adhesion it holds (no
  // place where no row set it), the cause of each marker the compiler
  // placed, and the curve rows in the order read. The compiled bytes do not
  // depend on them.
  std::vector<Place> limit;
  std::vector<Place> gradient;
  std::vector<Place> adhesion;
  std::vector<MarkerCause> marker;
  std::vector<CurveRow> curves;
};

// Records `row` for `cell` in one of the per-cell origins, when they are kept.
inline void note_origin(std::vector<Place>& origins, int64_t cell, const Place& row) {
  if (cell >= 0 && static_cast<size_t>(cell) < origins.size()) origins[static_cast<size_t>(cell)] = row;
}

// Rows the readers took in that leave no count of their own in the model;
// the author tools report them.
struct RowCounts {
  int32_t curve = 0;
  int32_t gradients = 0;
  int32_t stations = 0;
};

// How the reading of one description ended.
enum class ReadingEnd : uint8_t {
  kNotRead,         // not read at all (missing, or the line reading did not allow it)
  kCompleted,       // to the end of the file, or to a position beyond the track (error 15)
  kStopped,         // an error ended it at once
  kReadingFailure,  // error 25: both descriptions are discarded
};

struct Reading {
  ReadingEnd end = ReadingEnd::kNotRead;
  int last_line = 0;  // line of the last row interpreted
};

struct CompilationState {
  std::string nome;
  std::string treno;
  bool build_geometry = true;  // build the line geometry (and read the curve rows)
  // The readers note warnings and, after an error that ends a reading,
  // resume at the next line that starts with a keyword, so that one pass
  // finds every fault. The compiler proper leaves it off.
  bool diagnostic_mode = false;
  // A diagnostic reading whose line description gave no route length reads
  // on over a model of the longest route, which no position of a sound row
  // passes.
  bool stand_in_model = false;
  TrackModel model;
  RaisedErrors errors;
  std::vector<Warning> warnings;  // only with `diagnostic_mode`
  Origins origins;
  RowCounts rows_read;
  Reading line_reading;
  Reading train_reading;

  int32_t codice_errore() const { return errors.codice_errore(); }
  int32_t posizione_errore() const { return errors.posizione_errore(); }
};

// Sizes the model for a route of `route_length` metres (create_model, with
// the geometry when `build_geometry`) and the cells' origins with it.
inline void create_track(CompilationState& s, int32_t route_length) {
  create_model(s.model, route_length, s.build_geometry);
  const size_t cells = s.model.celle.size();
  s.origins.cella.assign(cells, Place{});
  if (s.diagnostic_mode) {
    for (std::vector<Place>* v : {&s.origins.limit, &s.origins.gradient, &s.origins.adhesion}) v->assign(cells, Place{});
    s.origins.marker.assign(cells, MarkerCause{});
  }
}

// The stand-in model of a diagnostic reading (CompilationState::stand_in_model).
inline void create_stand_in_track(CompilationState& s) {
  create_track(s, kMaxRouteLength);
  s.stand_in_model = true;
}

}  // namespace scenario
