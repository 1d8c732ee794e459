/*
 * Implements the setters of the concrete controls. Most hand the field, the new value and the peer
 * to a common helper, while setters of two values compare, assign and call changed() themselves.
 * Only edit::set_text runs a handler, and the progress bar clamps before it compares.
 * truncate_code_points cuts UTF-8 text by code points rather than by bytes.
 */
#include "ui/controls.h"

#include <algorithm>
#include <utility>

namespace ui {

button::button(form& owner, std::string name, rect bounds, std::string caption, control* parent)
    : control(owner, std::move(name), bounds, parent), caption_(std::move(caption)) {}

void button::set_caption(std::string caption) {
  store_and_sync(caption_, std::move(caption), attached());
}

void button::set_default(bool d) {
  store_and_sync(default_, d, attached());
}

// Runs on_click without the input checks of application::user_click; when no handler is set it
// does nothing.
void button::click() {
  if (on_click) on_click();
}

edit::edit(form& owner, std::string name, rect bounds, control* parent)
    : control(owner, std::move(name), bounds, parent) {}

void edit::set_text(std::string text) {
  // Equal text returns before the sync and before on_change, so writing the same text twice runs
  // the handler once.
  if (text_ == text) return;
  text_ = std::move(text);
  changed();
  if (on_change) on_change();
}

void edit::set_max_length(std::size_t n) {
  store_and_sync(max_length_, n, attached());
}

void edit::set_password_char(char c) {
  store_and_sync(password_char_, c, attached());
}

void edit::set_accepts_file_drops(bool accept) {
  store_and_sync(accepts_drops_, accept, attached());
}

label::label(form& owner, std::string name, rect bounds, std::string caption, control* parent)
    : control(owner, std::move(name), bounds, parent), caption_(std::move(caption)) {}

void label::set_caption(std::string caption) {
  store_and_sync(caption_, std::move(caption), attached());
}

void label::repaint() const {
  if (attached() != nullptr) attached()->repaint();
}

void label::set_align(alignment a) {
  store_and_sync(align_, a, attached());
}

void label::set_transparent(bool t) {
  store_and_sync(transparent_, t, attached());
}

void label::set_white(bool w) {
  store_and_sync(white_, w, attached());
}

void label::set_auto_size(bool a) {
  store_and_sync(auto_size_, a, attached());
}

void label::set_word_wrap(bool w) {
  store_and_sync(word_wrap_, w, attached());
}

picture::picture(form& owner, std::string name, rect bounds, std::string image, control* parent)
    : control(owner, std::move(name), bounds, parent), image_(std::move(image)) {}

void picture::set_centered(bool c) {
  store_and_sync(centered_, c, attached());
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
  // Clamping comes before the comparison: setting 150 stores 100, and a later 120 then compares
  // equal and syncs nothing.
  position = std::clamp(position, 0, 100);
  if (position_ == position) return;
  position_ = position;
  changed();
}

std::string truncate_code_points(const std::string& text, std::size_t max_code_points) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A byte of the form 10xxxxxx continues a code point; any other byte starts one.
    const bool starts_code_point = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    // The test holds at the start of the first code point past the limit, and the cut falls before
    // it. Example: "aéb" with limit 2 is the bytes a, C3, A9, b; code points start at 0, 1 and 3;
    // at index 3 count is 2, so "aé" is returned. With limit 0 the first byte cuts everything.
    if (starts_code_point && count++ == max_code_points) return text.substr(0, i);
  }
  // Fewer code points than the limit, or empty text: the whole text comes back.
  return text;
}

}  // namespace ui
