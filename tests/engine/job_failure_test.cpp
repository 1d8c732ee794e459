// How a job stops, and what it leaves on disk.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>

#include "cod_reference.h"
#include "engine/file_job.h"
#include "engine/io_failure.h"
#include "engine/job_state.h"
#include "engine_fixture.h"

namespace velsaro::testing {
namespace {

namespace fs = std::filesystem;
// Relative name, so each check of it looks in the current directory the job runs in.
constexpr const char* working_name = "Quilm.F_out_tmp.delete_this_file";

// A display that can act when a given progress value is shown.
class acting_display : public recording_display {
 public:
  // Records the value through the base first, then runs the action only on an exact match; the
  // default of -1 never equals a uint8_t value, so by default nothing runs.
  void show_progress(std::uint8_t value) override {
    recording_display::show_progress(value);
    if (value == trigger_value && action) action();
  }
  int trigger_value = -1;
  std::function<void()> action;
};

class job_failure_test : public engine_test {
 protected:
  // Fills the job state that encode_file reads; every test calls it before starting the job.
  void prepare(const std::string& source, const std::string& destination,
               const std::string& password) {
    F_in = source;
    F_out = destination;
    pass_text = password;
  }
  // Runs an encoding job that must throw an I/O failure; returns its code.
  int failing_code(job_display& display) {
    // A throw of any other type is not caught here and propagates to the test; a normal return
    // counts as a failure and yields 0.
    try {
      encode_file(display);
    } catch (const io_failure& failure) {
      return failure.code();
    }
    ADD_FAILURE() << "the job did not fail";
    return 0;
  }
  // Used only by tests that run a single job; the loops create a fresh display per case so that
  // statuses and progress do not carry over between cases.
  acting_display display;
};

TEST_F(job_failure_test, EndingConditionsTouchNothing) {
  enum class source_kind { file, missing, folder };
  struct ending_case {
    const char* what;
    source_kind source;
    const char* password;
    const char* message;
  };
  const ending_case cases[] = {
      {"empty password", source_kind::file, "", "null password !"},
      {"missing source", source_kind::missing, "pw", "erreur d'entrée !"},
      {"source is a folder", source_kind::folder, "pw", "erreur d'entrée !"},
  };
  for (const ending_case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the previous case's source, whether it was a file or a folder, so the missing case
    // finds nothing.
    fs::remove_all("source");
    channel.messages.clear();
    if (c.source == source_kind::file) write_file("source", pattern_bytes(10, 1));
    if (c.source == source_kind::folder) fs::create_directory("source");
    prepare("source", "dest", c.password);
    acting_display shown;
    EXPECT_THROW(encode_file(shown), program_ended);
    EXPECT_EQ(channel.messages, std::vector<std::string>{c.message});
    // The job ends before any status is shown.
    EXPECT_TRUE(shown.statuses.empty());
    EXPECT_FALSE(fs::exists(working_name));
    EXPECT_FALSE(fs::exists("dest"));
  }
}

TEST_F(job_failure_test, UnwritableWorkingFileStopsBeforeTheStatus) {
  // A folder under the working file's name makes writing that file fail with access denied, before
  // the job shows any status.
  fs::create_directory(working_name);
  write_file("source", pattern_bytes(100, 2));
  write_file("dest", {1, 2, 3});
  prepare("source", "dest", "pw");
  EXPECT_EQ(failing_code(display), io_access_denied);
  EXPECT_TRUE(display.statuses.empty());
  EXPECT_EQ(read_file("dest"), (bytes{1, 2, 3}));
}

TEST_F(job_failure_test, DestinationFailuresLeaveTheWorkingFileComplete) {
  struct destination_case {
    const char* what;
    std::string destination;
    int code;
  };
  const destination_case cases[] = {
      {"a folder", "folder", io_access_denied},
      {"in a missing folder", "missing/dest", io_path_not_found},
      {"a full disk", "/dev/full", 28},
  };
  fs::create_directory("folder");
  const bytes plain = pattern_bytes(300000, 3);
  write_file("source", plain);
  // Computes the expected working-file bytes on its own, from the password and the plain size.
  const reference_format format("pw", plain.size());
  for (const destination_case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the previous case's working file, so the comparison below sees only this case's
    // output.
    fs::remove(working_name);
    prepare("source", c.destination, "pw");
    acting_display shown;
    EXPECT_EQ(failing_code(shown), c.code);
    EXPECT_EQ(shown.statuses, std::vector<std::string>{"Encodage ..."});
    // The first three passes are done: the last value shown is 75.
    ASSERT_FALSE(shown.progress.empty());
    EXPECT_EQ(shown.progress.back(), 75);
    // The working file holds the full encoded content, so the failure happened in the step that
    // writes the destination.
    EXPECT_EQ(read_file(working_name), format.working_after_encode(plain));
    EXPECT_EQ(read_file("source"), plain);
  }
}

TEST_F(job_failure_test, WriteFailureKeepsEveryByteWrittenBefore) {
  // A file size limit makes the write that crosses it store only the bytes below the limit and
  // the next one fail with EFBIG (27); it binds root as well.
  const bytes plain = pattern_bytes(700000, 4);
  write_file("source", plain);
  write_file("dest", {7});
  prepare("source", "dest", "k");
  // With 700000 plain bytes the working file outgrows this limit, so it must stop at exactly
  // 300001 bytes.
  constexpr rlim_t limit = 300001;
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit limited = previous;
  limited.rlim_cur = limit;
  // Ignoring SIGXFSZ lets the write return EFBIG instead of the signal ending the test process.
  const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  const int code = failing_code(display);
  ::setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previous_handler);

  EXPECT_EQ(code, EFBIG);
  const bytes working = reference_format("k", plain.size()).working_after_encode(plain);
  // Only the first limit bytes of the expected content are present, in order.
  EXPECT_EQ(read_file(working_name), bytes(working.begin(), working.begin() + limit));
  EXPECT_EQ(read_file("dest"), bytes{7});
}

TEST_F(job_failure_test, VanishedWorkingFileEndsTheProgramAndSparesTheDestination) {
  write_file("source", pattern_bytes(1000, 5));
  write_file("dest", {9, 9});
  prepare("source", "dest", "pw");
  // At 75 the first three passes are done, so removing the working file now makes the last pass
  // find no input.
  display.trigger_value = 75;
  display.action = [] { fs::remove(working_name); };
  EXPECT_THROW(encode_file(display), program_ended);
  EXPECT_EQ(channel.messages, std::vector<std::string>{"erreur d'entrée !"});
  EXPECT_EQ(read_file("dest"), (bytes{9, 9}));
  EXPECT_EQ(display.statuses, std::vector<std::string>{"Encodage ..."});
}

}  // namespace
}  // namespace velsaro::testing
