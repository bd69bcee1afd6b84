/*
 * Writes mountain stretches into the cells and the stretch lists and notes how a row's positions
 * were taken. read_mountain_row reads start, end and type, adds its notes against the model as it
 * stands, then calls place_mountain. follows_closely is asked by both before the stretch is
 * counted, so each compares with the previous stretch's end.
 */
#include "compiler/line/mountains.h"

#include <algorithm>

#include "compiler/model/numbers.h"
#include "compiler/text/notes.h"
#include "compiler/text/read_failure.h"

namespace scenario {
namespace {

// A type above this marks the stretch and keeps the remainder: 12 gives marked type 2, while
// exactly 10 stays unmarked type 10.
constexpr int32_t kMarkedOffset = 10;
constexpr int32_t kCloseStretchType = 3;
constexpr int64_t kCloseStretchGap = 150;  // metres
constexpr int64_t kMarkerEvery = 4;        // cells

// Last cell covered by a stretch ending at f.
int64_t last_cell_of_stretch(int64_t f) {
  // The end is exclusive: 1500 gives 30 - 1 = 29, and 1475 gives 28.5, rounded to the even 28.
  return static_cast<int64_t>(nearest_even(static_cast<double>(f) / 50.0 - 1.0));
}

}  // namespace

void place_mountain(TrackModel& m, int32_t start, int32_t end, int32_t type, std::vector<MarkerCause>* markers,
                    const Place& row) {
  if (m.mountain_count >= kMountainSlots - 1) {
    throw ReadFailure{"il tratto di montagna n. " + std::to_string(kMountainSlots) + " non trova posto: al massimo " +
                      std::to_string(kMountainSlots - 1)};
  }

  const bool marked = type > kMarkedOffset;
  if (marked) type -= kMarkedOffset;

  // Checked before mountain_count grows; it replaces the type even for a marked stretch, which
  // stays marked.
  if (follows_closely(m, start)) type = kCloseStretchType;
  const int32_t n = ++m.mountain_count;
  m.mountain_starts[n] = start;
  m.mountain_ends[n] = end;

  const int64_t first = cell_of_stretch(start);
  const int64_t last = std::min<int64_t>(last_cell_of_stretch(end), m.last_cell);
  // Counting runs from `first` even when cells below 0 are skipped. Example: start 1000, end 1500
  // covers cells 20..29, with markers in 23 and 27 when they are empty.
  for (int64_t i = std::max<int64_t>(first, 0); i <= last; ++i) {
    Cella& cell = m.celle[static_cast<size_t>(i)];
    cell.montagna = low_bits<uint8_t>(type);
    const int64_t count = i - first + 1;
    if (marked && count % kMarkerEvery == 0 && cell.oggetto == kNothing) {
      cell.oggetto = kMountainMarker;
      if (markers && static_cast<size_t>(i) < markers->size()) {
        (*markers)[static_cast<size_t>(i)] = {.reason = MarkerReason::kMountainStretch,
                                              .cause_cell = static_cast<int32_t>(first),
                                              .row = row};
      }
    }
  }
}

bool follows_closely(const TrackModel& m, int32_t start) {
  const int32_t n = m.mountain_count;
  return n > 0 && int64_t{start} - m.mountain_ends[static_cast<size_t>(n)] <= kCloseStretchGap;
}

Next read_mountain_row(const Row& row) {
  const int32_t start = row.in.number();
  const Place at = row.here();
  const int32_t end = row.in.number();
  const Place fine_at = row.here();
  const int32_t type = row.in.number();
  TrackModel& m = row.s.model;
  if (beyond_track(m, start, 100)) return row.end_beyond_track(start, at);
  if (Notes* notes = row.notes) {
    const int64_t first = cell_of_stretch(start);
    notes->off_grid(at, start, first, first * kCellMetres);
    // Example: end 1520 gives last cell nearest-even(29.4) = 29, reported as ending at 1500 m.
    if (end % 50 != 0) {
      const int64_t last = last_cell_of_stretch(end);
      notes->add(WarningKind::kPositionRounded, fine_at,
                 std::to_string(end) + " m non è un multiplo di 50: il tratto finisce con la cella " +
                     std::to_string(last) + ", a " + std::to_string((last + 1) * kCellMetres) + " m",
                 end, last);
    }
    if (start < 0 || end / 50 > m.last_cell) {
      notes->add(WarningKind::kPositionClipped, at, "il tratto esce dal modello: vale solo sulle sue celle", start);
    }
    if (follows_closely(m, start)) {
      notes->add(WarningKind::kCloseMountain, at,
                 "il tratto inizia a " + std::to_string(kCloseStretchGap) + " m o meno" +
                     " dalla fine del precedente: prende il tipo " + std::to_string(kCloseStretchType),
                 start);
    }
  }
  // Placed after the notes, so the close-stretch note sees the same previous stretch as
  // place_mountain.
  place_mountain(m, start, end, type, &row.s.origins.marker, row.place);
  return Next::kRow;
}

}  // namespace scenario
