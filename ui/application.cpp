#include "ui/application.h"

#include <algorithm>
#include <exception>

#include "engine/io_failure.h"
#include "engine/job_state.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace ui {

namespace {

bool holds(const menu_item& entry, const menu_item& item) {
  if (&entry == &item) return true;
  return std::any_of(entry.items().begin(), entry.items().end(),
                     [&](const menu_item* child) { return holds(*child, item); });
}

// The form whose menu bar holds the item, or null.
form* menu_owner(const std::vector<form*>& forms, const menu_item& item) {
  for (form* f : forms) {
    if (f->menu() == nullptr) continue;
    for (const menu_item* entry : f->menu()->entries()) {
      if (holds(*entry, item)) return f;
    }
  }
  return nullptr;
}

}  // namespace

application::application(host& h) : host_(h) {}

application::~application() {
  // The engine must not reach a channel that is gone.
  try {
    if (&velsaro::current_user_channel() == this) velsaro::set_user_channel(nullptr);
  } catch (const std::exception&) {
    // No channel installed: nothing to uninstall.
  }
}

void application::start() {
  if (started_) return;
  started_ = true;
  host_.realize(forms_);
  if (form* main = main_form()) main->show();
}

int application::run() {
  start();
  if (!loop_ended_) host_.run_loop();
  if (!ended_) end_now();
  return exit_code_;
}

void application::terminate() {
  if (loop_ended_) return;
  loop_ended_ = true;
  host_.quit_loop();
}

template <class Fn>
void application::with_forms_disabled(Fn&& fn) {
  // Restores the forms even when the host or a nested handler throws.
  struct restore {
    application& app;
    form* was_active;
    std::vector<form*> disabled;
    ~restore() {
      if (app.ended_) return;
      for (form* f : disabled) f->set_enabled(true);
      if (was_active != nullptr && was_active->visible() && was_active->enabled()) {
        app.active_ = was_active;
      }
      // The binding's platform may have activated some window meanwhile: say again which one.
      app.host_.activate(app.active_);
    }
  } guard{*this, active_, {}};
  for (form* f : forms_) {
    if (f->visible() && f->enabled()) {
      guard.disabled.push_back(f);
      f->set_enabled(false);
    }
  }
  fn();
}

void application::message_box(const std::string& text) {
  with_forms_disabled([&] { host_.show_box({title_, text, box_icon::none}); });
  unwind_if_ended();
}

void application::show_error(const std::string& text) {
  with_forms_disabled([&] {
    host_.show_box({title_, velsaro::error_display_text(text), box_icon::stop});
  });
  unwind_if_ended();
}

dialog_answer application::run_dialog(const file_dialog& dialog) {
  dialog_answer answer;
  with_forms_disabled([&] { answer = host_.run_dialog(dialog); });
  unwind_if_ended();
  return answer;
}

void application::unwind_if_ended() const {
  if (ended_ && dispatch_depth_ > 0) throw ending_requested{};
}

void application::ordinary_ending() {
  // Outside any handler there is no dispatcher to perform it: end here, then leave the caller.
  if (dispatch_depth_ == 0) end_now();
  throw ending_requested{};
}

void application::end_now() {
  if (ended_) return;
  ended_ = true;
  // Hidden directly: neither close nor activation handlers run on the way out.
  for (form* f : forms_) {
    if (!f->visible_) continue;
    f->visible_ = false;
    f->changed();
  }
  if (active_ != nullptr) {
    active_ = nullptr;
    host_.activate(nullptr);
  }
  activation_order_.clear();
  host_.destroy_all();
  velsaro::release_job_state();
  exit_code_ = 0;
  loop_ended_ = true;
  host_.quit_loop();
}

void application::dispatch(const std::function<void()>& handler) {
  if (ended_ || !handler) return;
  bool outermost = false;
  try {
    // The depth counts the handlers running now, whatever way each one leaves.
    struct depth_scope {
      int& depth;
      explicit depth_scope(int& d) : depth(++d) {}
      ~depth_scope() { --depth; }
    } scope(dispatch_depth_);
    outermost = dispatch_depth_ == 1;
    handler();
  } catch (const ending_requested&) {
    // Only the outermost dispatcher ends the program; the handlers in between are abandoned.
    if (!outermost) throw;
    end_now();
  } catch (const std::exception& e) {
    show_error(e.what());
  } catch (...) {
    // An error without a text of its own is still shown, and the program goes on.
    show_error("Erreur inattendue");
  }
}

void application::user_click(button& b) {
  if (loop_ended_ || !b.accepts_input()) return;
  dispatch([&] { b.click(); });
}

void application::user_type(edit& e, std::string text) {
  if (loop_ended_ || !e.accepts_input()) return;
  if (e.max_length() > 0) text = truncate_code_points(text, e.max_length());
  dispatch([&] { e.set_text(std::move(text)); });
}

void application::user_drop(edit& e, const std::string& local_path) {
  if (!e.accepts_file_drops()) return;
  user_type(e, local_path);
}

void application::user_menu(menu_item& item) {
  if (loop_ended_ || item.is_separator()) return;
  const form* owner = menu_owner(forms_, item);
  if (owner == nullptr || !owner->visible() || !owner->enabled()) return;
  dispatch([&] { item.click(); });
}

void application::user_activate(form& f) {
  // A click on the form that is already active is the user coming back from another program.
  if (loop_ended_ || !f.visible() || !f.enabled() || active_ == &f) return;
  make_active(&f, true);
}

void application::user_close(form& f) {
  if (loop_ended_ || !f.visible() || !f.enabled()) return;
  dispatch([&] { f.close(); });
}

void application::session_end() {
  end_now();
}

void application::form_shown(form& f) {
  if (f.enabled()) make_active(&f, true);
}

void application::form_hidden(form& f) {
  std::erase(activation_order_, &f);
  if (active_ != &f) return;
  const auto previous = std::find_if(activation_order_.rbegin(), activation_order_.rend(),
                                     [](const form* g) { return g->visible() && g->enabled(); });
  make_active(previous == activation_order_.rend() ? nullptr : *previous, true);
}

void application::form_enabled_changed(form&) {
  // Enabling a form does not activate it, and a form disabled while active stays the active
  // one (it takes no input meanwhile); only showing, hiding and the user move the activation.
}

void application::form_created(form& f) {
  forms_.push_back(&f);
}

void application::form_destroyed(form& f) {
  std::erase(forms_, &f);
  std::erase(activation_order_, &f);
  if (active_ == &f) active_ = nullptr;
}

void application::make_active(form* f, bool fire) {
  if (active_ == f) return;
  active_ = f;
  if (f != nullptr) {
    std::erase(activation_order_, f);
    activation_order_.push_back(f);
  }
  host_.activate(f);
  if (fire && f != nullptr && f->on_activate) {
    const std::function<void()> handler = f->on_activate;
    dispatch(handler);
  }
}

}  // namespace ui
