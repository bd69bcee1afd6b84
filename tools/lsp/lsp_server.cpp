/*
 * Runs an LSP server on JSON messages held in memory. receive parses one message and sends it to
 * request or notification, and it returns the replies and notices to send. Documents the editor
 * opened are kept in open_, keyed by normalized path. Each open, change, save and close finds the
 * line-and-train pair of that file, checks it, and publishes diagnostics for both files. Requests
 * other than initialize are refused before initialize and after shutdown, and notifications other
 * than exit are ignored then. checked_ keeps each pair's last checked texts so that hover can
 * compile the route only when needed.
 */
#include "tools/lsp/lsp_server.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "common/file_names.h"
#include "common/utf8_path.h"
#include "common/windows1252.h"
#include "compiler/output/check.h"
#include "compiler/text/descriptions.h"
#include "tools/diagnostics_output.h"
#include "tools/lsp/lsp_format.h"
#include "tools/lsp/lsp_hover.h"
#include "tools/lsp/lsp_outline.h"
#include "tools/text.h"

namespace scenario::tools {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The protocol's error codes.
constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;
constexpr int kServerNotInitialized = -32002;

// The protocol's severities.
constexpr int kSeverityError = 1, kSeverityWarning = 2, kSeverityInformation = 3;

// Goes into each diagnostic's "source" field.
constexpr const char* kSource = "scenario";

// id is null when the message's id is unknown or invalid.
Json error_reply(const Json& id, int code, const std::string& message) {
  return {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}};
}

Json result_reply(const Json& id, Json result) {
  return {{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}};
}

Json notice(const std::string& method, Json params) {
  return {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}};
}

Json position(int line, int character) { return {{"line", line}, {"character", character}}; }

// Returns -1 for a character that is not a hex digit, so callers can refuse a malformed escape.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A description's text as the check reads it, the UTF-8 an editor shows of
// it (the check's columns count its characters), and the characters the
// code page lacks.
struct HeldText {
  // The bytes in the code page, as the check reads them.
  DescriptionText description;
  std::string utf8;
  // Characters of the editor's text that Windows-1252 cannot hold, found while converting it.
  std::vector<Unencodable> unencodable;
  // The editor shows a byte per character, but the bytes look like UTF-8,
  // so the check counted each sequence as one character.
  bool columns_of_sequences = false;
  // Holds for a description that is open or that was loaded from disk.
  bool exists() const { return description.found != DescriptionText::Found::kMissing; }
};

// The protocol range of a check's place: from its column to the end of the
// field there (up to the next comma, without trailing blanks), or to the
// line's end; the start of the file for a place with no line.
Json place_range(const HeldText& text, const Place& place, PositionEncoding encoding) {
  if (place.line <= 0) return {{"start", position(0, 0)}, {"end", position(0, 0)}};
  const int line = place.line - 1;
  const std::string_view utf8 = text_line(text.utf8, line);
  int column = place.column;
  // Here the check's column counts UTF-8 sequences in the bytes. The loop finds the first byte
  // column whose character column is not below it, and since the editor shows one character per
  // byte, that byte column is the editor's column.
  if (text.columns_of_sequences) {
    const std::string_view bytes = text_line(text.description.bytes, line);
    int byte_column = 1;
    while (byte_column <= static_cast<int>(bytes.size()) && character_column(bytes, byte_column) < column)
      ++byte_column;
    column = byte_column;
  }
  const size_t start = code_point_offset(utf8, std::max(column - 1, 0));
  // The field ends at the next comma, minus trailing blanks. For "ab,100 ,x" at column 4, start is
  // byte 3 and the comma is at 7, and the trim gives 6, so the range covers "100". An empty field
  // widens the range to the line's end.
  size_t end = std::min(utf8.find(',', start), utf8.size());
  while (end > start && (utf8[end - 1] == ' ' || utf8[end - 1] == '\t')) --end;
  if (end <= start) end = utf8.size();
  return {{"start", position(line, characters(utf8.substr(0, start), encoding))},
          {"end", position(line, characters(utf8.substr(0, end), encoding))}};
}

}  // namespace

