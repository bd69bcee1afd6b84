/*
 * Tests for the live route, the hub and the save watch. A Pair fixture copies a line and a train
 * description into a temporary folder and rewrites the train text to trigger new readings. One
 * test shows how LiveRoute numbers each reading, keeps the last good route on a fault, and chooses
 * which event a stream gets. Another shows LiveHub matching only its own version names, waking
 * waiters, counting streams and closing. The last shows SaveWatch reporting a change only once the
 * stamp has stayed still for the settle time.
 */
#include "tools/serve/live_route.h"

#include <gtest/gtest.h>

#include "test_support/files.h"

namespace scenario::tools {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using namespace std::chrono_literals;

// Owns the temporary folder, so both description files disappear with the Pair; the train text is
// kept in memory so each save starts again from the original.
struct Pair {
  testing::TempDir dir;
  DescriptionFiles files{dir.path() / "Nord_linea.txt", dir.path() / "Nord_1-.txt"};
  std::string train = testing::read_file(fs::path(TESTDATA_DIR) / "view" / "Nord_1-.txt");
  Pair() {
    fs::copy_file(fs::path(TESTDATA_DIR) / "view" / "Nord_linea.txt", files.linea);
    testing::write_file(files.treno, train);
  }
  void save(const std::string& from, const std::string& to) {
    std::string text = train;
    // Only the first occurrence of `from` is replaced, and `from` must appear in the text: `find`
    // would otherwise return npos and `replace` would throw.
    text.replace(text.find(from), from.size(), to);
    testing::write_file(files.treno, text);
  }
};

Json data_of(const std::string& event) {
  const size_t at = event.find("\ndata: ");
  // The 7 skips the "\ndata: " marker itself, so the rest of the event, up to its blank-line end,
  // is parsed as the JSON payload.
  return Json::parse(event.substr(at + 7));
}

// A reading makes a state only when the texts changed; a fault keeps the
// last route, for the page and for a stream that lacks it, and marks it as
// older than the texts.
TEST(LiveRoute, AFaultKeepsTheLastRouteWithoutAnError) {
  Pair pair;
  LiveRoute route("Nord", "1", pair.files, "s");
  const auto first = route.read();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->current);
  EXPECT_EQ(first->version_text, "s-1");
  // A second reading with unchanged texts yields no state at all, so nothing would be published.
  EXPECT_FALSE(route.read()) << "the same texts again";

  pair.save("segnale,    2800,", "segnale,    1550,");  // error 16
  const auto fault = route.read();
  ASSERT_TRUE(fault);
  EXPECT_FALSE(fault->current);
  // Reading 2 is a fault, but its route is still the one from reading 1.
  EXPECT_EQ(fault->version, 2u);
  EXPECT_EQ(fault->route_version, 1u);
  const Json document = Json::parse(fault->data);
  EXPECT_EQ(document["version"], "s-2");
  EXPECT_EQ(document["current"], false);
  EXPECT_EQ(document["diagnostics"][0]["code"], 16);
  EXPECT_EQ(document["route"], Json::parse(first->data)["route"]);
  EXPECT_TRUE(data_of(fault->event_without_route)["route"].is_null());
  EXPECT_EQ(data_of(fault->event_with_route)["route"], document["route"]);
  EXPECT_EQ(fault->event_with_route.rfind("id: s-2\ndata: ", 0), 0u);
  EXPECT_NE(fault->page.find("\"live\":{\"version\":\"s-2\",\"current\":false}"), std::string::npos);
  // A page that has the route (seen 1) gets no route again; one that has none does.
  EXPECT_EQ(&event_for(*fault, 1), &fault->event_without_route);
  EXPECT_EQ(&event_for(*fault, 0), &fault->event_with_route);

  // Moving a station makes a valid text again, so reading 3 is current and its route is new.
  pair.save("stazione,    6000,", "stazione,    5500,");
  const auto fixed = route.read();
  ASSERT_TRUE(fixed);
  EXPECT_TRUE(fixed->current);
  EXPECT_EQ(fixed->route_version, 3u);
  EXPECT_EQ(Json::parse(fixed->data)["route"]["stations"][1]["position"], 5500);
  // A stream that has only seen version 2, which carried the old route, gets the event with the
  // new route.
  EXPECT_EQ(&event_for(*fixed, 2), &fixed->event_with_route);
}

TEST(LiveHub, NamesOnlyItsOwnVersionsAndWakesTheStreams) {
  Pair pair;
  LiveRoute route("Nord", "1", pair.files, "s");
  LiveHub hub(route.read());
  EXPECT_EQ(hub.version_of("s-1"), 1u);
  // Only the exact name "s-1" matches: another prefix, a later number, trailing space or a leading
  // zero all give 0.
  for (const char* other : {"", "t-1", "s-2", "s-1 ", "s-01"}) EXPECT_EQ(hub.version_of(other), 0u) << other;
  // Nothing newer than version 1 exists yet, so the wait times out empty; from 0 the current state
  // comes back at once.
  EXPECT_FALSE(hub.wait_newer(1, 10ms));
  EXPECT_TRUE(hub.wait_newer(0, 10ms));
  pair.save("stazione,    6000,", "stazione,    5500,");
  hub.publish(route.read());
  EXPECT_EQ(hub.wait_newer(1, 10ms)->version, 2u);
  // The limit is 1: the first join fills it and the second is refused until leave_stream.
  EXPECT_TRUE(hub.join_stream(1));
  EXPECT_FALSE(hub.join_stream(1));
  EXPECT_FALSE(hub.wait_no_streams(10ms));
  hub.leave_stream();
  EXPECT_TRUE(hub.wait_no_streams(10ms));
  hub.close();
  EXPECT_FALSE(hub.wait_newer(0, 10ms)) << "closed: no state, at once";
  EXPECT_FALSE(hub.join_stream(5));
}

// A change is read once it has stayed the same for the settle time; a burst
// of changes moves that time on.
TEST(SaveWatch, ReadsASaveOnceItHasSettled) {
  using Clock = std::chrono::steady_clock;
  DescriptionStamp stamp;
  SaveWatch watch(stamp, 200ms);
  const Clock::time_point t0{};
  // At 1 s the stamp still equals the one the watch started with, so there is nothing to read.
  EXPECT_FALSE(watch.due(stamp, t0 + 1s)) << "nothing changed";
  for (int i = 1; i <= 5; ++i) {
    stamp.treno.size = static_cast<uintmax_t>(i);
    EXPECT_FALSE(watch.due(stamp, t0 + 1s + i * 100ms));
  }
  // The last change was at 1.5 s, so 1.65 s is only 150 ms still and 1.7 s reaches the 200 ms
  // settle time.
  EXPECT_FALSE(watch.due(stamp, t0 + 1s + 650ms));
  EXPECT_TRUE(watch.due(stamp, t0 + 1s + 700ms));
  EXPECT_FALSE(watch.due(stamp, t0 + 2s)) << "read once";
  stamp.linea.exists = true;
  // The line file's change is first seen at 3 s and becomes due at 3.2 s.
  EXPECT_FALSE(watch.due(stamp, t0 + 3s));
  EXPECT_TRUE(watch.due(stamp, t0 + 3s + 200ms));
}

}  // namespace
}  // namespace scenario::tools
