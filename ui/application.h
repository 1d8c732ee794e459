#pragma once
// The application: title, forms in creation order, the active form, the event loop, the two
// message displays and the ordinary ending. User input reaches the program through the user_*
// entry points, which check that the target takes input and run its handler.

#include <functional>
#include <string>
#include <vector>

#include "engine/user_channel.h"
#include "ui/host.h"

namespace ui {

class form;
class control;
class button;
class edit;
class menu_item;

// Thrown by ordinary_ending() inside a handler; the handler's dispatcher performs the ending.
struct ending_requested {};

class application : public velsaro::user_channel {
 public:
  explicit application(host& h);
  ~application() override;
  application(const application&) = delete;
  application& operator=(const application&) = delete;

  host& the_host() const { return host_; }
  const std::string& title() const { return title_; }
  void set_title(std::string title) { title_ = std::move(title); }

  const std::vector<form*>& forms() const { return forms_; }
  // The first form created; closing it ends the loop.
  form* main_form() const { return forms_.empty() ? nullptr : forms_.front(); }
  form* active_form() const { return active_; }

  // Realizes the forms on the host and shows the main form.
  void start();
  // start(), the event loop, then the ordinary ending (unless it already ran); the exit code.
  int run();
  // Ends the event loop (the main form was closed).
  void terminate();
  bool loop_ended() const { return loop_ended_; }

  // The simple message box: caption = title, no icon, one OK button. While it is shown every
  // visible enabled form is disabled; exactly those are enabled again after, and the active
  // form stays active without its activation running (the host is told it again). When the
  // session ended while it was shown, the running handler is abandoned (ending_requested).
  void message_box(const std::string& text) override;
  // The general error display: the text after error_display_text, the stop icon; same rules.
  void show_error(const std::string& text);

  // Asks for the ordinary ending: throws ending_requested, which the running dispatcher turns
  // into end_now(). Outside any handler it ends at once, then throws. Never returns.
  [[noreturn]] void ordinary_ending() override;
  // The ordinary ending itself: hides every form without running a close handler, destroys
  // them on the host, releases the job state, ends the loop with exit code 0.
  void end_now();
  bool ended() const { return ended_; }
  int exit_code() const { return exit_code_; }

  // Runs a handler the way the event loop does: an exception that escapes it reaches the
  // general error display and the program goes on; ending_requested performs the ending.
  void dispatch(const std::function<void()>& handler);

  // User input, from the binding or the headless host. Each is ignored when its target does not
  // take input (hidden, disabled, or on a disabled form), and once the loop has ended.
  void user_click(button& b);
  void user_type(edit& e, std::string text);  // the field's whole new text
  void user_drop(edit& e, const std::string& local_path);
  void user_menu(menu_item& item);
  void user_activate(form& f);  // the user brought this form to the front
  void user_close(form& f);     // a close request from the window system
  void session_end();           // the window system ends the user's session

  // Called by form (not by windows): keeps the active form and the activation order.
  void form_shown(form& f);
  void form_hidden(form& f);
  void form_enabled_changed(form& f);
  void form_created(form& f);
  void form_destroyed(form& f);

  // Called by file_dialog::execute: runs the dialog on the host under the same rules as a box
  // (the other forms take no input meanwhile, and its closing activates nothing).
  dialog_answer run_dialog(const file_dialog& dialog);

 private:
  void make_active(form* f, bool fire);
  template <class Fn>
  void with_forms_disabled(Fn&& fn);
  // After a modal box or dialog: when the ending ran meanwhile (the session ended), the handler
  // that opened it must not go on.
  void unwind_if_ended() const;

  host& host_;
  std::string title_;
  std::vector<form*> forms_;
  form* active_ = nullptr;
  std::vector<form*> activation_order_;  // most recently active last
  bool loop_ended_ = false;
  bool ended_ = false;
  int exit_code_ = 0;
  int dispatch_depth_ = 0;
  bool started_ = false;
};

}  // namespace ui
