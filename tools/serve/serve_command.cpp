#include "tools/serve/serve_command.h"

#include <httplib.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <iomanip>
#include <memory>
#include <random>
#include <sstream>
#include <thread>

#include "common/exit_status.h"
#include "common/file_names.h"
#include "common/stop_request.h"
#include "tools/diagnostics_output.h"
#include "tools/name_check.h"
#include "tools/serve/live_route.h"
#include "tools/view/view_page.h"

namespace scenario::tools {
namespace {

using namespace std::chrono_literals;

constexpr const char* kCommand = "scenario serve";

// Each open event stream holds one of the server's threads for as long as
// its page is open: room for this many pages at once, and the rest of the
// threads for the pages', data's and anything else's requests.
constexpr int kMaxStreams = 32;
constexpr size_t kThreads = kMaxStreams + 16;

// How often the descriptions are looked at, and how long a changed one must
// stay still before it is read.
constexpr auto kPoll = 100ms;
constexpr auto kSettle = 200ms;
// A stream with nothing to say sends a comment this often, which also finds
// the pages that went away.
constexpr auto kStreamPulse = 5s;
// How long the streams have to end before the server stops anyway.
constexpr auto kStreamsEnd = 2s;

const char* status_text(int status) {
  switch (status) {
    case 404: return "Non trovato: questo server dà solo la pagina del percorso (/), i suoi dati (/route.json) "
                     "e i loro aggiornamenti (/events).\n";
    case 405: return "Metodo non ammesso: solo GET e HEAD.\n";
    case 503: return "Troppe pagine aperte su questo server: chiuderne qualcuna.\n";
    default: return "Richiesta non valida.\n";
  }
}

// A name for this run of the server, so that a page opened on an earlier run
// is never taken for up to date.
std::string server_name() {
  std::random_device random;
  std::ostringstream s;
  s << std::hex << std::setw(8) << std::setfill('0') << random();
  return s.str();
}

std::string clock_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  std::ostringstream s;
  s << std::put_time(&local, "%H:%M:%S");
  return s.str();
}

// What a reading says on the terminal: the check as `scenario check` prints
// it when it finds anything, and one line on the page.
void tell_reading(const LiveState& state, const DescriptionFiles& files, std::ostream& out, std::ostream& err) {
  if (!state.check.diagnostics.empty()) {
    print_diagnostics(state.check, files, err);
    err << check_summary(state.check) << "\n";
  }
  out << clock_now() << " descrizioni lette: "
      << (state.current ? "pagine aggiornate" : "contengono errori, le pagine mostrano l'ultimo percorso senza errori")
      << std::endl;
}

void headers_for_every_answer(httplib::Response& res) {
  res.set_header("Cache-Control", "no-store");
  res.set_header("X-Content-Type-Options", "nosniff");
  res.set_header("Referrer-Policy", "no-referrer");
}

void add_routes(httplib::Server& server, const std::shared_ptr<LiveHub>& hub) {
  // Only GET and HEAD, and only the three paths: a path is never a file's name.
  server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
    headers_for_every_answer(res);
    if (req.method != "GET" && req.method != "HEAD") {
      res.status = 405;
      res.set_header("Allow", "GET, HEAD");
      return httplib::Server::HandlerResponse::Handled;
    }
    // A page sends no body: one announced is refused, whatever its framing.
    if (req.has_header("Transfer-Encoding") ||
        (req.has_header("Content-Length") && req.get_header_value("Content-Length") != "0")) {
      res.status = 400;
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // A request refused before routing has none of them yet.
    if (!res.has_header("Cache-Control")) headers_for_every_answer(res);
    res.set_content(status_text(res.status), "text/plain; charset=utf-8");
  });
  server.Get("/", [hub](const httplib::Request&, httplib::Response& res) {
    const auto state = hub->current();
    // The policy of the page's own meta element, and no framing.
    res.set_header("Content-Security-Policy", content_policy(PageOrigin::kServer) + "; frame-ancestors 'none'");
    res.set_content(state->page, "text/html; charset=utf-8");
  });
  server.Get(R"(/route\.json)", [hub](const httplib::Request&, httplib::Response& res) {
    res.set_content(hub->current()->data, "application/json");
  });
  server.Get("/events", [hub](const httplib::Request& req, httplib::Response& res) {
    if (!hub->join_stream(kMaxStreams)) {
      res.status = 503;
      return;
    }
    // Given back when the answer, and the provider with it, is gone.
    const std::shared_ptr<LiveHub> place(hub.get(), [hub](LiveHub* h) { h->leave_stream(); });
    // What the page has: after a reconnection the last event it got, else
    // the version the page was served with.
    const std::string named =
        req.has_header("Last-Event-ID") ? req.get_header_value("Last-Event-ID") : req.get_param_value("seen");
    auto seen = std::make_shared<uint64_t>(hub->version_of(named));
    res.set_chunked_content_provider("text/event-stream", [place, seen](size_t, httplib::DataSink& sink) {
      const auto state = place->wait_newer(*seen, kStreamPulse);
      if (place->closed()) {
        sink.done();
        return true;
      }
      if (!state) return sink.write(":\n\n", 3);
      const std::string& event = event_for(*state, *seen);
      *seen = state->version;
      return sink.write(event.data(), event.size());
    });
  });
}

