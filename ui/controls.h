#pragma once
// The controls the windows declare: button, one-line edit (and password entry), label, picture,
// bevelled panel, progress bar.

#include <cstddef>
#include <functional>
#include <string>

#include "ui/control.h"

namespace ui {

class button : public control {
 public:
  button(form& owner, std::string name, rect bounds, std::string caption,
         control* parent = nullptr);
  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption);
  // The window's default button: Enter presses it while it is visible.
  bool is_default() const { return default_; }
  void set_default(bool d);
  // Runs on_click (from code; the user's click goes through application::user_click).
  void click();
  std::function<void()> on_click;

 private:
  std::string caption_;
  bool default_ = false;
};

// A one-line edit. With a password character it shows that character for every character typed.
class edit : public control {
 public:
  edit(form& owner, std::string name, rect bounds, control* parent = nullptr);
  const std::string& text() const { return text_; }
  // Sets the text; on_change runs exactly when the text really changes, whether typed or
  // written by code.
  void set_text(std::string text);
  std::function<void()> on_change;

  // At most this many characters (UTF-8 code points) can be typed; 0: no limit of its own.
  std::size_t max_length() const { return max_length_; }
  void set_max_length(std::size_t n);
  // 0: the text is shown as typed.
  char password_char() const { return password_char_; }
  void set_password_char(char c);
  // A file dropped from a file manager puts its local path into the field, as if typed.
  bool accepts_file_drops() const { return accepts_drops_; }
  void set_accepts_file_drops(bool accept);

 private:
  std::string text_;
  std::size_t max_length_ = 0;
  char password_char_ = 0;
  bool accepts_drops_ = false;
};

enum class alignment { left, center, right };

class label : public control {
 public:
  label(form& owner, std::string name, rect bounds, std::string caption = {},
        control* parent = nullptr);
  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption);
  // Paints the label at once, also while a handler blocks the event loop.
  void repaint() const;

  alignment align() const { return align_; }
  void set_align(alignment a);
  // Transparent labels paint no background: the picture behind shows through.
  bool transparent() const { return transparent_; }
  void set_transparent(bool t);
  // White text (on the background pictures) instead of the window's text colour.
  bool white() const { return white_; }
  void set_white(bool w);
  // Size follows the text; otherwise the size of bounds() is kept.
  bool auto_size() const { return auto_size_; }
  void set_auto_size(bool a);
  bool word_wrap() const { return word_wrap_; }
  void set_word_wrap(bool w);

 private:
  std::string caption_;
  alignment align_ = alignment::left;
  bool transparent_ = false;
  bool white_ = false;
  bool auto_size_ = false;
  bool word_wrap_ = false;
};

// A picture from the program's embedded resources, by name (e.g. "fond_crypt", "icon").
class picture : public control {
 public:
  picture(form& owner, std::string name, rect bounds, std::string image, control* parent = nullptr);
  const std::string& image() const { return image_; }
  // Centred in its bounds (else drawn from the top left corner, never stretched).
  bool centered() const { return centered_; }
  void set_centered(bool c);

 private:
  std::string image_;
  bool centered_ = false;
};

enum class bevel { none, lowered, raised };

// A bevelled panel in the window's own colour; other controls can sit on it.
class panel : public control {
 public:
  panel(form& owner, std::string name, rect bounds, control* parent = nullptr);
  bevel inner() const { return inner_; }
  bevel outer() const { return outer_; }
  void set_bevels(bevel inner, bevel outer);

 private:
  bevel inner_ = bevel::none;
  bevel outer_ = bevel::raised;
};

class progress_bar : public control {
 public:
  progress_bar(form& owner, std::string name, rect bounds, control* parent = nullptr);
  // 0 to 100; values outside are clamped.
  int position() const { return position_; }
  void set_position(int position);

 private:
  int position_ = 0;
};

// The first `max_code_points` UTF-8 code points of the text (all of it when shorter).
std::string truncate_code_points(const std::string& text, std::size_t max_code_points);

}  // namespace ui
