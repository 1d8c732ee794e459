#pragma once
// The job's display in the tool: the status text and the percentage on one progress line.

#include <cstdint>
#include <string>

#include "cli/console.h"
#include "engine/job_display.h"

namespace velsaro::cli {

class terminal_display : public job_display {
 public:
  explicit terminal_display(console& out) : out_(out) {}
  // Ends the progress line, whether the job completed or not.
  ~terminal_display() override { out_.end_progress(); }
  terminal_display(const terminal_display&) = delete;
  terminal_display& operator=(const terminal_display&) = delete;

  void show_status(const std::string& text) override;
  void show_progress(std::uint8_t value) override;

 private:
  void redraw();

  console& out_;
  std::string status_;
  std::string percent_;  // empty until the first progress value
  int last_value_ = -1;
};

}  // namespace velsaro::cli
