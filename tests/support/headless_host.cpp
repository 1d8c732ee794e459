/*
 * Stands in for the screen host in tests: it records what the core asks for and answers boxes and
 * file dialogs from two first-in, first-out queues, filled by expect_box, choose_file and
 * cancel_dialog. A box or dialog with no queued answer, or a box whose text or icon differs from
 * the expected one, is reported with ADD_FAILURE, so the test fails but goes on. The destructor
 * reports every answer left in either queue. The answers must be queued before the core shows the
 * box or dialog they are meant for.
 */
#include "headless_host.h"

#include <gtest/gtest.h>

#include <utility>

#include "ui/control.h"
#include "ui/form.h"

namespace ui::testing {

namespace {

const char* icon_name(box_icon icon) {
  // Any icon other than stop prints as "none".
  return icon == box_icon::stop ? "stop" : "none";
}

}  // namespace

headless_host::~headless_host() {
  for (const box_answer& a : box_answers_) {
    ADD_FAILURE() << "expected box never shown: \"" << a.text << "\" (icon " << icon_name(a.icon)
                  << ")";
  }
  for (const dialog_answer& a : dialog_answers_) {
    ADD_FAILURE() << "file dialog answer never used: "
                  << (a.confirmed ? "choose \"" + a.path + "\"" : std::string("cancel"));
  }
}

void headless_host::expect_box(std::string text, box_icon icon, std::function<void()> while_shown) {
  box_answers_.push_back({std::move(text), icon, std::move(while_shown)});
}

void headless_host::choose_file(std::string path, int filter_index) {
  dialog_answers_.push_back({true, std::move(path), filter_index});
}

void headless_host::cancel_dialog() {
  // A cancelled answer carries no path and keeps filter index 1.
  dialog_answers_.push_back({false, {}, 1});
}

void headless_host::realize(const std::vector<form*>&) {
  realized_ = true;
}

void headless_host::run_loop() {
  if (loop_steps_) loop_steps_();
}

void headless_host::show_box(const box_message& box) {
  // The box is recorded before any check, so boxes() also lists unexpected boxes.
  boxes_.push_back(box);
  if (box_answers_.empty()) {
    ADD_FAILURE() << "unexpected box: \"" << box.text << "\" (icon " << icon_name(box.icon) << ")";
    return;
  }
  // The answer is consumed even when it does not match, so the answers queued after it stay lined
  // up with later boxes.
  box_answer answer = std::move(box_answers_.front());
  box_answers_.pop_front();
  if (box.text != answer.text || box.icon != answer.icon) {
    ADD_FAILURE() << "box shows \"" << box.text << "\" (icon " << icon_name(box.icon)
                  << "), expected \"" << answer.text << "\" (icon " << icon_name(answer.icon)
                  << ")";
  }
  // while_shown runs inside show_box, while the core is still waiting on the box.
  if (answer.while_shown) answer.while_shown();
}

dialog_answer headless_host::run_dialog(const file_dialog& dialog) {
  // Like boxes, every opening is recorded before the queue is checked.
  dialogs_.push_back(
      {dialog.name(), dialog.title(), dialog.kind(), dialog.file_name(), dialog.filter_index()});
  if (dialog_answers_.empty()) {
    ADD_FAILURE() << "unexpected file dialog: " << dialog.name() << " \"" << dialog.title() << "\"";
    // With no answer queued, the core gets a value-initialized dialog_answer.
    return {};
  }
  dialog_answer answer = std::move(dialog_answers_.front());
  dialog_answers_.pop_front();
  return answer;
}

std::vector<std::string> tab_names(const form& f) {
  std::vector<std::string> names;
  for (const control* c : f.tab_sequence()) names.push_back(c->name());
  return names;
}

}  // namespace ui::testing
