/*
 * Converts between UTF-8 texts and positions counted in UTF-16 or UTF-8 units, and turns UTF-8
 * into Windows-1252 bytes. code_point_at decodes one code point, treating a byte that starts no
 * well-formed sequence (as utf8_sequence reports) as one code point of its own, and units gives
 * that code point's width; the position functions all walk a line with this pair. Lines end at CR
 * LF, LF or CR alike through next_line, so text_line, line_start, text_end and windows1252_text
 * number lines the same way.
 */
#include "tools/lsp/lsp_text.h"

#include "common/windows1252.h"

namespace scenario::tools {
namespace {

// The code point at `at` and its length in bytes; a byte that starts no
// well-formed sequence is one code point of its own.
std::pair<char32_t, size_t> code_point_at(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const size_t length = utf8_sequence(text, at);
  // Such a byte is below 0x10000 and one byte long, so it is one unit in either encoding.
  if (length == 0) return {byte(at), 1};
  // The lead byte gives 5, 4 or 3 bits for sequences of 2, 3 or 4 bytes, and each continuation
  // byte adds 6: C3 88 gives (0x03 << 6) | 0x08 = 0xC8.
  char32_t cp = byte(at) & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
  for (size_t i = 1; i < length; ++i) cp = (cp << 6) | (byte(at + i) & 0x3F);
  return {cp, length};
}

int units(char32_t cp, size_t bytes, PositionEncoding encoding) {
  if (encoding == PositionEncoding::kUtf8) return static_cast<int>(bytes);
  // Code points above 0xFFFF take a surrogate pair in UTF-16: a four-byte emoji is 4 units in
  // UTF-8 and 2 in UTF-16.
  return cp > 0xFFFF ? 2 : 1;
}

// Where the line after the one starting at `at` starts (past its CR LF, LF
// or CR), or npos for the last line.
size_t next_line(std::string_view text, size_t at) {
  const size_t end = text.find_first_of("\r\n", at);
  if (end == std::string_view::npos) return end;
  // CR LF is one end of two bytes; a CR at the very end or before anything else is an end of one.
  return end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
}

// The offset at which line `line` starts, or the text's size past the last.
size_t line_start(std::string_view text, int line) {
  size_t at = 0;
  for (int n = 0; n < line; ++n) {
    at = next_line(text, at);
    // Past the last line the text's size is returned, so text_line gives an empty line there.
    if (at == std::string_view::npos) return text.size();
  }
  return at;
}

}  // namespace

std::string_view text_line(std::string_view text, int line) {
  const size_t start = line_start(text, line);
  const size_t end = text.find_first_of("\r\n", start);
  return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

TextPosition text_end(std::string_view text, PositionEncoding encoding) {
  int line = 0;
  size_t start = 0;
  for (size_t next; (next = next_line(text, start)) != std::string_view::npos; start = next) ++line;
  return {line, characters(text.substr(start), encoding)};
}

std::string_view without_blanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> row_fields(std::string_view row) {
  std::vector<std::string_view> fields;
  for (size_t at = 0;;) {
    const size_t comma = row.find(',', at);
    // n commas give n+1 fields: "a,,b" gives "a", "" and "b", and an empty row gives one empty
    // field.
    fields.push_back(row.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
    if (comma == std::string_view::npos) return fields;
    at = comma + 1;
  }
}

size_t byte_offset(std::string_view text, TextPosition at, PositionEncoding encoding) {
  const size_t start = line_start(text, at.line);
  const std::string_view line = text_line(text, at.line);
  size_t offset = 0;
  int character = 0;
  // Stops before the code point that would pass at.character, so a character inside a surrogate
  // pair lands on its start and running out of line gives the line's end.
  while (offset < line.size()) {
    const auto [cp, length] = code_point_at(line, offset);
    const int next = character + units(cp, length, encoding);
    if (next > at.character) break;
    character = next;
    offset += length;
  }
  // For a line past the text, start is the text's size and the line is empty, so the result is
  // that size.
  return start + offset;
}

int characters(std::string_view text, PositionEncoding encoding) {
  int character = 0;
  for (size_t offset = 0; offset < text.size();) {
    const auto [cp, length] = code_point_at(text, offset);
    character += units(cp, length, encoding);
    offset += length;
  }
  return character;
}

size_t code_point_offset(std::string_view line, int index) {
  size_t offset = 0;
  for (int n = 0; n < index && offset < line.size(); ++n) offset += code_point_at(line, offset).second;
  return offset;
}

int character_of(std::string_view line, int index, PositionEncoding encoding) {
  return characters(line.substr(0, code_point_offset(line, index)), encoding);
}

Windows1252Text windows1252_text(std::string_view utf8) {
  Windows1252Text out;
  out.bytes.reserve(utf8.size());
  int line = 0, code_point = 0;
  for (size_t at = 0; at < utf8.size();) {
    const auto [cp, length] = code_point_at(utf8, at);
    // A lone byte of 0x80 or more that starts no sequence is never mapped: it becomes '?' and is
    // listed as that byte.
    const bool sequence = length > 1 || cp < 0x80;
    const auto byte = sequence ? to_windows1252(cp) : std::nullopt;
    if (byte) {
      out.bytes += *byte;
    } else {
      out.bytes += '?';
      // code_point counts code points from the line's start, matching character_of's index.
      out.unencodable.push_back({line, code_point, std::string(utf8.substr(at, length))});
    }
    // Lines as text_line counts them: CR LF is one end.
    const bool cr_lf = cp == '\r' && at + 1 < utf8.size() && utf8[at + 1] == '\n';
    if ((cp == '\n' || cp == '\r') && !cr_lf) {
      ++line;
      code_point = 0;
    } else if (!cr_lf) {
      ++code_point;
    }
    at += length;
  }
  return out;
}

}  // namespace scenario::tools
