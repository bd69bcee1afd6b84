/*
 * Tests view_data on a small hand-built route and on routes compiled in memory from description
 * files. SmallRoute fills the decoded records, cells and geometry directly. Each test can
 * therefore change one field, call view_data and read back one section of the JSON. The remaining
 * tests compile the built-in route or the Nord pair, then check the estimate and the why section
 * against the description files' own rows.
 */
#include "tools/view/view_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

#include "test_support/files.h"
#include "tools/route_in_memory.h"

namespace scenario::tools {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// A 2000 m line running north, with one object of each kind the page draws.
struct SmallRoute {
  DecodedRecords records;
  DecodedTrack track;
  DecodedGeometry geometry;

  // Every cell carries the same speed, gradient and adhesion values, and each labelled kind of
  // object is placed on its own cell. The test pins velocita 20 as 100 km/h and pendenza 103 as 3
  // per mille.
  SmallRoute() {
    records.record[1] = Record{};
    records.record[1].nome_punto = "BORGO";
    records.record[1].posizione_punto = 500;
    records.record[1].inizio_zona = 0;
    records.record[1].fine_zona = 1000;
    records.record[1].orario = 8 * 3600;
    records.record[80].nome_punto = "(PL km)(40+700)";
    records.record[81].fine_zona = 40000;
    records.record[81].posizione_punto = 1;
    records.record[84].fine_zona = 2000;
    // 181 cells make last_cell 180.
    track.celle.resize(181);
    for (Cella& c : track.celle) c.velocita = 20, c.pendenza = 103, c.dato_treno = 90;
    place(10, kSignal, 40, 0, 0, 3);
    place(19, kStationStop, 1);
    place(20, kSpeedIndicator, 2512, 2700, 2700, 2);
    place(30, kDirectionSign, 80);
    place(8, kSlowdownWarning, 30);
    place(33, kSlowdownStart, 30);
    place(37, kSlowdownEnd, 30);
    // Two adjacent cells with the same mountain value are expected back as one stretch, from 600
    // to 700 m.
    track.celle[12].montagna = 3;
    track.celle[13].montagna = 3;
    // The geometry holds 9001 points, far past the 2000 m route, which shows that the plan stops
    // at the route's length. Points 0 and 1 go through the int16_t setter and the rest through the
    // double one, and both read back as the same metre count.
    geometry = DecodedGeometry{GeometryAxis(9001), GeometryAxis(9001)};
    for (size_t i = 0; i <= 9000; ++i) {
      if (i < 2) {
        geometry.x.set(i, int16_t{0});
        geometry.y.set(i, static_cast<int16_t>(i));
      } else {
        geometry.x.set(i, 0.0);
        geometry.y.set(i, static_cast<double>(i));
      }
    }
  }

  // Sets the object code and its four values on one cell, overwriting any earlier object there.
  void place(size_t cell, uint8_t code, int16_t v1, int16_t v2 = 0, int16_t v3 = 0, int16_t v4 = 0) {
    Cella& c = track.celle[cell];
    c.oggetto = code, c.valore1 = v1, c.valore2 = v2, c.valore3 = v3, c.valore4 = v4;
  }

  // The returned input points into this object's members, so it is valid only while this
  // SmallRoute lives. It carries no origins, stale files or diagnostics.
  ViewInput input() const {
    ViewInput in;
    in.records = &records;
    in.track = &track;
    in.geometry = &geometry;
    in.title = "Piccola - treno 1";
    return in;
  }
};

TEST(ViewData, ObjectsStationsAndStretches) {
  const SmallRoute r;
  const Json d = view_data(r.input());
  EXPECT_EQ(d["route_length"], 2000);
  EXPECT_EQ(d["last_cell"], 180);
  EXPECT_EQ(d["kilometre"], Json::parse(R"([{"from":0,"to":null,"offset":40000}])"));

  // The seven placed objects come back in cell order (8, 10, 19, 20, 30, 33, 37), which puts the
  // signal at index 1, the boards at 3 and the sign at 4.
  ASSERT_EQ(d["objects"].size(), 7u);
  const Json& signal = d["objects"][1];
  EXPECT_EQ(signal["cell"], 10);
  EXPECT_EQ(signal["at"], 450);
  EXPECT_EQ(signal["kind"], "signal");
  EXPECT_EQ(signal["label"], "S 450");
  EXPECT_EQ(signal["words"].get<std::string>().rfind("segnale: codici d'aspetto sinistri 4, 0, 0", 0), 0u);
  const Json& boards = d["objects"][3];
  EXPECT_EQ(boards["kind"], "boards");
  EXPECT_EQ(boards["left"], Json::parse("[125,135,135]"));
  EXPECT_EQ(boards["right"], Json::parse("[60,0,0]"));
  EXPECT_EQ(boards["label"], "125/135/135 | 60/0/0");
  EXPECT_EQ(d["objects"][4]["label"], "(PL km)(40+700)");

  EXPECT_EQ(d["stations"], Json::parse(R"([{"slot":1,"name":"BORGO","position":500,"zone":[0,1000],
                                            "stop_cell":19,"time":"08:00:00"}])"));
  EXPECT_EQ(d["slowdowns"], Json::parse(R"([{"from":1600,"to":1800,"speed":30,"warning":350}])"));
  EXPECT_EQ(d["mountains"], Json::parse(R"([{"from":600,"to":700,"type":3}])"));
  EXPECT_EQ(d["cells"]["speed"][5], 100);
  EXPECT_EQ(d["cells"]["gradient"][5], 3);
  EXPECT_EQ(d["cells"]["speed"].size(), 181u);
  // No diagnostics were set, so the section is null rather than an empty array.
  EXPECT_EQ(d["diagnostics"], nullptr);
}

