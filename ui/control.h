#pragma once
// What every control of a form has: name, place, visibility, enabled state, hint, tab order.

#include <string>

#include "ui/geometry.h"
#include "ui/peer.h"

namespace ui {

class form;

class control {
 public:
  // A control belongs to a form; its parent is another control of that form (a panel) or,
  // when null, the form's client area. It registers itself with the form.
  control(form& owner, std::string name, rect bounds, control* parent = nullptr);
  virtual ~control();
  control(const control&) = delete;
  control& operator=(const control&) = delete;

  const std::string& name() const { return name_; }
  form& owner() const { return owner_; }
  control* parent() const { return parent_; }
  rect bounds() const { return bounds_; }

  bool visible() const { return visible_; }
  void set_visible(bool visible);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  // Visible itself, and every parent visible too.
  bool showing() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);

  // Own hint, and whether it is shown (false: the parent's hint shows over this control).
  const std::string& hint() const { return hint_; }
  void set_hint(std::string hint);
  bool show_hint() const { return show_hint_; }
  void set_show_hint(bool show);
  // The hint shown over this control: its own when it has one and shows it, else its parent's
  // (a panel's, or the form's).
  std::string effective_hint() const;

  // Keyboard focus: tab stops are visited in increasing tab order.
  bool tab_stop() const { return tab_stop_; }
  int tab_order() const { return tab_order_; }
  void set_tab(int order, bool stop = true);

  // Showing, and enabled together with every parent (whatever the form's own state).
  bool usable() const;
  // Whether the user can act on it now: usable, on a visible and enabled form.
  bool accepts_input() const;

  // The binding's peer (may be null, as on the headless host).
  void attach(peer* p) { peer_ = p; }
  peer* attached() const { return peer_; }

 protected:
  void changed() const {
    if (peer_ != nullptr) peer_->sync();
  }

 private:
  form& owner_;
  std::string name_;
  rect bounds_;
  control* parent_;
  bool visible_ = true;
  bool enabled_ = true;
  std::string hint_;
  bool show_hint_ = true;
  bool tab_stop_ = false;
  int tab_order_ = -1;
  peer* peer_ = nullptr;
};

}  // namespace ui