std::optional<DescriptionName> description_name(const fs::path& file) {
  const std::string name = file.filename().string();
  // A file named exactly "_linea.txt" has nothing before the suffix, so it is not a line. It does
  // not end in "-.txt" either, so it gives nullopt.
  constexpr std::string_view kLine = "_linea.txt", kTrain = "-.txt";
  if (name.size() > kLine.size() && name.ends_with(kLine))
    return DescriptionName{name.substr(0, name.size() - kLine.size()), ""};
  if (!name.ends_with(kTrain)) return std::nullopt;
  const auto split = split_nome_treno(std::string_view(name).substr(0, name.size() - kTrain.size()));
  if (!split) return std::nullopt;
  return DescriptionName{split->nome, split->treno};
}

// A path's URI has its separators as /, and on Windows a / before the drive
// (file:///C:/Scenari/Nord_linea.txt).
std::optional<fs::path> uri_path(std::string_view uri) {
  constexpr std::string_view kScheme = "file://";
  // Only the file scheme is accepted, with an optional "localhost" authority, and the path that
  // follows must begin with '/'.
  if (uri.substr(0, kScheme.size()) != kScheme) return std::nullopt;
  uri.remove_prefix(kScheme.size());
  if (uri.substr(0, 9) == "localhost") uri.remove_prefix(9);
  if (uri.empty() || uri.front() != '/') return std::nullopt;
  std::string path;
  for (size_t i = 0; i < uri.size(); ++i) {
    // "%20" becomes a space. A '%' not followed by two hex digits is kept as it is.
    if (uri[i] == '%' && i + 2 < uri.size() && hex_value(uri[i + 1]) >= 0 && hex_value(uri[i + 2]) >= 0) {
      path += static_cast<char>(hex_value(uri[i + 1]) * 16 + hex_value(uri[i + 2]));
      i += 2;
    } else {
      path += uri[i];
    }
  }
  // A decoded NUL byte cannot be part of a path, so the URI is refused.
  if (path.find('\0') != std::string::npos) return std::nullopt;
#ifdef _WIN32
  // "/C:/x" becomes "C:/x", which drops the slash that URIs put before a drive.
  if (path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[1])) && path[2] == ':') path.erase(0, 1);
#endif
  // Normalizing folds "." and ".." spellings, so the same file reached through different URIs maps
  // to one key in open_.
  return path_from_utf8(path).lexically_normal();
}

std::string path_uri(const fs::path& path) {
  static const char* kHex = "0123456789ABCDEF";
  // The generic form uses '/' as separator, and its UTF-8 bytes are written one by one.
  const std::u8string generic = path.generic_u8string();
  std::string text(reinterpret_cast<const char*>(generic.data()), generic.size());
#ifdef _WIN32
  const bool drive = text.size() >= 2 && text[1] == ':';
  if (drive) text.insert(0, "/");
#else
  constexpr bool drive = false;
#endif
  std::string uri = "file://";
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto b = static_cast<unsigned char>(c);
    if (std::isalnum(b) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~' || (drive && i == 2)) {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[b >> 4];
      uri += kHex[b & 0xF];
    }
  }
  return uri;
}

std::vector<Json> LspServer::receive(std::string_view text) {
  Json message;
  try {
    message = Json::parse(text);
  } catch (const Json::parse_error& e) {
    // An unparsable message has no readable id, so the reply's id is null.
    return {error_reply(nullptr, kParseError, std::string("JSON non valido: ") + e.what())};
  }
  if (!message.is_object()) return {error_reply(nullptr, kInvalidRequest, "il messaggio non è un oggetto JSON")};
  const bool has_id = message.contains("id");
  // A message with no method is a client's response to a server request.
  if (!message.contains("method")) return {};  // an answer to a request of ours: none is sent
  const Json id = has_id ? message["id"] : Json();
  // The id must be a string or an integer. The error reply echoes it only when it is one of those.
  if (!message["method"].is_string() || (has_id && !id.is_string() && !id.is_number_integer()))
    return {error_reply(has_id && (id.is_string() || id.is_number_integer()) ? id : Json(), kInvalidRequest,
                        "richiesta non valida: «method» deve essere un testo e «id» un numero o un testo")};
  const std::string method = message["method"];
  const Json params = message.contains("params") ? message["params"] : Json::object();
  // Missing or mistyped parameters throw from at() and get(). For a request they become an
  // InvalidParams reply, and for a notification they are dropped.
  try {
    return has_id ? request(id, method, params) : notification(method, params);
  } catch (const Json::exception& e) {
    if (!has_id) return {};
    return {error_reply(id, kInvalidParams, "parametri non validi per " + method + ": " + e.what())};
  }
}

