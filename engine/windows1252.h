#pragma once
// Passwords are Windows-1252 bytes: "é" is the single byte 0xE9, "€" is 0x80.

#include <string>
#include <string_view>

namespace velsaro {

struct windows1252_result {
  bool ok = false;
  std::string bytes;    // the converted text when ok
  std::string message;  // a French message naming the refused character when not ok
};

// Converts UTF-8 text into Windows-1252 bytes. A character that Windows-1252 cannot hold (or a
// byte sequence that is not UTF-8) is refused, never replaced.
windows1252_result to_windows1252(std::string_view utf8);

}  // namespace velsaro
