// Requests and passwords that the tool refuses, with exit code 1.

#include <string>
#include <vector>

#include "engine/constants.h"
#include "tool_process.h"

namespace velsaro::cli_test {
namespace {

using cli_test::PrintTo;  // rows print as their names

// Must never appear in left_names, because a refused request runs no job.
const std::string working_name(F_out_tmp);

struct request_case {
  const char* name;
  std::vector<std::string> args;  // after the command and the password option
  bool decoding;
  std::string shown;                 // the whole of standard error
  std::set<std::string> left_names;  // the current directory afterwards
};

class refused_request : public tool_test, public ::testing::WithParamInterface<request_case> {};

TEST_P(refused_request, prints_the_check_messages_and_runs_no_job) {
  const request_case& c = GetParam();
  write("plain", "some bytes");
  write("pw", "é€\n");
  // Needed by the source_is_a_folder row, where a folder counts as a missing source.
  std::filesystem::create_directory(at("folder"));
  std::vector<std::string> args{c.decoding ? "decode" : "encode", "--password-file", "pw"};
  args.insert(args.end(), c.args.begin(), c.args.end());

  const tool_result r = run(args);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, c.shown);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(names(), c.left_names);  // never the working file: no job ran
  EXPECT_EQ(read("plain"), "some bytes");
}

// Decoding "missing.cod" creates its default destination "missing". A folder source still gets its
// named destination "out" created. A destination in a missing folder leaves no file at all.
INSTANTIATE_TEST_SUITE_P(
    requests, refused_request,
    ::testing::Values(
        // The check creates a named destination, empty, even when it refuses the request.
        request_case{"missing_source",
                     {"missing.txt"},
                     false,
                     "velsaro: Le fichier à crypter n'existe pas !\n",
                     {"plain", "pw", "folder", "missing.txt.cod"}},
        request_case{"decoding_a_missing_source_shows_the_same_text",
                     {"missing.cod"},
                     true,
                     "velsaro: Le fichier à crypter n'existe pas !\n",
                     {"plain", "pw", "folder", "missing"}},
        request_case{"source_is_a_folder",
                     {"folder", "out"},
                     false,
                     "velsaro: Le fichier à crypter n'existe pas !\n",
                     {"plain", "pw", "folder", "out"}},
        request_case{"same_name",
                     {"plain", "plain"},
                     false,
                     "velsaro: Veuillez ne pas utiliser le même nom de fichier.\n",
                     {"plain", "pw", "folder"}},
        // An empty source gives no default destination to create.
        request_case{"empty_source_without_destination",
                     {""},
                     false,
                     "velsaro: Veuillez entrer un nom pour le fichier source.\n"
                     "velsaro: Veuillez entrer un nom pour le fichier de destination.\n",
                     {"plain", "pw", "folder"}},
        request_case{"destination_folder_missing",
                     {"plain", "nowhere/out.cod"},
                     false,
                     "velsaro: Impossible de créer le fichier de destination « nowhere/out.cod "
                     "».\n",
                     {"plain", "pw", "folder"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct password_case {
  const char* name;
  bool from_stdin;       // otherwise from the file "pw", when `supplied` is not null
  // With from_stdin, `supplied` is the standard input instead, and every stdin row gives a
  // non-null text.
  const char* supplied;  // null: no password file at all
  const char* shown;     // what the one message line holds
};

class refused_password : public tool_test, public ::testing::WithParamInterface<password_case> {};

TEST_P(refused_password, prints_one_line_and_writes_no_file) {
  const password_case& c = GetParam();
  write("plain", "some bytes");
  // A null `supplied` writes no "pw", which produces the password_file_missing row.
  if (!c.from_stdin && c.supplied != nullptr) write("pw", c.supplied);
  // The listing is taken after "pw" is written, so any file the run creates, even an empty
  // out.cod, fails the comparison. Unlike request refusals, a refused password leaves no
  // destination.
  const std::set<std::string> before = names();

  const tool_result r = c.from_stdin
                            ? run({"encode", "--password-stdin", "plain", "out.cod"}, c.supplied)
                            : run({"encode", "--password-file", "pw", "plain", "out.cod"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_TRUE(r.err.starts_with("velsaro: ")) << r.err;
  EXPECT_NE(r.err.find(c.shown), std::string::npos) << r.err;
  // The first line break must be the last character, so the refusal is one line ending in "\n".
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line expected:\n" << r.err;
  EXPECT_EQ(names(), before);
}

// 256 characters, one more than the 255 the refusal message names.
const std::string too_long_ascii(256, 'a');
// 256 characters in 512 UTF-8 bytes, which convert to 256 Windows-1252 bytes, so the row is
// refused like the ASCII one.
const std::string too_long_accented = [] {
  std::string s;
  for (int i = 0; i < 256; ++i) s += "é";
  return s;
}();

// In not_utf8, the lead byte 0xE9 announces three bytes but is followed by "t", which is not a
// continuation byte. "✓" (U+2713) has no Windows-1252 byte.
INSTANTIATE_TEST_SUITE_P(
    passwords, refused_password,
    ::testing::Values(password_case{"character_outside_windows_1252", false, "ok✓\n", "✓"},
                      password_case{"not_utf8", true, "\xE9t\xE9", "UTF-8"},
                      password_case{"empty_file", false, "",
                                    "Veuillez resaisir votre mot de passe et confirmer ..."},
                      password_case{"only_a_line_end", true, "\r\n",
                                    "Veuillez resaisir votre mot de passe et confirmer ..."},
                      password_case{"256_characters", true, too_long_ascii.c_str(), "255"},
                      password_case{"256_two_byte_characters", false, too_long_accented.c_str(),
                                    "255"},
                      password_case{"password_file_missing", false, nullptr, "« pw »"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velsaro::cli_test
