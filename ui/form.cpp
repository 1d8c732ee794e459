/*
 * Stores a top-level window's properties, with the setters telling the peer only on a real change.
 * It reports showing, hiding, enabling, creation and destruction to the application, which keeps
 * its form list, active form and activation order. Controls add and remove themselves here, and
 * removal clears the initial and focused pointers so neither points at a destroyed control.
 * Closing treats the main form on its own: the loop ends instead of the form hiding.
 */
#include "ui/form.h"

#include <algorithm>
#include <utility>

#include "ui/application.h"
#include "ui/control.h"

namespace ui {

form::form(application& app, std::string name) : app_(app), name_(std::move(name)) {
  app_.form_created(*this);
}

form::~form() {
  app_.form_destroyed(*this);
}

void form::set_caption(std::string caption) {
  store_and_sync(caption_, std::move(caption), peer_);
}

void form::set_client_size(int width, int height) {
  if (client_width_ == width && client_height_ == height) return;
  client_width_ = width;
  client_height_ = height;
  changed();
}

void form::set_place(int left, int top) {
  if (left_ == left && top_ == top) return;
  left_ = left;
  top_ = top;
  changed();
}

void form::set_position(form_position p) {
  store_and_sync(position_, p, peer_);
}

void form::set_border(border_style style, border_icons icons) {
  if (border_ == style && icons_ == icons) return;
  border_ = style;
  icons_ = icons;
  changed();
}

void form::set_stay_on_top(bool on_top) {
  store_and_sync(stay_on_top_, on_top, peer_);
}

void form::set_icon(std::string icon) {
  store_and_sync(icon_, std::move(icon), peer_);
}

void form::set_menu(main_menu* menu) {
  if (menu_ == menu) return;
  menu_ = menu;
  changed();
}

void form::set_hint(std::string hint) {
  store_and_sync(hint_, std::move(hint), peer_);
}

void form::show() {
  // The early return means the application hears only of real changes from hidden to shown.
  if (visible_) return;
  visible_ = true;
  changed();
  app_.form_shown(*this);
}

void form::hide() {
  if (!visible_) return;
  visible_ = false;
  changed();
  app_.form_hidden(*this);
}

void form::close() {
  // on_close runs first for every form, the main form included, before the loop ends or the form
  // hides.
  if (on_close) on_close();
  // The main form stays as it is: the loop ends, and the ordinary ending hides every form
  // without another form's activation running on the way out.
  if (this == app_.main_form()) {
    app_.terminate();
  } else {
    hide();
  }
}

void form::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  changed();
  // As with show and hide, the application is told only when the state really changed.
  app_.form_enabled_changed(*this);
}

bool form::active() const {
  return app_.active_form() == this;
}

control* form::find(const std::string& name) const {
  const auto it = std::find_if(controls_.begin(), controls_.end(),
                               [&](control* c) { return c->name() == name; });
  return it == controls_.end() ? nullptr : *it;
}

std::vector<control*> form::tab_sequence() const {
  std::vector<control*> sequence;
  for (control* c : controls_) {
    // usable() leaves out a stop that sits on a hidden or disabled panel, whatever the form's own
    // state.
    if (c->tab_stop() && c->usable()) sequence.push_back(c);
  }
  // stable_sort keeps creation order among equal tab orders: two stops both at order 2 stay in the
  // order in which they were created.
  std::stable_sort(sequence.begin(), sequence.end(), [](const control* a, const control* b) {
    return a->tab_order() < b->tab_order();
  });
  return sequence;
}

control* form::initial_focus() const {
  // A control set here is returned even when it is hidden or disabled; only the fallback comes
  // from the filtered tab sequence.
  if (initial_focus_ != nullptr) return initial_focus_;
  const std::vector<control*> sequence = tab_sequence();
  return sequence.empty() ? nullptr : sequence.front();
}

void form::set_focused(control* c) {
  if (focused_ == c) return;
  focused_ = c;
  changed();
}

void form::remove_control(control& c) {
  // Called from the control's destructor. std::erase removes every entry equal to the control.
  std::erase(controls_, &c);
  if (initial_focus_ == &c) initial_focus_ = nullptr;
  if (focused_ == &c) focused_ = nullptr;
}

}  // namespace ui