// A sign whose value names no record of texts (a track from elsewhere) has
// no label, rather than the words of some other record.
TEST(ViewData, ASignOutsideTheTextRecordsHasNoLabel) {
  SmallRoute r;
  // Record 81 is given a name so that a label read from it would show up.
  r.records.record[81].nome_punto = "ALTRO";
  r.place(31, kDirectionSign, 81);
  r.place(32, kDirectionSign, -1);
  r.place(34, kDirectionSign, 3000);
  const Json d = view_data(r.input());
  int signs = 0;
  for (const Json& o : d["objects"]) {
    // Only the three new signs on cells 31, 32 and 34 are checked. Cell 33 holds the slowdown
    // start, and the sign on cell 30 keeps its label.
    if (o["cell"] < 31 || o["cell"] > 34 || o["cell"] == 33) continue;
    ++signs;
    EXPECT_EQ(o["label"], "") << o;
  }
  EXPECT_EQ(signs, 3);
}

// The estimate needs two stations to run between; a station with no stop
// object runs from its position.
TEST(ViewData, EstimateNeedsTwoStations) {
  SmallRoute one;
  EXPECT_EQ(view_data(one.input())["estimate"], nullptr);

  // Clearing BORGO's record and its stop cell leaves no station at all, and still no estimate.
  SmallRoute none;
  none.records.record[1] = Record{};
  none.track.celle[19] = Cella{};
  EXPECT_EQ(view_data(none.input())["estimate"], nullptr);

  // A second station at 1700 m without a time lets the train run. Its time, given time and margin
  // are all null.
  SmallRoute two;
  two.records.record[2].nome_punto = "CASALE";
  two.records.record[2].posizione_punto = 1700;
  two.records.record[2].inizio_zona = 1500;
  two.records.record[2].fine_zona = 1900;
  const Json d = view_data(two.input());
  ASSERT_EQ(d["stations"].size(), 2u);
  EXPECT_EQ(d["stations"][1]["time"], nullptr);
  const Json& e = d["estimate"];
  ASSERT_TRUE(e.is_object()) << e;
  EXPECT_EQ(e["from"], 900);  // BORGO's stop, cell 19
  EXPECT_EQ(e["step"], 50);
  // (1700 - 900) / 50 + 1 = 17 samples, both ends included.
  EXPECT_EQ(e["speed"].size(), 17u);  // 900 to 1700 m
  EXPECT_EQ(e["stations"][0]["slot"], 1);
  EXPECT_EQ(e["stations"][1]["slot"], 2);
  // The first departure is BORGO's time, 08:00, or 28800 s.
  EXPECT_EQ(e["stations"][0]["departure"], 8 * 3600);
  EXPECT_EQ(e["stations"][1]["given"], nullptr);
  EXPECT_EQ(e["stations"][1]["margin"], nullptr);
}

