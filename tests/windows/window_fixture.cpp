/*
 * Implements the window-test helpers. It creates a temporary folder that is the current directory
 * while the fixture lives, and writes and reads files in it. It also empties the job-state
 * globals, lists a form's Tab sequence and drives the encoder up to the password window.
 */
#include "window_fixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/job_state.h"

namespace velsaro::testing {

namespace fs = std::filesystem;

scoped_work_dir::scoped_work_dir() : previous_(fs::current_path()) {
  // The process id and a counter give each fixture its own folder, both within one process and
  // across test processes run side by side.
  static std::atomic<int> counter{0};
  dir_ = fs::temp_directory_path() /
         ("velsaro-windows-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // Clears anything left in a folder of the same name before it is reused.
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  fs::current_path(dir_);
}

scoped_work_dir::~scoped_work_dir() {
  // The error_code overloads keep the destructor from throwing. The old current path is restored
  // first, so the folder is no longer in use when it is removed.
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  fs::remove_all(dir_, ignored);
}

std::vector<std::string> tab_order_names(const ui::form& f) {
  std::vector<std::string> names;
  for (const ui::control* c : f.tab_sequence()) names.push_back(c->name());
  return names;
}

empty_job_state::empty_job_state() {
  F_in.clear();
  F_out.clear();
  pass_text.clear();
}

std::string windows_test::make_file(const std::string& name, const std::string& bytes) const {
  const fs::path path = dir_.path() / name;
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return path.string();
}

std::string read_file_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void windows_test::open_password_window(const std::string& source, const std::string& destination) {
  click(prog.FCrypt.bouton_encode);
  type(prog.FEncode.edit_F_in, source);
  type(prog.FEncode.edit_F_out, destination);
  click(prog.FEncode.bouton_encode);
  // An ASSERT inside a helper returns only from the helper, and the calling test goes on after the
  // failure.
  ASSERT_TRUE(prog.FPass.visible()) << "the request was refused";
}

std::vector<std::string> windows_test::box_texts() const {
  std::vector<std::string> texts;
  for (const ui::box_message& box : host.boxes()) texts.push_back(box.text);
  return texts;
}

}  // namespace velsaro::testing
