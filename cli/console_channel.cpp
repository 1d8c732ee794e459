/*
 * Counts each engine message, so main can tell whether a refusal was already explained.
 */
#include "cli/console_channel.h"

namespace velsaro::cli {

void console_channel::message_box(const std::string& text) {
  out_.message(text);
  ++messages_;
}

void console_channel::ordinary_ending() {
  throw program_ended{};
}

}  // namespace velsaro::cli
