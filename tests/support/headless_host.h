#pragma once
// A host without a screen, for tests: it drives the layer as a user would and answers modal
// boxes and file dialogs from answers queued by the test. A box or dialog that no answer was
// queued for fails the test, and so does an answer left unused when the host is destroyed.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/host.h"

namespace ui::testing {

// One opening of a file dialog, as the user saw it.
struct dialog_opening {
  std::string dialog;  // the dialog's name ("OpenDialog_in")
  std::string title;
  dialog_kind kind;
  std::string offered_name;  // the stored name offered at the opening
  int filter_index;          // the filter pair selected at the opening (from 1)
};

class headless_host : public host {
 public:
  headless_host() = default;
  ~headless_host() override;  // fails the test for every answer left unused

  // Answers, consumed in order.
  // The next box must show exactly this text (and icon); `while_shown` runs while it is shown.
  void expect_box(std::string text, box_icon icon = box_icon::none,
                  std::function<void()> while_shown = {});
  // The next file dialog is confirmed with this full path and filter pair.
  void choose_file(std::string path, int filter_index = 1);
  // The next file dialog is cancelled.
  void cancel_dialog();

  // Steps that run_loop() performs, as the user would while the event loop runs (none: the
  // loop returns at once). Lets a test drive application::run() from start to end.
  void during_loop(std::function<void()> steps) { loop_steps_ = std::move(steps); }

  // What happened.
  const std::vector<box_message>& boxes() const { return boxes_; }
  const std::vector<dialog_opening>& dialogs() const { return dialogs_; }
  bool realized() const { return realized_; }
  bool loop_quit() const { return loop_quit_; }
  bool destroyed() const { return destroy_calls_ > 0; }
  std::size_t destroy_calls() const { return destroy_calls_; }
  // The last form the core asked the host to activate.
  form* told_active() const { return told_active_; }
  // How many times the core told the host which form is active.
  std::size_t activations_told() const { return activations_told_; }
  std::size_t pending_answers() const { return box_answers_.size() + dialog_answers_.size(); }

  // host
  void realize(const std::vector<form*>& forms) override;
  void run_loop() override;
  void quit_loop() override { loop_quit_ = true; }
  void show_box(const box_message& box) override;
  dialog_answer run_dialog(const file_dialog& dialog) override;
  void activate(form* f) override {
    told_active_ = f;
    ++activations_told_;
  }
  void destroy_all() override { ++destroy_calls_; }

 private:
  struct box_answer {
    std::string text;
    box_icon icon;
    std::function<void()> while_shown;
  };
  std::deque<box_answer> box_answers_;
  std::deque<dialog_answer> dialog_answers_;
  std::vector<box_message> boxes_;
  std::vector<dialog_opening> dialogs_;
  bool realized_ = false;
  bool loop_quit_ = false;
  std::size_t destroy_calls_ = 0;
  form* told_active_ = nullptr;
  std::size_t activations_told_ = 0;
  std::function<void()> loop_steps_;
};

// The names of the form's tab sequence, in order.
std::vector<std::string> tab_names(const form& f);

}  // namespace ui::testing
