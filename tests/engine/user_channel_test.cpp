// report_error and the end of the job state.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/job_state.h"
#include "engine/user_channel.h"
#include "engine_fixture.h"

namespace velsaro::testing {
namespace {

// report_error records the message through the current channel; when its second argument is true,
// it then throws program_ended. With no channel set, it throws std::logic_error.
TEST(user_channel, ReportErrorReturnsOrEnds) {
  recording_channel channel;
  set_user_channel(&channel);
  report_error("premier", false);
  EXPECT_THROW(report_error("second", true), program_ended);
  EXPECT_EQ(channel.messages, (std::vector<std::string>{"premier", "second"}));
  // Cleared so that the rest of the run cannot reach this local channel after the test.
  set_user_channel(nullptr);
  EXPECT_THROW(report_error("personne", false), std::logic_error);
}

// The 300-character password checks that a long value is emptied as well.
TEST(job_state, ReleaseEmptiesAllThree) {
  F_in = "a";
  F_out = "b";
  pass_text = std::string(300, 's');
  release_job_state();
  EXPECT_TRUE(F_in.empty());
  EXPECT_TRUE(F_out.empty());
  EXPECT_TRUE(pass_text.empty());
}

}  // namespace
}  // namespace velsaro::testing
