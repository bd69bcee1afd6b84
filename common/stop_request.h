// A user's request to stop a long-running command: Ctrl+C, and on POSIX
// SIGTERM, on Windows also the console's Ctrl+Break and its closing. The
// request is taken by polling, between two pieces of the command's work.
#pragma once

#include <chrono>

namespace scenario {

class StopRequest {
 public:
  // Takes the requests over from the default (which ends the process at
  // once). Made before any thread of the program, whose threads then leave
  // the requests to this one.
  StopRequest();
  ~StopRequest();  // gives them back
  StopRequest(const StopRequest&) = delete;
  StopRequest& operator=(const StopRequest&) = delete;

  // Waits up to `wait` for a request; true once one came.
  bool within(std::chrono::milliseconds wait);
};

}  // namespace scenario
