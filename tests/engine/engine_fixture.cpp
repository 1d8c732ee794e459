/*
 * Gives each engine test a fresh temporary directory as its current directory, installs the
 * fixture's recording channel, and empties the shared file names and password before the test.
 * After the test it closes any channels a stopped job left open, restores the previous directory
 * and removes the temporary one. Shared file helpers follow.
 */
#include "engine_fixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <random>

#include "engine/file_access.h"
#include "engine/job_state.h"

namespace velsaro::testing {

void engine_test::SetUp() {
  std::string name = (std::filesystem::temp_directory_path() / "velsaro-engine-XXXXXX").string();
  ASSERT_NE(::mkdtemp(name.data()), nullptr);
  dir = name;
  // The previous directory is saved before the switch so TearDown can return to it; meanwhile the
  // relative names in tests resolve inside dir.
  previous_dir_ = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  set_user_channel(&channel);
  F_in.clear();
  F_out.clear();
  pass_text.clear();
}

void engine_test::TearDown() {
  // A job stopped by a failure leaves its channels open; release them with the directory.
  if (input_file.is_open()) input_file.close();
  if (output_file.is_open()) output_file.close();
  set_user_channel(nullptr);
  std::filesystem::current_path(previous_dir_);
  std::error_code ignored;
  // Owner permissions are added back on dir itself before removal, so a test that narrowed them
  // does not block cleanup.
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(dir, ignored);
}

bytes read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened records a failure and still returns empty bytes.
  EXPECT_TRUE(in.good()) << path;
  return bytes(std::istreambuf_iterator<char>(in), {});
}

void write_file(const std::filesystem::path& path, const bytes& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(content.data()),
            static_cast<std::streamsize>(content.size()));
  // A failing ASSERT here returns from write_file only, not from the calling test.
  ASSERT_TRUE(out.good()) << path;
}

bytes pattern_bytes(std::size_t count, std::uint32_t seed) {
  // The fixed seed makes the mt19937 draws, and so the bytes, reproducible; each byte keeps the
  // low 8 bits of a 32-bit draw.
  std::mt19937 generator(seed);
  bytes content(count);
  for (auto& b : content) b = static_cast<std::uint8_t>(generator());
  return content;
}

}  // namespace velsaro::testing
