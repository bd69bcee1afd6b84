// The protocol's framing on a byte stream: a header block of
// "Name: value" lines, each ended by CR LF, with Content-Length; an empty
// line; then that many bytes of JSON.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace scenario::tools {

struct Frame {
  enum class Kind {
    kMessage,    // `body` holds it
    kEnd,        // the stream ended, maybe inside a frame
    kBadHeader,  // a header block without a usable Content-Length; skipped
    kTooLarge,   // a body over the limit; skipped unread
  };
  Kind kind = Kind::kEnd;
  std::string body;
  std::string problem;  // for kBadHeader and kTooLarge, in Italian
};

// Reads the next frame. A body longer than `max_body` is passed over without
// being kept, so that one huge message costs no memory.
Frame read_frame(std::istream& in, size_t max_body);

// A body in its frame.
std::string framed(std::string_view body);

}  // namespace scenario::tools
