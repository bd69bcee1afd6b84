// Runs the real `scenario` tool on the builder's own descriptions and on
// small faulty ones.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <nlohmann/json.hpp>

#include "common/file_names.h"
#include "test_support/process.h"
#include "test_support/files.h"
#include "compiler/output/compile.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::ProcessResult;
using testing::run_process;
using testing::TempDir;
using testing::write_file;

// TESTDATA_DIR is supplied by the build; this folder holds the descriptions named by kNome and
// kTreno.
const fs::path kBuiltin = fs::path(TESTDATA_DIR) / "builtin";
// file_names builds every path from these two parts, e.g. Montebrisca_Lurna_linea.txt and
// Montebrisca_Lurna_7395-.txt, as the expected messages show.
constexpr const char* kNome = "Montebrisca_Lurna";
constexpr const char* kTreno = "7395";

// Runs the tool with `args` in the folder `cwd`.
ProcessResult scenario(const fs::path& cwd, std::vector<std::string> args) {
  // SCENARIO_EXE, set by the build, becomes argv[0] and cwd becomes the working folder, which is
  // why paths in the messages start with ./ when no folder is given.
  args.insert(args.begin(), SCENARIO_EXE);
  return run_process(args, testing::in_folder(cwd));
}

void copy_builtin(const fs::path& to) {
  // std::filesystem::copy_file with default options fails on an existing target, so `to` must not
  // already hold these files.
  for (const auto& e : fs::directory_iterator(kBuiltin)) fs::copy_file(e.path(), to / e.path().filename());
}