std::vector<Json> LspServer::request(const Json& id, const std::string& method, const Json& params) {
  if (method == "initialize") {
    // A second initialize is refused, which keeps the encoding negotiated by the first.
    if (initialized_) return {error_reply(id, kInvalidRequest, "il server è già inizializzato")};
    initialized_ = true;
    return {result_reply(id, initialize(params))};
  }
  // The not-initialized check comes before the shutdown check, so a request before initialize
  // always gets kServerNotInitialized.
  if (!initialized_) return {error_reply(id, kServerNotInitialized, "il server non è ancora inizializzato")};
  if (shut_down_) return {error_reply(id, kInvalidRequest, "il server è chiuso (shutdown): resta solo exit")};
  if (method == "shutdown") {
    shut_down_ = true;
    return {result_reply(id, nullptr)};
  }
  if (method == "textDocument/formatting") return {result_reply(id, formatting(params))};
  if (method == "textDocument/hover") return {result_reply(id, hover(params))};
  // Completion needs only a description's file name and answers for unopened files too. The
  // outline needs the document open, and otherwise the answer is null.
  if (method == "textDocument/completion" || method == "textDocument/documentSymbol") {
    const auto path = uri_path(params.at("textDocument").at("uri").get<std::string>());
    const auto name = path ? description_name(*path) : std::nullopt;
    const auto open = path ? open_.find(*path) : open_.end();
    if (!name) return {result_reply(id, nullptr)};
    if (method == "textDocument/completion") return {result_reply(id, completion_items(name->is_line()))};
    if (open == open_.end()) return {result_reply(id, nullptr)};
    return {result_reply(id, outline(open->second.text, name->is_line(), encoding_))};
  }
  return {error_reply(id, kMethodNotFound, "metodo sconosciuto: " + method)};
}

Json LspServer::initialize(const Json& params) {
  // UTF-8 positions when the client offers them, else the protocol's UTF-16.
  const auto offers_utf8 = [&](const Json::json_pointer& where) {
    // Both the standard positionEncodings list and the older offsetEncoding list are read, and
    // either offering "utf-8" is enough.
    if (!params.contains(where)) return false;
    const Json& list = params.at(where);
    return list.is_array() && std::find(list.begin(), list.end(), "utf-8") != list.end();
  };
  const bool utf8 = offers_utf8(Json::json_pointer("/capabilities/general/positionEncodings")) ||
                    offers_utf8(Json::json_pointer("/capabilities/offsetEncoding"));
  // Every later position conversion uses encoding_.
  encoding_ = utf8 ? PositionEncoding::kUtf8 : PositionEncoding::kUtf16;
  const char* encoding = utf8 ? "utf-8" : "utf-16";
  return {{"capabilities",
           {{"positionEncoding", encoding},
            {"textDocumentSync", {{"openClose", true}, {"change", 2}, {"save", {{"includeText", true}}}}},
            {"documentFormattingProvider", true},
            {"hoverProvider", true},
            {"completionProvider", Json::object()},
            {"documentSymbolProvider", true}}},
          {"offsetEncoding", encoding},
          {"serverInfo", {{"name", "scenario"}}}};
}

Json LspServer::formatting(const Json& params) const {
  const auto path = uri_path(params.at("textDocument").at("uri").get<std::string>());
  const auto open = path ? open_.find(*path) : open_.end();
  // Only open documents are formatted. An unchanged text gives no edits.
  if (open == open_.end()) return Json::array();
  const std::string& text = open->second.text;
  const std::string formatted = aligned_columns(text);
  if (formatted == text) return Json::array();
  // One edit over the whole text, to the end of its last line.
  const TextPosition end = text_end(text, encoding_);
  return Json::array({{{"range", {{"start", position(0, 0)}, {"end", position(end.line, end.character)}}},
                       {"newText", formatted}}});
}