// The socket's options, in place of the library's: an address that no
// other server holds, on both systems (the library's SO_REUSEPORT would let
// two servers share a port; Windows' SO_REUSEADDR would let another take it).
void own_the_address(socket_t sock) {
  int yes = 1;
#ifdef _WIN32
  setsockopt(sock, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&yes), sizeof(yes));
#else
  setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
#endif
}

// A page that goes away mid-answer is a failed write, not the end of the
// server. (Windows' sockets raise no signal for it.)
class BrokenPipesIgnored {
 public:
#ifdef _WIN32
  BrokenPipesIgnored() = default;
#else
  BrokenPipesIgnored() : before_(std::signal(SIGPIPE, SIG_IGN)) {}
  ~BrokenPipesIgnored() { std::signal(SIGPIPE, before_); }

 private:
  void (*before_)(int);
#endif
};

// Why the last bind failed, in the words an author can act on.
std::string bind_failure() {
#ifdef _WIN32
  const int reason = WSAGetLastError();
  const bool in_use = reason == WSAEADDRINUSE;
  const bool refused = reason == WSAEACCES;
#else
  const int reason = errno;
  const bool in_use = reason == EADDRINUSE;
  const bool refused = reason == EACCES;
#endif
  if (in_use) return ": è già in uso (--port ne sceglie un'altra, --port 0 una libera)";
  if (refused) return ": non è permesso (le porte sotto 1024 sono riservate)";
  return "";
}

}  // namespace

int run_serve(const ServeArgs& o, std::ostream& out, std::ostream& err) {
  if (!name_parts_ok(o.nome, o.treno, kCommand, err)) return tool_exit::kIoOrUsage;
  const FileNames names = file_names(o.dir, o.nome, o.treno);
  const DescriptionFiles files{names.linea_txt, names.treno_txt};
  for (const auto& file : {files.linea, files.treno}) {
    if (!std::filesystem::is_regular_file(file)) {
      err << kCommand << ": manca la descrizione " << file.string() << "\n";
      return tool_exit::kIoOrUsage;
    }
  }
  LiveRoute route(o.nome, o.treno, files, server_name());
  SaveWatch watch(stamp_of(files), kSettle);
  const auto first = route.read();
  if (!first->current) {
    print_diagnostics(first->check, files, err);
    err << check_summary(first->check) << "\n";
    err << kCommand << ": le descrizioni contengono errori: la pagina li elenca e disegna il percorso al primo "
                       "salvataggio senza errori\n";
  }
  auto hub = std::make_shared<LiveHub>(first);

  StopRequest stop;  // before the server's threads
  [[maybe_unused]] const BrokenPipesIgnored pipes;

  httplib::Server server;
  server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  server.set_socket_options(own_the_address);
  server.set_keep_alive_max_count(1);
  server.set_read_timeout(5, 0);
  server.set_write_timeout(5, 0);
  server.set_payload_max_length(64 * 1024);
  add_routes(server, hub);

  int port = o.port;
  errno = 0;
  const bool bound = o.port == 0 ? (port = server.bind_to_any_port(o.host)) > 0 : server.bind_to_port(o.host, o.port);
  if (!bound) {
    err << kCommand << ": non posso aprire la porta " << o.port << " su " << o.host << bind_failure() << "\n";
    return tool_exit::kIoOrUsage;
  }
  const std::string host = o.host.find(':') != std::string::npos ? "[" + o.host + "]" : o.host;
  out << "pagina di " << o.nome << " " << o.treno << ": http://" << host << ":" << port
      << "/ (Ctrl+C per finire)" << std::endl;

  std::thread listener([&server] { server.listen_after_bind(); });
  while (!stop.within(kPoll)) {
    if (!watch.due(stamp_of(files), std::chrono::steady_clock::now())) continue;
    if (auto state = route.read()) {
      tell_reading(*state, files, out, err);
      hub->publish(std::move(state));
    }
  }
  // The streams end first, each with its closing chunk (the library stops
  // calling a stream's provider once the server stops); then the listening
  // socket closes and the threads are joined.
  hub->close();
  hub->wait_no_streams(kStreamsEnd);
  server.stop();
  listener.join();
  out << "fine" << std::endl;
  return tool_exit::kOk;
}

Command add_serve_command(CLI::App& program) {
  auto args = std::make_shared<ServeArgs>();
  CLI::App* command = program.add_subcommand(
      "serve", "Mostra la pagina del percorso NOME TRENO su un server locale e la aggiorna a ogni salvataggio "
               "delle descrizioni, senza scrivere nulla");
  add_scenario_arguments(command, args->nome, args->treno, args->dir, "cartella delle descrizioni (predefinita: .)");
  command->add_option("--port", args->port, "porta (predefinita: 8000; 0: una porta libera)")
      ->check(CLI::Range(0, 65535));
  command->add_option("--host", args->host,
                      "indirizzo su cui ascoltare (predefinito: 127.0.0.1, solo questo computer)");
  return {command, [args](std::ostream& out, std::ostream& err) { return run_serve(*args, out, err); }};
}

}  // namespace scenario::tools
