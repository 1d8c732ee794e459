// The job's offset and progress arithmetic at positions and sizes beyond 32 bits, checked
// without writing gigabytes.

#include <gtest/gtest.h>

#include <string>

#include "cod_reference.h"
#include "engine/offset_table.h"
#include "engine/progress_plan.h"
#include "engine_fixture.h"

namespace velsaro::testing {
namespace {

constexpr std::uint64_t two_31 = std::uint64_t{1} << 31;
constexpr std::uint64_t two_32 = std::uint64_t{1} << 32;

// Only the first byte is forced to 0xE9, so every password has a byte above 127.
std::string password_of_length(std::size_t length) {
  const bytes random = pattern_bytes(length, static_cast<std::uint32_t>(length));
  std::string password(random.begin(), random.end());
  password[0] = '\xE9';
  return password;
}

TEST(job_arithmetic, OffsetTablesAgreeWithTheFormatBeyond32Bits) {
  // Sizes just past 2^31 and 2^32 and about 2^36, so position and size arithmetic done in 32 bits
  // would give wrong results.
  const std::uint64_t sizes[] = {two_31 + 3, two_32 + 200, (two_32 << 4) + 255};
  // The starts straddle 2^31 and 2^32 and reach up to 2^40; 600 consecutive positions are checked
  // from each.
  const std::uint64_t starts[] = {1, two_31 - 300, two_32 - 300, 3 * two_32 + 17,
                                  (std::uint64_t{1} << 40) - 1};
  for (std::size_t length : {1, 2, 7, 253, 254, 255}) {
    const std::string password = password_of_length(length);
    for (std::uint64_t size : sizes) {
      SCOPED_TRACE("password length " + std::to_string(length) + ", size " + std::to_string(size));
      const reference_format format(password, size);
      // One table covers passes 0 to 2 and another covers pass 3 alone; the first must equal the
      // working file's offset, and the two together, modulo 256, must equal the full offset.
      const offset_table first_passes(password, {0, 2, format.key_sum(0, 2)});
      const offset_table last_pass(password, {3, 3, format.key_sum(3, 3)});
      for (std::uint64_t start : starts) {
        for (std::uint64_t k = start; k < start + 600; ++k) {
          ASSERT_EQ(first_passes.at(k), format.working_offset(k)) << "k = " << k;
          ASSERT_EQ(static_cast<std::uint8_t>(first_passes.at(k) + last_pass.at(k)),
                    format.offset(k))
              << "k = " << k;
        }
      }
    }
  }
}

TEST(job_arithmetic, BlockTransformsAcrossTableStretchesAt32Bits) {
  // 200000 bytes cover several stretches of the table; the start straddles 2^32.
  const std::uint64_t first_k = two_32 - 70000;
  for (std::size_t length : {3, 253, 255}) {
    SCOPED_TRACE("password length " + std::to_string(length));
    const std::string password = password_of_length(length);
    const reference_format format(password, two_32 + 9);
    const offset_table all_passes(password, {0, 3, format.key_sum(0, 3)});
    const bytes plain = pattern_bytes(200000, 5);
    bytes data = plain;
    // Encodes in place from position first_k, so byte i must equal the plain byte plus the offset
    // at first_k + i, modulo 256.
    all_passes.encode(data.data(), data.size(), first_k);
    for (std::size_t i = 0; i < data.size(); ++i) {
      ASSERT_EQ(data[i], static_cast<std::uint8_t>(plain[i] + format.offset(first_k + i)))
          << "byte " << i;
    }
    // Decoding the same range must restore the plain bytes exactly.
    all_passes.decode(data.data(), data.size(), first_k);
    ASSERT_EQ(data, plain);
  }
}

// Progress within a pass computed independently, in 128-bit arithmetic.
int expected_pass_progress(std::uint64_t k, std::uint64_t size) {
  // 25 * k overflows 64 bits once k passes about 7.4e17; the 128-bit product stays exact for any
  // 64-bit k.
  return static_cast<int>(static_cast<unsigned __int128>(25) * k / size);
}

TEST(job_arithmetic, ProgressMarksForFilesBeyond32Bits) {
  for (std::uint64_t size : {two_31 - 1, two_31 + 1, two_32 + 7, (std::uint64_t{1} << 40) + 3}) {
    SCOPED_TRACE("size " + std::to_string(size));
    const std::vector<progress_mark> marks = progress_marks(size);
    // Every value 0..100 once, in order (the first pass starts at 0 for any size above 25).
    ASSERT_EQ(marks.size(), 101u);
    for (std::size_t n = 0; n < marks.size(); ++n) {
      const progress_mark& mark = marks[n];
      ASSERT_EQ(mark.value, n);
      // job_byte counts from 1 across all four passes, and byte size is the last byte of pass 0.
      // E.g. with size 10, job_byte 23 is pass 2, k 3; job_byte 0 is treated as pass 0.
      const std::uint64_t pass = mark.job_byte == 0 ? 0 : (mark.job_byte - 1) / size;
      const std::uint64_t k = mark.job_byte - pass * size;
      // The byte shows this value, and the byte before it in the same pass did not.
      ASSERT_EQ(25 * pass + expected_pass_progress(k, size), mark.value) << "mark " << n;
      // Only for k above 1 does a previous byte exist in the same pass; for k equal to 1, the byte
      // before belongs to the prior pass.
      if (k > 1) {
        ASSERT_LT(expected_pass_progress(k - 1, size) + 25 * pass, mark.value);
      }
      // pass_progress must match the 128-bit computation at every mark.
      ASSERT_EQ(pass_progress(k, size), expected_pass_progress(k, size));
    }
  }
}

}  // namespace
}  // namespace velsaro::testing
