#pragma once
// What the engine tests share: a user channel and a job display that record what they are given,
// and a fixture that runs each test in a fresh temporary current directory.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/job_display.h"
#include "engine/user_channel.h"

namespace velsaro::testing {

// Thrown by the recording channel's ordinary ending, in place of ending the test program.
struct program_ended {};

class recording_channel : public user_channel {
 public:
  void message_box(const std::string& text) override { messages.push_back(text); }
  [[noreturn]] void ordinary_ending() override { throw program_ended{}; }
  std::vector<std::string> messages;
};

class recording_display : public job_display {
 public:
  void show_status(const std::string& text) override { statuses.push_back(text); }
  void show_progress(std::uint8_t value) override { progress.push_back(value); }
  std::vector<std::string> statuses;
  std::vector<int> progress;
};

using bytes = std::vector<std::uint8_t>;

// Every test runs in its own temporary directory, which is the current directory meanwhile, with
// a recording channel installed and the job state emptied.
class engine_test : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  recording_channel channel;
  std::filesystem::path dir;

 private:
  std::filesystem::path previous_dir_;
};

bytes read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const bytes& content);
// Reproducible bytes that cover every value.
bytes pattern_bytes(std::size_t count, std::uint32_t seed);

}  // namespace velsaro::testing
