// `scenario lsp`: the descriptions checked as an editor holds them, over
// LSP. The server takes each message's JSON text
// and gives back the messages to send; lsp_command.cpp moves them over
// standard input and output. It reads descriptions from disk and writes
// nothing.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/lsp/lsp_text.h"
#include "tools/route_in_memory.h"

namespace scenario::tools {

// Which description a file is, by its name: NOME_linea.txt is a line's,
// NOME_TRENO-.txt a train's (TRENO holds no "_").
struct DescriptionName {
  std::string nome;
  std::string treno;  // empty for a line description
  bool is_line() const { return treno.empty(); }
};
std::optional<DescriptionName> description_name(const std::filesystem::path& file);

// A file: URI as a path, or nothing for any other scheme; and back.
std::optional<std::filesystem::path> uri_path(std::string_view uri);
std::string path_uri(const std::filesystem::path& path);

class LspServer {
 public:
  using Json = nlohmann::json;

  // The messages to send for one received message (its JSON text).
  std::vector<Json> receive(std::string_view text);

  // After the `exit` notification: the process ends with exit_status().
  bool exiting() const { return exiting_; }
  int exit_status() const { return shut_down_ ? 0 : 1; }

 private:
  struct Document {
    std::string text;  // UTF-8, as the editor has it
    int version = 0;
  };
  struct Pair {
    std::filesystem::path linea;
    std::filesystem::path treno;  // empty: no train description found
    std::string nome;
    std::string treno_name;
  };

  std::vector<Json> request(const Json& id, const std::string& method, const Json& params);
  std::vector<Json> notification(const std::string& method, const Json& params);
  Json initialize(const Json& params);
  Json formatting(const Json& params) const;
  Json hover(const Json& params);
  std::vector<Json> document_changed(const std::filesystem::path& file);
  std::optional<Pair> pair_of(const std::filesystem::path& file) const;
  std::vector<Json> diagnostics_of(const Pair& pair);

  bool initialized_ = false;
  bool shut_down_ = false;
  bool exiting_ = false;
  PositionEncoding encoding_ = PositionEncoding::kUtf16;
  std::map<std::filesystem::path, Document> open_;
  // The texts of each pair with a file open (by its two files) as last
  // checked, and once a hover asked for it, the route they compile to.
  struct Checked {
    std::string nome, treno;
    DescriptionText linea_text, treno_text;
    std::optional<CheckedRoute> compiled;
  };
  std::map<std::pair<std::filesystem::path, std::filesystem::path>, Checked> checked_;
};

}  // namespace scenario::tools
