#include "common/stop_request.h"

#ifdef _WIN32
#include <windows.h>

#include <condition_variable>
#include <mutex>
#else
#include <pthread.h>

#include <csignal>
#include <ctime>
#endif

namespace scenario {

#ifdef _WIN32
namespace {

// The console calls its handler on a thread of its own.
std::mutex stop_mutex;
std::condition_variable stop_changed;
bool stop_requested = false;
bool stop_done = false;

BOOL WINAPI on_console_event(DWORD event) {
  std::unique_lock<std::mutex> lock(stop_mutex);
  stop_requested = true;
  stop_changed.notify_all();
  // A closed console ends the process as soon as this returns: first give
  // the command the time to finish cleanly (the system allows about 5 s).
  if (event == CTRL_CLOSE_EVENT) stop_changed.wait_for(lock, std::chrono::seconds(4), [] { return stop_done; });
  return TRUE;
}

}  // namespace

StopRequest::StopRequest() {
  std::lock_guard<std::mutex> lock(stop_mutex);
  stop_requested = false;
  stop_done = false;
  ::SetConsoleCtrlHandler(on_console_event, TRUE);
}

StopRequest::~StopRequest() {
  {
    std::lock_guard<std::mutex> lock(stop_mutex);
    stop_done = true;
    stop_changed.notify_all();
  }
  ::SetConsoleCtrlHandler(on_console_event, FALSE);
}

bool StopRequest::within(std::chrono::milliseconds wait) {
  std::unique_lock<std::mutex> lock(stop_mutex);
  return stop_changed.wait_for(lock, wait, [] { return stop_requested; });
}
#else
namespace {

// SIGINT and SIGTERM, blocked in every thread so that the polling thread
// takes them with sigtimedwait.
sigset_t stop_signals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  return set;
}

sigset_t mask_before;

}  // namespace

StopRequest::StopRequest() {
  const sigset_t signals = stop_signals();
  pthread_sigmask(SIG_BLOCK, &signals, &mask_before);
}

StopRequest::~StopRequest() { pthread_sigmask(SIG_SETMASK, &mask_before, nullptr); }

bool StopRequest::within(std::chrono::milliseconds wait) {
  const sigset_t signals = stop_signals();
  const timespec t{static_cast<time_t>(wait.count() / 1000), static_cast<long>((wait.count() % 1000) * 1000000)};
  return sigtimedwait(&signals, nullptr, &t) > 0;
}
#endif

}  // namespace scenario
