/*
 * Stores a menu item's name and caption, runs its handler when clicked from code, and strips
 * mnemonic marks from captions.
 */
#include "ui/menu.h"

#include <utility>

namespace ui {

menu_item::menu_item(std::string name, std::string caption)
    : name_(std::move(name)), caption_(std::move(caption)) {}

void menu_item::click() {
  if (on_click) on_click();
}

std::string strip_mnemonic(const std::string& caption) {
  std::string out;
  out.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      out += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
      out += '&';
      ++i;
    }
  }
  return out;
}

}  // namespace ui