Json LspServer::hover(const Json& params) {
  const auto path = uri_path(params.at("textDocument").at("uri").get<std::string>());
  const auto open = path ? open_.find(*path) : open_.end();
  if (open == open_.end()) return nullptr;
  const auto pair = pair_of(*path);
  const auto name = description_name(*path);
  const int line = params.at("position").at("line").get<int>();
  const int character = params.at("position").at("character").get<int>();
  const std::string& text = open->second.text;
  const std::string_view row_text = text_line(text, line);
  // Rows without a comma, header rows, a negative line, or a file that belongs to no pair get no
  // hover. Because pair_of succeeded, description_name did too, so name is set below.
  if (!pair || line < 0 || row_text.find(',') == std::string_view::npos || row_text.find('[') == 0) return nullptr;

  HoverRow row;
  row.file = name->is_line() ? Description::kLine : Description::kTrain;
  row.line = line + 1;
  row.text = row_text;
  // The byte offset of the position, minus the row's start, is the offset within the row.
  // code_point then counts the letters before it.
  const size_t offset = byte_offset(text, {line, character}, encoding_) - (row_text.data() - text.data());
  row.code_point = static_cast<int>(utf8_letters(row_text.substr(0, offset)));
  // Past the general section: a section header other than "[generale]" before the row.
  for (int l = 0; l < line && row.file == Description::kLine; ++l) {
    const std::string_view earlier = text_line(text, l);
    if (earlier.starts_with("[") && !earlier.starts_with("[generale]")) row.in_main_part = true;
  }
  // A keyword's own words come first. Only otherwise is the checked route needed.
  std::optional<std::string> words = keyword_hover(row);
  if (!words) {
    const auto found = checked_.find({pair->linea, pair->treno});
    if (found == checked_.end()) return nullptr;
    // Compiled for the first hover after a change only: typing needs the
    // check alone.
    Checked& c = found->second;
    // The compiled route stays cached until the next check of the pair replaces the entry with one
    // that has no route.
    if (!c.compiled) c.compiled = checked_route(c.nome, c.treno, c.linea_text, c.treno_text, true);
    const CheckedRoute& result = *c.compiled;
    words = row_hover(row, result.route ? &*result.route : nullptr, pair->linea.filename().string(),
                      pair->treno.filename().string());
  }
  return {{"contents", {{"kind", "markdown"}, {"value", *words}}}};
}

std::vector<Json> LspServer::notification(const std::string& method, const Json& params) {
  // exit is honored in any state, and exit_status then reports whether shutdown came first.
  if (method == "exit") {
    exiting_ = true;
    return {};
  }
  if (!initialized_ || shut_down_) return {};
  const auto file = [&]() -> std::optional<fs::path> {
    return uri_path(params.at("textDocument").at("uri").get<std::string>());
  };
  if (method == "textDocument/didOpen") {
    const auto path = file();
    // Files that are not named as descriptions are never held, so they get no diagnostics.
    if (!path || !description_name(*path)) return {};
    open_[*path] = {params.at("textDocument").at("text").get<std::string>(),
                    params.at("textDocument").value("version", 0)};
    return document_changed(*path);
  }
  if (method == "textDocument/didChange") {
    const auto path = file();
    const auto found = path ? open_.find(*path) : open_.end();
    if (found == open_.end()) return {};
    // The changes are applied to a copy, so a malformed change that throws leaves the stored
    // document as it was.
    Document changed = found->second;
    for (const Json& change : params.at("contentChanges")) {
      std::string text = change.at("text").get<std::string>();
      // A change without a range replaces the whole text.
      if (!change.contains("range")) {
        changed.text = std::move(text);
        continue;
      }
      const Json& range = change.at("range");
      const auto at = [&](const char* end) {
        return byte_offset(changed.text,
                           {range.at(end).at("line").get<int>(), range.at(end).at("character").get<int>()},
                           encoding_);
      };
      // Each change's positions are resolved against the text left by the earlier changes. An end
      // before the start is clamped to the start, which makes the change an insertion.
      const size_t from = at("start"), to = std::max(from, at("end"));
      changed.text.replace(from, to - from, text);
    }
    // A notification without a version keeps the previous one.
    changed.version = params.at("textDocument").value("version", changed.version);
    found->second = std::move(changed);
    return document_changed(*path);
  }
  if (method == "textDocument/didSave") {
    const auto path = file();
    if (!path || !description_name(*path)) return {};
    // A save without text keeps the held text. Files not open are checked from disk.
    if (const auto found = open_.find(*path); found != open_.end() && params.contains("text"))
      found->second.text = params.at("text").get<std::string>();
    return document_changed(*path);
  }
  if (method == "textDocument/didClose") {
    const auto path = file();
    if (!path) return {};
    // Dropping the document first lets the re-check see the file from disk. If nothing of the pair
    // is open any more, empty lists clear its diagnostics.
    open_.erase(*path);
    return document_changed(*path);
  }
  return {};
}

