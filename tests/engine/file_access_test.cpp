// The silent tests, the channels and the copy, on real files.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "engine/file_access.h"
#include "engine/io_failure.h"
#include "engine_fixture.h"

namespace velsaro::testing {
namespace {

namespace fs = std::filesystem;

// Each test starts with an empty file, a five-byte file and a directory, all in the fixture's
// fresh directory.
class file_access_test : public engine_test {
 protected:
  void SetUp() override {
    engine_test::SetUp();
    write_file("empty", {});
    write_file("content", {1, 2, 3, 4, 5});
    fs::create_directory("folder");
  }
};

// Runs `operation`, which must throw an I/O failure, and returns the failure's code.
template <typename Operation>
int failure_code(Operation&& operation) {
  try {
    operation();
  } catch (const io_failure& failure) {
    return failure.code();
  }
  // Reached only when the operation did not throw; returning 0 makes the caller's comparison fail
  // as well.
  ADD_FAILURE() << "no I/O failure";
  return 0;
}

TEST_F(file_access_test, FileExistsAndCanCreate) {
  write_file("read_only", {1});
  // With only owner read permission, the file is still expected to count as creatable.
  fs::permissions("read_only", fs::perms::owner_read);
  struct name_case {
    std::string name;
    bool exists;
    bool creatable;
  };
  // A directory, an empty name and a name inside a missing folder are neither existing files nor
  // creatable; any existing regular file counts as creatable.
  const name_case cases[] = {
      {"empty", true, true},    {"content", true, true},  {"read_only", true, true},
      {"folder", false, false}, {"missing", false, true}, {"missing_folder/file", false, false},
      {"", false, false},
  };
  for (const name_case& c : cases) {
    SCOPED_TRACE("'" + c.name + "'");
    EXPECT_EQ(file_exists(c.name), c.exists);
  }
  // can_create is checked only after every file_exists check, because it creates "missing" and
  // would turn that file_exists answer to true.
  for (const name_case& c : cases) {
    SCOPED_TRACE("'" + c.name + "'");
    EXPECT_EQ(can_create(c.name), c.creatable);
  }
  // can_create leaves contents alone, creates a missing file empty and nothing in a missing folder.
  EXPECT_EQ(read_file("content"), (bytes{1, 2, 3, 4, 5}));
  EXPECT_TRUE(fs::is_regular_file("missing"));
  EXPECT_EQ(fs::file_size("missing"), 0u);
  EXPECT_FALSE(fs::exists("missing_folder"));
}

TEST_F(file_access_test, ChannelsReadWriteSizePositionAndEnd) {
  open_input("empty");
  EXPECT_EQ(input_file.size(), 0);
  EXPECT_TRUE(input_file.at_end());
  // Reading at the end of an empty file fails with the past-end code rather than returning a
  // value.
  EXPECT_EQ(failure_code([] { read_byte(); }), io_read_past_end);

  open_input("content");  // releases "empty" first
  EXPECT_EQ(input_file.size(), 5);
  EXPECT_EQ(read_byte(), 1);
  // Positions start at zero: after seek(3), the next byte read is the fourth one, 4.
  input_file.seek(3);
  EXPECT_EQ(input_file.position(), 3);
  EXPECT_EQ(read_byte(), 4);
  EXPECT_FALSE(input_file.at_end());
  EXPECT_EQ(read_byte(), 5);
  EXPECT_TRUE(input_file.at_end());

  // An open file can be emptied and rewritten through the other channel.
  create_output("content");
  // The output channel has truncated "content" while input still holds it open; afterwards the
  // file holds only the four bytes written.
  write_byte(42);
  std::uint8_t block[3] = {7, 8, 9};
  output_file.write_block(block, 3);
  output_file.close();
  EXPECT_EQ(read_file("content"), (bytes{42, 7, 8, 9}));
  // Input is closed here, so the check that a reopen releases files is not also left to TearDown.
  input_file.close();
}

TEST_F(file_access_test, OperationsOnClosedChannelsFailWith103) {
  // Every operation on a channel that was never opened, closing included, reports
  // io_channel_not_open.
  EXPECT_EQ(failure_code([] { input_file.close(); }), io_channel_not_open);
  EXPECT_EQ(failure_code([] { output_file.close(); }), io_channel_not_open);
  EXPECT_EQ(failure_code([] { read_byte(); }), io_channel_not_open);
  EXPECT_EQ(failure_code([] { write_byte(1); }), io_channel_not_open);
  EXPECT_EQ(failure_code([] { input_file.size(); }), io_channel_not_open);
  EXPECT_EQ(failure_code([] { input_file.at_end(); }), io_channel_not_open);
}

TEST_F(file_access_test, OpeningFailuresMapToTheirCodes) {
  // A directory as output gives access denied, while a path through a missing folder or through a
  // regular file gives path not found.
  EXPECT_EQ(failure_code([] { create_output("folder"); }), io_access_denied);
  EXPECT_EQ(failure_code([] { create_output("missing_folder/x"); }), io_path_not_found);
  EXPECT_EQ(failure_code([] { create_output("content/x"); }), io_path_not_found);
  EXPECT_EQ(failure_code([] { input_file.open_read("missing"); }), io_file_not_found);
  // After the failed opens, the output channel stays closed.
  EXPECT_FALSE(output_file.is_open());
}

TEST_F(file_access_test, WriteOnAFullDiskFailsWithTheSystemsCode) {
  // /dev/full accepts the open, but writes to it fail with ENOSPC, which is 28 on Linux and passes
  // through as the failure code.
  create_output("/dev/full");
  EXPECT_EQ(failure_code([] { write_byte(1); }), 28);
}

TEST_F(file_access_test, MissingInputEndsTheProgram) {
  // For both a missing file and a directory, open_input sends a message and then calls the
  // ordinary ending, which the recording channel turns into program_ended.
  EXPECT_THROW(open_input("missing"), program_ended);
  EXPECT_THROW(open_input("folder"), program_ended);
  // Each failed open leaves exactly one message, with the same text both times.
  EXPECT_EQ(channel.messages, (std::vector<std::string>{"erreur d'entrée !", "erreur d'entrée !"}));
  EXPECT_FALSE(input_file.is_open());
}

TEST_F(file_access_test, ReopeningAChannelReleasesTheFirstFile) {
  // Counts this process's open descriptors through /proc; each count opens that directory the same
  // way, so the counts compare fairly.
  const auto open_descriptors = [] {
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{});
  };
  open_input("content");
  create_output("out");
  const auto before = open_descriptors();
  // Five reopenings of both channels must leave the count unchanged, so each reopen has to close
  // the file it replaces.
  for (int i = 0; i < 5; ++i) {
    open_input("content");
    create_output("out");
  }
  EXPECT_EQ(open_descriptors(), before);
  input_file.close();
  output_file.close();
  // Closing both channels drops exactly two descriptors.
  EXPECT_EQ(open_descriptors(), before - 2);
}

TEST_F(file_access_test, CopyRewritesTheDestinationExactly) {
  // 3 MiB plus 17 bytes, a size that is not a multiple of any power-of-two buffer.
  const bytes large = pattern_bytes(3 * 1024 * 1024 + 17, 11);
  write_file("large", large);
  // The destination starts longer than the empty and five-byte sources, so a copy that failed to
  // truncate would leave old bytes behind.
  write_file("longer", pattern_bytes(100, 12));
  struct copy_case {
    const char* source;
    bytes expected;
  };
  const copy_case cases[] = {{"empty", {}}, {"content", {1, 2, 3, 4, 5}}, {"large", large}};
  for (const copy_case& c : cases) {
    SCOPED_TRACE(c.source);
    // Each case copies into the same destination, which the previous case left at a different
    // length.
    copy_file(c.source, "longer");
    EXPECT_EQ(read_file("longer"), c.expected);
  }
  // After a successful copy both channels are closed.
  EXPECT_FALSE(input_file.is_open());
  EXPECT_FALSE(output_file.is_open());
}

TEST_F(file_access_test, CopyFailures) {
  write_file("dest", {5, 5});
  // A missing source ends the program before the destination is touched, so its two bytes remain.
  EXPECT_THROW(copy_file("missing", "dest"), program_ended);
  EXPECT_EQ(channel.messages, std::vector<std::string>{"erreur d'entrée !"});
  EXPECT_EQ(read_file("dest"), (bytes{5, 5}));

  // Output failures come back as io_failure rather than ending the program: a full disk gives 28
  // and a directory gives access denied.
  EXPECT_EQ(failure_code([] { copy_file("content", "/dev/full"); }), 28);
  EXPECT_EQ(failure_code([] { copy_file("content", "folder"); }), io_access_denied);
}

}  // namespace
}  // namespace velsaro::testing
