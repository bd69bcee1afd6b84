/*
 * Converts between single-byte Windows-1252 text and UTF-8 and checks UTF-8 well-formedness.
 * to_utf8 maps bytes 0x80..0x9F through k1252 and takes every other byte as its own code point,
 * while to_windows1252 looks the other way. utf8_sequence is the one validator: is_utf8,
 * utf8_as_written and character_column walk a text by it, taking a nonzero length as one
 * character.
 */
#include "common/windows1252.h"

#include <algorithm>
#include <iterator>

namespace scenario {

namespace {

// Code points of 0x80..0x9F in Windows-1252; the five unassigned bytes keep
// their Latin-1 code point.
constexpr char16_t k1252[32] = {0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021,
                                0x2C6,  0x2030, 0x160,  0x2039, 0x152,  0x8D,   0x17D,  0x8F,
                                0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};

}  // namespace

std::optional<char> to_windows1252(char32_t cp) {
  // Bytes below 0x80 and 0xA0..0xFF equal their code point, so only 0x80..0x9F need the table; a
  // code point found nowhere, such as U+0100, gives nothing.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (size_t i = 0; i < std::size(k1252); ++i)
    if (k1252[i] == cp) return static_cast<char>(0x80 + i);
  return std::nullopt;
}

std::string to_utf8(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    // Example: byte 0xE9 is outside the table range, so cp is 0xE9 and the two-byte branch writes
    // 0xC3 0xA9.
    const char32_t cp = (b >= 0x80 && b < 0xA0) ? k1252[b - 0x80] : b;
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

std::string quoted_utf8(std::string_view text) { return quoted(to_utf8(text)); }

std::string quoted(std::string_view utf8) {
  std::string out = "«";
  for (const char c : utf8) {
    if (c == '"') {
      out += "＂";
    } else {
      out += c;
    }
  }
  return out + "»";
}

size_t utf8_sequence(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  // Leads 0xC0, 0xC1 and above 0xF4 give 0, as they only start overlong or out-of-range forms;
  // `at` must be below text.size().
  const size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  }
  // No overlong form, no surrogate, nothing past U+10FFFF.
  const unsigned char second = byte(at + 1);
  // The lead alone cannot exclude these, so the second byte does: E0 80 would be overlong and ED
  // A0 a surrogate.
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) || (lead == 0xF0 && second < 0x90) ||
      (lead == 0xF4 && second >= 0x90)) {
    return 0;
  }
  return length;
}

bool is_utf8(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) < 0x80) continue;
    const size_t n = utf8_sequence(text, i);
    if (n == 0) return false;
    i += n - 1;
  }
  return true;
}

bool saved_as_utf8(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) return true;
  // Pure ASCII is well-formed UTF-8 but returns false here unless the mark is present.
  return is_utf8(bytes) && std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
}

std::string utf8_as_written(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (const size_t n = utf8_sequence(text, i)) {
      out.append(text.substr(i, n));
      i += n - 1;
    } else {
      // A byte starting no valid sequence, a lone continuation byte included, is read as
      // Windows-1252 and re-encoded.
      out += to_utf8(text.substr(i, 1));
    }
  }
  return out;
}

int character_column(std::string_view line, int byte_column) {
  // A byte_column of 1 or less leaves `before` empty and gives 1. Example: bytes C3 A9 3D with
  // byte_column 3 count one sequence, giving column 2.
  const std::string_view before = line.substr(0, static_cast<size_t>(std::max(byte_column - 1, 0)));
  int column = 1;
  for (size_t i = 0; i < before.size(); ++i, ++column) {
    if (const size_t n = utf8_sequence(before, i)) i += n - 1;
  }
  return column;
}

}  // namespace scenario
