/*
 * Tests aligned_columns two ways: on short texts against their exact formatted result, and on real
 * description pairs, checking that formatting changes no compiled output. The second test takes a
 * fixed list of pairs plus every line description found under the test data with its trains. It
 * compiles each pair once as read and once formatted, then compares the track, records and
 * geometry bytes and the raised errors. It also requires that enough fixtures were actually
 * altered by formatting, so the comparison is not run only on texts that stay the same.
 */
#include "tools/lsp/lsp_format.h"

#include <gtest/gtest.h>

#include "common/windows1252.h"
#include "compiler/output/compile.h"
#include "compiler/output/compiled_files.h"
#include "test_support/files.h"
#include "tools/lsp/lsp_text.h"

namespace scenario::tools {
namespace {

namespace fs = std::filesystem;

TEST(AlignedColumns, NumbersAlignedAndEverythingElseKept) {
  const struct {
    const char* what;
    std::string text, formatted;
  } cases[] = {
      {"a block of rows", "velocita,0,60\r\nvelocita,    1500,   100\r\n",
       "velocita,    0,  60\r\nvelocita, 1500, 100\r\n"},
      {"keywords of different lengths",
       "[curve]\r\ncurvad2,  2000,  1500\r\ncurvas10,5000,500\r\n[pendenze]\r\n",
       "[curve]\r\ncurvad2,  2000, 1500\r\ncurvas10, 5000,  500\r\n[pendenze]\r\n"},
      {"a text, blanks and all, and what follows it",
       "stazione,   0,  2, ciao  mondo ,  7\nstazione, 100, 12, 1\n",
       "stazione,   0,  2, ciao  mondo ,  7\nstazione, 100, 12, 1\n"},
      {"blanks inside a field are not columns", "orologio,    8   0   0\r\n", "orologio,    8   0   0\r\n"},
      {"negative and decimal numbers", "pendenza,0,-4\npendenza,  3000,  2.5\n",
       "pendenza,    0,  -4\npendenza, 3000, 2.5\n"},
      {"no line end at the end", "sabbia,  300", "sabbia, 300"},
      {"lines that are no rows", "[generale]\r\n\r\nsolo testo\r\n", "[generale]\r\n\r\nsolo testo\r\n"},
  };
  // Each case's name is streamed on failure, since all cases share one assertion.
  for (const auto& c : cases) EXPECT_EQ(aligned_columns(c.text), c.formatted) << c.what;
  // A station's last column is its name, even "12".
  EXPECT_EQ(aligned_columns("stazione,  5,  12\nstazione, 10, 1\n"), "stazione,  5,  12\nstazione, 10, 1\n");
}

// Every description of the fixtures, correct or faulty, compiles to the same
// bytes and the same errors once formatted: each pair beside each other, the
// reader fixtures as the compile tests pair them, a line with no train.
TEST(AlignedColumns, TheFormattedTextCompilesToTheSameBytes) {
  const fs::path data = TESTDATA_DIR;
  std::vector<std::pair<fs::path, fs::path>> pairs = {{data / "line" / "basic_linea.txt", data / "train" / "short_run.txt"},
                                                      {data / "line" / "route_length_refused.txt", data / "train" / "short_run.txt"},
                                                      {data / "editors" / "Senza_Treno_linea.txt", fs::path()}};
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with("_linea.txt")) continue;
    // Strips the 10 characters of "_linea.txt" to get the route name; "Nord_linea.txt" gives
    // "Nord".
    const std::string nome = name.substr(0, name.size() - 10);
    for (const auto& train : fs::directory_iterator(entry.path().parent_path())) {
      const std::string t = train.path().filename().string();
      // A route's trains are files in the same folder that start with its name and an underscore
      // and end in "-.txt", such as "Nord_1-.txt".
      if (t.starts_with(nome + "_") && t.ends_with("-.txt")) pairs.emplace_back(entry.path(), train.path());
    }
  }
  int changed = 0;
  for (const auto& pair : pairs) {
    // Named, not bound: the lambda below captures them.
    const fs::path& linea = pair.first;
    const fs::path& treno = pair.second;
    // Each text is read once; an empty train path stands for a line with no train and reads as an
    // empty text.
    const std::string texts[2] = {testing::read_file(linea), treno.empty() ? "" : testing::read_file(treno)};
    const auto compiled = [&](bool formatted) {
      DescriptionText d[2];
      for (int i = 0; i < 2; ++i) {
        // Formatting works on UTF-8, so the bytes go to UTF-8 and back to Windows-1252, handing
        // the compiler the same encoding in both runs.
        d[i] = DescriptionText::of(formatted ? windows1252_text(aligned_columns(to_utf8(texts[i]))).bytes : texts[i]);
      }
      // With no train the second description is reset to its default rather than built from the
      // empty text.
      if (treno.empty()) d[1] = {};
      CompilationState s;
      s.nome = "Prova";
      s.treno = "1";
      compile_texts(s, d[0], d[1], {});
      std::string errors;
      // Errors are reduced to code@line pairs plus the final error code and position, so any
      // change in a raised error or its place makes the strings differ.
      for (const RaisedError& e : s.errors.all())
        errors += std::to_string(static_cast<int>(e.code)) + "@" + std::to_string(e.place.line) + " ";
      errors += std::to_string(s.codice_errore()) + "@" + std::to_string(s.posizione_errore());
      // The fifth element tells whether formatting altered either text; only the formatted run's
      // value is used.
      return std::tuple(track_bytes(s.model.celle), records_bytes(s.model.record), geometry_bytes(s.model.geometry),
                        errors, d[0].bytes != texts[0] || d[1].bytes != texts[1]);
    };
    const auto before = compiled(false), after = compiled(true);
    const std::string what = linea.string() + " + " + treno.string();
    EXPECT_EQ(std::get<0>(before), std::get<0>(after)) << what;
    EXPECT_EQ(std::get<1>(before), std::get<1>(after)) << what;
    EXPECT_EQ(std::get<2>(before), std::get<2>(after)) << what;
    EXPECT_EQ(std::get<3>(before), std::get<3>(after)) << what;
    // A fixture the formatting leaves alone proves nothing.
    if (std::get<4>(after)) ++changed;
  }
  // Floors guard against a scan that finds little: at least 12 pairs compared and 10 of them
  // actually reformatted.
  EXPECT_GE(pairs.size(), 12u);
  EXPECT_GE(changed, 10);
}

}  // namespace
}  // namespace scenario::tools
