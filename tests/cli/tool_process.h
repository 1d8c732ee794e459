#pragma once
// Runs the velsaro tool as a subprocess, each test in a fresh temporary current directory.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velsaro::cli_test {

struct tool_result {
  int exit_code = -1;  // -1 when the tool did not exit normally
  std::string out;     // standard output, or everything the terminal showed
  std::string err;     // standard error (empty on a terminal, where it goes to `out`)
};

class tool_test : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A name inside the current directory of the tool.
  std::filesystem::path at(const std::string& name) const { return work_ / name; }
  void write(const std::string& name, std::string_view bytes) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const { return std::filesystem::exists(at(name)); }
  // Names in the current directory.
  std::set<std::string> names() const;

  // Runs the tool without a terminal: standard input holds `input`; output and errors are kept.
  tool_result run(const std::vector<std::string>& args, std::string_view input = "") const;
  // Runs the tool on a pseudo-terminal, typing entries[i] and a newline after the i-th password
  // prompt appears.
  tool_result run_on_terminal(const std::vector<std::string>& args,
                              const std::vector<std::string>& entries) const;

 private:
  std::filesystem::path root_;
  std::filesystem::path work_;  // the tool's current directory
};

// Table rows print as their name in test results.
template <typename Row>
requires requires(const Row& row) {
  row.name;
}
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

// Bytes that vary with their position and the seed, for plain files.
std::string sample_bytes(std::size_t size, unsigned seed);

}  // namespace velsaro::cli_test
