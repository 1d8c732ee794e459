// The command line: usage errors, --help and --version.

#include <string>
#include <vector>

#include "tool_process.h"
#include "velsaro/version.h"

namespace velsaro::cli_test {
namespace {

using cli_test::PrintTo;  // rows print as their names

// One row per misuse. The name becomes the test's name through the lambda at the end of the
// instantiation.
struct usage_case {
  const char* name;
  std::vector<std::string> args;
  const char* mentioned;  // a word the first message must hold
};

class usage_error : public tool_test, public ::testing::WithParamInterface<usage_case> {};

TEST_P(usage_error, exits_with_2_before_touching_any_file) {
  const usage_case& c = GetParam();
  // Both files exist before the run, so the listing and content checks below prove the tool
  // neither created nor changed any file.
  write("plain", "some bytes");
  // The password file holds valid Windows-1252 text, so a failure can only come from the
  // arguments.
  write("pw", "é€");

  const tool_result r = run(c.args);
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.out, "");
  // When stderr has no line break, find returns npos and substr keeps the whole text.
  const std::string first_line = r.err.substr(0, r.err.find('\n'));
  EXPECT_TRUE(first_line.starts_with("velsaro: ")) << r.err;
  EXPECT_NE(first_line.find(c.mentioned), std::string::npos) << r.err;
  // Neither a destination nor the working file may appear.
  EXPECT_EQ(names(), (std::set<std::string>{"plain", "pw"}));
  EXPECT_EQ(read("plain"), "some bytes");
}

// In cod_letter_case_counts, ".COD" is not taken as the .cod suffix, so no default destination
// exists and the tool asks for one.
INSTANTIATE_TEST_SUITE_P(
    arguments, usage_error,
    ::testing::Values(
        usage_case{"nothing", {}, "Commande"},
        usage_case{"unknown_command", {"crypt", "plain"}, "crypt"},
        usage_case{"unknown_option", {"encode", "--force", "plain"}, "--force"},
        usage_case{
            "password_given_as_argument", {"encode", "--password=abc", "plain"}, "--password=abc"},
        usage_case{"missing_source", {"encode", "--password-file", "pw"}, "source"},
        usage_case{"password_file_without_name",
                   {"decode", "plain.cod", "--password-file"},
                   "--password-file"},
        usage_case{"both_password_options",
                   {"encode", "--password-file", "pw", "--password-stdin", "plain"},
                   "--password-stdin"},
        usage_case{"same_option_twice",
                   {"encode", "--password-stdin", "--password-stdin", "plain"},
                   "--password-stdin"},
        usage_case{"too_many_names", {"encode", "--password-file", "pw", "plain", "a", "b"}, "b"},
        usage_case{"decode_without_cod_needs_destination",
                   {"decode", "--password-file", "pw", "plain"},
                   "destination"},
        usage_case{"cod_letter_case_counts",
                   {"decode", "--password-file", "pw", "plain.COD"},
                   "destination"},
        usage_case{"version_with_extra_word", {"--version", "plain"}, "--version"}),
    [](const auto& info) { return std::string(info.param.name); });

class information : public tool_test {};

TEST_F(information, version_prints_product_and_version) {
  const tool_result r = run({"--version"});
  EXPECT_EQ(r.exit_code, 0);
  // Adjacent string literals join, so the expected text is the product name, one space and the
  // version.
  EXPECT_EQ(r.out, VELSARO_PRODUCT_NAME " " VELSARO_VERSION "\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(information, help_prints_the_usage_on_standard_output) {
  const tool_result r = run({"--help"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  for (const char* line :
       {"velsaro encode [--password-file FICHIER | --password-stdin] SOURCE [DESTINATION]",
        "velsaro decode [--password-file FICHIER | --password-stdin] SOURCE [DESTINATION]",
        "velsaro --help | --version"}) {
    EXPECT_NE(r.out.find(line), std::string::npos) << line;
  }
  // Printing help creates nothing in the directory.
  EXPECT_TRUE(names().empty());
}

}  // namespace
}  // namespace velsaro::cli_test
