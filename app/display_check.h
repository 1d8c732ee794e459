#pragma once
// Whether the program can show its windows, told to the user in one French line instead of a
// crash when it cannot.

#include <optional>
#include <string>

namespace velsaro::app {

// The line to print when no display is configured (no DISPLAY, no WAYLAND_DISPLAY, and no
// platform that needs none, such as QT_QPA_PLATFORM=offscreen); nothing when there is one.
std::optional<std::string> missing_display_message();

// While it lives, Qt's messages are held back; a fatal one (the window system cannot be reached)
// prints one French line and ends the process with exit code 1. When it ends normally, the held
// messages go to Qt's usual output.
class display_start_guard {
 public:
  display_start_guard();
  ~display_start_guard();
  display_start_guard(const display_start_guard&) = delete;
  display_start_guard& operator=(const display_start_guard&) = delete;
};

}  // namespace velsaro::app
