/*
 * Implements the view command, which writes one HTML page of a route. When both descriptions exist
 * and --compiled is not given, the route is compiled in memory from them; a pair with errors gets
 * the check's report and no page. Otherwise the compiled .sim and .dat are loaded, and the check
 * of whichever descriptions exist goes onto the page. Both paths fill a ViewInput of pointers into
 * the loaded route and hand it to write_page. write_page renders it and replaces the target file.
 */
#include "tools/view/view_command.h"

#include <CLI/CLI.hpp>
#include <memory>

#include "common/file_names.h"
#include "common/exit_status.h"
#include "common/replace_file.h"
#include "compiler/output/check.h"
#include "tools/diagnostics_output.h"
#include "tools/load_scenario.h"
#include "tools/name_check.h"
#include "tools/route_in_memory.h"
#include "tools/why_beside.h"
#include "tools/view/view_page.h"

namespace scenario::tools {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCommand = "scenario view";

// What `scenario check` reports on the descriptions, for the page to list;
// no list at all without descriptions.
std::optional<nlohmann::ordered_json> check_diagnostics(const ViewArgs& o, const FileNames& descriptions) {
  // The check runs when at least one description exists; only when both are missing does the page
  // show no list.
  if (!fs::exists(descriptions.linea_txt) && !fs::exists(descriptions.treno_txt)) return std::nullopt;
  const DescriptionFiles files{descriptions.linea_txt, descriptions.treno_txt};
  const CheckResult check =
      check_texts(o.nome, o.treno, load_description(files.linea), load_description(files.treno));
  return diagnostics_json(check, files);
}

// With no --out, compiled files and the page live in the descriptions' folder.
fs::path compiled_dir(const ViewArgs& o) { return o.out.empty() ? o.dir : o.out; }

int write_page(const ViewArgs& o, const ViewInput& input, std::ostream& out, std::ostream& err) {
  // An explicit -o wins; otherwise the page is OUT/NOME_TRENO.html, for example Nord_1.html.
  const fs::path target = o.output.empty() ? compiled_dir(o) / (o.nome + "_" + o.treno + ".html") : o.output;
  // replace_file returns a failure only when the write did not succeed; in that case the run ends
  // with the I/O exit status.
  if (const auto e = replace_file(target, view_page(view_data(input)))) {
    err << kCommand << ": " << e->file.string() << ": " << e->reason << "\n";
    return tool_exit::kIoOrUsage;
  }
  out << "scritto " << target.string() << "\n";
  return tool_exit::kOk;
}

// The page of the descriptions, compiled in memory. A pair with an error
// gets what `scenario check` prints and no page.
int write_page_of_descriptions(const ViewArgs& o, const DescriptionFiles& files, std::ostream& out,
                               std::ostream& err) {
  const CheckedRoute checked =
      checked_route(o.nome, o.treno, load_description(files.linea), load_description(files.treno), true);
  // Without a route the errors are printed as the check command prints them, and the run ends with
  // the data exit status.
  if (!checked.route) {
    print_diagnostics(checked.check, files, err);
    err << check_summary(checked.check) << "\n";
    err << kCommand << ": le descrizioni contengono errori: nessuna pagina scritta (--compiled disegna i file "
        << "compilati)\n";
    return tool_exit::kData;
  }
  // A route can still carry warnings, so the check's diagnostics go onto the page as well.
  return write_page(o, view_input(o.nome, o.treno, *checked.route, diagnostics_json(checked.check, files)), out,
                    err);
}

}  // namespace

// The input holds pointers into `route`, so `route` must outlive the input and the page built from
// it.
ViewInput view_input(const std::string& nome, const std::string& treno, const RouteInMemory& route,
                     nlohmann::ordered_json diagnostics) {
  ViewInput input;
  input.records = &route.records;
  input.track = &route.track;
  // Without a geometry the page shows the no_plan text instead of a plan.
  input.geometry = route.geometry ? &*route.geometry : nullptr;
  input.no_plan = "Pianta non disponibile: la descrizione della linea non dà una geometria";
  input.title = nome + " - treno " + treno;
  input.diagnostics = std::move(diagnostics);
  // An empty folder gives the bare file names, which the page uses to label where each line came
  // from.
  const FileNames names = file_names("", nome, treno);
  input.origins = &route.origins;
  input.line_file = names.linea_txt.filename().string();
  input.train_file = names.treno_txt.filename().string();
  return input;
}

