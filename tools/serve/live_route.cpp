/*
 * Turns the descriptions on disk into states for the live server and passes them between threads.
 * LiveRoute::read reloads both texts and returns null when both match the last reading. Otherwise
 * it checks and compiles them, keeping the last route without errors across readings. LiveHub
 * keeps the latest state, the version texts, the closed flag and the stream count under one mutex,
 * and wakes all waiters on one condition variable after each change. stamp_of and SaveWatch use
 * sizes and times to tell when a burst of saves has settled.
 */
#include "tools/serve/live_route.h"

#include <sstream>
#include <system_error>

#include "tools/diagnostics_output.h"
#include "tools/json_text.h"
#include "tools/route_in_memory.h"
#include "tools/text.h"
#include "tools/view/view_command.h"
#include "tools/view/view_data.h"
#include "tools/view/view_page.h"

namespace scenario::tools {
namespace {

using Json = nlohmann::ordered_json;

// found is compared too, so a missing file differs from a present one even when the bytes are
// equal.
bool same(const DescriptionText& a, const DescriptionText& b) { return a.found == b.found && a.bytes == b.bytes; }

// In the server-sent events format the id line sets the stream's last event id, and the blank line
// ends the event.
std::string event_text(const std::string& id, const Json& document) {
  // Compact JSON holds no line break, so the data is one `data:` line.
  return "id: " + id + "\ndata: " + json_text(document, -1) + "\n\n";
}

// Until the descriptions first compile without an error there is no route
// to draw: a page that lists the diagnostics and asks again every second,
// so that it becomes the route's page once a save is right.
std::string waiting_page(const std::string& title, const CheckResult& check, const DescriptionFiles& files) {
  std::ostringstream diagnostics;
  print_diagnostics(check, files, diagnostics);
  diagnostics << check_summary(check) << "\n";
  return "<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta http-equiv=\"refresh\" content=\"1\">\n<title>" +
         xml_escape(title) + " (in attesa)</title>\n</head>\n<body>\n<h1>" + xml_escape(title) +
         "</h1>\n<p id=\"waiting\">Non c'è ancora un percorso da disegnare: le descrizioni contengono errori. "
         "La pagina si ricarica da sola e mostra il percorso al primo salvataggio senza errori.</p>\n"
         "<pre id=\"diagnostics\">" +
         xml_escape(diagnostics.str()) + "</pre>\n</body>\n</html>\n";
}

}  // namespace

LiveRoute::LiveRoute(std::string nome, std::string treno, DescriptionFiles files, std::string server)
    : nome_(std::move(nome)), treno_(std::move(treno)), files_(std::move(files)), server_(std::move(server)) {}

std::shared_ptr<const LiveState> LiveRoute::read() {
  std::pair<DescriptionText, DescriptionText> texts{load_description(files_.linea), load_description(files_.treno)};
  if (texts_ && same(texts_->first, texts.first) && same(texts_->second, texts.second)) return nullptr;
  texts_ = std::move(texts);

  auto state = std::make_shared<LiveState>();
  state->version = ++version_;
  const CheckedRoute checked = checked_route(nome_, treno_, texts_->first, texts_->second, true);
  state->check = checked.check;
  const Json diagnostics = diagnostics_json(checked.check, files_);
  // Without a new route, route_ and route_version_ keep the last good one: an error at reading 3
  // after a good reading 2 gives version 3, route_version 2 and current false.
  if (checked.route) {
    route_ = view_data(view_input(nome_, treno_, *checked.route, diagnostics));
    route_version_ = version_;
  }
  state->route_version = route_version_;
  state->current = route_version_ == version_;
  state->version_text = server_ + "-" + std::to_string(version_);

  Json document = {{"version", state->version_text},
                   {"current", state->current},
                   {"diagnostics", diagnostics},
                   {"route", route_}};
  state->data = json_text(document, -1);
  state->event_with_route = event_text(state->version_text, document);
  // The same document with route set to null, for pages whose seen version already covers the
  // route.
  document["route"] = nullptr;
  state->event_without_route = event_text(state->version_text, document);
  if (!route_.is_null()) {
    Json page = route_;
    page["diagnostics"] = diagnostics;
    page["live"] = {{"version", state->version_text}, {"current", state->current}};
    state->page = view_page(page, PageOrigin::kServer);
  } else {
    state->page = waiting_page(nome_ + " - treno " + treno_, checked.check, files_);
  }
  return state;
}

LiveHub::LiveHub(std::shared_ptr<const LiveState> first) { publish(std::move(first)); }

// The map keeps every version text ever published, so version_of can still translate the texts
// held by older pages.
void LiveHub::publish(std::shared_ptr<const LiveState> state) {
  {
    const std::lock_guard lock(mutex_);
    versions_[state->version_text] = state->version;
    state_ = std::move(state);
  }
  changed_.notify_all();
}

std::shared_ptr<const LiveState> LiveHub::current() const {
  const std::lock_guard lock(mutex_);
  return state_;
}

uint64_t LiveHub::version_of(const std::string& version_text) const {
  const std::lock_guard lock(mutex_);
  const auto found = versions_.find(version_text);
  // An unknown text gives 0, which is below any route_version of 1 or more, so such a page is sent
  // the route.
  return found == versions_.end() ? 0 : found->second;
}

std::shared_ptr<const LiveState> LiveHub::wait_newer(uint64_t seen, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  // The predicate guards against spurious wakeups. Once closed, null is returned even if a newer
  // state exists.
  const bool newer = changed_.wait_for(lock, timeout, [&] { return closed_ || state_->version > seen; });
  if (!newer || closed_) return nullptr;
  return state_;
}

void LiveHub::close() {
  {
    const std::lock_guard lock(mutex_);
    closed_ = true;
  }
  changed_.notify_all();
}

bool LiveHub::closed() const {
  const std::lock_guard lock(mutex_);
  return closed_;
}

bool LiveHub::join_stream(int limit) {
  const std::lock_guard lock(mutex_);
  if (closed_ || streams_ >= limit) return false;
  ++streams_;
  return true;
}

void LiveHub::leave_stream() {
  {
    const std::lock_guard lock(mutex_);
    --streams_;
  }
  changed_.notify_all();
}

bool LiveHub::wait_no_streams(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return streams_ == 0; });
}