std::vector<Json> LspServer::document_changed(const fs::path& file) {
  const auto pair = pair_of(file);
  return pair ? diagnostics_of(*pair) : std::vector<Json>{};
}

std::optional<LspServer::Pair> LspServer::pair_of(const fs::path& file) const {
  const auto name = description_name(file);
  if (!name) return std::nullopt;
  const fs::path folder = file.parent_path();
  // The line is always NOME_linea.txt in the file's folder, whether or not it exists.
  Pair pair{folder / (name->nome + "_linea.txt"), {}, name->nome, name->treno};
  if (!name->is_line()) {
    pair.treno = file;
    return pair;
  }
  // A line serves every train beside it: the check pairs it with an open
  // train description of the line, else the first beside it by name.
  const auto train_of_line = [&](const fs::path& p) {
    const auto n = description_name(p);
    return p.parent_path() == folder && n && !n->is_line() && n->nome == name->nome;
  };
  // Among open trains of the same name and folder, the first in path order is taken.
  for (const auto& [path, document] : open_) {
    if (train_of_line(path)) {
      pair.treno = path;
      break;
    }
  }
  if (pair.treno.empty()) {
    std::vector<fs::path> found;
    std::error_code error;
    // A directory error ends the scan without reporting. Among the regular files found, the
    // smallest path wins.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
      if (train_of_line(it->path()) && it->is_regular_file(error)) found.push_back(it->path());
    if (!found.empty()) pair.treno = *std::min_element(found.begin(), found.end());
  }
  // description_name succeeds here, because train_of_line accepted this path or it is the train
  // file itself.
  if (!pair.treno.empty()) pair.treno_name = description_name(pair.treno)->treno;
  return pair;
}

