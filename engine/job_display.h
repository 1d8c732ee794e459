#pragma once
// What a job needs of the window that started it.

#include <cstdint>
#include <string>

namespace velsaro {

class job_display {
 public:
  virtual ~job_display() = default;
  // Sets the status label to the text and repaints it at once.
  virtual void show_status(const std::string& text) = 0;
  // Sets the percent label to percent_text(value), repaints it at once, then sets the bar.
  virtual void show_progress(std::uint8_t value) = 0;
};

// The percent label's text: the value's decimal digits (no sign, no leading zeros or spaces)
// followed by "%", e.g. "7%", "100%".
std::string percent_text(std::uint8_t value);

}  // namespace velsaro