int LiveHub::streams() const {
  const std::lock_guard lock(mutex_);
  return streams_;
}

const std::string& event_for(const LiveState& state, uint64_t seen) {
  // A page that saw version 2 gets the route when route_version is 3, and gets route null when
  // route_version is 2, even if version is 5.
  return seen < state.route_version ? state.event_with_route : state.event_without_route;
}

DescriptionStamp stamp_of(const DescriptionFiles& files) {
  const auto one = [](const std::filesystem::path& file) {
    DescriptionStamp::File f;
    std::error_code e;
    // The error_code overloads do not throw. A missing or non-regular file has exists false, and a
    // failed size or time read is kept as 0 or the default time.
    f.exists = std::filesystem::is_regular_file(file, e);
    if (!f.exists) return f;
    f.size = std::filesystem::file_size(file, e);
    if (e) f.size = 0;
    f.time = std::filesystem::last_write_time(file, e);
    if (e) f.time = {};
    return f;
  };
  return {one(files.linea), one(files.treno)};
}

bool SaveWatch::due(const DescriptionStamp& now, std::chrono::steady_clock::time_point at) {
  if (!(now == last_)) {
    last_ = now;
    changed_at_ = at;
    return false;
  }
  // With a settle of 300 ms: a changed stamp at 0 ms returns false, the same stamp at 200 ms
  // returns false and at 350 ms returns true. Further calls return false until the stamp changes
  // again.
  if (!changed_at_ || at - *changed_at_ < settle_) return false;
  changed_at_.reset();
  return true;
}

}  // namespace scenario::tools
