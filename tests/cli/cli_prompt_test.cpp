// The password asked twice on the terminal, without echo, and the progress line there.

#include <string>

#include "cod_reference.h"
#include "tool_process.h"

namespace velsaro::cli_test {
namespace {

using cli_test::PrintTo;  // rows print as their names
using velsaro::testing::reference_encrypted;

struct prompt_case {
  const char* name;
  std::string first, second;  // typed after each prompt
  int exit_code;
  const char* shown;  // what the terminal shows afterwards
};

class terminal_prompt : public tool_test, public ::testing::WithParamInterface<prompt_case> {};

TEST_P(terminal_prompt, asks_twice_without_echo) {
  const prompt_case& c = GetParam();
  const std::string plain = sample_bytes(2000, 11);
  write("plain", plain);

  const tool_result r = run_on_terminal({"encode", "plain"}, {c.first, c.second});
  EXPECT_EQ(r.exit_code, c.exit_code) << r.out;
  EXPECT_NE(r.out.find("Entrez votre mot de passe :"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Confirmez votre mot de passe :"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(c.shown), std::string::npos) << r.out;
  if (!c.first.empty()) {
    EXPECT_EQ(r.out.find(c.first), std::string::npos) << "echoed:\n" << r.out;
  }
  if (c.exit_code == 0) {
    EXPECT_EQ(read("plain.cod"), reference_encrypted(plain, "\xE9\x80"));
  } else {
    EXPECT_FALSE(exists("plain.cod"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    entries, terminal_prompt,
    ::testing::Values(
        prompt_case{"different_entries", "é€", "é€x", 1,
                    "velsaro: Veuillez resaisir votre mot de passe et confirmer ..."},
        prompt_case{"empty_entries", "", "", 1,
                    "velsaro: Veuillez resaisir votre mot de passe et confirmer ..."},
        // The progress line ends on the status and the last percentage, then a new line.
        prompt_case{"equal_entries", "é€", "é€", 0, "\rEncodage OK! 100%\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velsaro::cli_test
