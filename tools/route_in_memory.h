// A pair of descriptions checked and compiled in memory, for the commands
// that print or draw from a route without writing its compiled files.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "compiler/model/state.h"
#include "compiler/output/check.h"
#include "compiler/text/descriptions.h"
#include "readback/decode.h"

namespace scenario::tools {

struct RouteInMemory {
  DecodedRecords records;
  DecodedTrack track;
  std::optional<DecodedGeometry> geometry;  // only when asked for
  Origins origins;  // the rows behind every cell, for the "why" (why_at)
};

// The check of a pair and, when it finds no error, the route compiled from it.
struct CheckedRoute {
  CheckResult check;
  std::optional<RouteInMemory> route;
};

// The route is compiled by the check's diagnostic reading, which keeps the
// origins and, for a pair without errors, compiles what the builder does.
// `with_geometry`: the line geometry is built (and the curve rows read).
CheckedRoute checked_route(const std::string& nome, const std::string& treno, const DescriptionText& linea,
                           const DescriptionText& treno_text, bool with_geometry);

// The compiled records and track of the pair. When the check finds an error,
// its diagnostics and summary go to `err` and there is no route.
std::optional<RouteInMemory> route_in_memory(const std::string& nome, const std::string& treno,
                                             const DescriptionFiles& files, std::ostream& err);

}  // namespace scenario::tools
