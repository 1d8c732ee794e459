#pragma once
// Where the tool takes the password from: a file, standard input, or the terminal (typed twice,
// without echo). Never from an argument or the environment.

#include <cstddef>
#include <string>

#include "cli/arguments.h"

namespace velsaro::cli {

// Longest password, in Windows-1252 bytes.
inline constexpr std::size_t max_password_bytes = 255;

// Overwrites the string's whole buffer with zeros and empties it.
void wipe(std::string& text);

// Wipes a string when it goes out of scope.
class wipe_on_exit {
 public:
  explicit wipe_on_exit(std::string& text) : text_(text) {}
  ~wipe_on_exit() { wipe(text_); }
  wipe_on_exit(const wipe_on_exit&) = delete;
  wipe_on_exit& operator=(const wipe_on_exit&) = delete;

 private:
  std::string& text_;
};

struct password_outcome {
  bool ok = false;
  std::string error;  // a French message when not ok
};

// Fills `password` with the Windows-1252 bytes of the password from the source that the
// arguments name. An empty password, a character that Windows-1252 cannot hold and a password
// longer than max_password_bytes are refused.
password_outcome obtain_password(const arguments& args, std::string& password);

}  // namespace velsaro::cli
