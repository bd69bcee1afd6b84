// A diagnostic reading keeps, for every cell, the rows behind its speed
// limit, gradient, adhesion and object, what made the compiler place each
// marker of its own, and the curves that bend the plan.
#include "compiler/model/why.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "compiler/model/numbers.h"
#include "compiler/output/compile.h"
#include "test_support/files.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;

// Short names for the two description files a Place can point into.
constexpr Description L = Description::kLine, T = Description::kTrain;

struct Pair {
  std::string linea, treno;
};

// Reads the line and train descriptions of the "Nord" scenario from the test data, as text, so
// rows can be found by line.
Pair north_pair() {
  const fs::path dir = fs::path(TESTDATA_DIR) / "view";
  return {testing::read_file(dir / "Nord_linea.txt"), testing::read_file(dir / "Nord_1-.txt")};
}

// The line (from 1) of the first row of `text` that starts with `row`.
int line_of(const std::string& text, const std::string& row) {
  std::istringstream in(text);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    // rfind at position 0 is a prefix test: the row must start the line, not merely appear in it.
    if (line.rfind(row, 0) == 0) return n;
  }
  // Records a failure and returns 0, so the expected Place mismatches instead of the test
  // crashing.
  ADD_FAILURE() << "no row " << row;
  return 0;
}

// The same pair compiles as a diagnostic reading or as the compilation proper, and only
// diagnostic_mode differs between the two.
CompilationState compiled(const Pair& p, bool diagnostic) {
  CompilationState s;
  s.nome = "Nord";
  s.treno = "1";
  compile_texts(s, DescriptionText::of(p.linea), DescriptionText::of(p.treno), {.diagnostic_mode = diagnostic});
  return s;
}

TEST(Why, EachCellNamesTheRowsOfItsLimitGradientAndAdhesion) {
  const Pair p = north_pair();
  const CompilationState s = compiled(p, true);
  ASSERT_EQ(s.codice_errore(), 0);
  const struct {
    int32_t metre;
    const char *limit, *gradient, *adhesion;
  } cases[] = {
      {500, "velocita,       0", "pendenza,  0,", "aderenza,       0"},
      {2950, "velocita,    1500", "pendenza,  0,", "aderenza,       0"},
      {3000, "velocita,    1500", "pendenza,  3000", "aderenza,       0"},
      {9000, "velocita,    1500", "pendenza,  7000", "aderenza,       0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.metre);
    // Dividing the metre by kCellMetres gives the cell that metre falls in.
    const CellWhy why = why_at(s.origins, c.metre / kCellMetres);
    // Speed limit and adhesion come from rows of the train description, while the gradient comes
    // from the line description.
    EXPECT_EQ(why.limit, (Place{T, line_of(p.treno, c.limit), 1}));
    EXPECT_EQ(why.gradient, (Place{L, line_of(p.linea, c.gradient), 1}));
    EXPECT_EQ(why.adhesion, (Place{T, line_of(p.treno, c.adhesion), 1}));
  }
  const CellWhy signal = why_at(s.origins, cell_of_object(5400));
  EXPECT_EQ(signal.object, (Place{T, line_of(p.treno, "segnale,    5400"), 1}));
  // A row placed this signal, so no compiler marker cause is reported for its cell.
  EXPECT_EQ(signal.marker.reason, MarkerReason::kNone);
}

TEST(Why, EveryCompilerMarkerSaysWhatPlacedIt) {
  const Pair p = north_pair();
  const CompilationState s = compiled(p, true);
  const Place slowdown{T, line_of(p.treno, "rallentamento,   8000"), 1};
  const Place mountain{L, line_of(p.linea, "montagna,   3000"), 1};
  int walk_markers = 0, mountain_markers = 0;
  for (size_t i = 0; i < s.model.celle.size(); ++i) {
    const uint8_t code = s.model.celle[i].oggetto;
    const CellWhy why = why_at(s.origins, static_cast<int64_t>(i));
    SCOPED_TRACE(i);
    // Every walk marker must trace back to the slowdown at 8000 m, and its text must name that
    // start through metres(cause_cell).
    if (code == kReductionPositive) {
      ++walk_markers;
      EXPECT_EQ(why.marker.row, slowdown);
      EXPECT_TRUE(why.marker.reason == MarkerReason::kSlowdownApproach ||
                  why.marker.reason == MarkerReason::kInsideSlowdown);
      EXPECT_NE(marker_text(why.marker).find("8000 m"), std::string::npos) << marker_text(why.marker);
    } else if (code == kMountainMarker) {
      ++mountain_markers;
      EXPECT_EQ(why.marker.reason, MarkerReason::kMountainStretch);
      EXPECT_EQ(why.marker.row, mountain);
    } else {
      EXPECT_EQ(why.marker.reason, MarkerReason::kNone);
    }
  }
  // Three approach groups, and inside the 300 m slowdown none yet (8 cells apart).
  EXPECT_EQ(walk_markers, 3);
  // Only presence is checked, since the count depends on the stretch's length.
  EXPECT_GT(mountain_markers, 0);
}

TEST(Why, CurvesAreKeptWithTheirSideAndClass) {
  const Pair p = north_pair();
  const CompilationState s = compiled(p, true);
  // Curve rows are kept in reading order, so index 0 is the first one read.
  ASSERT_EQ(s.origins.curves.size(), 3U);
  const CurveRow& first = s.origins.curves[0];
  EXPECT_EQ(first.from, 2000);
  EXPECT_EQ(first.to, 3500);
  EXPECT_FALSE(first.left);
  EXPECT_EQ(first.curve_class, '2');
  // The curve's origin is located by a prefix of its keyword field in the line description.
  EXPECT_EQ(first.row, (Place{L, line_of(p.linea, "curvad2"), 1}));
  EXPECT_TRUE(s.origins.curves[2].left);
  EXPECT_EQ(s.origins.curves[2].curve_class, '1');
}

TEST(Why, TheCompilationProperKeepsNoneAndWritesTheSameCells) {
  const Pair p = north_pair();
  const CompilationState proper = compiled(p, false);
  const CompilationState diagnostic = compiled(p, true);
  // The diagnostic vectors stay empty because create_track sizes them only in diagnostic mode.
  EXPECT_TRUE(proper.origins.limit.empty());
  EXPECT_TRUE(proper.origins.marker.empty());
  EXPECT_TRUE(proper.origins.curves.empty());
  // Equal cells show that recording origins does not change the compiled model.
  EXPECT_TRUE(proper.model.celle == diagnostic.model.celle);
}

TEST(Why, RunsJoinConsecutiveCellsOfOneRow) {
  const Place a{L, 3, 1}, b{L, 4, 1};
  // Traced: the two a's form [0, 1] and the empty place is skipped. The a at cell 3 does not
  // follow cell 1, so it starts [3, 3], and the b's give [4, 5].
  const auto runs = origin_runs({a, a, Place{}, a, b, b});
  ASSERT_EQ(runs.size(), 3U);
  EXPECT_EQ(runs[0].from, 0);
  EXPECT_EQ(runs[0].to, 1);
  EXPECT_EQ(runs[1].from, 3);
  EXPECT_EQ(runs[1].to, 3);
  EXPECT_EQ(runs[2].row, b);
  EXPECT_EQ(runs[2].to, 5);
}

}  // namespace
}  // namespace scenario