// Draws the compiled files. Both the .sim and the .dat must exist, and the first missing one ends
// the run. The hint depends on --compiled: without it, reaching here means the descriptions were
// not both present.
int write_view_page(const ViewArgs& o, const std::optional<nlohmann::ordered_json>& diagnostics,
                    std::ostream& out, std::ostream& err) {
  if (!name_parts_ok(o.nome, o.treno, kCommand, err)) return tool_exit::kIoOrUsage;
  const FileNames descriptions = file_names(o.dir, o.nome, o.treno);
  const FileNames compiled = file_names(compiled_dir(o), o.nome, o.treno);
  for (const fs::path& file : {compiled.sim, compiled.dat}) {
    if (fs::exists(file)) continue;
    err << kCommand << ": manca il file compilato " << file.string() << ": ";
    if (o.compiled)
      err << "compilare prima con «scenario compile " << o.nome << " " << o.treno << "»\n";
    else
      err << "senza le due descrizioni (" << descriptions.linea_txt.string() << ", "
          << descriptions.treno_txt.string() << ") non c'è niente da disegnare\n";
    return tool_exit::kIoOrUsage;
  }
  // load_scenario reports its own failure to `err`; only the exit status is decided here.
  const auto loaded = load_scenario(compiled, descriptions, kCommand, err);
  if (!loaded) return tool_exit::kIoOrUsage;

  ViewInput input;
  input.records = &loaded->records;
  input.track = &loaded->track;
  input.geometry = loaded->geometry ? &*loaded->geometry : nullptr;
  input.no_plan = loaded->no_plan;
  input.title = o.nome + " - treno " + o.treno;
  // The stale-file findings are passed on for the page to show.
  input.stale = loaded->stale;
  input.diagnostics = diagnostics;
  // The descriptions beside compiled files say why only when they are what
  // was compiled.
  const TrackWhy why = why_for_track(compiled.dat, loaded->track, o.dir, true);
  // Without origins, the page gets no description file names or origins to show.
  if (why.origins) {
    input.origins = &*why.origins;
    input.line_file = why.line_file;
    input.train_file = why.train_file;
  }
  return write_page(o, input, out, err);
}

// The names are checked here before any path is built from them; write_view_page checks them again
// because it can also be reached on its own.
int run_view(const ViewArgs& o, std::ostream& out, std::ostream& err) {
  if (!name_parts_ok(o.nome, o.treno, kCommand, err)) return tool_exit::kIoOrUsage;
  const FileNames descriptions = file_names(o.dir, o.nome, o.treno);
  // Both descriptions at hand: they are the route; otherwise the compiled files.
  if (!o.compiled && fs::exists(descriptions.linea_txt) && fs::exists(descriptions.treno_txt))
    return write_page_of_descriptions(o, {descriptions.linea_txt, descriptions.treno_txt}, out, err);
  // check_diagnostics gives the diagnostics list only when at least one description exists.
  return write_view_page(o, check_diagnostics(o, descriptions), out, err);
}

// The flag only forces the compiled files when both descriptions are present; without them the
// compiled files are used anyway.
Command add_view_command(CLI::App& program) {
  auto args = std::make_shared<ViewArgs>();
  CLI::App* command = program.add_subcommand(
      "view", "Scrive una pagina HTML interattiva del percorso NOME TRENO: pianta, profilo, ricerca");
  add_scenario_arguments(command, args->nome, args->treno, args->dir, "cartella delle descrizioni (predefinita: .)");
  add_path_option(command, "--out", args->out, "cartella dei file compilati e della pagina (predefinita: --dir)");
  add_path_option(command, "-o,--output", args->output, "pagina da scrivere (predefinita: OUT/NOME_TRENO.html)");
  command->add_flag("--compiled", args->compiled,
                    "disegna i file compilati anche quando ci sono le descrizioni (senza descrizioni li usa sempre)");
  return {command, [args](std::ostream& out, std::ostream& err) { return run_view(*args, out, err); }};
}

}  // namespace scenario::tools
