// The check of a job's two names: its messages, their order, its result and what it leaves.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/request_check.h"
#include "engine_fixture.h"

namespace velsaro::testing {
namespace {

namespace fs = std::filesystem;

const std::string source_empty = "Veuillez entrer un nom pour le fichier source.";
const std::string source_missing = "Le fichier à crypter n'existe pas !";
const std::string destination_empty = "Veuillez entrer un nom pour le fichier de destination.";
const std::string same_name = "Veuillez ne pas utiliser le même nom de fichier.";
const std::string working_file =
    "Veuillez ne pas utiliser le fichier de travail « Quilm.F_out_tmp.delete_this_file ».";
const std::string working_name = "Quilm.F_out_tmp.delete_this_file";

struct request_case {
  std::string source;
  std::string destination;
  std::vector<std::string> messages;
  bool accepted;
  bool working_file_exists = false;
};

class request_check_test : public engine_test {
 protected:
  // Each case runs in a fresh current directory holding "src" ("abc"), an empty file, a folder,
  // a symbolic and a hard link to "src".
  void run_case(const request_case& c, int number) {
    // Cases are numbered from 0 in list order, and each gets its own directory, so a file left by
    // one check cannot reach the next.
    const fs::path case_dir = dir / ("case" + std::to_string(number));
    fs::create_directory(case_dir);
    // Changes the process-wide current directory, so every relative name in the case resolves
    // inside it.
    fs::current_path(case_dir);
    write_file("src", {'a', 'b', 'c'});
    write_file("empty", {});
    fs::create_directory("folder");
    fs::create_symlink("src", "link");
    fs::create_hard_link("src", "hard");
    if (c.working_file_exists) write_file(working_name, {1});
    channel.messages.clear();

    EXPECT_EQ(check_request(c.source, c.destination), c.accepted);
    EXPECT_EQ(channel.messages, c.messages);
    // Whatever the check decides, it must leave the source's content unchanged.
    EXPECT_EQ(read_file("src"), (bytes{'a', 'b', 'c'}));
  }
};

TEST_F(request_check_test, MessagesOrderAndResult) {
  // Case 10 is the absolute-path case, whose directory is named from its position; moving that
  // case in the list breaks this path.
  const std::string absolute_src = (dir / "case10" / "src").string();
  // "SRC" is accepted beside "src" because the names differ in case. "no_folder/out" is refused
  // with no message. The working name with ".cod" appended is not the working file.
  const request_case cases[] = {
      {"", "", {source_empty, destination_empty}, false},
      {"", "new", {source_empty}, false},
      {"missing", "", {source_missing, destination_empty}, false},
      {"missing", "missing", {source_missing, same_name}, false},
      {"src", "src", {same_name}, false},
      {"src", "SRC", {}, true},
      {"folder", "out", {source_missing}, false},
      {"empty", "out", {}, true},
      {"src", "no_folder/out", {}, false},
      {" ", " out", {source_missing}, false},
      // Two texts, one file.
      {"src", absolute_src, {same_name}, false},
      {"src", "./src", {same_name}, false},
      {"src", "link", {same_name}, false},
      {"hard", "src", {same_name}, false},
      {"folder/../src", "src", {same_name}, false},
      // The working file of the current directory.
      {working_name, "out", {working_file}, false, true},
      {"src", working_name, {working_file}, false},
      {"src", "./" + working_name, {working_file}, false, true},
      {"src", "folder/../" + working_name, {working_file}, false},
      {working_name, working_name, {source_missing, same_name}, false},
      {working_name, "", {destination_empty}, false, true},
      {"src", working_name + ".cod", {}, true},
  };
  // Starts at 0 to match the directory number used in absolute_src.
  int number = 0;
  for (const request_case& c : cases) {
    SCOPED_TRACE("source '" + c.source + "', destination '" + c.destination + "'");
    run_case(c, number++);
  }
}

// The check creates a named destination as an empty regular file even when it refuses, but it does
// not create a missing folder on the destination's path.
TEST_F(request_check_test, NamedDestinationIsCreatedEvenWhenRefused) {
  run_case({"", "new", {source_empty}, false}, 0);
  EXPECT_TRUE(fs::is_regular_file("new"));
  EXPECT_EQ(fs::file_size("new"), 0u);

  run_case({"missing", "missing", {source_missing, same_name}, false}, 1);
  EXPECT_TRUE(fs::is_regular_file("missing"));

  run_case({"src", "no_folder/out", {}, false}, 2);
  EXPECT_FALSE(fs::exists("no_folder"));
}

}  // namespace
}  // namespace velsaro::testing
