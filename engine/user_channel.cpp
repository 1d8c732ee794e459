/*
 * Holds one process-wide pointer to the installed channel. report_error fetches it on every call,
 * so reporting before set_user_channel has installed one throws std::logic_error and shows
 * nothing.
 */
#include "engine/user_channel.h"

#include <stdexcept>

namespace velsaro {

namespace {
user_channel* installed_channel = nullptr;
}  // namespace

void set_user_channel(user_channel* channel) {
  installed_channel = channel;
}

user_channel& current_user_channel() {
  if (installed_channel == nullptr) throw std::logic_error("no user channel installed");
  return *installed_channel;
}

void report_error(const std::string& message, bool end) {
  user_channel& channel = current_user_channel();
  channel.message_box(message);
  if (end) channel.ordinary_ending();
}

}  // namespace velsaro
