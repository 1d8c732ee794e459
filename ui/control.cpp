/*
 * Keeps a control's own state and answers questions that walk its parent chain: showing, usable
 * and the hint shown over it each climb parent by parent. The constructor and destructor add and
 * remove the control in its owning form, so the form's control list holds only live controls.
 */
#include "ui/control.h"

#include <utility>

#include "ui/form.h"

namespace ui {

control::control(form& owner, std::string name, rect bounds, control* parent)
    : owner_(owner), name_(std::move(name)), bounds_(bounds), parent_(parent) {
  owner_.add_control(*this);
}

control::~control() {
  owner_.remove_control(*this);
}

void control::set_visible(bool visible) {
  store_and_sync(visible_, visible, peer_);
}

bool control::showing() const {
  return visible_ && (parent_ == nullptr || parent_->showing());
}

void control::set_enabled(bool enabled) {
  store_and_sync(enabled_, enabled, peer_);
}

void control::set_hint(std::string hint) {
  store_and_sync(hint_, std::move(hint), peer_);
}

void control::set_show_hint(bool show) {
  store_and_sync(show_hint_, show, peer_);
}

std::string control::effective_hint() const {
  if (show_hint_ && !hint_.empty()) return hint_;
  if (parent_ != nullptr) return parent_->effective_hint();
  // No control up the chain has a hint it shows, so the form's own hint is the last fallback.
  return owner_.hint();
}

void control::set_tab(int order, bool stop) {
  if (tab_order_ == order && tab_stop_ == stop) return;
  tab_order_ = order;
  tab_stop_ = stop;
  changed();
}

bool control::usable() const {
  for (const control* c = this; c != nullptr; c = c->parent_) {
    if (!c->visible_ || !c->enabled_) return false;
  }
  return true;
}

bool control::accepts_input() const {
  // usable() stops at the top control of the chain, so the form's visibility and enabled state are
  // checked here on their own.
  return usable() && owner_.visible() && owner_.enabled();
}

}  // namespace ui
