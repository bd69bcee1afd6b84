/*
 * Tests the position helpers of lsp_text and the frame reader of lsp_framing. A line mixing one-,
 * two- and four-byte sequences, set between a CR LF line and an LF line, is probed with positions
 * in both encodings against expected byte offsets. windows1252_text is checked for its '?' marks
 * and where it lists them. Each framing case is read with a 100-byte limit, checking every
 * expected frame's kind and body, a problem text for each non-message, and then kEnd.
 */
#include "tools/lsp/lsp_text.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tools/lsp/lsp_framing.h"

namespace scenario::tools {
namespace {

// "aÈ😀b": one byte, two bytes, four bytes (two UTF-16 units), one byte.
const std::string kLine = "a\xC3\x88\xF0\x9F\x98\x80" "b";

TEST(LspText, PositionsInEitherEncodingName) {
  const std::string text = "zero\r\n" + kLine + "\nlast";
  const struct {
    TextPosition at;
    PositionEncoding encoding;
    size_t offset;
  } cases[] = {
      {{1, 0}, PositionEncoding::kUtf16, 6},
      {{1, 2}, PositionEncoding::kUtf16, 9},   // before the emoji
      {{1, 3}, PositionEncoding::kUtf16, 9},   // inside its surrogate pair: its start
      {{1, 4}, PositionEncoding::kUtf16, 13},  // after it
      {{1, 3}, PositionEncoding::kUtf8, 9},
      {{1, 7}, PositionEncoding::kUtf8, 13},
      {{1, 99}, PositionEncoding::kUtf16, 14},  // past the line's end: its end
      {{2, 4}, PositionEncoding::kUtf16, 19},
      {{9, 0}, PositionEncoding::kUtf16, 19},   // past the text: its end
  };
  for (const auto& c : cases) {
    EXPECT_EQ(byte_offset(text, c.at, c.encoding), c.offset)
        << c.at.line << ":" << c.at.character << (c.encoding == PositionEncoding::kUtf8 ? " utf-8" : " utf-16");
  }
  EXPECT_EQ(text_line(text, 1), kLine);
  // A lone CR ends a line.
  EXPECT_EQ(text_line("a\rb", 1), "b");
  // Code point 3 is "b", after 1 + 1 + 2 UTF-16 units or 1 + 2 + 4 bytes.
  EXPECT_EQ(character_of(kLine, 3, PositionEncoding::kUtf16), 4);
  EXPECT_EQ(character_of(kLine, 3, PositionEncoding::kUtf8), 7);
  // 1 + 1 + 2 + 1 units.
  EXPECT_EQ(characters(kLine, PositionEncoding::kUtf16), 5);
}

TEST(LspText, WhatTheCodePageLacksIsMarkedInPlace) {
  // È and € are in Windows-1252; ✓ and 😀 are not.
  const Windows1252Text t = windows1252_text("\xC3\x88\xE2\x82\xAC\r\nx\xE2\x9C\x93y\xF0\x9F\x98\x80");
  // Each unencodable character becomes a single '?', so later columns stay put, and CR LF passes
  // through unchanged.
  EXPECT_EQ(t.bytes, "\xC8\x80\r\nx?y?");
  ASSERT_EQ(t.unencodable.size(), 2u);
  EXPECT_EQ(t.unencodable[0].line, 1);
  EXPECT_EQ(t.unencodable[0].code_point, 1);
  EXPECT_EQ(t.unencodable[0].character, "\xE2\x9C\x93");
  EXPECT_EQ(t.unencodable[1].code_point, 3);
}

TEST(LspFraming, FramesAndWhatIsNotOne) {
  // 300 bytes, over the limit of 100 given to read_frame.
  const std::string big(300, 'x');
  const struct {
    const char* what;
    std::string stream;
    std::vector<std::pair<Frame::Kind, std::string>> frames;  // then the end
  } cases[] = {
      {"two messages", framed("{}") + framed("[1]"),
       {{Frame::Kind::kMessage, "{}"}, {Frame::Kind::kMessage, "[1]"}}},
      {"other headers, any case, LF alone",
       "content-length: 2\nContent-Type: application/vscode-jsonrpc; charset=utf-8\r\n\r\n{}",
       {{Frame::Kind::kMessage, "{}"}}},
      {"no length, then a good one", "Content-Type: x\r\n\r\n" + framed("{}"),
       {{Frame::Kind::kBadHeader, ""}, {Frame::Kind::kMessage, "{}"}}},
      {"a length that is no number", "Content-Length: 2x\r\n\r\n" + framed("{}"),
       {{Frame::Kind::kBadHeader, ""}, {Frame::Kind::kMessage, "{}"}}},
      {"a negative length", "Content-Length: -2\r\n\r\n" + framed("{}"),
       {{Frame::Kind::kBadHeader, ""}, {Frame::Kind::kMessage, "{}"}}},
      {"a header line without a colon", "Content-Length 2\r\n\r\n" + framed("{}"),
       {{Frame::Kind::kBadHeader, ""}, {Frame::Kind::kMessage, "{}"}}},
      {"an endless header line", "X: " + std::string(5000, 'y') + "\r\n\r\n" + framed("{}"),
       {{Frame::Kind::kBadHeader, ""}, {Frame::Kind::kMessage, "{}"}}},
      {"a body over the limit is passed over", framed(big) + framed("{}"),
       {{Frame::Kind::kTooLarge, ""}, {Frame::Kind::kMessage, "{}"}}},
      {"the stream ends inside a body", "Content-Length: 10\r\n\r\n{}", {}},
      {"the stream ends inside a header", "Content-Len", {}},
      {"a body over the limit, cut short", "Content-Length: 5000\r\n\r\nxx", {}},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.stream);
    for (const auto& [kind, body] : c.frames) {
      const Frame f = read_frame(in, 100);
      EXPECT_EQ(f.kind, kind) << c.what;
      EXPECT_EQ(f.body, body) << c.what;
      if (kind != Frame::Kind::kMessage) {
        EXPECT_FALSE(f.problem.empty()) << c.what;
      }
    }
    // After the listed frames the stream must be at its end, including where it stops inside a
    // header or body.
    EXPECT_EQ(read_frame(in, 100).kind, Frame::Kind::kEnd) << c.what;
  }
}

}  // namespace
}  // namespace scenario::tools
