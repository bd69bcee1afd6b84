// What `scenario serve` keeps of a pair of descriptions: the texts last read,
// the last route they compiled to without an error, and what each page gets
// from it (the page, the data document and the events of its stream).
// Nothing here touches the network; serve_command.cpp does.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "compiler/output/check.h"
#include "compiler/text/descriptions.h"

namespace scenario::tools {

// One reading of the descriptions, as every page gets it. `version` counts
// the readings whose texts changed; `route_version` is the last of them that
// compiled without an error, whose route the page draws.
//
// The data document (/route.json) and each event of the stream (its `data:`)
// are one JSON object: {version, current, diagnostics, route}: `version` a
// text naming this reading, `current` true when the route is of the texts as
// they are now, `diagnostics` the check of the texts as they are now (items
// as in view_data.h), `route` the page's data (view_data.h) of the last route
// without an error. An event leaves `route` null when the page already has
// it. The served page carries the same route with `diagnostics` of the texts
// as they are now and `live`: {version, current}.
struct LiveState {
  uint64_t version = 0;
  uint64_t route_version = 0;
  std::string version_text;        // "<server>-<version>": names it across restarts of the server
  bool current = false;
  CheckResult check;               // of the texts as they are now
  std::string page;                // the whole HTML page
  std::string data;                // the data document
  std::string event_with_route;    // an event of the stream, whole ("id: …\ndata: …\n\n")
  std::string event_without_route;
};

class LiveRoute {
 public:
  LiveRoute(std::string nome, std::string treno, DescriptionFiles files, std::string server);

  // Reads both descriptions and, when their bytes differ from the last
  // reading's (or on the first), checks and compiles them and makes a new
  // state. Nothing when the texts are the same.
  std::shared_ptr<const LiveState> read();

  const DescriptionFiles& files() const { return files_; }

 private:
  std::string nome_;
  std::string treno_;
  DescriptionFiles files_;
  std::string server_;
  std::optional<std::pair<DescriptionText, DescriptionText>> texts_;
  uint64_t version_ = 0;
  uint64_t route_version_ = 0;
  nlohmann::ordered_json route_;  // the last route without an error; null before it
};

// The states as the pages' streams wait for them, and how many streams are
// open. Any thread may call any member.
class LiveHub {
 public:
  explicit LiveHub(std::shared_ptr<const LiveState> first);

  void publish(std::shared_ptr<const LiveState> state);
  std::shared_ptr<const LiveState> current() const;

  // The version a page names (by its version text), or 0 for any text this
  // server never gave.
  uint64_t version_of(const std::string& version_text) const;

  // The state once it is newer than `seen`, or null after `timeout` or once
  // closed.
  std::shared_ptr<const LiveState> wait_newer(uint64_t seen, std::chrono::milliseconds timeout) const;

  // Ends every wait for good: the server is stopping.
  void close();
  bool closed() const;

  // A place for one more stream, or false when `limit` are open; each place
  // taken is given back with leave_stream.
  bool join_stream(int limit);
  void leave_stream();
  int streams() const;
  // Waits up to `timeout` for every stream to have ended; false if some are left.
  bool wait_no_streams(std::chrono::milliseconds timeout) const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::shared_ptr<const LiveState> state_;
  std::map<std::string, uint64_t> versions_;
  bool closed_ = false;
  int streams_ = 0;
};

// The event to send a page that has seen `seen`: with the route when the
// page lacks it.
const std::string& event_for(const LiveState& state, uint64_t seen);

// The size and time of both descriptions, to tell a save without reading.
struct DescriptionStamp {
  struct File {
    bool exists = false;
    uintmax_t size = 0;
    std::filesystem::file_time_type time{};
    bool operator==(const File&) const = default;
  };
  File linea;
  File treno;
  bool operator==(const DescriptionStamp&) const = default;
};
DescriptionStamp stamp_of(const DescriptionFiles& files);

// Tells when a changed pair is to be read again: once its stamp has stayed
// the same for `settle` since the last change, so that a burst of saves, or
// a file still being written, is read once.
class SaveWatch {
 public:
  SaveWatch(DescriptionStamp first, std::chrono::milliseconds settle) : last_(first), settle_(settle) {}
  bool due(const DescriptionStamp& now, std::chrono::steady_clock::time_point at);

 private:
  DescriptionStamp last_;
  std::chrono::milliseconds settle_;
  std::optional<std::chrono::steady_clock::time_point> changed_at_;
};

}  // namespace scenario::tools
