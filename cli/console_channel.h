#pragma once
// The engine's way to the user inside the tool: messages become lines on standard error, and the
// program's ordinary ending becomes an exception that main turns into its exit code.

#include "cli/console.h"
#include "engine/user_channel.h"

namespace velsaro::cli {

// Thrown by the channel's ordinary ending; caught by main only.
struct program_ended {};

class console_channel : public user_channel {
 public:
  explicit console_channel(console& out) : out_(out) {}

  void message_box(const std::string& text) override;
  [[noreturn]] void ordinary_ending() override;

  // Messages shown so far.
  int messages() const { return messages_; }

 private:
  console& out_;
  int messages_ = 0;
};

}  // namespace velsaro::cli
