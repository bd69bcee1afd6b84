/*
 * Tests both hovers. Keyword hovers are checked against the authors' guide, which must hold a
 * table row for every spelling of every line and train keyword. They are also checked at pointer
 * positions on, at and past the keyword field. Row hovers run on a fixture route compiled in
 * SetUp: rows are located by their leading text and the hover's cells, values and cited origins
 * are compared. A last test passes a null route.
 */
#include "tools/lsp/lsp_hover.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/windows1252.h"
#include "compiler/line/line_keywords.h"
#include "compiler/train/train_keywords.h"
#include "test_support/files.h"

namespace scenario::tools {
namespace {

namespace fs = std::filesystem;

// The hover names the same columns as the authors' guide.
TEST(KeywordHover, TheGuideListsTheColumnsOfEveryRow) {
  // The guide sits in docs beside the test data folder; each keyword must appear as the exact
  // Markdown row "| file | `spelling` | columns |".
  const std::string guide = testing::read_file(fs::path(TESTDATA_DIR).parent_path() / "docs" / "authoring.md");
  const auto listed = [&](const char* file, std::string_view spelling, std::string_view columns) {
    const std::string row = "| " + std::string(file) + " | `" + std::string(spelling) + "` | " + std::string(columns) + " |";
    return guide.find(row) != std::string::npos;
  };
  for (const LineKeyword& k : kLineKeywords)
    for (const std::string_view spelling : k.spellings) {
      // Empty spellings are not looked up in the guide.
      if (!spelling.empty()) {
        EXPECT_TRUE(listed("linea", spelling, k.columns)) << spelling;
      }
    }
  for (const TrainKeyword& k : kTrainKeywords) EXPECT_TRUE(listed("treno", k.spelling, k.columns)) << k.spelling;
}

TEST(KeywordHover, OnTheKeywordFieldOnly) {
  const struct {
    Description file;
    const char* text;
    int at;
    bool main_part;
    const char* has;  // nullptr: no hover
  } cases[] = {
      {Description::kTrain, "velocita,    1500,   100", 2, false, "1. posizione in m\n2. velocità in km/h"},
      {Description::kTrain, "velocita,    1500,   100", 8, false, "**velocita**"},  // the comma ends it
      {Description::kTrain, "velocita,    1500,   100", 12, false, nullptr},
      {Description::kLine, "curvad2,  2000,  1500", 0, true, "1. inizio in m\n2. lunghezza in m"},
      {Description::kLine, "sfondo uno,    1", 3, false, "1. valore"},
      // A row read only in the other part of the line description is none here.
      {Description::kLine, "pendenza,  0,   0", 1, false, nullptr},
      {Description::kLine, "sfondo uno,    1", 3, true, nullptr},
      {Description::kTrain, "vagone,  3", 1, false, nullptr},
      {Description::kTrain, "senza virgola", 1, false, nullptr},
  };
  for (const auto& c : cases) {
    const auto words = keyword_hover({c.file, 1, c.text, c.at, c.main_part});
    if (!c.has) {
      EXPECT_FALSE(words) << c.text << " @" << c.at << ": " << words.value_or("");
    } else {
      ASSERT_TRUE(words) << c.text << " @" << c.at;
      // A case passes when its expected fragment appears anywhere in the Markdown.
      EXPECT_NE(words->find(c.has), std::string::npos) << *words;
    }
  }
}

class RowHover : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path view = fs::path(TESTDATA_DIR) / "view";
    linea_ = to_utf8(testing::read_file(view / "Nord_linea.txt"));
    treno_ = to_utf8(testing::read_file(view / "Nord_1-.txt"));
    // The route is compiled from the bytes as read, while the UTF-8 copies serve to find rows;
    // without a route every row test would see a null route.
    checked_ = checked_route("Nord", "1", DescriptionText::of(testing::read_file(view / "Nord_linea.txt")),
                             DescriptionText::of(testing::read_file(view / "Nord_1-.txt")), true);
    ASSERT_TRUE(checked_.route);
  }

  // The hover of the first row starting with `start`, pointing past its keyword.
  std::string hover(Description file, const std::string& start) {
    const std::string& text = file == Description::kLine ? linea_ : treno_;
    // Searching for a line end before `start` anchors it at a row's beginning; adding 1 moves past
    // that end.
    const size_t at = text.find("\n" + start) + 1;
    // Line numbers count from 1: the line ends before the row, plus one.
    const int line = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
    // The row is cut at its "\r", the fixtures' line ends being CR LF as this search requires.
    const std::string row = text.substr(at, text.find('\r', at) - at);
    // The pointer is on the row's last character, past its keyword, and the main part flag is set.
    return row_hover({file, line, row, static_cast<int>(row.size()) - 1, true}, &*checked_.route, "Nord_linea.txt",
                     "Nord_1-.txt");
  }
  int line_of(Description file, const std::string& start) {
    const std::string& text = file == Description::kLine ? linea_ : treno_;
    const size_t at = text.find("\n" + start) + 1;
    return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
  }

  std::string linea_, treno_;
  CheckedRoute checked_;
};

TEST_F(RowHover, WhatARowCompilesTo) {
  const std::string station = hover(Description::kTrain, "stazione,    6000,");
  // rfind at position 0 checks that the hover starts with the first cell's bold heading.
  EXPECT_EQ(station.rfind("**cella ", 0), 0u) << station;
  EXPECT_NE(station.find("fermata della stazione CASE ALTE"), std::string::npos) << station;
  EXPECT_NE(station.find("dall'inizio, km 4"), std::string::npos) << station;
  // The values in force there, each with the row that set it.
  EXPECT_NE(station.find("velocità 100 km/h (da Nord_1-.txt:" +
                         std::to_string(line_of(Description::kTrain, "velocita,    1500")) + ")"),
            std::string::npos)
      << station;
  EXPECT_NE(station.find("aderenza 90 (da Nord_1-.txt:" + std::to_string(line_of(Description::kTrain, "aderenza")) + ")"),
            std::string::npos)
      << station;

  // A slowdown: its boards first, then the cells placed for it.
  const std::string slowdown = hover(Description::kTrain, "rallentamento,");
  EXPECT_NE(slowdown.find("avviso di rallentamento"), std::string::npos) << slowdown;
  // Since "preavviso" contains "avviso", this holds only if a plain board is listed before any
  // approach cell.
  EXPECT_LT(slowdown.find("avviso di rallentamento"), slowdown.find("preavviso di rallentamento")) << slowdown;
  EXPECT_NE(slowdown.find("segno del compilatore (180 km/h)"), std::string::npos) << slowdown;

  // Exact texts for rows that only set a stretch, that define a curve, or that do neither.
  EXPECT_EQ(hover(Description::kLine, "pendenza,  3000"), "Dà la pendenza alle celle 60–139 (3000 m–7000 m).");
  EXPECT_EQ(hover(Description::kLine, "curvad2"), "Curva di classe 2 a destra da 2000 m a 3500 m dall'inizio.");
  EXPECT_EQ(hover(Description::kLine, "sfondo uno"),
            "Questa riga non pone oggetti nel tracciato e non dà valori alle sue celle.");
}

TEST(RowHoverWithErrors, SaysTheRouteIsNotCompiled) {
  // With a null route the text speaks of errors whatever the row.
  EXPECT_NE(row_hover({Description::kTrain, 3, "segnale, 1550", 10, false}, nullptr, "a", "b").find("errori"),
            std::string::npos);
}

}  // namespace
}  // namespace scenario::tools
