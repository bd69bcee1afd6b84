#include "tools/lsp/lsp_framing.h"

#include "tools/lsp/lsp_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace scenario::tools {
namespace {

// Longer header lines are not the protocol's: they are cut and the header
// block refused.
constexpr size_t kMaxHeaderLine = 1024;

// One header line without its end (CR LF, or LF alone); nothing at the end
// of the stream. `too_long` is set for a line cut at the limit.
std::optional<std::string> header_line(std::istream& in, bool& too_long) {
  std::string line;
  too_long = false;
  for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    if (line.size() < kMaxHeaderLine) {
      line += static_cast<char>(c);
    } else {
      too_long = true;
    }
  }
  return std::nullopt;
}

bool same_name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

Frame read_frame(std::istream& in, size_t max_body) {
  std::optional<size_t> length;
  std::string problem;
  bool any_line = false;
  for (;;) {
    bool too_long = false;
    const auto line = header_line(in, too_long);
    if (!line) return {};
    if (line->empty()) {
      // Blank lines before a header block are no block at all.
      if (!any_line) continue;
      break;
    }
    any_line = true;
    if (too_long) {
      problem = "riga d'intestazione più lunga di " + std::to_string(kMaxHeaderLine) + " byte";
      continue;
    }
    const size_t colon = line->find(':');
    if (colon == std::string::npos) {
      problem = "riga d'intestazione senza «:»";
      continue;
    }
    if (!same_name(without_blanks(std::string_view(*line).substr(0, colon)), "Content-Length")) continue;
    const std::string_view value = without_blanks(std::string_view(*line).substr(colon + 1));
    size_t n = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
      problem = "Content-Length non è un numero di byte";
      continue;
    }
    length = n;
  }
  if (problem.empty() && !length) problem = "manca Content-Length";
  if (!problem.empty()) return {Frame::Kind::kBadHeader, {}, "intestazione del messaggio non valida: " + problem};
  if (*length > max_body) {
    // Read and dropped in pieces; ignore() would wait for a byte past the
    // body once it has passed over it, and the client waits for our answer.
    std::string piece(size_t{1} << 16, '\0');
    for (size_t left = *length; left > 0;) {
      const size_t n = std::min(left, piece.size());
      in.read(piece.data(), static_cast<std::streamsize>(n));
      if (static_cast<size_t>(in.gcount()) != n) return {};
      left -= n;
    }
    return {Frame::Kind::kTooLarge, {},
            "messaggio di " + std::to_string(*length) + " byte, oltre il limite di " + std::to_string(max_body) +
                " byte: ignorato"};
  }
  Frame frame{Frame::Kind::kMessage, std::string(*length, '\0'), {}};
  in.read(frame.body.data(), static_cast<std::streamsize>(*length));
  if (static_cast<size_t>(in.gcount()) != *length) return {};
  return frame;
}

std::string framed(std::string_view body) {
  return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

}  // namespace scenario::tools
