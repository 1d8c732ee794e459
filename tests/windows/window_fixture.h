#pragma once
// What the window tests share: the program on a headless host, started, in a temporary current
// directory (jobs write their working file there), with an empty job state.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "headless_host.h"
#include "windows/program.h"

namespace velsaro::testing {

// A fresh folder that is the current directory while the object lives.
class scoped_work_dir {
 public:
  scoped_work_dir();
  ~scoped_work_dir();
  scoped_work_dir(const scoped_work_dir&) = delete;
  scoped_work_dir& operator=(const scoped_work_dir&) = delete;
  const std::filesystem::path& path() const { return dir_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path dir_;
};

// Every byte of a file.
std::string read_file_bytes(const std::filesystem::path& path);

// The names of the controls the Tab key visits, in order.
std::vector<std::string> tab_order_names(const ui::form& f);

// Empties F_in, F_out and pass_text when constructed.
struct empty_job_state {
  empty_job_state();
};

// A program of its own, started: for tables of cases that each begin from a fresh start.
struct fresh_program {
  fresh_program() { prog.app.start(); }
  empty_job_state empty_state;
  ui::testing::headless_host host;
  program prog{host};
};

class windows_test : public ::testing::Test {
 protected:
  void SetUp() override { prog.app.start(); }

  // The user's steps.
  void click(ui::button& b) { prog.app.user_click(b); }
  void type(ui::edit& e, const std::string& text) { prog.app.user_type(e, text); }
  // Types the text one character at a time, calling `after_each` after every keystroke.
  template <class Fn>
  void type_chars(ui::edit& e, const std::string& text, Fn&& after_each) {
    for (std::size_t n = 1; n <= text.size(); ++n) {
      type(e, text.substr(0, n));
      after_each(e.text());
    }
  }

  // A file in the work folder with these bytes; its full path.
  std::string make_file(const std::string& name, const std::string& bytes) const;
  std::string path_of(const std::string& name) const { return (dir_.path() / name).string(); }

  // From the main window to the password window in encode mode: opens the encoder, types both
  // names and presses "crypter"; the names must pass the request check.
  void open_password_window(const std::string& source, const std::string& destination);

  // The texts of every box shown so far, in order.
  std::vector<std::string> box_texts() const;

  empty_job_state empty_state_;
  scoped_work_dir dir_;
  ui::testing::headless_host host;
  program prog{host};
};

}  // namespace velsaro::testing
