/*
 * Turns the decoded compiled files of one route into the single JSON document that the page's
 * script draws. view_data first derives the route's stations, objects, stretches and kilometre
 * posts with compiled_route. It then adds the per-cell arrays and hands each remaining section to
 * a helper: plan_points thins the geometry, object_of labels each point object, estimate_of runs
 * the default train, and why_of maps cells back to description rows. ViewInput only points at data
 * the caller owns, which must stay valid during the call. records and track must be set; geometry,
 * diagnostics and origins may be absent, and their sections are then null.
 */
#include "tools/view/view_data.h"

#include <cmath>
#include <map>

#include "compiler/model/numbers.h"
#include "compiler/model/why.h"
#include "readback/cell_words.h"
#include "readback/compiled_route.h"
#include "timetable/running_time.h"
#include "tools/text.h"

namespace scenario::tools {
namespace {

using Json = nlohmann::ordered_json;

// The plan keeps about this many points, so that the longest route's page
// stays small and quick to draw; never closer than 5 m.
constexpr size_t kPlanPoints = 50'000;

// Thins the geometry, read as one element per metre, to about kPlanPoints points. last is the
// route's last metre, capped by the geometry's size, so points past the route's end are never
// drawn. step is the length divided by kPlanPoints, rounded up, but never below 5. Example: a 2000
// m route over 9001 points gives last 2000 and step max(5, 1) = 5, so 401 points.
Json plan_points(const DecodedGeometry& g, int32_t route_length) {
  const size_t last = std::min(g.x.size(), static_cast<size_t>(std::max(route_length, 1)) + 1) - 1;
  const size_t step = std::max<size_t>(5, (last + kPlanPoints - 1) / kPlanPoints);
  Json xs = Json::array(), ys = Json::array();
  int64_t px = 0, py = 0;
  // i advances by step but is clamped to last, so the final point lands on last even when last is
  // not a multiple of step (last 2003, step 5: …, 2000, 2003). The check after the push ends the
  // loop there.
  for (size_t i = 0;; i = std::min(i + step, last)) {
    const auto x = element_value(g.x[i]);
    const auto y = element_value(g.y[i]);
    // A missing element on either axis ends the plan at that point, keeping only the points before
    // it.
    if (!x || !y) break;
    // Metres are rounded to whole decimetres, and each point is stored as a difference from the
    // previous one. px and py start at 0, so the first point comes out absolute. Example: y values
    // of 0, 5 and 10 m give 0, 50, 50.
    const int64_t dx = std::llround(*x * 10), dy = std::llround(*y * 10);
    xs.push_back(dx - px);
    ys.push_back(dy - py);
    px = dx, py = dy;
    if (i == last) break;
  }
  return {{"step", step}, {"x", std::move(xs)}, {"y", std::move(ys)}};
}

// Names each object code for the page's script; any code not listed here reads as "unknown".
const char* kind_of(uint8_t code) {
  switch (code) {
    case kSignal: return "signal";
    case kSlowdownEnd: return "slowdown_end";
    case kSlowdownStart: return "slowdown_start";
    case kSlowdownWarning: return "warning";
    case kSlowdownApproach: return "approach";
    case kSpeedIndicator: return "boards";
    case kStationStop: return "stop";
    case kMountainMarker: return "mountain_marker";
    case kReductionPositive: return "reduction";
    case kReductionZero: return "reduction_zero";
    case kDirectionSign: return "sign";
    default: return "unknown";
  }
}

// Joins the speeds with "/" and writes a null as "?": [125, null, 135] gives "125/?/135".
std::string speeds_text(const Json& speeds) {
  std::string s;
  for (const Json& v : speeds) s.append(s.empty() ? "" : "/").append(v.is_null() ? std::string("?") : v.dump());
  return s;
}

// Every object gets the same base fields with an empty label. The switch fills the label only for
// the codes it names, and the boards also get their left and right speeds.
Json object_of(const RouteObject& object, const Cella& c, const DecodedRecords& records) {
  const int64_t at = object.at;
  Json o = {{"cell", object.cell}, {"at", at}, {"kind", kind_of(c.oggetto)}, {"code", c.oggetto}, {"label", ""},
            {"words", cell_words(c, &records)}};
  switch (c.oggetto) {
    case kSignal: o["label"] = "S " + std::to_string(at); break;
    case kSpeedIndicator: {
      Json left = Json::array(), right = Json::array();
      bool any_right = false;
      // Each of the three board values is decoded on its own. A value that board_speeds rejects
      // becomes null on both sides, so both arrays keep three entries.
      for (const int16_t v : {c.valore1, c.valore2, c.valore3}) {
        const auto s = board_speeds(v);
        left.push_back(s ? Json(s->left) : Json());
        right.push_back(s ? Json(s->right) : Json());
        any_right = any_right || (s && s->right);
      }
      // The right side is shown only when some board has a non-zero right speed. The test's boards
      // give "125/135/135 | 60/0/0"; with all right speeds zero, only the left part would be
      // shown.
      o["label"] = speeds_text(left) + (any_right ? " | " + speeds_text(right) : "");
      o["left"] = std::move(left);
      o["right"] = std::move(right);
      break;
    }
    case kDirectionSign:
      // The sign's value indexes a record only when text_slot accepts it. Otherwise the label
      // stays empty rather than showing another record's name.
      if (text_slot(c.valore1))
        o["label"] = to_utf8(records.record[static_cast<size_t>(c.valore1)].nome_punto);
      break;
    case kSlowdownWarning: o["label"] = "avviso " + std::to_string(c.valore1); break;
    case kSlowdownStart: o["label"] = "rall. " + std::to_string(c.valore1); break;
    case kSlowdownEnd: o["label"] = "fine rall."; break;
    default: break;
  }
  return o;
}

// Tenths of km/h are more than the page can draw or a reader tell apart, and
// keep the longest route's 20 000 samples short; a whole speed, as most are
// where the train holds a limit, is written without its ".0".
Json speed_tenths(double kmh) {
  // Example: 87.96 rounds to 88.0 and is written as the integer 88, while 87.94 gives 87.9.
  const double v = std::round(kmh * 10) / 10;
  return v == std::floor(v) ? Json(static_cast<int64_t>(v)) : Json(v);
}

// The earliest run with the default train, or null when there are not two
// stations to run between.
Json estimate_of(const DecodedTrack& track, const DecodedRecords& records, const CompiledRoute& route) {
  const auto run =
      estimate_run(track.celle, records.record, static_cast<int>(route.stations.size()), TrainParameters{});
  if (!run) return Json();
  Json speed = Json::array();
  // Each speed sample of the run goes through speed_tenths. The samples are kSpeedSampleMetres
  // apart, which is written as step.
  for (const float v : run->speed) speed.push_back(speed_tenths(v));
  Json stations = Json::array();
  for (const StationTime& s : run->stations) {
    // Whole seconds, as `scenario timetable` prints them; the margin rounded
    // towards the late side, so that a time the estimate misses never reads
    // as kept.
    stations.push_back({{"slot", s.slot},
                        {"stops", s.stops},
                        {"arrival", std::llround(s.arrival)},
                        {"departure", std::llround(s.departure)},
                        {"given", s.given ? Json(std::llround(*s.given)) : Json()},
                        {"margin", s.margin ? Json(static_cast<int64_t>(std::floor(*s.margin))) : Json()}});
  }
  const UsedParameters& p = run->used;
  return {{"parameters", {{"acceleration", p.acceleration}, {"braking", p.braking}, {"dwell", p.dwell},
                          {"length", p.length}}},
          {"from", run->speed_from},
          {"step", kSpeedSampleMetres},
          {"speed", std::move(speed)},
          {"stations", std::move(stations)}};
}

// The rows behind the cells (ViewInput::origins), as the page looks them up.
// File names and marker texts are given once and named by their index: on a
// long route the same few are behind thousands of cells.
Json why_of(const ViewInput& in) {
  const Origins& o = *in.origins;
  // Maps a row's description to its index in the files list: 0 for the line file, 1 for the train
  // file, and null for a place with no description.
  const auto file_of = [](const Place& p) {
    return p.file == Description::kLine ? Json(0) : p.file == Description::kTrain ? Json(1) : Json();
  };
  // origin_runs collapses the per-cell rows into runs of cells set by one row, so thousands of
  // cells from the same row become a single item.
  const auto runs = [&](const std::vector<Place>& per_cell) {
    Json list = Json::array();
    for (const OriginRun& r : origin_runs(per_cell))
      list.push_back({{"from", r.from}, {"to", r.to}, {"file", file_of(r.row)}, {"line", r.row.line}});
    return list;
  };
  Json objects = Json::array(), markers = Json::array(), texts = Json::array();
  std::map<std::string, size_t> text_index;
  for (size_t cell = 0; cell < o.cella.size(); ++cell) {
    const CellWhy why = why_at(o, static_cast<int64_t>(cell));
    // A cell with a compiler marker is listed only under markers, even if an object row is also
    // recorded for it. A cell with neither is left out.
    if (why.marker.reason != MarkerReason::kNone) {
      // try_emplace offers the next free index. When the text is new, it is appended to texts at
      // that index; when it is already there, its earlier index is reused. Example: texts A, B, A
      // get indices 0, 1, 0, and texts holds two entries.
      const auto [at, added] = text_index.try_emplace(marker_text(why.marker), texts.size());
      if (added) texts.push_back(at->first);
      markers.push_back({{"cell", cell}, {"text", at->second}, {"file", file_of(why.marker.row)},
                         {"line", why.marker.row.line}});
    } else if (why.object.file != Description::kNone) {
      objects.push_back({{"cell", cell}, {"file", file_of(why.object)}, {"line", why.object.line}});
    }
  }
  Json curves = Json::array();
  for (const CurveRow& c : o.curves) {
    // curve_class holds a digit character, so '2' - '0' gives class 2.
    curves.push_back({{"from", c.from}, {"to", c.to}, {"side", c.left ? "sinistra" : "destra"},
                      {"class", c.curve_class - '0'}, {"file", file_of(c.row)}, {"line", c.row.line}});
  }
  return {{"files", {in.line_file, in.train_file}},
          {"limit", runs(o.limit)},
          {"gradient", runs(o.gradient)},
          {"adhesion", runs(o.adhesion)},
          {"objects", std::move(objects)},
          {"markers", std::move(markers)},
          {"marker_texts", std::move(texts)},
          {"curves", std::move(curves)}};
}

}  // namespace

// in.track and in.records are dereferenced without a check and must be set.
Json view_data(const ViewInput& in) {
  const auto& cells = in.track->celle;
  const DecodedRecords& records = *in.records;
  const CompiledRoute route = compiled_route(in.records, *in.track);
  Json d;
  d["title"] = in.title;
  d["route_length"] = route.length;
  // The index of the last cell: 180 for 181 cells, and 0 for an empty track.
  d["last_cell"] = cells.empty() ? 0 : cells.size() - 1;

  Json kilometre = Json::array();
  for (const KilometreStretch& s : route.kilometre)
    kilometre.push_back({{"from", s.from}, {"to", s.to ? Json(*s.to) : Json()}, {"offset", s.offset}});
  d["kilometre"] = std::move(kilometre);

  d["plan"] = in.geometry ? plan_points(*in.geometry, route.length) : Json();
  d["no_plan"] = in.no_plan;

  Json speed = Json::array(), gradient = Json::array(), adhesion = Json::array(), mountain = Json::array(),
       approach = Json::array(), signal_time = Json::array();
  // Each of the six arrays gets one entry per cell, so all of them share the track's length and
  // are indexed by cell.
  for (const Cella& c : cells) {
    speed.push_back(speed_kmh(c));
    gradient.push_back(gradient_permille(c));
    adhesion.push_back(c.dato_treno);
    mountain.push_back(c.montagna);
    approach.push_back(c.preavviso);
    signal_time.push_back(c.tempo_segnale);
  }
  d["cells"] = {{"speed", std::move(speed)},       {"gradient", std::move(gradient)},
                {"adhesion", std::move(adhesion)}, {"mountain", std::move(mountain)},
                {"approach", std::move(approach)}, {"signal_time", std::move(signal_time)}};

  Json objects = Json::array();
  // Each object is described from the cell it stands on, which is looked up without a bounds
  // check.
  for (const RouteObject& o : route.objects) objects.push_back(object_of(o, cells[static_cast<size_t>(o.cell)], records));
  d["objects"] = std::move(objects);

  Json stations = Json::array();
  // A station time of 0 means the description gives none and becomes null; any other time is
  // written as clock text.
  for (const RouteStation& s : route.stations) {
    stations.push_back({{"slot", s.slot},
                        {"name", s.name},
                        {"position", s.position},
                        {"zone", {s.zone_from, s.zone_to}},
                        {"stop_cell", s.stop_cell ? Json(*s.stop_cell) : Json()},
                        {"time", s.time != 0 ? Json(clock_text(s.time)) : Json()}});
  }
  d["stations"] = std::move(stations);
  d["estimate"] = estimate_of(*in.track, records, route);

  Json slowdowns = Json::array();
  for (const RouteSlowdown& s : route.slowdowns)
    slowdowns.push_back(
        {{"from", s.from}, {"to", s.to}, {"speed", s.speed}, {"warning", s.warning ? Json(*s.warning) : Json()}});
  d["slowdowns"] = std::move(slowdowns);

  Json mountains = Json::array();
  for (const MountainStretch& m : route.mountains)
    mountains.push_back({{"from", m.from}, {"to", m.to}, {"type", m.type}});
  d["mountains"] = std::move(mountains);

  Json stale = Json::array();
  // Only the file's name reaches the page, without its directory: x/Piccola_linea.dat becomes
  // Piccola_linea.dat.
  for (const StaleFile& s : in.stale) stale.push_back({{"file", s.file.filename().string()}, {"reason", s.reason}});
  d["stale"] = std::move(stale);
  // The diagnostics are copied as given. Without descriptions they are null, which differs from
  // the empty array of a check that found nothing.
  d["diagnostics"] = in.diagnostics ? *in.diagnostics : Json();
  // why is built only when origins are given, that is, when the route was compiled from its
  // descriptions here; otherwise it is null.
  d["why"] = in.origins ? why_of(in) : Json();
  return d;
}

}  // namespace scenario::tools
