/*
 * Runs the language server loop. Frames are read from the input; a bad header or an oversized body
 * is answered with a JSON-RPC error (code -32600, null id), and each good body goes to an
 * LspServer whose replies are written framed and flushed. The loop returns kIoOrUsage at the end
 * of the stream, or the server's own status once it reports it is exiting. add_lsp_command binds
 * this loop to the `lsp` subcommand on standard input.
 */
#include "tools/lsp/lsp_command.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "common/exit_status.h"
#include "tools/lsp/lsp_framing.h"
#include "tools/lsp/lsp_server.h"

namespace scenario::tools {
namespace {

// A description is a few hundred kilobytes at most; a bigger message is
// passed over unread.
constexpr size_t kMaxMessage = size_t{64} << 20;

// Dumps compactly with non-ASCII kept as is and invalid UTF-8 replaced instead of thrown on.
// Flushing each message lets the client read the reply while the loop blocks on the next frame.
void send(std::ostream& out, const nlohmann::json& message) {
  out << framed(message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) << std::flush;
}

}  // namespace

int run_lsp(std::istream& in, std::ostream& out) {
  LspServer server;
  for (;;) {
    const Frame frame = read_frame(in, kMaxMessage);
    switch (frame.kind) {
      case Frame::Kind::kEnd: return tool_exit::kIoOrUsage;
      case Frame::Kind::kBadHeader:
      case Frame::Kind::kTooLarge:
        // A skipped frame has no id to answer, so the error carries a null id and reading goes on.
        send(out, {{"jsonrpc", "2.0"}, {"id", nullptr}, {"error", {{"code", -32600}, {"message", frame.problem}}}});
        continue;
      case Frame::Kind::kMessage: break;
    }
    for (const nlohmann::json& message : server.receive(frame.body)) send(out, message);
    // Checked only after the replies are written, so the answer to the message that asks to exit
    // still goes out.
    if (server.exiting()) return server.exit_status();
  }
}

Command add_lsp_command(CLI::App& program) {
  CLI::App* command = program.add_subcommand(
      "lsp", "Server del protocollo LSP su stdin e stdout: controlla le descrizioni mentre l'editor le modifica");
  return {command, [](std::ostream& out, std::ostream&) {
            // Called before anything is read from std::cin, so std::cin can buffer its input
            // instead of reading in step with C stdio.
            std::ios::sync_with_stdio(false);
            return run_lsp(std::cin, out);
          }};
}

}  // namespace scenario::tools
