/*
 * Finds compiled files that no longer match each other or their descriptions. Each of the
 * geometry, records and track files present makes a Claim about the route's end: a last metre, or
 * a last cell for the track. The claims are compared pairwise and the odd one out is reported.
 * Separately, any compiled file older than one of its descriptions is reported. descriptions_of
 * derives, from a compiled file's name, the description files it comes from.
 */
#include "tools/stale_files.h"

#include <cmath>
#include <optional>
#include <system_error>

#include "common/file_names.h"
#include "compiler/model/numbers.h"

namespace scenario::tools {
namespace {

namespace fs = std::filesystem;

// One file's idea of the route: the model's last metre (route length + 7000)
// for the records and the geometry, the last cell for the track.
struct Claim {
  // Points into the CompiledSet, so a Claim must not outlive it.
  const fs::path* file = nullptr;
  std::string what;  // "la geometria", ...
  std::optional<int64_t> last_metre;
  std::optional<int64_t> last_cell;
  // Example: last_metre 19000 gives 19000 − 7000 = 12000 m. A track's last_cell 380 gives 380 × 50
  // − 7000 = 12000 m, only to the nearest cell.
  int64_t route_length() const {
    return last_metre ? *last_metre - kModelExtension : *last_cell * 50 - kModelExtension;
  }
};

// Example: metre 19000 gives 19000 / 50 = 380, rounded with nearest_even when the division is not
// exact.
int64_t cell_of_last_metre(int64_t metre) {
  return static_cast<int64_t>(nearest_even(static_cast<double>(metre) / 50));
}

// Two metre claims must match exactly. Otherwise the comparison is done in cells, converting the
// metre claim when there is one. When neither claim has a metre, both are track cells.
bool agree(const Claim& a, const Claim& b) {
  if (a.last_metre && b.last_metre) return *a.last_metre == *b.last_metre;
  const Claim& cells = a.last_cell ? a : b;
  const Claim& metres = a.last_cell ? b : a;
  if (!metres.last_metre) return *a.last_cell == *b.last_cell;
  return cell_of_last_metre(*metres.last_metre) == *cells.last_cell;
}

// "circa" marks a length derived from cells, which is only as fine as 50 m.
std::string length_text(const Claim& c) {
  return (c.last_cell ? "circa " : "") + std::to_string(c.route_length()) + " m";
}

// The message names the odd file's length and the other file's length, and is flagged true, unlike
// the age entries in stale_files, which are flagged false.
StaleFile odd_one(const Claim& odd, const Claim& other) {
  return {*odd.file,
          odd.what + " è per un percorso di " + length_text(odd) + ", " + other.file->filename().string() +
              " per uno di " + length_text(other) + ": non appartiene alla stessa compilazione",
          true};
}

// Claims are gathered in a fixed order: geometry, records, track. Empty geometry or track makes no
// claim. The geometry's last metre is its last x index; the records' is the train slot's fine_zona
// plus the model extension.
std::vector<StaleFile> length_mismatches(const CompiledSet& s) {
  std::vector<Claim> claims;
  if (s.geometry && !s.geometry->x.empty())
    claims.push_back({&s.geometry_file, "la geometria", static_cast<int64_t>(s.geometry->x.size()) - 1, {}});
  if (s.records)
    claims.push_back({&s.records_file, "il file dei record", int64_t{s.records->record[kTrainDataSlot].fine_zona} + kModelExtension, {}});
  if (s.track && !s.track->celle.empty())
    claims.push_back({&s.track_file, "il tracciato", {}, static_cast<int64_t>(s.track->celle.size()) - 1});

  std::vector<StaleFile> stale;
  // With fewer than two claims there is nothing to compare.
  if (claims.size() < 2) return stale;
  if (claims.size() == 2) {
    // Of two, the first listed: the geometry when it is one of them, since a
    // run without geometry leaves an old one in place.
    if (!agree(claims[0], claims[1])) stale.push_back(odd_one(claims[0], claims[1]));
    return stale;
  }
  // Of three, the one that disagrees with both others; all three when no two agree.
  for (size_t i = 0; i < 3; ++i) {
    const Claim& a = claims[(i + 1) % 3];
    const Claim& b = claims[(i + 2) % 3];
    if (agree(a, b) && !agree(claims[i], a)) stale.push_back(odd_one(claims[i], a));
  }
  // When no claim was found against a pair that agrees, every claim is reported against the next
  // one in turn.
  if (stale.empty() && !agree(claims[0], claims[1]) && !agree(claims[1], claims[2]))
    for (size_t i = 0; i < 3; ++i) stale.push_back(odd_one(claims[i], claims[(i + 1) % 3]));
  return stale;
}

}  // namespace

// Length mismatches come first, then at most one age entry per compiled file. A file or
// description whose time cannot be read is skipped. The first description strictly newer than the
// file is named, and the loop stops there.
std::vector<StaleFile> stale_files(const CompiledSet& set, const std::vector<fs::path>& descriptions) {
  std::vector<StaleFile> stale = length_mismatches(set);
  for (const fs::path* file : {&set.geometry_file, &set.records_file, &set.track_file}) {
    std::error_code ec;
    if (file->empty()) continue;
    const auto written = fs::last_write_time(*file, ec);
    if (ec) continue;
    for (const fs::path& description : descriptions) {
      const auto changed = fs::last_write_time(description, ec);
      if (ec || !(written < changed)) continue;
      stale.push_back({*file, "è più vecchio di " + description.filename().string() + ": va compilato di nuovo", false});
      break;
    }
  }
  return stale;
}

// Returns no paths for names ending in neither .dat nor .sim. The suffix must be strictly shorter
// than the whole name, so a file named just "_linea.dat" falls through to the general .dat case.
std::vector<fs::path> descriptions_of(const fs::path& compiled_file) {
  const std::string name = compiled_file.filename().string();
  const fs::path folder = compiled_file.parent_path();
  const auto ends_with = [&](const std::string& suffix) {
    return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
  };
  // Checked before ".dat", which a line file also ends with. Example: Nord_linea.dat gives
  // Nord_linea.txt.
  if (ends_with("_linea.dat")) return {folder / (name.substr(0, name.size() - 4) + ".txt")};
  if (!ends_with(".dat") && !ends_with(".sim")) return {};
  // Example: Nord_1.sim gives Nord_1-.txt, plus the line description of the nome part whenever
  // split_nome_treno can split the name.
  const std::string nome_treno = name.substr(0, name.size() - 4);
  std::vector<fs::path> found{folder / (nome_treno + "-.txt")};
  if (const auto split = split_nome_treno(nome_treno)) found.push_back(folder / (split->nome + "_linea.txt"));
  return found;
}

}  // namespace scenario::tools
