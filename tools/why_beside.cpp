/*
 * Recompiles in memory the descriptions beside a compiled track, or in a given folder, to recover
 * where its rows came from. The track's file name must split into nome and treno, both
 * descriptions must exist and be no newer than the track, and their compiled cells must equal the
 * decoded track's. Any failed step returns a TrackWhy holding only an Italian note, plus the
 * description file names once the name is known.
 */
#include "tools/why_beside.h"

#include <system_error>

#include "common/file_names.h"
#include "tools/route_in_memory.h"

namespace scenario::tools {
namespace {

namespace fs = std::filesystem;

// Appended to notes where the descriptions cannot give the rows at all; the newer-file note asks
// for a recompile instead.
constexpr const char* kWithout = ": senza le righe che danno velocità, pendenza, aderenza e oggetti";

}  // namespace

TrackWhy why_for_track(const fs::path& track_file, const DecodedTrack& track, const fs::path& folder,
                       bool with_curves) {
  TrackWhy why;
  const auto name = split_nome_treno(track_file.stem().string());
  if (track_file.extension() != ".dat" || !name) {
    why.note = track_file.filename().string() + " non si chiama NOME_TRENO.dat: non so quali descrizioni cercare" +
               kWithout;
    return why;
  }
  const std::string& nome = name->nome;
  const std::string& treno = name->treno;
  const FileNames names = file_names(folder.empty() ? track_file.parent_path() : folder, nome, treno);
  why.line_file = names.linea_txt.filename().string();
  why.train_file = names.treno_txt.filename().string();
  // Once error is set, by the track's time or a description's, the newer-than check is skipped for
  // the rest of the loop, so files are then only checked for existence.
  std::error_code error;
  const auto compiled_at = fs::last_write_time(track_file, error);
  for (const fs::path& description : {names.linea_txt, names.treno_txt}) {
    if (!fs::exists(description)) {
      why.note = description.string() + " non c'è" + kWithout;
      return why;
    }
    if (!error && fs::last_write_time(description, error) > compiled_at) {
      why.note = description.string() + " è più recente di " + track_file.string() +
                 ": ricompila (scenario compile " + nome + " " + treno + ") per sapere il perché";
      return why;
    }
  }
  CheckedRoute compiled = checked_route(nome, treno, load_description(names.linea_txt),
                                        load_description(names.treno_txt), with_curves);
  auto& route = compiled.route;
  if (!route) {
    why.note = "le descrizioni hanno errori (scenario check " + nome + " " + treno + ")" + kWithout;
  } else if (route->track.celle != track.celle) {
    why.note = "le descrizioni accanto non danno questo tracciato: sono cambiate dalla compilazione" +
               std::string(kWithout);
  } else {
    why.origins = std::move(route->origins);
  }
  return why;
}

}  // namespace scenario::tools
