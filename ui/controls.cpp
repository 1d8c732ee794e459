#include "ui/controls.h"

#include <algorithm>
#include <utility>

namespace ui {

button::button(form& owner, std::string name, rect bounds, std::string caption, control* parent)
    : control(owner, std::move(name), bounds, parent), caption_(std::move(caption)) {}

void button::set_caption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  changed();
}

void button::set_default(bool d) {
  if (default_ == d) return;
  default_ = d;
  changed();
}

void button::click() {
  if (on_click) on_click();
}

edit::edit(form& owner, std::string name, rect bounds, control* parent)
    : control(owner, std::move(name), bounds, parent) {}

void edit::set_text(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  changed();
  if (on_change) on_change();
}

void edit::set_max_length(std::size_t n) {
  if (max_length_ == n) return;
  max_length_ = n;
  changed();
}

void edit::set_password_char(char c) {
  if (password_char_ == c) return;
  password_char_ = c;
  changed();
}

void edit::set_accepts_file_drops(bool accept) {
  if (accepts_drops_ == accept) return;
  accepts_drops_ = accept;
  changed();
}

label::label(form& owner, std::string name, rect bounds, std::string caption, control* parent)
    : control(owner, std::move(name), bounds, parent), caption_(std::move(caption)) {}

void label::set_caption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  changed();
}

void label::repaint() const {
  if (attached() != nullptr) attached()->repaint();
}

void label::set_align(alignment a) {
  if (align_ == a) return;
  align_ = a;
  changed();
}

void label::set_transparent(bool t) {
  if (transparent_ == t) return;
  transparent_ = t;
  changed();
}

void label::set_white(bool w) {
  if (white_ == w) return;
  white_ = w;
  changed();
}

void label::set_auto_size(bool a) {
  if (auto_size_ == a) return;
  auto_size_ = a;
  changed();
}

void label::set_word_wrap(bool w) {
  if (word_wrap_ == w) return;
  word_wrap_ = w;
  changed();
}

picture::picture(form& owner, std::string name, rect bounds, std::string image, control* parent)
    : control(owner, std::move(name), bounds, parent), image_(std::move(image)) {}

void picture::set_centered(bool c) {
  if (centered_ == c) return;
  centered_ = c;
  changed();
}

panel::panel(form& owner, std::string name, rect bounds, control* parent)
    : control(owner, std::move(name), bounds, parent) {}

void panel::set_bevels(bevel inner, bevel outer) {
  if (inner_ == inner && outer_ == outer) return;
  inner_ = inner;
  outer_ = outer;
  changed();
}

progress_bar::progress_bar(form& owner, std::string name, rect bounds, control* parent)
    : control(owner, std::move(name), bounds, parent) {}

void progress_bar::set_position(int position) {
  position = std::clamp(position, 0, 100);
  if (position_ == position) return;
  position_ = position;
  changed();
}

std::string truncate_code_points(const std::string& text, std::size_t max_code_points) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool starts_code_point = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (starts_code_point && count++ == max_code_points) return text.substr(0, i);
  }
  return text;
}

}  // namespace ui
