// Jobs run by the tool: bytes against the format's closed form, the working file, default
// destinations and I/O failures.

#include <string>
#include <vector>

#include "cod_reference.h"
#include "engine/constants.h"
#include "tool_process.h"

namespace velsaro::cli_test {
namespace {

using cli_test::PrintTo;  // rows print as their names
using velsaro::testing::reference_encrypted;
using velsaro::testing::reference_working;

// The working file that a job leaves in the current directory next to its destination.
const std::string working_name(F_out_tmp);

// 255 characters mixing one-, two- and three-byte UTF-8 ("z", "é", "€").
std::string long_typed() {
  // The pattern gives 85 each of "é", "€" and "z": 255 characters, but 85×2 + 85×3 + 85 = 510
  // UTF-8 bytes.
  std::string typed;
  for (int i = 0; i < 255; ++i) typed += i % 3 == 0 ? "é" : i % 3 == 1 ? "€" : "z";
  return typed;
}
std::string long_bytes() {
  std::string bytes;
  // Byte for byte the same order as long_typed: 0xE9 for "é", 0x80 for "€", so 255 bytes in all.
  for (int i = 0; i < 255; ++i) bytes += i % 3 == 0 ? '\xE9' : i % 3 == 1 ? '\x80' : 'z';
  return bytes;
}

struct round_trip_case {
  const char* name;
  bool from_stdin;       // otherwise from --password-file
  std::string supplied;  // the password as supplied, UTF-8 with any line end
  std::string password;  // its Windows-1252 bytes
  std::size_t size;
};

class round_trip : public tool_test, public ::testing::WithParamInterface<round_trip_case> {};

TEST_P(round_trip, encrypted_and_working_files_follow_the_format_and_decoding_restores) {
  const round_trip_case& c = GetParam();
  const std::string plain = sample_bytes(c.size, static_cast<unsigned>(c.size));
  write("plain.bin", plain);
  auto job = [&](const char* command, const char* source, const char* destination) {
    // Both branches return tool_result, so the lambda's return type is deduced consistently. The
    // file branch rewrites pass.txt before the decode job as well.
    if (c.from_stdin) return run({command, "--password-stdin", source, destination}, c.supplied);
    write("pass.txt", c.supplied);
    return run({command, "--password-file", "pass.txt", source, destination});
  };

  const tool_result encoded = job("encode", "plain.bin", "secret.cod");
  ASSERT_EQ(encoded.exit_code, 0) << encoded.err;
  EXPECT_EQ(encoded.out, "");
  EXPECT_EQ(encoded.err, "");  // no terminal: no progress line
  EXPECT_EQ(read("secret.cod"), reference_encrypted(plain, c.password));
  // The working file after an encode must match the closed form as well, not only the .cod file.
  EXPECT_EQ(read(working_name), reference_working(plain, c.password));

  const tool_result decoded = job("decode", "secret.cod", "back.bin");
  ASSERT_EQ(decoded.exit_code, 0) << decoded.err;
  EXPECT_EQ(read("back.bin"), plain);
}

// The rows show that only one trailing line end is removed ("é€\n\n" keeps one "\n"), that CRLF
// counts as one line end, that a 255-byte password works over 70001 bytes, and that an empty
// source still round-trips.
INSTANTIATE_TEST_SUITE_P(
    passwords_and_sizes, round_trip,
    ::testing::Values(round_trip_case{"file_euro_e_acute", false, "é€\n", "\xE9\x80", 1000},
                      round_trip_case{"stdin_crlf_removed", true, "é€\r\n", "\xE9\x80", 256},
                      round_trip_case{"only_one_line_end_removed", false, "é€\n\n", "\xE9\x80\n",
                                      257},
                      round_trip_case{"stdin_without_line_end_one_byte", true, "a", "a", 1},
                      round_trip_case{"longest_password_across_blocks", false, long_typed() + "\n",
                                      long_bytes(), 70001},
                      round_trip_case{"empty_source", true, "€", "\x80", 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct default_case {
  const char* name;
  std::vector<std::string> args;  // after the password option
  const char* source;
  const char* destination;  // the file the tool must write
  bool encrypting;
};

class default_destination : public tool_test, public ::testing::WithParamInterface<default_case> {};

TEST_P(default_destination, is_the_named_file) {
  const default_case& c = GetParam();
  const std::string plain = sample_bytes(300, 7);
  // The Windows-1252 bytes of the "é€" written to pass.txt below.
  const std::string password = "\xE9\x80";
  write("pass.txt", "é€");
  // The source to decode is built from the reference, so this row does not depend on the tool's
  // own encoder.
  write(c.source, c.encrypting ? plain : reference_encrypted(plain, password));
  std::vector<std::string> args{c.encrypting ? "encode" : "decode", "--password-file", "pass.txt"};
  args.insert(args.end(), c.args.begin(), c.args.end());

  const tool_result r = run(args);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(read(c.destination), c.encrypting ? reference_encrypted(plain, password) : plain);
  // Exactly four names remain: the working file is left behind after a decode too.
  EXPECT_EQ(names(), (std::set<std::string>{"pass.txt", c.source, c.destination, working_name}));
}

// "--" ends the options, so "-notes" is read as a file name and gets ".cod" added.
INSTANTIATE_TEST_SUITE_P(
    commands, default_destination,
    ::testing::Values(
        default_case{"encode_adds_cod", {"notes.txt"}, "notes.txt", "notes.txt.cod", true},
        default_case{"decode_strips_cod", {"notes.txt.cod"}, "notes.txt.cod", "notes.txt", false},
        default_case{"name_after_double_dash", {"--", "-notes"}, "-notes", "-notes.cod", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct failure_case {
  const char* name;
  const char* destination;
  bool working_file_is_a_folder;
  const char* shown;  // the whole of standard error
};

class io_failure_exit : public tool_test, public ::testing::WithParamInterface<failure_case> {};

TEST_P(io_failure_exit, prints_the_failure_text_with_its_full_stop) {
  const failure_case& c = GetParam();
  write("plain.bin", sample_bytes(5000, 3));
  // A folder under the working file's name makes writing that file fail.
  if (c.working_file_is_a_folder) std::filesystem::create_directory(at(working_name));

  // Writes to /dev/full fail with ENOSPC, which is errno 28 on Linux, hence "Erreur E/S 28."
  const tool_result r = run({"encode", "--password-stdin", "plain.bin", c.destination}, "é€");
  // I/O failures exit with 3, unlike refusals (1) and usage errors (2).
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_EQ(r.err, c.shown);
  EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(files, io_failure_exit,
                         ::testing::Values(failure_case{"full_disk", "/dev/full", false,
                                                        "velsaro: Erreur E/S 28.\n"},
                                           failure_case{"working_file_is_a_folder", "out.cod", true,
                                                        "velsaro: Accès au fichier refusé.\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velsaro::cli_test
