#pragma once
// A top-level window of the program. Forms are created hidden and live until the program ends;
// closing one runs its close handler and hides it.

#include <functional>
#include <string>
#include <vector>

#include "ui/geometry.h"
#include "ui/peer.h"

namespace ui {

class application;
class control;
class main_menu;

enum class border_style { single, dialog };

// Title-bar buttons. Without a system menu the window system shows no caption button at all.
struct border_icons {
  bool system_menu = true;
  bool minimize = true;
  bool maximize = false;
  friend bool operator==(const border_icons&, const border_icons&) = default;
};

enum class form_position {
  designed,             // at left(), top() on the screen
  screen_center_first,  // centred on the screen at its first showing, then where it was left
};

class form {
 public:
  // Registers the form with the application, in creation order; the first form created is the
  // main form. Created hidden.
  form(application& app, std::string name);
  virtual ~form();
  form(const form&) = delete;
  form& operator=(const form&) = delete;

  application& app() const { return app_; }
  const std::string& name() const { return name_; }

  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption);
  int client_width() const { return client_width_; }
  int client_height() const { return client_height_; }
  void set_client_size(int width, int height);
  int left() const { return left_; }
  int top() const { return top_; }
  void set_place(int left, int top);
  form_position position() const { return position_; }
  void set_position(form_position p);
  border_style border() const { return border_; }
  border_icons icons() const { return icons_; }
  void set_border(border_style style, border_icons icons);
  bool stay_on_top() const { return stay_on_top_; }
  void set_stay_on_top(bool on_top);
  // Resource name of the window's icon ("icon"); empty: none.
  const std::string& icon() const { return icon_; }
  void set_icon(std::string icon);
  main_menu* menu() const { return menu_; }
  void set_menu(main_menu* menu);
  // The window's own hint, shown over every part that has none of its own.
  const std::string& hint() const { return hint_; }
  void set_hint(std::string hint);

  // Visibility. show() on a visible form changes nothing; showing a hidden one makes it the
  // active form when it is enabled (its activation runs). hide() on the active form makes the
  // form that was active before it active again.
  bool visible() const { return visible_; }
  void show();
  void hide();
  void set_visible(bool v) { v ? show() : hide(); }
  // Runs on_close, then hides the form; closing the main form ends the event loop instead (the
  // ordinary ending that follows hides it).
  void close();

  // A disabled form takes no input and cannot become active.
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);

  bool active() const;

  // Event handlers: activation each time the active form changes to this one from another form
  // of the program; close when the form is closed.
  std::function<void()> on_activate;
  std::function<void()> on_close;

  // Controls in creation order.
  const std::vector<control*>& controls() const { return controls_; }
  control* find(const std::string& name) const;
  // The visible, enabled tab stops (parents visible and enabled too), in tab order.
  std::vector<control*> tab_sequence() const;
  // The control that has the focus when the form first opens: the one set here, else the first
  // of the tab sequence.
  control* initial_focus() const;
  void set_initial_focus(control* c) { initial_focus_ = c; }
  // The control that has the focus now (the binding reports the user's moves).
  control* focused() const { return focused_; }
  void set_focused(control* c);

  void attach(peer* p) { peer_ = p; }
  peer* attached() const { return peer_; }

 private:
  friend class control;
  friend class application;
  void add_control(control& c) { controls_.push_back(&c); }
  void remove_control(control& c);
  void changed() const {
    if (peer_ != nullptr) peer_->sync();
  }

  application& app_;
  std::string name_;
  std::string caption_;
  int client_width_ = 0;
  int client_height_ = 0;
  int left_ = 0;
  int top_ = 0;
  form_position position_ = form_position::designed;
  border_style border_ = border_style::single;
  border_icons icons_;
  bool stay_on_top_ = false;
  std::string icon_;
  main_menu* menu_ = nullptr;
  std::string hint_;
  bool visible_ = false;
  bool enabled_ = true;
  std::vector<control*> controls_;
  control* initial_focus_ = nullptr;
  control* focused_ = nullptr;
  peer* peer_ = nullptr;
};

}  // namespace ui
