// `scenario inspect` on the compiled built-in scenario: the objects in words
// with the positions that land in their cells, the places of a line
// kilometre, the JSON document, and the files it is not meant for.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sstream>

#include "common/exit_status.h"
#include "common/file_names.h"
#include "compiler/output/compile.h"
#include "test_support/files.h"
#include "tools/inspect/inspect_command.h"
#include "tools/inspect/describe.h"

namespace scenario::tools {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Holds the exit status and both captured streams of one run, for the assertions.
struct Inspected {
  int status = 0;
  std::string out, err;
};

// The defaults give text output, no place and an empty dir, matching a bare "scenario inspect
// FILE".
Inspected inspect(std::vector<std::string> files, bool json = false, std::string at = "", std::string at_m = "",
                  std::string dir = "") {
  std::ostringstream out, err;
  Inspected r;
  r.status = run_inspect(InspectArgs{std::move(files), json, std::move(at), std::move(at_m), std::move(dir)}, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

bool has_line(const std::string& text, const std::string& line) {
  // Matches a whole line. Prefixing a newline lets the first line match. The trailing "\n" means a
  // line only counts if a newline ends it.
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// The built-in descriptions compiled once into a folder of the suite.
class InspectBuiltin : public ::testing::Test {
 protected:
  // The built-in scenario is compiled once for the suite. The tests here only read these files.
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    const fs::path builtin = fs::path(TESTDATA_DIR) / "builtin";
    CompilationState s;
    s.nome = "Montebrisca_Lurna";
    s.treno = "7395";
    compile_scenario(s, {builtin / "Montebrisca_Lurna_linea.txt", builtin / "Montebrisca_Lurna_7395-.txt"},
                       names(), {});
    // fatal_error must be zero, meaning the built-in descriptions compiled into the suite folder.
    ASSERT_EQ(fatal_error(s), 0);
  }
  static void TearDownTestSuite() { delete dir_; }
  // Gives the compiled names in the suite folder: the .dat track, the .sim records and the
  // _linea.dat geometry.
  static FileNames names() { return file_names(dir_->path(), "Montebrisca_Lurna", "7395"); }

  static TempDir* dir_;
};

// This is the out-of-class definition of the static member. SetUpTestSuite sets it and
// TearDownTestSuite deletes it.
TempDir* InspectBuiltin::dir_ = nullptr;

// Rows of the track for objects of the built-in descriptions: "segnale, 2800"
// of the train, "indicatori_vmax, 1550" and "cartello_indicatore, 2900" of
// the line, and the stop of MONTEBRISCA, whose zone ends at 500 m.
TEST_F(InspectBuiltin, TrackRowsSayWhatStandsThereAndWhereItWasWritten) {
  const Inspected r = inspect({names().dat.string()});
  ASSERT_EQ(r.status, tool_exit::kOk) << r.err;
  EXPECT_EQ(r.err, "");
  // Each row gives cell, object metre, line km and the cell's span, then numeric columns and the
  // object in words. The object metre is (cell − 1) × 50: cell 57 gives 2800 m, and its span
  // starts at 57 × 50 = 2850. The line count restarts at 1500 m, so 2800 m reads 1+300 and 1550 m
  // reads 0+050. The stop comes from its zone end: 500 / 50 − 1 = 9.
  const char* rows[] = {
      "   57    2800 m    1+300     2850–2900 m  135    -5    90     0       0  segnale: codici d'aspetto sinistri "
      "4, 0, 0, destri 0, 0, 0 (valori 40, 0, 0 = sinistro×10 + destro); tipo sinistro 1, destro 0, valore "
      "aggiuntivo 0. Il significato dei codici è del simulatore. — scritto tra 2776 e 2824 m → cella 57",
      "    9     400 m   90+500       450–500 m   80     0    90     0       0  fermata della stazione MONTEBRISCA "
      "(record 1): categoria 2, zona -500–500 m, posizione 0 m, orario 23:50:00; colonne dato_1 0, dato_2 0, "
      "dato_4 1, dato_5 1, dato_6 0, dato_7 4, dato_8 1, dato_9 1, dato_10 1 (il loro significato è del "
      "simulatore). — stazione scritta a 0 m; la fermata viene dalla fine della zona, 500 m: 500 / 50 − 1 → "
      "cella 9",
      "   32    1550 m    0+050     1600–1650 m  135    -5    90     0       0  indicatore di velocità massima: "
      "sinistra A 125 km/h, B 135 km/h, C 135 km/h; destra A nessuna, B nessuna, C nessuna; strisce sinistra 0, "
      "destra 0 (valori 2500, 2700, 2700, 0; una velocità destra da 100 km/h in su o non multipla di 5 non si "
      "ricostruisce dalla cella). — scritto tra 1525 e 1575 m → cella 32",
      ("   59    2900 m    1+400     2950–3000 m  135    -5    90     0       0  cartello indicatore: "
       "«(PL km)(1+522)» (record 78). — scritto tra 2876 e 2924 m → cella 59"),
  };
  // On a miss, the first 3000 characters of output are shown, enough to see the rows near the top.
  for (const char* row : rows) EXPECT_TRUE(has_line(r.out, row)) << row << "\n" << r.out.substr(0, 3000);

  EXPECT_TRUE(has_line(r.out, "record: " + names().sim.string() +
                                  " (nomi delle stazioni, testi dei cartelli, km di linea)"));
  // In text mode the placement rule is printed once, so a reader can check each "→ cella" by hand.
  EXPECT_NE(r.out.find("un oggetto scritto a p m va nella cella p / 50 + 1"), std::string::npos);
  // The last three cells hold nothing: the gradient fill stops three cells before the end.
  EXPECT_TRUE(has_line(r.out, "2198 celle elencate; 3 celle vuote, senza alcun valore, non elencate: 2198–2200"))
      << r.out.substr(r.out.size() - 500);
}

// Without the records file beside it the track is still decoded, and says
// what is missing.
TEST_F(InspectBuiltin, WithoutTheRecordsFileTheTrackSaysSo) {
  // A fresh folder gets only the .dat, so no .sim lies beside it.
  TempDir alone;
  const fs::path track = alone.path() / "Montebrisca_Lurna_7395.dat";
  fs::copy_file(names().dat, track);
  const Inspected r = inspect({track.string()});
  ASSERT_EQ(r.status, tool_exit::kOk) << r.err;
  EXPECT_TRUE(has_line(r.out, "record: " + (alone.path() / "Montebrisca_Lurna_7395.sim").string() +
                                  " non c'è: senza nomi delle stazioni, testi dei cartelli e km di linea"));
  // Without records a stop is named only by its record number.
  EXPECT_NE(r.out.find("fermata della stazione del record 1 (nome e dati nel file dei record, non letto)."),
            std::string::npos);

  // Even with --at, the run succeeds without records. It explains that line kilometres cannot be
  // placed.
  const Inspected at = inspect({track.string()}, false, "90.3");
  ASSERT_EQ(at.status, tool_exit::kOk) << at.err;
  EXPECT_TRUE(has_line(at.out, "km 90+300 di linea: senza il file dei record non ci sono km di linea")) << at.out;
}

// The line's count restarts at 1500 m, so km 90.3 is met twice: at 200 m
// and at 91 800 m. Either way of writing it gives the same places, each with
// its nearest objects.
TEST_F(InspectBuiltin, AtALineKilometreEveryPlaceItOccurs) {
  // km 90+300 is met at 200 m, which is cell 200 / 50 + 1 = 5 with span 250–300 m. The second
  // meeting is at 91 800 m, cell 91800 / 50 + 1 = 1837.
  const Inspected r = inspect({names().dat.string()}, false, "90+300");
  ASSERT_EQ(r.status, tool_exit::kOk) << r.err;
  EXPECT_TRUE(has_line(r.out, "km 90+300 di linea: 200 m dall'inizio, cella 5")) << r.out;
  // Cell 5 is so near the start that no object precedes it.
  EXPECT_TRUE(has_line(r.out, "  prima nessun oggetto")) << r.out;
  EXPECT_TRUE(has_line(r.out, "  qui       5     200 m   90+300       250–300 m   80     0    90     0      84"))
      << r.out;
  EXPECT_NE(r.out.find("  dopo      8     350 m   90+450"), std::string::npos) << r.out;
  EXPECT_TRUE(has_line(r.out, "km 90+300 di linea: 91800 m dall'inizio, cella 1837")) << r.out;
  EXPECT_NE(r.out.find("  prima  1791   89500 m   88+000"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("  dopo   1841   92000 m   90+500"), std::string::npos) << r.out;
  // The decimal and the plus forms of the same kilometre must give byte-identical output.
  EXPECT_EQ(inspect({names().dat.string()}, false, "90.3").out, r.out);

  // 93650 m is cell 93650 / 50 + 1 = 1874. It is 1850 m past 91 800 m (km 90+300), so km 92+150.
  const Inspected start = inspect({names().dat.string()}, false, "", "93650");
  ASSERT_EQ(start.status, tool_exit::kOk) << start.err;
  EXPECT_TRUE(has_line(start.out, "93650 m dall'inizio: km 92+150 di linea, cella 1874")) << start.out;
  EXPECT_NE(start.out.find("  qui    1874   93650 m   92+150   93700–93750 m   30     0    90     0       0  "
                           "inizio rallentamento: 40 km/h"),
            std::string::npos)
      << start.out;
  // The neighbours of a cell that holds an object are other cells' objects.
  EXPECT_NE(start.out.find("  prima  1872   93550 m   92+050"), std::string::npos) << start.out;
  EXPECT_NE(start.out.find("  dopo   1878   93850 m   92+350"), std::string::npos) << start.out;

  // Places off the line are not faults. The status stays kOk and a line says why nothing is
  // listed.
  const struct {
    std::string at, at_m, line;
  } nowhere[] = {
      {"150.3", "", "km 150+300 di linea: la linea non passa da questo chilometro"},
      {"", "200000", "200000 m dall'inizio: fuori dal percorso"},
  };
  for (const auto& c : nowhere) {
    const Inspected none = inspect({names().dat.string()}, false, c.at, c.at_m);
    EXPECT_EQ(none.status, tool_exit::kOk) << none.err;
    EXPECT_TRUE(has_line(none.out, c.line)) << none.out;
  }
}

// One document of one shape: {"format", "files"} whatever the number of
// files, and the same keys for a file of a kind with or without --at.
TEST_F(InspectBuiltin, JsonIsOneDocumentOfOneShape) {
  // Keys are collected in the order items() yields them, so the equality checks below also fix the
  // order of keys.
  const auto keys = [](const Json& object) {
    std::vector<std::string> k;
    for (const auto& [key, value] : object.items()) k.push_back(key);
    return k;
  };
  const std::vector<std::string> document = {"format", "files"};
  // at, places and why_note are present even without --at, which keeps the shape the same either
  // way.
  const std::vector<std::string> track = {"file", "kind", "cells", "records_file", "records_note", "header",
                                          "kilometre_stretches", "empty_cells", "empty_ranges", "at", "places",
                                          "why_note", "rows"};

  const Inspected one = inspect({names().dat.string()}, true);
  ASSERT_EQ(one.status, tool_exit::kOk) << one.err;
  const Json single = Json::parse(one.out);
  EXPECT_EQ(keys(single), document);
  EXPECT_EQ(single["format"], kInspectFormat);
  ASSERT_EQ(single["files"].size(), 1u);
  EXPECT_EQ(keys(single["files"][0]), track);
  // With no place asked, every listed cell is a row. rows[57] holding cell 57 shows no cell before
  // it is left out.
  EXPECT_EQ(single["files"][0]["rows"].size(), 2198u);
  const Json& signal = single["files"][0]["rows"][57];
  EXPECT_EQ(signal["cell"], 57);
  EXPECT_EQ(signal["object_m"], 2800);
  EXPECT_EQ(signal["line_km"], "1+300");
  EXPECT_EQ(signal["object"]["name"], "segnale");
  EXPECT_EQ(signal["object"]["written"], (Json{{"from", 2776}, {"to", 2824}}));

  const Inspected at = inspect({names().dat.string()}, true, "90.3");
  ASSERT_EQ(at.status, tool_exit::kOk) << at.err;
  const Json places = Json::parse(at.out);
  EXPECT_EQ(keys(places), document);
  EXPECT_EQ(keys(places["files"][0]), track);
  // With --at the rows list is empty, and the two meetings of km 90.3 go into places instead.
  EXPECT_EQ(places["files"][0]["rows"].size(), 0u);
  ASSERT_EQ(places["files"][0]["places"].size(), 2u);
  EXPECT_EQ(places["files"][0]["places"][1]["route_m"], 91800);
  EXPECT_EQ(places["files"][0]["places"][1]["here"]["cell"], 1837);

  // The track, records and geometry files are named together in one run.
  const Inspected three = inspect({names().dat.string(), names().sim.string(), names().linea_dat.string()}, true);
  ASSERT_EQ(three.status, tool_exit::kOk) << three.err;
  const Json all = Json::parse(three.out);
  EXPECT_EQ(keys(all), document);
  ASSERT_EQ(all["files"].size(), 3u);
  // The track's description must not change when other files are named with it.
  EXPECT_EQ(all["files"][0], single["files"][0]);
  EXPECT_EQ(keys(all["files"][1]), (std::vector<std::string>{"file", "kind", "slots", "used", "records"}));
  // Slots count from 1, so index 21 is slot 22.
  const Json& lurna = all["files"][1]["records"][21];
  EXPECT_EQ(lurna["slot"], 22);
  EXPECT_EQ(lurna["role"], "station");
  EXPECT_EQ(lurna["clock"], "00:52:00");
  EXPECT_EQ(lurna["fields"]["text"], "LURNA");
  EXPECT_EQ(keys(all["files"][2]), (std::vector<std::string>{"file", "kind", "points", "tags", "bounding_box",
                                                              "total_turning_deg", "net_turning_deg",
                                                              "first_turn_past_89_deg_m"}));
}

// A description, any other text, a file of no compiled layout: each is
// named for what it is, and nothing is printed on the output.
TEST_F(InspectBuiltin, FilesThatAreNotCompiledAreNamedAsSuch) {
  TempDir dir;
  const fs::path builtin = fs::path(TESTDATA_DIR) / "builtin";
  const fs::path notes = dir.path() / "notes.txt", odd = dir.path() / "x_7395.dat";
  testing::write_file(notes, "appunti\n");
  // Sixteen identical bytes form neither text nor a length the decoder accepts.
  testing::write_file(odd, std::string(16, '\x01'));
  const struct {
    fs::path file;
    std::string says;
  } cases[] = {
      {builtin / "Montebrisca_Lurna_linea.txt",
       "è una descrizione, un testo, non un file compilato: la controlla scenario check NOME TRENO, la compila "
       "scenario compile NOME TRENO"},
      {builtin / "Montebrisca_Lurna_7395-.txt", "è una descrizione"},
      {notes, "è un file di testo, non un file compilato (.dat, .sim o _linea.dat)"},
      {odd, "non è un file compilato di questo formato: byte 15: la lunghezza non è un multiplo di 15 byte"},
  };
  for (const auto& c : cases) {
    // A valid .sim comes first, so each case also checks that out stays empty once a later file is
    // refused.
    const Inspected r = inspect({names().sim.string(), c.file.string()});
    EXPECT_EQ(r.status, tool_exit::kIoOrUsage) << c.file;
    EXPECT_EQ(r.out, "") << c.file;
    // rfind at position 0 equal to 0 tests that err starts with the expected message.
    EXPECT_EQ(r.err.rfind("scenario inspect: " + c.file.string() + ": " + c.says, 0), 0u) << r.err;
  }

  const struct {
    std::vector<std::string> files;
    std::string at, at_m, says;
  } refused[] = {
      {{names().dat.string()}, "ottanta", "", "scenario inspect: --at: \"ottanta\" non è un chilometro di linea"},
      {{names().dat.string()}, "", "1.5", "scenario inspect: --at-m: \"1.5\" non è un numero intero di metri"},
      {{names().sim.string()}, "90.3", "", "scenario inspect: --at vale per i file del tracciato"},
  };
  for (const auto& c : refused) {
    const Inspected r = inspect(c.files, false, c.at, c.at_m);
    EXPECT_EQ(r.status, tool_exit::kIoOrUsage) << c.says;
    EXPECT_EQ(r.err.rfind(c.says, 0), 0u) << r.err;
  }
}

// `--at` names the description rows behind the cell when the descriptions
// are beside the track and are what was compiled; otherwise it says why not.
class InspectWhy : public ::testing::Test {
 protected:
  // The descriptions are copied afresh, overwriting old copies, and recompiled. The loop in the
  // second test calls this again so each case starts from the same files.
  void SetUp() override {
    for (const char* name : {"Nord_linea.txt", "Nord_1-.txt"})
      fs::copy_file(fs::path(TESTDATA_DIR) / "view" / name, dir_.path() / name, fs::copy_options::overwrite_existing);
    CompilationState s;
    s.nome = "Nord";
    s.treno = "1";
    const FileNames n = names();
    compile_scenario(s, {n.linea_txt, n.treno_txt}, n, {});
    ASSERT_EQ(fatal_error(s), 0);
    // The compiled files are newer than their descriptions, as after a compile.
    for (const fs::path& f : {n.dat, n.sim, n.linea_dat})
      fs::last_write_time(f, fs::last_write_time(n.treno_txt) + std::chrono::seconds(2));
  }
  // Names are relative to the per-test folder, not the suite folder.
  FileNames names() const { return file_names(dir_.path(), "Nord", "1"); }
  // The line (from 1) of the row of a description that starts with `row`.
  int line_of(const fs::path& file, const std::string& row) const {
    std::istringstream in(testing::read_file(file));
    std::string line;
    // Lines count from 1, and rfind at 0 is a starts-with test.
    for (int n = 1; std::getline(in, line); ++n)
      if (line.rfind(row, 0) == 0) return n;
    // ADD_FAILURE is not fatal. A missing row returns 0 and the caller's string check then fails
    // too.
    ADD_FAILURE() << row;
    return 0;
  }
  std::string train_row(const std::string& row) const {
    // Builds the file:line form the output uses, such as Nord_1-.txt:N, without fixing line
    // numbers in the test.
    return "Nord_1-.txt:" + std::to_string(line_of(names().treno_txt, row));
  }
  std::string line_row(const std::string& row) const {
    return "Nord_linea.txt:" + std::to_string(line_of(names().linea_txt, row));
  }

  // One folder per test, whose files SetUp overwrites when it is called again.
  TempDir dir_;
};

TEST_F(InspectWhy, TheRowsBehindThePointInTextAndJson) {
  const std::string track = names().dat.string();
  // The text form names the row behind each of speed, gradient and adhesion.
  const Inspected text = inspect({track}, false, "", "4000");
  ASSERT_EQ(text.status, tool_exit::kOk) << text.err;
  EXPECT_TRUE(has_line(text.out, "  perché: velocità da " + train_row("velocita,    1500") + ", pendenza da " +
                                     line_row("pendenza,  3000") + ", aderenza da " + train_row("aderenza,       0")))
      << text.out;
  // The mountain marker before the point: the stretch that asked for it.
  EXPECT_NE(text.out.find("tratto di montagna marcato che inizia a 3000 m [" + line_row("montagna,   3000") + "]"),
            std::string::npos)
      << text.out;

  const Inspected json = inspect({track}, true, "", "4000");
  ASSERT_EQ(json.status, tool_exit::kOk) << json.err;
  const Json file = Json::parse(json.out)["files"][0];
  // why_note is null when the rows could be found.
  EXPECT_TRUE(file["why_note"].is_null());
  const Json& why = file["places"][0]["here"]["why"];
  EXPECT_EQ(why["gradient"]["file"], "Nord_linea.txt");
  EXPECT_EQ(why["gradient"]["line"], line_of(names().linea_txt, "pendenza,  3000"));
  EXPECT_EQ(why["gradient"]["column"], 1);
  // No object is written at 4000 m, so its entry is null.
  EXPECT_TRUE(why["object"].is_null());

  // A marker of the compiler's own, five cells before the slowdown at 8000 m.
  const Inspected marker = inspect({track}, false, "", "7750");
  // 7750 m is five 50 m cells before the slowdown at 8000 m.
  EXPECT_NE(marker.out.find("segno del compilatore (180 km/h) del gruppo d'avvicinamento all'inizio del "
                            "rallentamento a 8000 m [" + train_row("rallentamento,   8000") + "]"),
            std::string::npos)
      << marker.out;
}

TEST_F(InspectWhy, WithoutTheRightDescriptionsItSaysWhyNot) {
  const FileNames n = names();
  TempDir elsewhere;
  // Five seconds past the .dat makes a description newer than the compiled track.
  const auto later = fs::last_write_time(n.dat) + std::chrono::seconds(5);
  const struct {
    const char* name;
    std::function<void()> change;
    std::string dir, says;
  } cases[] = {
      {"a description missing", [&] { fs::remove(n.linea_txt); }, "",
       n.linea_txt.string() + " non c'è: senza le righe"},
      {"a description saved after the compile", [&] { fs::last_write_time(n.treno_txt, later); }, "",
       n.treno_txt.string() + " è più recente di " + n.dat.string() + ": ricompila (scenario compile Nord 1)"},
      {"a description changed but dated before",
       [&] {
         // The date is saved and put back after writing, so only the content differs from what was
         // compiled.
         const auto at = fs::last_write_time(n.treno_txt);
         std::string text = testing::read_file(n.treno_txt);
         // 24 is the length of the searched text; only the 100 becomes 110.
         text.replace(text.find("velocita,    1500,   100"), 24, "velocita,    1500,   110");
         testing::write_file(n.treno_txt, text);
         fs::last_write_time(n.treno_txt, at);
       },
       "", "le descrizioni accanto non danno questo tracciato"},
      {"a description with an error", [&] { testing::write_file(n.treno_txt, "[generale]\r\nsegnale, x\r\n"); }, "",
       "le descrizioni hanno errori (scenario check Nord 1)"},
      {"--dir where there are none", [] {}, elsewhere.path().string(),
       (elsewhere.path() / "Nord_linea.txt").string() + " non c'è"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp is called again by hand to undo the previous case's change.
    SetUp();  // fresh descriptions and compiled files
    c.change();
    const Inspected r = inspect({n.dat.string()}, false, "", "4000", c.dir);
    // Each case still exits kOk, because the rows are an extra and a reason replaces them.
    ASSERT_EQ(r.status, tool_exit::kOk) << r.err;
    EXPECT_NE(r.out.find("  perché: " + c.says), std::string::npos) << r.out;
    // Once a reason is given, no row is named.
    EXPECT_EQ(r.out.find("velocità da"), std::string::npos);
  }
}

}  // namespace
}  // namespace scenario::tools