// Compiles from src into a separate out folder, checks the printed counts, then runs the reference
// builder and requires its three compiled files to match byte for byte.
TEST(ScenarioCompile, WritesWhatTheBuilderWritesAndKeepsTheDescriptions) {
  TempDir src, out, builder;
  copy_builtin(src.path());
  const FileNames in = file_names(src.path(), kNome, kTreno);
  const std::string linea = read_file(in.linea_txt), treno = read_file(in.treno_txt);

  const auto r = scenario(src.path(), {"compile", kNome, kTreno, "--out", out.path()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // These are fixed figures of the built-in pair; a change to those descriptions must update them
  // together with the record count checked in ScenarioInspect.
  EXPECT_NE(r.out.find("percorso: 103000 m, 2201 celle"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("curve: 40, punti di pendenza: 35, cartelli: 56"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("stazioni: 22, segnali: 40, rallentamenti: 1"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("(33015 byte)"), std::string::npos) << r.out;
  EXPECT_EQ(read_file(in.linea_txt), linea);
  EXPECT_EQ(read_file(in.treno_txt), treno);

  // The reference builder runs from its own copy in an empty folder, and its outputs are then
  // looked up in that folder under the same names.
  fs::copy_file(BUILDER_EXE, builder.path() / "montebrisca_lurna");
  ASSERT_EQ(run_process({builder.path() / "montebrisca_lurna"}).status, 0);
  const FileNames mine = file_names(out.path(), kNome, kTreno);
  const FileNames theirs = file_names(builder.path(), kNome, kTreno);
  // linea_dat is the geometry, sim the records and dat the track, as ScenarioInspect decodes them.
  EXPECT_EQ(read_file(mine.linea_dat), read_file(theirs.linea_dat));
  EXPECT_EQ(read_file(mine.sim), read_file(theirs.sim));
  EXPECT_EQ(read_file(mine.dat), read_file(theirs.dat));
}

// Without --out the files go to the folder the tool runs in, where the descriptions are, and
// --no-geometry leaves out only the _linea.dat file.
TEST(ScenarioCompile, NoGeometryWritesTwoFiles) {
  TempDir dir;
  copy_builtin(dir.path());
  ASSERT_EQ(scenario(dir.path(), {"compile", kNome, kTreno, "--no-geometry"}).status, 0);
  const FileNames n = file_names(dir.path(), kNome, kTreno);
  EXPECT_FALSE(fs::exists(n.linea_dat));
  EXPECT_TRUE(fs::exists(n.sim));
  EXPECT_TRUE(fs::exists(n.dat));
}

// An older geometry in the output folder is left alone and not reported as
// written by this run.
TEST(ScenarioCompile, NoGeometryListsOnlyTheFilesItWrote) {
  TempDir src, out;
  copy_builtin(src.path());
  const FileNames n = file_names(out.path(), kNome, kTreno);
  // A 4096-byte file takes the geometry's path in the output folder and is compared byte for byte
  // at the end, showing that this run did not touch it.
  write_file(n.linea_dat, std::string(4096, '\0'));
  const auto r = scenario(src.path(), {"compile", kNome, kTreno, "--out", out.path(), "--no-geometry"});
  ASSERT_EQ(r.status, 0) << r.err;
  // No stdout line may mention the geometry file, while each file written gets its own line
  // beginning with scritto and its path.
  EXPECT_EQ(r.out.find("_linea.dat"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("scritto " + n.sim.string()), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("scritto " + n.dat.string()), std::string::npos) << r.out;
  EXPECT_EQ(read_file(n.linea_dat), std::string(4096, '\0'));
}

// A line description of 10 km with one indicator; rows are added per case.
std::string small_line(const std::string& extra_rows) {
  // Rows end in \r\n. The indicator row is row 4, so the first of `extra_rows` is row 5 in every
  // expected message below.
  return "[generale]\r\nlunghezza percorso,    10000\r\n[cartelli]\r\n"
         "indicatori_vmax,  1550,  125,  135,  135,  0,  ,  ,  ,  0\r\n" +
         extra_rows + "[fine]\r\n";
}

// The speed and adhesion rows take rows 2 and 3, so the first extra row is row 4 of the train
// file.
std::string small_train(const std::string& extra_rows) {
  return "[generale]\r\nvelocita,       0,    80\r\naderenza,       0,    90\r\n" + extra_rows + "[fine]\r\n";
}

// Each fault: file, line, column of the field at fault, "error", the
// number and the position, and what stands in the way. The descriptions are
// left as they were and nothing is compiled over the earlier files.
TEST(ScenarioCompile, FaultsAreReportedWithNumberPositionAndPlace) {
  // Each position is file:row:column, with the column at the 1-based start of the position field:
  // in "pendenza,  16950" the 9 characters and 2 spaces put 16950 at column 12.
  const struct {
    const char* what;
    std::string linea, treno;
    std::string expected;  // the error line, after the folder
  } cases[] = {
      {"sign on the indicator's cell", small_line("cartello_indicatore,  1550,   (PL km)(1+522)\r\n"),
       small_train(""),
       "Montebrisca_Lurna_linea.txt:5:23: error: errore 6 a 1550 m: il cartello indicatore cade su una cella "
       "già occupata; cella 32, occupata da: indicatore di velocità massima (riga 4 della descrizione della "
       "linea)"},
      {"signal on the indicator's cell", small_line(""),
       small_train("segnale,    1550,   1, 4, 0,  0, 0,    0,  0,0,0, 0\r\n"),
       "Montebrisca_Lurna_7395-.txt:4:13: error: errore 16 a 1550 m: il segnale cade su una cella già occupata; "
       "cella 32, occupata da: indicatore di velocità massima (riga 4 della descrizione della linea)"},
      {"gradient beyond the track", small_line("pendenza,  16950,   3\r\n"), small_train(""),
       "Montebrisca_Lurna_linea.txt:5:12: error: errore 15 a 16950 m: la posizione cade fuori dal modello del "
       "percorso; la linea è lunga 10000 m (riga 2) e il modello finisce a 17000 m"},
      {"station off the 50 m grid", small_line(""),
       small_train("stazione,    5025,  2, 1000,  0, 0, 0,  1,1,0,  4,1,1,    1,  23,50, 0, A\r\n"),
       "Montebrisca_Lurna_7395-.txt:4:14: error: errore 8 a 5025 m: la posizione della stazione non è multipla "
       "di 50 m"},
      {"a number that is not one", small_line("pendenza,  abc,   3\r\n"), small_train(""),
       "Montebrisca_Lurna_linea.txt:5:12: error: errore 25: errore di lettura: valore 1 di 2 (posizione in m) della riga "
       "«pendenza»: «abc» non è un numero"},
  };
  // The messages put 1550 m in cell 32, and the header test below puts 0 m in cell 1, which agrees
  // with cell = position / 50 + 1. 5025 is refused because 5025 % 50 = 25.
  for (const auto& c : cases) {
    TempDir dir;
    const FileNames n = file_names(dir.path(), kNome, kTreno);
    write_file(n.linea_txt, c.linea);
    write_file(n.treno_txt, c.treno);
    // An earlier compiled track file, used to show that a refused compile leaves it as it was.
    write_file(n.dat, "earlier");
    const auto r = scenario(dir.path(), {"compile", kNome, kTreno});
    // Description faults end with status 2, unlike the status 1 of refused names and malformed
    // inspect input below.
    EXPECT_EQ(r.status, 2) << c.what;
    EXPECT_NE(r.err.find("./" + c.expected), std::string::npos)
        << c.what << "\n" << r.err;
    // A refused compile that is not fatal names --force in its closing line, whereas the fatal
    // outcomes in FatalOutcomesWriteNothing close with only the "nothing written" line.
    EXPECT_NE(r.err.find("\nnessun file compilato scritto: restano quelli di prima (--force li scrive come il "
                         "costruttore)\n"),
              std::string::npos)
        << c.what << "\n" << r.err;
    // The descriptions must come back byte for byte, so a failing compile does not rewrite its
    // input.
    EXPECT_EQ(read_file(n.linea_txt), c.linea) << c.what;
    EXPECT_EQ(read_file(n.treno_txt), c.treno) << c.what;
    EXPECT_EQ(read_file(n.dat), "earlier") << c.what;
  }
}

// A message about a whole file names the file and no line.
TEST(ScenarioCompile, WholeFileErrorsCarryNoLine) {
  const struct {
    const char* what;
    bool write_line, write_train;
    std::string expected;
  } cases[] = {
      {"missing line description", false, true,
       "./Montebrisca_Lurna_linea.txt: error: errore 101: la descrizione della linea non esiste"},
      {"missing train description", true, false,
       "./Montebrisca_Lurna_7395-.txt: error: errore 25: errore di lettura: la descrizione del treno non esiste"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const FileNames n = file_names(dir.path(), kNome, kTreno);
    if (c.write_line) write_file(n.linea_txt, small_line(""));
    if (c.write_train) write_file(n.treno_txt, small_train(""));
    const auto r = scenario(dir.path(), {"compile", kNome, kTreno});
    EXPECT_EQ(r.status, 2) << c.what;
    EXPECT_NE(r.err.find(c.expected), std::string::npos) << c.what << "\n" << r.err;
    // A line number of 0 would show as :0:, so this checks that whole-file messages carry only the
    // path followed by error.
    EXPECT_EQ(r.err.find(":0:"), std::string::npos) << c.what << "\n" << r.err;
  }
}

// A data error recorded while reading is reported beside the header fault
// that refused the model after it, which stands at the row of the object in
// cell 1.
TEST(ScenarioCompile, AHeaderFaultKeepsTheEarlierDataError) {
  // Two faults at once: a sign at 0 m lands on the header cell and is reported as 1250 against the
  // whole row 5, and the station at 5025 m is off the grid in the train description.
  TempDir dir, builder_dir;
  const FileNames n = file_names(dir.path(), kNome, kTreno);
  write_file(n.linea_txt, small_line("cartello_indicatore,  0,   (PL km)(0+100)\r\n"));
  write_file(n.treno_txt,
             small_train("stazione,    5025,  2, 1000,  0, 0, 0,  1,1,0,  4,1,1,    1,  23,50, 0, A\r\n"));
  const auto r = scenario(dir.path(), {"compile", kNome, kTreno});
  EXPECT_EQ(r.status, 2);
  const size_t data_error = r.err.find("./Montebrisca_Lurna_7395-.txt:4:14: error: errore 8 a 5025 m");
  const size_t header = r.err.find("./Montebrisca_Lurna_linea.txt:5:1: error: errore 1250: ");
  EXPECT_NE(data_error, std::string::npos) << r.err;
  EXPECT_NE(header, std::string::npos) << r.err;
  // A fatal header fault leaves no track file, and the folder held none before.
  EXPECT_FALSE(fs::exists(n.dat));
}

// Faults of the line description are reported against its own rows, with
// their own positions, whatever the train reading does afterwards: a
// position out of the model lets the train be read, and its first signal
// then stops the reading (the builder reports error 15 at that signal).
// The progressives' bounds are checked after the train reading, but they
// are rows of the line description.
TEST(ScenarioCompile, LineDescriptionFaultsAreReportedAtTheirOwnRows) {
  // Case one: the board at -600 m lies before the route. Case two: an empty route length puts 8000
  // m outside the model. Case three: the progressive row is reported as error 2 against the whole
  // row 3.
  const struct {
    const char* what;
    std::string linea, treno;
    std::vector<std::string> expected;
  } cases[] = {
      {"board before the start of the route", small_line("indicatori_vmax,  -600,  125,  135,  135,  0,  ,  ,  ,  0\r\n"),
       small_train("segnale,    6000,   1, 4, 0,  0, 0,    0,  0,0,0, 0\r\n"),
       {"./Montebrisca_Lurna_linea.txt:5:19: error: errore 15 a -600 m: la posizione cade fuori dal modello del "
        "percorso",
        "[il costruttore riporta questo errore: Errore n. 15 a 6000 m]",
        "./Montebrisca_Lurna_7395-.txt:4:1: note: la lettura si ferma a questa riga (6000 m) per l'errore 15"}},
      {"route length left empty", "[generale]\r\nlunghezza percorso,\r\n[curve]\r\ncurvad4,  8000,  100\r\n[fine]\r\n",
       small_train("segnale,    6000,   1, 4, 0,  0, 0,    0,  0,0,0, 0\r\n"),
       {"./Montebrisca_Lurna_linea.txt:4:11: error: errore 15 a 8000 m"}},
      {"progressive off the grid",
       "[generale]\r\nlunghezza percorso,    10000\r\nprogressiva chilometrica uno,    25,    90000,    1\r\n"
       "[fine generale]\r\n[fine]\r\n",
       small_train(""), {"./Montebrisca_Lurna_linea.txt:3:1: error: errore 2: "}},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const FileNames n = file_names(dir.path(), kNome, kTreno);
    write_file(n.linea_txt, c.linea);
    write_file(n.treno_txt, c.treno);
    const auto r = scenario(dir.path(), {"compile", kNome, kTreno});
    EXPECT_EQ(r.status, 2) << c.what;
    for (const std::string& line : c.expected) {
      EXPECT_NE(r.err.find(line), std::string::npos) << c.what << ": " << line << "\n" << r.err;
    }
    // The train's row 4 may carry a note but never an error, because every fault here belongs to
    // the line description.
    EXPECT_EQ(r.err.find("_7395-.txt:4:1: error"), std::string::npos) << c.what << "\n" << r.err;
    EXPECT_EQ(r.err.find(":0:"), std::string::npos) << c.what << "\n" << r.err;
  }
}

// Unlike the faults above, fatal outcomes leave no compiled file of any kind and their closing
// line offers no --force.
TEST(ScenarioCompile, FatalOutcomesWriteNothing) {
  const struct {
    const char* what;
    std::string linea;  // empty: no line description at all
    const char* message;
  } cases[] = {
      {"missing line description", "", " Errore n. 101"},
      {"sign in the header cell", small_line("cartello_indicatore,  0,   (PL km)(0+100)\r\n"), " Errore n. 1250"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const FileNames n = file_names(dir.path(), kNome, kTreno);
    if (!c.linea.empty()) write_file(n.linea_txt, c.linea);
    write_file(n.treno_txt, small_train(""));
    const auto r = scenario(dir.path(), {"compile", kNome, kTreno});
    EXPECT_EQ(r.status, 2) << c.what;
    // The trailing newline makes the builder-style text end its line, so " Errore n. 101" cannot
    // match a longer number such as 1010.
    EXPECT_NE(r.err.find(std::string(c.message) + "\n"), std::string::npos) << c.what << "\n" << r.err;
    // No earlier files are kept either: the closing line says only that none was written.
    EXPECT_TRUE(r.err.ends_with("\nnessun file compilato scritto\n")) << c.what << "\n" << r.err;
    EXPECT_FALSE(fs::exists(n.dat)) << c.what;
    EXPECT_FALSE(fs::exists(n.sim)) << c.what;
    EXPECT_FALSE(fs::exists(n.linea_dat)) << c.what;
  }
}

// The folder is empty, so any attempt to read would end with status 2 for the missing description.
// Status 1 therefore shows that the names and missing arguments were refused first.
TEST(ScenarioCompile, NamesThatCouldLeaveTheFolderAreRefusedBeforeReading) {
  TempDir dir;
  const std::vector<std::vector<std::string>> refused = {
      {"compile", "..", kTreno}, {"compile", "a/b", kTreno}, {"compile", kNome, ""}, {"compile", kNome}, {"compile"}};
  for (const auto& args : refused) {
    const auto r = scenario(dir.path(), args);
    EXPECT_EQ(r.status, 1) << args.size();
    EXPECT_FALSE(r.err.empty()) << args.size();
  }
}

// Without a subcommand the tool lists them; every subcommand tells the
// version the program tells.
TEST(Scenario, HelpAndVersionOnEveryCommand) {
  TempDir dir;
  // Run with no arguments, the tool exits with 1 and names each subcommand on stderr.
  const auto bare = scenario(dir.path(), {});
  EXPECT_EQ(bare.status, 1);
  for (const char* command : {"compile", "inspect", "plot"})
    EXPECT_NE(bare.err.find(command), std::string::npos) << bare.err;

  const auto program = scenario(dir.path(), {"--version"});
  ASSERT_EQ(program.status, 0);
  // An rfind from position 0 can only match at the start, so this requires the output to begin
  // with "scenario ".
  ASSERT_EQ(program.out.rfind("scenario ", 0), 0u) << program.out;
  for (const char* command : {"compile", "inspect", "plot"}) {
    const auto r = scenario(dir.path(), {command, "--version"});
    EXPECT_EQ(r.status, 0) << command << "\n" << r.err;
    EXPECT_EQ(r.out, program.out) << command;
  }
}

// Compiles the built-in descriptions in-process, then decodes the files with
// the tool: every value must be the one the compiler put in the model.
TEST(ScenarioInspect, JsonCarriesTheCompiledValues) {
  TempDir dir;
  copy_builtin(dir.path());
  const FileNames n = file_names(dir.path(), kNome, kTreno);
  CompilationState s;
  s.nome = kNome;
  s.treno = kTreno;
  compile_scenario(s, {n.linea_txt, n.treno_txt}, n, {});
  ASSERT_EQ(fatal_error(s), 0);
  const TrackModel& m = s.model;

  // The three files are given in track, records, geometry order, and the JSON lists them in that
  // order as files[0], files[1] and files[2].
  const auto r = scenario(dir.path(), {"inspect", "--json", n.dat, n.sim, n.linea_dat});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto doc = nlohmann::json::parse(r.out);
  ASSERT_EQ(doc["files"].size(), 3u);

  const auto& track = doc["files"][0];
  EXPECT_EQ(track["kind"], "track");
  EXPECT_EQ(track["cells"], m.celle.size());
  // The header values sit in cell 1, so plain_code is compared with that cell's second value.
  EXPECT_EQ(track["header"]["plain_code"], m.celle[1].valore2);
  size_t non_empty = 0;
  for (const auto& row : track["rows"]) {
    const Cella& c = m.celle[row["cell"].get<size_t>()];
    // An empty object is null in the JSON and code 0 in the model.
    EXPECT_EQ(row["object"].is_null() ? 0 : row["object"]["code"].get<int>(), c.oggetto);
    EXPECT_EQ(row["values"], (std::vector<int>{c.valore1, c.valore2, c.valore3, c.valore4}));
    EXPECT_EQ(row["signal_time"], c.tempo_segnale);
    EXPECT_EQ(row["approach"], c.preavviso);
    EXPECT_EQ(row["mountain"], c.montagna);
    // Speed is stored in steps of 5 km/h and gradient with an offset of 100, so a stored 24 reads
    // 120 km/h and a stored 97 reads -3 per mille.
    EXPECT_EQ(row["speed_kmh"], c.velocita * 5);
    EXPECT_EQ(row["gradient_permille"], c.pendenza - 100);
    EXPECT_EQ(row["adhesion"], c.dato_treno);
    ++non_empty;
  }
  size_t expected_rows = 0;
  // A cell is listed as a row when any of these fields is nonzero, and every other cell counts as
  // empty, so rows plus empty_cells equals the model's cell count.
  for (const Cella& c : m.celle) expected_rows += (c.oggetto || c.velocita || c.pendenza || c.dato_treno ||
                                                   c.montagna || c.preavviso || c.valore1);
  EXPECT_EQ(non_empty, expected_rows);
  EXPECT_EQ(track["empty_cells"], m.celle.size() - expected_rows);

  const auto& records = doc["files"][1];
  EXPECT_EQ(records["kind"], "records");
  for (const auto& rec : records["records"]) {
    const Record& want = m.record[rec["slot"].get<size_t>()];
    const auto& fields = rec["fields"];
    EXPECT_EQ(fields["text"], want.nome_punto);  // the built-in texts are plain ASCII
    EXPECT_EQ(fields["position"], want.posizione_punto);
    EXPECT_EQ(fields["zone_start"], want.inizio_zona);
    EXPECT_EQ(fields["zone_end"], want.fine_zona);
    EXPECT_EQ(fields["time"], want.orario);
    EXPECT_EQ(fields["data_4"], want.dato_4);
  }
  EXPECT_EQ(records["records"].size(), 22u + 56u + 2u + 3u);  // stations, signs, progressives, header

  const auto& geometry = doc["files"][2];
  // The geometry has one point more than lunghezza_totale, so both ends are counted.
  EXPECT_EQ(geometry["points"], m.lunghezza_totale + 1);
  EXPECT_EQ(geometry["tags"]["int16"], 4);
  EXPECT_EQ(geometry["tags"]["empty"], 4);
  EXPECT_EQ(geometry["first_turn_past_89_deg_m"], nullptr);
}

TEST(ScenarioInspect, MalformedFilesAreRefusedWithOffset) {
  TempDir dir;
  // Sixteen bytes that cannot be a compiled file. The message must name the file and give byte 15,
  // the last of the sixteen counting from 0.
  write_file(dir.path() / "x_7395.dat", std::string(16, '\x01'));
  const auto r = scenario(dir.path(), {"inspect", "x_7395.dat"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("x_7395.dat: non è un file compilato di questo formato: byte 15:"), std::string::npos)
      << r.err;
}

TEST(ScenarioPlot, DrawsAWellFormedPageWithEveryStation) {
  TempDir dir;
  copy_builtin(dir.path());
  ASSERT_EQ(scenario(dir.path(), {"compile", kNome, kTreno}).status, 0);
  // -o takes a relative path here, resolved against the folder the tool runs in.
  const auto r = scenario(dir.path(), {"plot", kNome, kTreno, "-o", "route.svg"});
  ASSERT_EQ(r.status, 0) << r.err;

  tinyxml2::XMLDocument svg;
  ASSERT_EQ(svg.LoadFile((dir.path() / "route.svg").c_str()), tinyxml2::XML_SUCCESS) << svg.ErrorStr();
  const tinyxml2::XMLElement* root = svg.RootElement();
  ASSERT_NE(root, nullptr);
  EXPECT_STREQ(root->Name(), "svg");
  int stations = 0, polylines = 0;
  // Only the root's direct children are walked, so the stations and polylines are expected at the
  // top level of the page.
  for (const auto* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
    const char* cls = e->Attribute("class");
    if (cls && std::string(cls) == "station") ++stations;
    if (std::string(e->Name()) == "polyline") ++polylines;
  }
  EXPECT_EQ(stations, 22);
  EXPECT_EQ(polylines, 3);  // the plan, the gradient and the speed limit
}

}  // namespace
}  // namespace scenario
