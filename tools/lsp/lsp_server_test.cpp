/*
 * Tests LspServer by handing it JSON-RPC messages as text and inspecting the JSON it sends back,
 * together with the file-name and URI helpers. Most tests build a Session, which copies a linea
 * file and a treno file into a temporary folder, performs initialize and initialized, and keeps
 * the position encoding the server chose. The tests then open or change documents and pick out the
 * publishDiagnostics notification for one file, comparing its ranges, codes and messages against
 * rows found with line_of. Other tests cover agreement with check_texts, protocol errors and
 * lifecycle, whole-document formatting, and URI conversion on Windows and elsewhere.
 */
#include "tools/lsp/lsp_server.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/utf8_path.h"
#include "common/windows1252.h"
#include "compiler/output/check.h"
#include "test_support/files.h"
#include "tools/diagnostics_output.h"

namespace scenario::tools {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using testing::read_file;
using testing::TempDir;
using testing::write_file;

// Folders the Session constructor copies its pair of description files from.
const fs::path kView = fs::path(TESTDATA_DIR) / "view";
const fs::path kEditors = fs::path(TESTDATA_DIR) / "editors";

// The line (from 0) of the first row of `text` starting with `row`.
int line_of(const std::string& text, const std::string& row) {
  int line = 0;
  // The loop adds one to `line` per row, and `at` jumps past each LF, so a prefix is compared only
  // at row starts; a last row without LF is still compared before find returns npos.
  for (size_t at = 0; at < text.size(); ++line) {
    if (text.compare(at, row.size(), row) == 0) return line;
    const size_t end = text.find('\n', at);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  // -1 when no row starts with `row`, which makes the range comparisons that use it fail.
  return -1;
}

// A server after `initialize`, in a folder holding the pair NOME (copied
// from `from`).
class Session {
 public:
  // Names follow the form description_name accepts: nome "Nord" and treno "1" give Nord_linea.txt
  // and Nord_1-.txt.
  Session(const fs::path& from, const std::string& nome, const std::string& treno, Json capabilities = Json::object()) {
    linea_ = dir_.path() / (nome + "_linea.txt");
    treno_ = dir_.path() / (nome + "_" + treno + "-.txt");
    // copy_file throws if the source is absent, so the source folder must hold both files of the
    // pair.
    fs::copy_file(from / linea_.filename(), linea_);
    fs::copy_file(from / treno_.filename(), treno_);
    // initialize must come first: before it, a request gets -32002, as
    // LifecycleAndFaultsOfTheProtocol checks.
    const auto reply = send({{"jsonrpc", "2.0"}, {"id", 0}, {"method", "initialize"},
                             {"params", {{"capabilities", capabilities}}}});
    // at(0) throws if the server sent nothing back; the tests compute expected characters from
    // this value.
    encoding_ = reply.at(0)["result"]["capabilities"]["positionEncoding"];
    // initialized is a notification, so whatever it returns is dropped.
    send({{"jsonrpc", "2.0"}, {"method", "initialized"}, {"params", Json::object()}});
  }

  // Messages go in serialized by dump, so the server's own parsing runs; the result is everything
  // it sends for that one message, replies and notifications alike.
  std::vector<Json> send(const Json& message) { return server_.receive(message.dump()); }

  // Always version 1; text_of supplies the UTF-8 text read from disk.
  std::vector<Json> open(const fs::path& file, const std::string& utf8) {
    return send({{"jsonrpc", "2.0"},
                 {"method", "textDocument/didOpen"},
                 {"params", {{"textDocument", {{"uri", path_uri(file)}, {"languageId", "scenario"}, {"version", 1},
                                               {"text", utf8}}}}}});
  }
  // `changes` is the contentChanges array: an element with a range replaces that span, one with
  // text alone replaces the whole document. The tests pass versions rising from 2.
  std::vector<Json> change(const fs::path& file, int version, Json changes) {
    return send({{"jsonrpc", "2.0"},
                 {"method", "textDocument/didChange"},
                 {"params", {{"textDocument", {{"uri", path_uri(file)}, {"version", version}}},
                             {"contentChanges", std::move(changes)}}}});
  }

  // The diagnostics published for `file` among `messages`.
  static Json published(const std::vector<Json>& messages, const fs::path& file) {
    // Only the first matching notification counts; URIs are compared as the strings path_uri
    // builds.
    for (const Json& m : messages)
      if (m["method"] == "textDocument/publishDiagnostics" && m["params"]["uri"] == path_uri(file))
        return m["params"]["diagnostics"];
    // Null, unlike an empty array, means nothing was published for the file, so comparing with
    // Json::array() tells a cleared list from none at all.
    return nullptr;
  }

  const fs::path& linea() const { return linea_; }
  const fs::path& treno() const { return treno_; }
  // The bytes on disk converted by to_utf8, as an editor set to Windows-1252 would show them.
  std::string text_of(const fs::path& file) const { return to_utf8(read_file(file)); }
  const std::string& encoding() const { return encoding_; }
  LspServer& server() { return server_; }

 private:
  // dir_ is declared before server_, so the server is destroyed first and the folder last.
  TempDir dir_;
  fs::path linea_, treno_;
  std::string encoding_;
  LspServer server_;
};

Json range(int line, int from, int to) {
  return {{"start", {{"line", line}, {"character", from}}}, {"end", {{"line", line}, {"character", to}}}};
}

TEST(LspServer, AFaultTypedIsShownAtItsFieldAndGoesWhenUndone) {
  Session s(kView, "Nord", "1");
  const std::string text = s.text_of(s.treno());
  // Opening the treno publishes for both files of the pair.
  auto sent = s.open(s.treno(), text);
  // Both files of the pair, clean.
  EXPECT_EQ(Session::published(sent, s.linea()), Json::array());
  EXPECT_EQ(Session::published(sent, s.treno()), Json::array());

  // The signal moved onto the speed board's cell, typed over its position.
  const int row = line_of(text, "segnale,    2800,");
  // "segnale," is 8 characters and 4 spaces follow, so 2800 sits at characters 12 to 16; 1550
  // replaces it.
  sent = s.change(s.treno(), 2, Json::array({{{"range", range(row, 12, 16)}, {"text", "1550"}}}));
  const Json d = Session::published(sent, s.treno());
  ASSERT_EQ(d.size(), 1u) << d.dump(1);
  // The diagnostic covers exactly the edited field.
  EXPECT_EQ(d[0]["range"], range(row, 12, 16));
  EXPECT_EQ(d[0]["severity"], 1);
  // The code here is the number 16, where other diagnostics carry text codes such as
  // virgola-nel-testo.
  EXPECT_EQ(d[0]["code"], 16);
  // rfind starting at 0 matches only at position 0, so this checks the message's beginning.
  EXPECT_EQ(d[0]["message"].get<std::string>().rfind("errore 16 a 1550 m: il segnale cade su una cella", 0), 0u);
  // The check's note on where the reading stops tells more of the same fault.
  ASSERT_EQ(d[0]["relatedInformation"].size(), 1u);
  EXPECT_NE(d[0]["relatedInformation"][0]["message"].get<std::string>().find("si ferma qui"), std::string::npos);

  // Typing 2800 back as version 3 must publish empty lists for both files.
  sent = s.change(s.treno(), 3, Json::array({{{"range", range(row, 12, 16)}, {"text", "2800"}}}));
  EXPECT_EQ(Session::published(sent, s.treno()), Json::array());
  EXPECT_EQ(Session::published(sent, s.linea()), Json::array());
}

// What the server publishes is what `scenario check` reports on the same
// texts: the same faults at the same lines and columns, with the same words.
TEST(LspServer, TheSameDiagnosticsAsTheCheck) {
  Session s(kEditors, "Riva_Monte", "2231");
  // As an editor set to Windows-1252 shows it.
  const auto sent = s.open(s.treno(), s.text_of(s.treno()));
  // Both sides read the same content: the check from disk, the server the treno's opened text.
  const CheckResult check = check_texts("Riva_Monte", "2231", load_description(s.linea()), load_description(s.treno()));
  const Json expected = diagnostics_json(check, {s.linea(), s.treno()});
  std::vector<std::string> wanted, got;
  for (const Json& e : expected) {
    // Notes are skipped because the server attaches them as relatedInformation instead of
    // publishing them as diagnostics of their own.
    if (e["severity"] == "note") continue;
    const bool train = e["file"] == s.treno().string();
    const int line = e["line"].get<int>() - 1;
    // A fault with no file is keyed "linea" at 0:0, because `train` is false for it.
    wanted.push_back(std::string(train ? "treno" : "linea") + ":" +
                     (e["file"].is_null() ? "0:0" : std::to_string(line) + ":" + std::to_string(e["column"].get<int>() - 1)) +
                     " " + e["code"].dump() + " " + e["message"].get<std::string>().substr(0, 40));
  }
  for (const char* file : {"linea", "treno"}) {
    // Keys are built the same way on both sides: file, line, character, code and the message's
    // first 40 characters.
    const Json list = Session::published(sent, file == std::string("linea") ? s.linea() : s.treno());
    for (const Json& d : list) {
      got.push_back(std::string(file) + ":" + d["range"]["start"]["line"].dump() + ":" +
                    d["range"]["start"]["character"].dump() + " " + d["code"].dump() + " " +
                    d["message"].get<std::string>().substr(0, 40));
    }
  }
  // Sorting drops any difference in order between the server and the check.
  std::sort(wanted.begin(), wanted.end());
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, wanted);
  // At least six keys, so two empty lists cannot pass.
  EXPECT_GE(got.size(), 6u);
}

// Bytes that read as UTF-8 make the check count each sequence as one
// character; the editor, set to Windows-1252, shows a character per byte,
// and the range is where the editor has the field.
TEST(LspServer, ColumnsAfterBytesThatLookLikeUtf8) {
  Session s(kEditors, "Riva_Monte", "2231");
  std::string text = s.text_of(s.linea());
  const int row = line_of(text, "cartello_indicatore,  1200,   (citt");
  // Opens the linea with `shown` and returns the start of its first virgola-nel-testo diagnostic,
  // or null.
  const auto comma_warning = [&](const std::string& shown) {
    for (const Json& d : Session::published(s.open(s.linea(), shown), s.linea()))
      if (d["code"] == "virgola-nel-testo") return d["range"]["start"];
    return Json();
  };
  const Json plain = comma_warning(text);
  ASSERT_EQ(plain["line"], row);
  // "à" (E0) becomes "Ã" and a no-break space (C3 A0): one character more
  // before the comma, and the whole file now reads as UTF-8.
  const size_t a = text.find("\xC3\xA0");
  ASSERT_NE(a, std::string::npos);
  // Two bytes become four, which the check reads as two UTF-8 sequences while the editor shows
  // four bytes, so the comma's column changes and its row does not.
  text.replace(a, 2, "\xC3\x83\xC2\xA0");
  const Json shifted = comma_warning(text);
  EXPECT_EQ(shifted["line"], row);
  EXPECT_EQ(shifted["character"], plain["character"].get<int>() + 1);
}

TEST(LspServer, ACharacterTheCodePageLacksIsAnErrorAtItsPlace) {
  // The protocol's own offer, and the older one some clients make instead.
  for (const auto& [capabilities, utf8] :
       {std::pair{Json::object(), false}, std::pair{Json{{"general", {{"positionEncodings", {"utf-8", "utf-16"}}}}}, true},
        std::pair{Json{{"offsetEncoding", {"utf-8"}}}, true}}) {
    // Each case gets a fresh session, so encoding is negotiated anew: no offer gives utf-16,
    // either utf-8 offer gives utf-8.
    Session s(kView, "Nord", "1", capabilities);
    std::string text = s.text_of(s.treno());
    const int row = line_of(text, "segnale,    2800,");
    // "😀" (two UTF-16 units, four UTF-8 bytes) and "✓" (one, three) after
    // the row's last field.
    size_t end = 0;
    // Moves over CR LF ends; the +2 steps past each earlier end, so after the loop `end` is the
    // offset of the CR ending line `row`.
    for (int l = 0; l <= row; ++l) end = text.find("\r\n", end) + (l < row ? 2 : 0);
    // The CR LF before the row, plus its two bytes, is the row's first byte.
    const size_t line_start = text.rfind("\r\n", end - 1) + 2;
    const std::string row_text = text.substr(line_start, end - line_start);
    // Inserted before the row's CR LF: a space, then the two characters.
    text.insert(end, " \xF0\x9F\x98\x80\xE2\x9C\x93");
    const Json d = Session::published(s.open(s.treno(), text), s.treno());
    std::vector<Json> ours;
    for (const Json& x : d)
      if (x["code"] == "carattere-non-windows-1252") ours.push_back(x);
    ASSERT_EQ(ours.size(), 2u) << d.dump(1);
    // Since the row is ASCII its byte count is its character count in both encodings; a 40-byte
    // row puts the emoji at 41 and, in UTF-16, the check mark at 43.
    const int emoji = static_cast<int>(row_text.size()) + 1;  // the row is ASCII
    const int width = s.encoding() == "utf-8" ? 4 : 2;
    EXPECT_EQ(ours[0]["range"], range(row, emoji, emoji + width)) << s.encoding();
    EXPECT_EQ(ours[1]["range"], range(row, emoji + width, emoji + width + (s.encoding() == "utf-8" ? 3 : 1)));
    EXPECT_EQ(s.encoding(), utf8 ? "utf-8" : "utf-16");
  }
}

TEST(LspServer, ThePairsOtherFileMissingIsADiagnostic) {
  {
    Session s(kView, "Nord", "1");
    // With the linea gone from disk, the treno's list holds a diagnostic at 0:0 naming it.
    fs::remove(s.linea());
    const auto sent = s.open(s.treno(), s.text_of(s.treno()));
    const Json d = Session::published(sent, s.treno());
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d[0]["range"], range(0, 0, 0));
    EXPECT_NE(d[0]["message"].get<std::string>().find("linea"), std::string::npos) << d.dump(1);
  }
  {
    // A line alone: it has no train to be checked with.
    Session s(kView, "Nord", "1");
    fs::remove(s.treno());
    const Json d = Session::published(s.open(s.linea(), s.text_of(s.linea())), s.linea());
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0]["code"], "treno-mancante");
  }
  {
    // A line opened alone is checked with the train beside it, read from disk.
    Session s(kView, "Nord", "1");
    // A signal row at 1550 appended on disk gives the treno a diagnostic, which must come when
    // only the linea is opened.
    write_file(s.treno(), read_file(s.treno()) + "segnale,    1550,   1, 4, 0,  0, 0,    0,  0,0,0, 0\r\n");
    const auto sent = s.open(s.linea(), s.text_of(s.linea()));
    EXPECT_FALSE(Session::published(sent, s.treno()).empty());
    // Closed, its pair is cleared.
    const auto closed = s.send({{"jsonrpc", "2.0"}, {"method", "textDocument/didClose"},
                                {"params", {{"textDocument", {{"uri", path_uri(s.linea())}}}}}});
    // Closing the linea publishes an empty list for the treno, which was never opened.
    EXPECT_EQ(Session::published(closed, s.treno()), Json::array());
  }
}

