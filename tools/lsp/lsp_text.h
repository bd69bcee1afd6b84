// The texts an editor sends (UTF-8 in JSON, positions as line and character
// in UTF-16 or UTF-8 code units) against the descriptions' own
// (Windows-1252 bytes, a column per byte).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace scenario::tools {

// The units of a position's character, as agreed at initialisation.
enum class PositionEncoding { kUtf16, kUtf8 };

// A position as the protocol gives it: line and character from 0.
struct TextPosition {
  int line = 0;
  int character = 0;
};

// Line `line` (from 0) of a text, without its end (CR LF, LF or CR); empty
// past the last line.
std::string_view text_line(std::string_view text, int line);

// The position just past the text's last character.
TextPosition text_end(std::string_view text, PositionEncoding encoding);

// A field without the blanks (spaces, tabs) around it.
std::string_view without_blanks(std::string_view field);

// A row's fields: its text cut at every comma, blanks kept.
std::vector<std::string_view> row_fields(std::string_view row);

// The byte offset in the UTF-8 `text` of `at`. A character past its line's
// end is the line's end, one inside a character its start; a line past the
// text is the text's end.
size_t byte_offset(std::string_view text, TextPosition at, PositionEncoding encoding);

// The character of the `index`-th code point (from 0) of a UTF-8 line, in
// `encoding`'s units; past the line's end, the end.
int character_of(std::string_view line, int index, PositionEncoding encoding);

// The characters of a UTF-8 text, in `encoding`'s units.
int characters(std::string_view text, PositionEncoding encoding);

// The byte offset of the `index`-th code point (from 0) of a UTF-8 line;
// past the line's end, its size.
size_t code_point_offset(std::string_view line, int index);

// A character Windows-1252 cannot hold, at line and code point (from 0).
struct Unencodable {
  int line = 0;
  int code_point = 0;
  std::string character;  // UTF-8, or the byte itself when not UTF-8
};

// A UTF-8 text as the descriptions hold it: one byte per code point, so
// columns stay where the editor has them; each character the code page
// lacks becomes '?' and is listed.
struct Windows1252Text {
  std::string bytes;
  std::vector<Unencodable> unencodable;
};
Windows1252Text windows1252_text(std::string_view utf8);

}  // namespace scenario::tools
