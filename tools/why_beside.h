// The rows behind a compiled track: the descriptions beside it (or in a
// folder given) compiled again in memory, when they are there and are what
// was compiled.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "compiler/model/state.h"
#include "readback/decode.h"

namespace scenario::tools {

struct TrackWhy {
  std::optional<Origins> origins;
  std::string line_file;   // the descriptions' file names, for the places
  std::string train_file;
  std::string note;        // Italian: why there are no origins
};

// `folder` empty: the track's own folder. `with_curves`: the curve rows
// too, read only with the geometry.
TrackWhy why_for_track(const std::filesystem::path& track_file, const DecodedTrack& track,
                       const std::filesystem::path& folder, bool with_curves = false);

}  // namespace scenario::tools