std::vector<Json> LspServer::diagnostics_of(const Pair& pair) {
  const auto held = [&](const fs::path& file) {
    HeldText text;
    if (file.empty()) return text;
    if (const auto open = open_.find(file); open != open_.end()) {
      // An open document is converted to Windows-1252 for the check. columns_of_sequences records
      // that those bytes look like UTF-8, so the check's columns need remapping.
      Windows1252Text bytes = windows1252_text(open->second.text);
      text.columns_of_sequences = saved_as_utf8(bytes.bytes);
      text.description = DescriptionText::of(std::move(bytes.bytes));
      text.utf8 = open->second.text;
      text.unencodable = std::move(bytes.unencodable);
    } else {
      text.description = load_description(file);
      std::string_view bytes = text.description.bytes;
      // A file on disk that is saved as UTF-8 is shown as it is, minus its mark, and any other
      // file is converted from the code page.
      if (saved_as_utf8(bytes)) {
        if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
        text.utf8 = bytes;
      } else {
        text.utf8 = to_utf8(bytes);
      }
    }
    return text;
  };
  const HeldText linea = held(pair.linea), treno = held(pair.treno);
  const bool any_open = open_.count(pair.linea) > 0 || (!pair.treno.empty() && open_.count(pair.treno) > 0);

  std::vector<Json> linea_list, treno_list;
  // Diagnostics are made only while at least one file of the pair is open. Otherwise both lists
  // stay empty and publishing them clears the editor.
  if (any_open) {
    const auto add_unencodable = [&](const HeldText& text, std::vector<Json>& list) {
      for (const Unencodable& u : text.unencodable) {
        const std::string_view line = text_line(text.utf8, u.line);
        list.push_back({{"range",
                         {{"start", position(u.line, character_of(line, u.code_point, encoding_))},
                          {"end", position(u.line, character_of(line, u.code_point + 1, encoding_))}}},
                        {"severity", kSeverityError},
                        {"code", "carattere-non-windows-1252"},
                        {"source", kSource},
                        {"message", "il carattere " + scenario::quoted(u.character) +
                                        " non esiste in Windows-1252, la codifica delle descrizioni: il file "
                                        "salvato non lo conterrebbe; scrivere un carattere di quel codice"}});
      }
    };
    add_unencodable(linea, linea_list);
    add_unencodable(treno, treno_list);
    // Without a train there is nothing to check, so the line gets one warning at its start.
    if (pair.treno.empty()) {
      linea_list.push_back({{"range", place_range(linea, {}, encoding_)},
                            {"severity", kSeverityWarning},
                            {"code", "treno-mancante"},
                            {"source", kSource},
                            {"message", "nessuna descrizione di treno " + pair.nome +
                                            "_TRENO-.txt accanto a questa linea: senza, la linea non si controlla"}});
    } else {
      const CheckResult check = check_texts(pair.nome, pair.treno_name, linea.description, treno.description);
      // The texts are stored with no compiled route, and the next hover compiles them.
      checked_[{pair.linea, pair.treno}] = {pair.nome, pair.treno_name, linea.description, treno.description, {}};
      // A diagnostic of a file that is neither open nor on disk goes to the
      // start of the other one, which names it.
      const auto home = [&](Description file) {
        const bool to_train = file == Description::kTrain;
        const HeldText& text = to_train ? treno : linea;
        if (text.exists()) return to_train;
        return !to_train;
      };
      for (const Diagnostic& d : check.diagnostics) {
        const bool to_train = home(d.place.file);
        const HeldText& text = to_train ? treno : linea;
        const fs::path& file = to_train ? pair.treno : pair.linea;
        std::vector<Json>& list = to_train ? treno_list : linea_list;
        // The check's place is used only when the diagnostic lands in its own file. Otherwise it
        // points at the start of the file.
        const bool in_place = (d.place.file == Description::kTrain) == to_train && d.place.file != Description::kNone;
        const Json range = place_range(text, in_place ? d.place : Place{}, encoding_);
        std::string message = d.message;
        if (d.reported) message += " [il costruttore riporta questo errore:" + builder_words(check) + "]";
        // A note tells more of the fault before it: there it goes.
        if (d.severity == Severity::kNote && !list.empty()) {
          list.back()["relatedInformation"].push_back(
              {{"location", {{"uri", path_uri(file)}, {"range", range}}}, {"message", message}});
          continue;
        }
        Json item = {{"range", range},
                     {"severity", d.severity == Severity::kError     ? kSeverityError
                                  : d.severity == Severity::kWarning ? kSeverityWarning
                                                                     : kSeverityInformation},
                     {"source", kSource},
                     {"message", message}};
        // An explicit code wins, and the diagnostic's name is used only without one.
        if (d.code) {
          item["code"] = *d.code;
        } else if (!d.name.empty()) {
          item["code"] = std::string(d.name);
        }
        list.push_back(std::move(item));
      }
    }
  }
  // With neither file open the pair's diagnostics are cleared: an editor
  // shows none for files nobody is editing.
  if (!any_open) checked_.erase({pair.linea, pair.treno});
  std::vector<Json> out;
  const auto publish = [&](const fs::path& file, std::vector<Json>& list) {
    // A pair without a train publishes only the line's list.
    if (file.empty()) return;
    Json params = {{"uri", path_uri(file)}, {"diagnostics", std::move(list)}};
    // The version lets the editor match the diagnostics to the text it sent. Files not open
    // publish without one.
    if (const auto open = open_.find(file); open != open_.end()) params["version"] = open->second.version;
    out.push_back(notice("textDocument/publishDiagnostics", std::move(params)));
  };
  publish(pair.linea, linea_list);
  publish(pair.treno, treno_list);
  return out;
}

}  // namespace scenario::tools
