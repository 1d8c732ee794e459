// The four-pass job against an independent model of the format, byte for byte.

#include <gtest/gtest.h>

#include <string>

#include "cod_reference.h"
#include "engine/file_job.h"
#include "engine/job_blocks.h"
#include "engine/job_state.h"
#include "engine_fixture.h"

namespace velsaro::testing {
namespace {

// The job leaves this working file in the current directory; after each job its bytes are compared
// with the model's.
constexpr const char* working_name = "Quilm.F_out_tmp.delete_this_file";

// A password of `length` bytes that holds "é" (0xE9), "€" (0x80) and other bytes above 127.
std::string password_of_length(std::size_t length, std::uint32_t seed) {
  // Pattern bytes can take any value, zero included; the first and last bytes are then
  // overwritten.
  const bytes random = pattern_bytes(length, seed);
  std::string password(random.begin(), random.end());
  password[0] = '\xE9';
  // A one-byte password is just 0xE9; longer ones also end in 0x80.
  if (length > 1) password[length - 1] = '\x80';
  return password;
}

class file_job_test : public engine_test {
 protected:
  // Encrypts `plain` (written to "plain") into "plain.cod".
  recording_display encode(const bytes& plain, const std::string& password) {
    write_file("plain", plain);
    return run("plain", "plain.cod", password, encode_file);
  }
  recording_display decode(const std::string& source, const std::string& destination,
                           const std::string& password) {
    return run(source, destination, password, decode_file);
  }

  // Runs one job on the given names and checks the destination's and the working file's bytes
  // against the model.
  void expect_round_trip(const bytes& plain, const std::string& password) {
    // The model is built from the password and the plain size, and serves both directions.
    const reference_format format(password, plain.size());
    encode(plain, password);
    const bytes coded = read_file("plain.cod");
    // ASSERT ends this round trip at its first mismatch, and the caller's loop goes on with the
    // next case.
    ASSERT_EQ(coded, format.encrypt(plain));
    ASSERT_EQ(read_file(working_name), format.working_after_encode(plain));

    // Decoding rewrites the same working file, which is then checked against the model's decode
    // state.
    decode("plain.cod", "back", password);
    ASSERT_EQ(read_file("back"), plain);
    ASSERT_EQ(read_file(working_name), format.working_after_decode(coded));
  }

