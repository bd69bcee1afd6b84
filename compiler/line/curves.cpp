/*
 * Places curve rows of the line description on the plan-view geometry and notes how each was
 * taken. Curves::read_row reads position and length, takes the curvature from the keyword and
 * hands the bend to path_, while end_ holds the furthest end reached so each row is compared with
 * those before it. side_meant and note_curve_keyword compare the side an author wrote with the
 * side the keyword turns. A curve that turns a point is counted and, in diagnostic mode, recorded
 * in the origins.
 */
#include "compiler/line/curves.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/windows1252.h"

namespace scenario {
namespace {

// The side an author means: the first letter after "curva", past any
// "_", blank or digit ("curva_sx4" and "curva destra 4" mean their side).
std::optional<char> side_meant(std::string_view keyword) {
  // The scan starts five past the first "curva"; a first letter other than d or s, as in
  // "curvaxs", gives no side.
  const std::string low = lower_ascii(std::string(keyword));
  for (size_t i = low.find("curva") + 5; i < low.size(); ++i) {
    if (low[i] >= 'a' && low[i] <= 'z') {
      if (low[i] == 'd' || low[i] == 's') return low[i];
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// A curve keyword names its side and its class by the placement's rule:
// any "s" turns it left.
void note_curve_keyword(Notes& notes, Place at, const std::string& keyword) {
  const bool left = curve_turns_left(keyword);
  const std::optional<char> meant = side_meant(keyword);
  // Example: "curvad_s3" is written d but holds an s, so it turns left and gets the note that a
  // right curve must have no s.
  if (meant != (left ? 's' : 'd')) {
    std::string text = quoted_utf8(keyword) + " gira a " +
                       (left ? "sinistra: contiene una «s»" : "destra: non contiene «s»");
    if (!meant) {
      text += "; il lato si scrive con la lettera subito dopo «curva» (s sinistra, d destra)";
    } else if (*meant == 'd') {
      text += "; per una curva a destra scrivi «curvad» seguito dalla classe, senza «s»";
    } else {
      text += "; per una curva a sinistra scrivi «curvas» seguito dalla classe";
    }
    notes.add(WarningKind::kCurveSide, at, text);
  }
  std::string digits;
  for (const char c : keyword) {
    // Only distinct digits 1 to 6 count, so "curvas33" is one class while "curvas34" warns.
    if (c >= '1' && c <= '6' && !has(digits, std::string(1, c))) digits += c;
  }
  if (digits.size() > 1) {
    notes.add(WarningKind::kCurveSide, at,
              quoted_utf8(keyword) + " contiene più cifre di classe: vale la classe " + std::string(1, *curve_class(keyword)));
  }
}

}  // namespace

Next Curves::read_row(const Row& row) {
  const int32_t p = row.in.number();
  const Place p_at = row.here();
  const int32_t n = row.in.number();
  const Place here_n = row.here();
  const TrackModel& m = row.s.model;
  if (beyond_track(m, p, 100)) return row.end_beyond_track(p, p_at);
  const std::optional<double> kappa = curve_curvature(row.keyword.text);
  if (!kappa) return row.stop(ErrorCode::kBadCurve, row.place);
  // Asked before path_.curve applies this row; it picks the dropped note and decides whether the
  // row is counted.
  const bool turns = path_.points_turned(p, n) > 0;
  const int64_t bends_from = std::max<int64_t>(p, end_);  // a curve bends only past the previous one
  if (Notes* notes = row.notes) {
    note_curve_keyword(*notes, row.place, row.keyword.text);
    // The cases are exclusive in this order, so a non-positive length is reported even when the
    // curve also lies before end_.
    if (n <= 0) {
      notes->add(WarningKind::kCurveDropped, here_n,
                 "la curva è lunga " + std::to_string(n) + " m: non si piega affatto e la riga non entra nel "
                 "tracciato (la lunghezza va da 1 m in su; il lato lo dà la parola chiave)", p);
    } else if (!turns && p < end_) {
      notes->add(WarningKind::kCurveDropped, p_at,
                 "la curva va da " + std::to_string(p) + " a " + std::to_string(int64_t{p} + n) +
                     " m, tutta prima della fine della precedente (" + std::to_string(end_) +
                     " m): non si piega affatto e la riga non entra nel tracciato",
                 p);
    } else if (p < end_) {
      notes->add(WarningKind::kOutOfOrder, p_at,
                 "la curva inizia a " + std::to_string(p) + " m, prima della fine della precedente (" +
                     std::to_string(end_) + " m): si piega solo da lì",
                 p);
    }
    // Example: with lunghezza_totale 10000, a row at 9900 of 200 m ends at 10100, past 9998, and
    // gets the clipped note.
    if (int64_t{p} + n > int64_t{m.lunghezza_totale} - 2) {
      notes->add(WarningKind::kPositionClipped, p_at,
                 "la curva finisce a " + std::to_string(int64_t{p} + n) + " m, oltre la fine del modello (" +
                     std::to_string(m.lunghezza_totale - 2) + " m): è tagliata lì",
                 p);
    }
    end_ = std::max<int64_t>(end_, int64_t{p} + n);
  }
  if (!path_.curve(p, n, *kappa)) return row.stop(ErrorCode::kBadCurve, row.place);
  // Counted as placed: a curve that turns no point is not.
  if (turns) {
    ++row.s.rows_read.curve;
    if (row.s.diagnostic_mode) {
      // Example: end_ 500 and a row at 400 of 300 m record 500 to 700; the min on `from` keeps it
      // no greater than a clipped `to`.
      const auto to = static_cast<int32_t>(std::min<int64_t>(int64_t{p} + n, int64_t{m.lunghezza_totale} - 2));
      row.s.origins.curves.push_back({.from = static_cast<int32_t>(std::min<int64_t>(bends_from, to)),
                                      .to = to,
                                      .left = curve_turns_left(row.keyword.text),
                                      .curve_class = curve_class(row.keyword.text).value_or('0'),
                                      .row = row.place});
    }
  }
  return Next::kRow;
}

}  // namespace scenario
