#pragma once
// How the engine reaches the user: the simple message box and the ordinary ending.
// The program installs its windowed channel; the command-line tool and each test install their own.

#include <string>

namespace velsaro {

class user_channel {
 public:
  virtual ~user_channel() = default;
  // Shows the message in the simple message box (caption "Velsaro", no icon, one OK button)
  // and returns when the user has closed it.
  virtual void message_box(const std::string& text) = 0;
  // The program's ordinary ending. Never returns to its caller (it throws or ends the process).
  [[noreturn]] virtual void ordinary_ending() = 0;
};

// Installs the channel used by report_error; nullptr uninstalls it.
void set_user_channel(user_channel* channel);
// The installed channel; throws std::logic_error when none is installed.
user_channel& current_user_channel();

// Shows the message in the simple message box; when `end` is set, ends the program afterwards
// and never returns.
void report_error(const std::string& message, bool end);

}  // namespace velsaro