 private:
  recording_display run(const std::string& source, const std::string& destination,
                        const std::string& password, void (*job)(job_display&)) {
    recording_display display;
    // The job takes its source, destination and password from the shared job state, so all three
    // are set before the call.
    F_in = source;
    F_out = destination;
    pass_text = password;
    job(display);
    // Every job run here is expected to succeed without any message to the user.
    EXPECT_TRUE(channel.messages.empty());
    return display;
  }
};

TEST_F(file_job_test, MatchesTheFormatAroundPositionWrapAndBlockSizes) {
  // The sizes sit on each side of 256, 512 and one job block, plus one size past two blocks.
  const std::size_t block = job_block_bytes;
  const std::size_t sizes[] = {1,   2,   255,       256,   257,       511,
                               512, 513, block - 1, block, block + 1, 2 * block + 777};
  // Passwords of 1, 3, 253, 254 and 255 bytes.
  const std::string passwords[] = {"a", "\xE9\x80x", password_of_length(253, 1),
                                   password_of_length(254, 2), password_of_length(255, 3)};
  for (std::size_t size : sizes) {
    for (const std::string& password : passwords) {
      SCOPED_TRACE("size " + std::to_string(size) + ", password length " +
                   std::to_string(password.size()));
      expect_round_trip(pattern_bytes(size, static_cast<std::uint32_t>(size)), password);
    }
  }
}

TEST_F(file_job_test, MatchesTheFormatForEveryPasswordLength) {
  // 700 bytes: the position byte wraps twice and a 255-byte password's index passes through 0.
  const bytes plain = pattern_bytes(700, 7);
  // Every password length from 1 to 255 is tried on the same plain bytes.
  for (std::size_t length = 1; length <= 255; ++length) {
    SCOPED_TRACE("password length " + std::to_string(length));
    expect_round_trip(plain, password_of_length(length, static_cast<std::uint32_t>(length)));
  }
}

TEST_F(file_job_test, WrongPasswordDecodesToTheSameLengthAndSucceeds) {
  const bytes plain = pattern_bytes(1000, 9);
  encode(plain, "secret");
  // Decoding with a different password still ends with the success status; only the bytes come out
  // different, at the same length.
  const recording_display display = decode("plain.cod", "back", "sesame");
  const bytes back = read_file("back");
  EXPECT_EQ(back.size(), plain.size());
  EXPECT_NE(back, plain);
  EXPECT_EQ(display.statuses.back(), "Décodage OK!");
}

TEST_F(file_job_test, NextJobEmptiesAndRewritesTheWorkingFileAndDestination) {
  // The first job leaves a 5000-byte destination and working file; after the 10-byte job, both
  // must match the model exactly, so nothing from the longer run may remain.
  encode(pattern_bytes(5000, 1), "abc");
  const bytes small = pattern_bytes(10, 2);
  encode(small, "abc");
  const reference_format format("abc", small.size());
  EXPECT_EQ(read_file(working_name), format.working_after_encode(small));
  EXPECT_EQ(read_file("plain.cod"), format.encrypt(small));
}

// The values a byte-at-a-time job shows, computed byte by byte: pass i, byte k shows
// 25 i + (25 k) / size; a value equal to the previous one is left out.
std::vector<int> progress_shown_byte_by_byte(std::uint64_t size) {
  // Example for size 2: pass 0 shows 12 then 25, pass 1 shows 37 then 50, and so on up to 100,
  // eight values in all.
  std::vector<int> shown;
  for (int pass = 0; pass < 4; ++pass) {
    for (std::uint64_t k = 1; k <= size; ++k) {
      // Integer division rounds down. For a size above 25, the first byte of a pass shows 25 *
      // pass, the value the previous pass ended on, so it is left out.
      const int value = static_cast<int>(25 * pass + (25 * k) / size);
      if (shown.empty() || shown.back() != value) shown.push_back(value);
    }
  }
  return shown;
}

TEST_F(file_job_test, ShowsTheByteJobsProgressWithoutRepeats) {
  // 24, 25 and 26 sit around the size at which each byte adds exactly one percent; the largest
  // size spans several job blocks.
  const std::uint64_t sizes[] = {1, 2, 3, 24, 25, 26, 100, 1000, 3 * job_block_bytes + 5};
  for (std::uint64_t size : sizes) {
    SCOPED_TRACE("size " + std::to_string(size));
    const recording_display encoding = encode(pattern_bytes(size, 3), "pw");
    EXPECT_EQ(encoding.progress, progress_shown_byte_by_byte(size));
    EXPECT_EQ(encoding.statuses, (std::vector<std::string>{"Encodage ...", "Encodage OK!"}));
    const recording_display decoding = decode("plain.cod", "back", "pw");
    EXPECT_EQ(decoding.progress, progress_shown_byte_by_byte(size));
    EXPECT_EQ(decoding.statuses, (std::vector<std::string>{"Décodage ...", "Décodage OK!"}));
  }
  // With one byte, every pass jumps straight to its final value.
  EXPECT_EQ(progress_shown_byte_by_byte(1), (std::vector<int>{25, 50, 75, 100}));
}

TEST_F(file_job_test, EmptySourceShowsNoProgressAndLeavesEmptyFiles) {
  // An empty source gives start and success statuses but no progress value, and it leaves both the
  // destination and the working file empty.
  const recording_display display = encode({}, "pw");
  EXPECT_TRUE(display.progress.empty());
  EXPECT_EQ(display.statuses, (std::vector<std::string>{"Encodage ...", "Encodage OK!"}));
  EXPECT_TRUE(read_file("plain.cod").empty());
  EXPECT_TRUE(read_file(working_name).empty());
}

}  // namespace
}  // namespace velsaro::testing
