// How the builder speaks to whoever started it. On Windows it is a windowed
// program: a small window whose one label says "Attendere" while it works,
// and a modal message box for anything it has to say (the same words also
// go to standard error and output, for a console that started it). On
// other systems: the label as a console line, the messages on the streams.
#pragma once

#include <string_view>

namespace scenario {

class BuilderScreen {
 public:
  BuilderScreen() = default;
  ~BuilderScreen();  // closes the window
  BuilderScreen(const BuilderScreen&) = delete;
  BuilderScreen& operator=(const BuilderScreen&) = delete;

  // Shows "Attendere", painted before the call returns.
  void show_waiting();

  // A message that asks nothing of the user (help, version): standard output.
  void inform(std::string_view text);

  // A fault: standard error, and a modal box with OK in front of the window.
  void warn(std::string_view text);

 private:
  void* window_ = nullptr;  // the Windows window, while it is shown
};

}  // namespace scenario
