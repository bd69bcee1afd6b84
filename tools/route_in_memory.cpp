/*
 * Checks a pair of description texts and, only when the check has no fatal outcome and no error,
 * compiles them in diagnostic mode. The records, cells, origins and, if requested, the geometry
 * are then moved out of the compilation state into a RouteInMemory. route_in_memory reads the two
 * files without geometry and prints the diagnostics and summary whenever no route results.
 */
#include "tools/route_in_memory.h"

#include "compiler/output/compile.h"
#include "tools/diagnostics_output.h"

namespace scenario::tools {

CheckedRoute checked_route(const std::string& nome, const std::string& treno, const DescriptionText& linea,
                           const DescriptionText& treno_text, bool with_geometry) {
  CheckedRoute checked{check_texts(nome, treno, linea, treno_text, with_geometry), std::nullopt};
  // A failed check returns with the route left empty, so callers test route rather than check.
  if (checked.check.fatal != 0 || checked.check.count(Severity::kError) > 0) return checked;
  CompilationState s;
  s.nome = nome;
  s.treno = treno;
  compile_texts(s, linea, treno_text, {.build_geometry = with_geometry, .diagnostic_mode = true});
  RouteInMemory route;
  route.records.record = std::move(s.model.record);
  route.track.celle = std::move(s.model.celle);
  if (with_geometry) route.geometry = std::move(s.model.geometry);
  route.origins = std::move(s.origins);
  checked.route = std::move(route);
  return checked;
}

std::optional<RouteInMemory> route_in_memory(const std::string& nome, const std::string& treno,
                                             const DescriptionFiles& files, std::ostream& err) {
  CheckedRoute checked =
      checked_route(nome, treno, load_description(files.linea), load_description(files.treno), false);
  if (!checked.route) {
    print_diagnostics(checked.check, files, err);
    err << check_summary(checked.check) << "\n";
  }
  return std::move(checked.route);
}

}  // namespace scenario::tools