// The built-in route's page carries the earliest run with the default train:
// every station in route order, stopping only where the description gives a
// time, and the speed sampled on the route's own metres.
TEST(ViewData, EstimateOfTheBuiltInRoute) {
  const fs::path builtin = fs::path(TESTDATA_DIR) / "builtin";
  std::ostringstream err;
  // Compiles the built-in pair in memory; err collects what the compilation reports and is printed
  // if it fails.
  const auto route = route_in_memory("Montebrisca_Lurna", "7395",
                                     {builtin / "Montebrisca_Lurna_linea.txt", builtin / "Montebrisca_Lurna_7395-.txt"},
                                     err);
  ASSERT_TRUE(route) << err.str();
  ViewInput in;
  in.records = &route->records;
  in.track = &route->track;
  // No geometry is set, so the plan is null and no_plan carries the given text.
  in.no_plan = "senza pianta";
  const Json d = view_data(in);
  const Json& e = d["estimate"];
  ASSERT_TRUE(e.is_object()) << e;
  EXPECT_EQ(e["parameters"]["dwell"], 30);
  EXPECT_EQ(e["parameters"]["acceleration"], 0.5);

  ASSERT_EQ(e["stations"].size(), 22u);
  ASSERT_EQ(d["stations"].size(), 22u);
  std::vector<std::string> stops;
  for (size_t k = 0; k < 22; ++k) {
    const Json& s = e["stations"][k];
    const Json& station = d["stations"][k];
    ASSERT_EQ(s["slot"], station["slot"]) << k;
    // A station has a given time in the estimate exactly when the description gives it one.
    EXPECT_EQ(s["given"].is_null(), station["time"].is_null()) << station["name"];
    // The first station leaves at its time: it has no margin.
    EXPECT_EQ(s["margin"].is_null(), k == 0 || s["given"].is_null()) << station["name"];
    if (s["stops"].get<bool>()) stops.push_back(station["name"]);
    // Each arrival is no earlier than the previous departure.
    if (k > 0) {
      EXPECT_GE(s["arrival"].get<double>(), e["stations"][k - 1]["departure"].get<double>()) << k;
    }
  }
  EXPECT_EQ(stops, (std::vector<std::string>{"MONTEBRISCA", "VALDEMO", "LURNA"}));
  EXPECT_EQ(d["stations"][0]["time"], "23:50:00");
  size_t at = 0;
  while (at < 22 && d["stations"][at]["name"] != "VALDEMO") ++at;
  ASSERT_LT(at, 22u);
  const Json& valdemo = e["stations"][at];
  // Times after midnight keep counting from the midnight before the 23:50 departure.
  EXPECT_EQ(valdemo["given"], 86400 + 22 * 60);  // 00:22 the next day
  EXPECT_GT(valdemo["margin"].get<double>(), 0);
  // The stop lasts at least the 30 s dwell of the default parameters.
  EXPECT_GE(valdemo["departure"].get<double>(), valdemo["arrival"].get<double>() + 30);

  // From the first stop to the last, every 50 m, standing at both ends and
  // never above the limit of the cell it starts.
  const auto stop_metre = [&](const Json& station) { return (station["stop_cell"].get<int64_t>() - 1) * 50; };
  // stop_metre turns a stop cell into route metres as (cell - 1) * 50. The run goes from the first
  // station's stop to the last station's stop.
  const int64_t from = e["from"], last = stop_metre(d["stations"][21]);
  EXPECT_EQ(from, stop_metre(d["stations"][0]));
  const Json& speed = e["speed"];
  // One sample every 50 m with both ends included, so (last - from) / 50 + 1 entries.
  ASSERT_EQ(speed.size(), static_cast<size_t>((last - from) / 50 + 1));
  EXPECT_EQ(speed.front(), 0);
  EXPECT_EQ(speed.back(), 0);
  double fastest = 0;
  for (size_t k = 0; k < speed.size(); ++k) {
    const double v = speed[k];
    const auto cell = static_cast<size_t>((from + 50 * static_cast<int64_t>(k)) / 50);
    // The cell's limit, never taken below 10 km/h, bounds the speed. The extra 0.05 allows for
    // rounding to tenths.
    const double limit = std::max(d["cells"]["speed"][cell].get<double>(), 10.0);
    ASSERT_LE(v, limit + 0.05) << "at " << from + 50 * static_cast<int64_t>(k) << " m";
    // Every sample is a whole number of tenths, as speed_tenths rounds it.
    ASSERT_NEAR(v * 10, std::round(v * 10), 1e-6) << k;
    fastest = std::max(fastest, v);
  }
  // A top speed above 100 km/h checks that the run gets up to speed somewhere instead of staying
  // near zero.
  EXPECT_GT(fastest, 100);
}

