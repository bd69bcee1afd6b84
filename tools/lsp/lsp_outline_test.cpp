/*
 * Checks the completion items of both languages and the outline of a train description from the
 * test data, plus a one-row line description. Each test looks up items by label or walks the
 * symbol tree and compares names and line ranges.
 */
#include "tools/lsp/lsp_outline.h"

#include <gtest/gtest.h>

#include "common/windows1252.h"
#include "test_support/files.h"

namespace scenario::tools {
namespace {

using Json = nlohmann::json;

// Returns the first item with that label, or JSON null, so EXPECT_NE/EQ against nullptr tells
// presence.
Json item(const Json& items, const std::string& label) {
  for (const Json& i : items)
    if (i["label"] == label) return i;
  return nullptr;
}

TEST(Completion, EveryKeywordWithItsColumnsAndTheSections) {
  const Json train = completion_items(false), line = completion_items(true);
  EXPECT_EQ(item(train, "velocita")["insertText"], "velocita, ${1:posizione in m}, ${2:velocità in km/h}");
  EXPECT_EQ(item(train, "velocita")["insertTextFormat"], 2);
  // Only the first 62 characters are compared, so the station's remaining columns may change
  // freely.
  EXPECT_EQ(item(train, "stazione")["insertText"].get<std::string>().substr(0, 62),
            "stazione, ${1:posizione in m}, ${2:categoria}, ${3:lunghezza i");
  EXPECT_NE(item(train, "[stazioni]"), nullptr);
  // Each language's list holds only its own keywords.
  EXPECT_EQ(item(train, "pendenza"), nullptr);  // a line's row
  // The curve class placeholder takes number 1, which pushes the column placeholders to 2 and 3.
  EXPECT_EQ(item(line, "curvad")["insertText"], "curvad${1:1}, ${2:inizio in m}, ${3:lunghezza in m}");
  EXPECT_NE(item(line, "[curve]"), nullptr);
  EXPECT_EQ(item(line, "stazione"), nullptr);
}

TEST(Outline, SectionsAndTheirStationsSignalsSlowdownsAndSigns) {
  // The test file is converted from Windows-1252 to UTF-8, as the editor would show it.
  const std::string train = to_utf8(testing::read_file(std::filesystem::path(TESTDATA_DIR) / "view" / "Nord_1-.txt"));
  const Json symbols = outline(train, false, PositionEncoding::kUtf16);
  std::vector<std::string> names;
  for (const Json& s : symbols) {
    names.push_back(s["name"]);
    for (const Json& c : s["children"]) names.push_back("  " + c["name"].get<std::string>());
  }
  const std::vector<std::string> expected = {
      "[generale]", "[aderenze]", "[vel_limite]", "[stazioni]", "  stazione BORGO NORD a 0 m",
      "  stazione CASE ALTE a 6000 m", "  stazione PASSO NORD a 11000 m", "[rallentamenti]",
      "  rallentamento a 8000 m, 30 km/h", "[segnali]", "  segnale a 2800 m", "  segnale a 5400 m",
      "  segnale a 10400 m", "[fine]"};
  EXPECT_EQ(names, expected);
  // A section reaches to the line before the next; each row is its own line.
  EXPECT_EQ(symbols[3]["range"]["start"]["line"], 10);
  EXPECT_EQ(symbols[3]["range"]["end"]["line"], 13);
  EXPECT_EQ(symbols[3]["children"][1]["range"]["start"]["line"], 12);

  // A sign row's third field is its text and its second field is its position.
  const Json line = outline("[indicazioni]\r\ncartello_indicatore,  4500,   (PL km)(44+500)\r\n[fine]\r\n", true,
                            PositionEncoding::kUtf16);
  EXPECT_EQ(line[0]["children"][0]["name"], "cartello (PL km)(44+500) a 4500 m");
}

}  // namespace
}  // namespace scenario::tools
