#pragma once
// Standard error of the tool: one line per message, and on a terminal one progress line that is
// rewritten in place.

#include <cstddef>
#include <string_view>

namespace velsaro::cli {

class console {
 public:
  console();
  console(const console&) = delete;
  console& operator=(const console&) = delete;

  // Writes "velsaro: " and the text as one line, after ending an open progress line.
  void message(std::string_view text);
  // On a terminal, rewrites the progress line with the text; elsewhere does nothing.
  void progress(std::string_view text);
  // Ends an open progress line with a newline.
  void end_progress();

 private:
  bool terminal_;
  bool line_open_ = false;
  std::size_t shown_columns_ = 0;
};

}  // namespace velsaro::cli
