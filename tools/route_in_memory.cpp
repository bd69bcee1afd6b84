#include "tools/route_in_memory.h"

#include "compiler/output/compile.h"
#include "tools/diagnostics_output.h"

namespace scenario::tools {

std::variant<RouteInMemory, CheckResult> compile_in_memory(const std::string& nome, const std::string& treno,
                                                           const DescriptionText& linea,
                                                           const DescriptionText& treno_text,
                                                           bool build_geometry) {
  CheckResult check = check_texts(nome, treno, linea, treno_text, build_geometry);
  if (check.fatal != 0 || check.count(Severity::kError) > 0) return check;
  CompilationState s;
  s.nome = nome;
  s.treno = treno;
  compile_texts(s, linea, treno_text, {.build_geometry = build_geometry, .diagnostic_mode = true});
  RouteInMemory route;
  route.records.record = std::move(s.model.record);
  route.track.celle = std::move(s.model.celle);
  if (build_geometry) route.geometry = std::move(s.model.geometry);
  route.origins = std::move(s.origins);
  return route;
}

std::optional<RouteInMemory> route_in_memory(const std::string& nome, const std::string& treno,
                                             const DescriptionFiles& files, std::ostream& err) {
  auto compiled = compile_in_memory(nome, treno, load_description(files.linea), load_description(files.treno));
  if (auto* route = std::get_if<RouteInMemory>(&compiled)) return std::move(*route);
  const CheckResult& check = std::get<CheckResult>(compiled);
  print_diagnostics(check, files, err);
  err << check_summary(check) << "\n";
  return std::nullopt;
}

}  // namespace scenario::tools