// Points every 5 m from 0 to the line's end (not the model's extension), in
// decimetres, each after the first as a difference.
TEST(ViewData, PlanPointsAreDecimetreSteps) {
  const SmallRoute r;
  const Json d = view_data(r.input());
  const Json& plan = d["plan"];
  // 2000 m over 50000 points rounds up to a step of 1, which is raised to the minimum of 5.
  EXPECT_EQ(plan["step"], 5);
  // 2000 / 5 + 1 = 401 points, although the geometry holds 9001.
  ASSERT_EQ(plan["y"].size(), 401u);
  EXPECT_EQ(plan["y"][0], 0);
  // Each 5 m step north is 50 dm.
  for (size_t i = 1; i < 401; ++i) ASSERT_EQ(plan["y"][i], 50) << i;
  for (const Json& dx : plan["x"]) ASSERT_EQ(dx, 0);

  ViewInput without = r.input();
  without.geometry = nullptr;
  without.no_plan = "Pianta non disponibile";
  without.diagnostics = Json::array({{{"severity", "error"}, {"message", "m"}}});
  // Only the stale file's name, not its directory, is expected on the page.
  without.stale = {{"x/Piccola_linea.dat", "motivo", true}};
  const Json e = view_data(without);
  EXPECT_EQ(e["plan"], nullptr);
  EXPECT_EQ(e["no_plan"], "Pianta non disponibile");
  EXPECT_EQ(e["diagnostics"], without.diagnostics);
  EXPECT_EQ(e["stale"], Json::parse(R"([{"file":"Piccola_linea.dat","reason":"motivo"}])"));
}

// The rows behind the cells, from a pair compiled in memory: each run of
// cells names the row of its limit, gradient and adhesion, each object its
// row, each compiler marker what placed it, each curve its side and class.
TEST(ViewData, WhyNamesTheRowsOfTheDescriptions) {
  const fs::path dir = fs::path(TESTDATA_DIR) / "view";
  const std::string linea = testing::read_file(dir / "Nord_linea.txt"), treno = testing::read_file(dir / "Nord_1-.txt");
  // Compiles the Nord pair in memory; the route's origins feed the why section.
  const CheckedRoute compiled = checked_route("Nord", "1", DescriptionText::of(linea), DescriptionText::of(treno), true);
  const auto& route = compiled.route;
  ASSERT_TRUE(route);
  ViewInput in;
  in.records = &route->records;
  in.track = &route->track;
  in.origins = &route->origins;
  in.line_file = "Nord_linea.txt";
  in.train_file = "Nord_1-.txt";
  const Json why = view_data(in)["why"];
  // The line (from 1) of the first row starting with `row`.
  const auto line_of = [](const std::string& text, const std::string& row) {
    std::istringstream lines(text);
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n)
      if (line.rfind(row, 0) == 0) return n;
    return 0;
  };
  // The run holding `cell`, as "file:line".
  const auto file_at = [&](const Json& item) { return why["files"][item["file"].get<size_t>()].get<std::string>(); };
  const auto run_at = [&](const Json& runs, int cell) {
    for (const Json& r : runs)
      if (r["from"] <= cell && cell <= r["to"]) return file_at(r) + ":" + r["line"].dump();
    return std::string("none");
  };
  // Cell 80, from 4000 / 50.
  const int cell = 4000 / 50;
  // The limit is expected from the train file and the gradient from the line file, each at the
  // line of the row with the given prefix.
  EXPECT_EQ(run_at(why["limit"], cell), "Nord_1-.txt:" + std::to_string(line_of(treno, "velocita,    1500")));
  EXPECT_EQ(run_at(why["gradient"], cell), "Nord_linea.txt:" + std::to_string(line_of(linea, "pendenza,  3000")));
  EXPECT_EQ(run_at(why["adhesion"], cell), "Nord_1-.txt:" + std::to_string(line_of(treno, "aderenza,       0")));

  const int slowdown_row = line_of(treno, "rallentamento,   8000");
  int walk_markers = 0;
  for (const Json& m : why["markers"]) {
    const std::string text = why["marker_texts"][m["text"].get<size_t>()];
    // Only markers whose text starts with the 180 km/h compiler sign are counted, and each of the
    // three must point at the slowdown row.
    if (text.rfind("segno del compilatore (180 km/h)", 0) != 0) continue;
    ++walk_markers;
    EXPECT_EQ(m["line"], slowdown_row) << m;
  }
  EXPECT_EQ(walk_markers, 3);
  bool signal_found = false;
  for (const Json& o : why["objects"])
    signal_found = signal_found || (o["line"] == line_of(treno, "segnale,    5400") && file_at(o) == "Nord_1-.txt");
  EXPECT_TRUE(signal_found);

  // The first curve is on the right, class 2, from 2000 to 3500 m, in the line file (file index
  // 0).
  ASSERT_EQ(why["curves"].size(), 3U);
  EXPECT_EQ(why["curves"][0], Json::parse(R"({"from":2000,"to":3500,"side":"destra","class":2,"file":0,"line":)" +
                                          std::to_string(line_of(linea, "curvad2")) + "}"));

  // Without origins, the why section is null.
  in.origins = nullptr;
  EXPECT_TRUE(view_data(in)["why"].is_null());
}

}  // namespace
}  // namespace scenario::tools
