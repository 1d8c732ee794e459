/*
 * Keeps the latest status and percentage and redraws them together as one progress line on each
 * change. A repeated progress value draws nothing.
 */
#include "cli/terminal_display.h"

namespace velsaro::cli {

void terminal_display::show_status(const std::string& text) {
  status_ = text;
  redraw();
}

void terminal_display::show_progress(std::uint8_t value) {
  if (value == last_value_) return;  // the line already shows it
  last_value_ = value;
  percent_ = percent_text(value);
  redraw();
}

void terminal_display::redraw() {
  out_.progress(percent_.empty() ? status_ : status_ + " " + percent_);
}

}  // namespace velsaro::cli
