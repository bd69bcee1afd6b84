// Fuzz target: `scenario lsp`'s reading of what an editor sends: the input
// is the byte stream on its standard input, framed messages and whatever
// else, read as the server reads it; each message goes to the server, whose
// documents take the edits. Beyond not crashing: every message it sends is
// a JSON-RPC object, and every range it publishes is ordered and not
// negative.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "tools/lsp/lsp_framing.h"
#include "tools/lsp/lsp_server.h"
#include "fuzz/check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace scenario::tools;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  LspServer server;
  for (;;) {
    const Frame frame = read_frame(in, size_t{1} << 20);
    if (frame.kind == Frame::Kind::kEnd) break;
    if (frame.kind != Frame::Kind::kMessage) {
      FUZZ_CHECK(!frame.problem.empty());
      continue;
    }
    for (const nlohmann::json& message : server.receive(frame.body)) {
      FUZZ_CHECK(message.is_object() && message["jsonrpc"] == "2.0");
      if (message.value("method", "") != "textDocument/publishDiagnostics") continue;
      for (const nlohmann::json& d : message["params"]["diagnostics"]) {
        const auto& r = d["range"];
        const auto at = [&](const char* end) {
          return std::pair(r[end]["line"].get<int>(), r[end]["character"].get<int>());
        };
        FUZZ_CHECK(at("start").first >= 0 && at("start").second >= 0 && at("start") <= at("end"));
      }
    }
    if (server.exiting()) break;
  }
  return 0;
}