TEST(LspServer, LifecycleAndFaultsOfTheProtocol) {
  LspServer server;
  // The error code when the server answers with exactly one message holding an error; 0 for a
  // success or for anything else.
  const auto error_of = [&](const std::string& text) {
    const auto sent = server.receive(text);
    return sent.size() == 1 && sent[0].contains("error") ? sent[0]["error"]["code"].get<int>() : 0;
  };
  // -32002 is LSP's code for a request before initialize.
  EXPECT_EQ(error_of(R"({"jsonrpc":"2.0","id":1,"method":"textDocument/hover","params":{}})"), -32002);
  // A notification before initialize is dropped without an answer.
  EXPECT_TRUE(server.receive(R"({"jsonrpc":"2.0","method":"textDocument/didOpen","params":{}})").empty());
  EXPECT_EQ(error_of(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{}})"), 0);
  // A second initialize is an invalid request, -32600.
  EXPECT_EQ(error_of(R"({"jsonrpc":"2.0","id":2,"method":"initialize","params":{}})"), -32600);
  const struct {
    const char* what;
    std::string text;
    int code;
  } faults[] = {
      {"not JSON", "{\"jsonrpc\":", -32700},
      {"not an object", "[1,2]", -32600},
      {"a method that is no text", R"({"jsonrpc":"2.0","id":3,"method":7})", -32600},
      {"an id that is an object", R"({"jsonrpc":"2.0","id":{},"method":"x"})", -32600},
      {"an unknown request", R"({"jsonrpc":"2.0","id":4,"method":"workspace/nothing"})", -32601},
  };
  // JSON-RPC codes: -32700 parse error, -32600 invalid request, -32601 method not found.
  for (const auto& f : faults) EXPECT_EQ(error_of(f.text), f.code) << f.what;
  // Notifications never get an answer, whatever they hold.
  for (const char* n : {R"({"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":3}})",
                        R"({"jsonrpc":"2.0","method":"textDocument/didChange","params":{}})",
                        R"({"jsonrpc":"2.0","method":"$/cancelRequest","params":{"id":1}})",
                        R"({"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":{"uri":"file:///x/A_linea.txt"}}})"})
    EXPECT_TRUE(server.receive(n).empty()) << n;
  EXPECT_FALSE(server.exiting());
  // The first shutdown succeeds and a second is refused with -32600.
  EXPECT_EQ(error_of(R"({"jsonrpc":"2.0","id":6,"method":"shutdown"})"), 0);
  EXPECT_EQ(error_of(R"({"jsonrpc":"2.0","id":7,"method":"shutdown"})"), -32600);
  // exit after shutdown gives status 0.
  server.receive(R"({"jsonrpc":"2.0","method":"exit"})");
  EXPECT_TRUE(server.exiting());
  EXPECT_EQ(server.exit_status(), 0);

  // A fresh server with exit and no shutdown gives status 1.
  LspServer abrupt;
  abrupt.receive(R"({"jsonrpc":"2.0","method":"exit"})");
  EXPECT_TRUE(abrupt.exiting());
  EXPECT_EQ(abrupt.exit_status(), 1);
}

TEST(LspServer, FormattingIsOneEditOverTheWholeText) {
  Session s(kView, "Nord", "1");
  // The last line without its end: the edit must still reach it.
  std::string text = s.text_of(s.treno());
  // Drops the final two bytes, the CR LF of the last row.
  text.resize(text.size() - 2);
  s.open(s.treno(), text);
  const auto format = [&] {
    return s.send({{"jsonrpc", "2.0"}, {"id", 9}, {"method", "textDocument/formatting"},
                   {"params", {{"textDocument", {{"uri", path_uri(s.treno())}}},
                               {"options", {{"tabSize", 4}, {"insertSpaces", true}}}}}})
        .at(0)["result"];
  };
  const Json edits = format();
  ASSERT_EQ(edits.size(), 1u) << edits.dump();
  // The edit ends on the last line, numbered by the count of LF, at that line's length: a 20-byte
  // last line gives character 20.
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  EXPECT_EQ(edits[0]["range"]["start"], Json::parse(R"({"line":0,"character":0})"));
  EXPECT_EQ(edits[0]["range"]["end"]["line"], lines);
  EXPECT_EQ(edits[0]["range"]["end"]["character"], static_cast<int>(text.size() - text.rfind('\n') - 1));
  const std::string formatted = edits[0]["newText"];
  EXPECT_NE(formatted, text);
  // The velocita rows come back with their fields aligned in columns.
  EXPECT_NE(formatted.find("velocita,    0,  60\r\nvelocita, 1500, 100\r\n"), std::string::npos) << formatted;
  // Formatted, there is nothing more to do.
  s.change(s.treno(), 2, Json::array({{{"text", formatted}}}));
  EXPECT_EQ(format(), Json::array());
}

TEST(LspServer, NamesAndUris) {
  EXPECT_EQ(description_name("/a/Nord_linea.txt")->nome, "Nord");
  EXPECT_TRUE(description_name("/a/Nord_linea.txt")->is_line());
  // nome may itself hold underscores: Monte_Brisca_7395- gives Monte_Brisca and 7395.
  const auto train = description_name("/a/Monte_Brisca_7395-.txt");
  ASSERT_TRUE(train);
  EXPECT_EQ(train->nome, "Monte_Brisca");
  EXPECT_EQ(train->treno, "7395");
  // Rejected: no suffix, an empty nome, an empty treno, no underscore before the treno, and an
  // empty nome before _linea.
  for (const char* not_one : {"/a/Nord.txt", "/a/_1-.txt", "/a/Nord_-.txt", "/a/Nord1-.txt", "/a/_linea.txt"})
    EXPECT_FALSE(description_name(not_one)) << not_one;

#ifdef _WIN32
  const fs::path odd = path_from_utf8("C:\\una cartella\\città%\\Nord_linea.txt");
  // A space, "à" (as its UTF-8 bytes) and "%" are percent-escaped, and the drive letter follows a
  // third slash.
  EXPECT_EQ(path_uri(odd), "file:///C:/una%20cartella/citt%C3%A0%25/Nord_linea.txt");
  // An escaped colon and a lower-case drive are accepted, and ".." is resolved.
  EXPECT_EQ(uri_path("file:///c%3A/Scenari/x/../Nord_linea.txt"), fs::path("c:\\Scenari\\Nord_linea.txt"));
#else
  const fs::path odd = "/tmp/una cartella/città%/Nord_linea.txt";
  EXPECT_EQ(path_uri(odd), "file:///tmp/una%20cartella/citt%C3%A0%25/Nord_linea.txt");
  // A localhost authority is read like an empty one.
  EXPECT_EQ(uri_path("file://localhost/tmp/a"), fs::path("/tmp/a"));
  EXPECT_EQ(uri_path("file:///tmp/x/../a"), fs::path("/tmp/a"));
#endif
  EXPECT_EQ(uri_path(path_uri(odd)), odd);
  // Other schemes, other hosts, an escaped NUL byte and a bare "file:" give no path.
  for (const char* not_one : {"untitled:1", "http://x/a", "file://host/a", "file:///a%00b", "file:"})
    EXPECT_FALSE(uri_path(not_one)) << not_one;
}

}  // namespace
}  // namespace scenario::tools
