#pragma once
// A form's menu bar: entries that open a drop-down of items, or that are commands by themselves.
// "&" in a caption marks the keyboard mnemonic.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/peer.h"

namespace ui {

class form;

class menu_item {
 public:
  menu_item(std::string name, std::string caption);
  const std::string& name() const { return name_; }
  const std::string& caption() const { return caption_; }
  // A separator line has no caption and no handler.
  bool is_separator() const { return caption_ == "-"; }
  const std::string& hint() const { return hint_; }
  void set_hint(std::string hint) {
    hint_ = std::move(hint);
    if (peer_ != nullptr) peer_->sync();
  }
  // Items of this entry's drop-down; empty for a command.
  const std::vector<menu_item*>& items() const { return items_; }
  void add(menu_item& item) { items_.push_back(&item); }
  // Runs on_click (from code; the user's choice goes through application::user_menu).
  void click();
  std::function<void()> on_click;

  void attach(peer* p) { peer_ = p; }

 private:
  std::string name_;
  std::string caption_;
  std::string hint_;
  std::vector<menu_item*> items_;
  peer* peer_ = nullptr;
};

// The entries of a form's menu bar, left to right.
class main_menu {
 public:
  explicit main_menu(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  const std::vector<menu_item*>& entries() const { return entries_; }
  void add(menu_item& entry) { entries_.push_back(&entry); }

 private:
  std::string name_;
  std::vector<menu_item*> entries_;
};

// The caption without its mnemonic marks ("&Fichier" -> "Fichier", "&&" -> "&").
std::string strip_mnemonic(const std::string& caption);

}  // namespace ui
