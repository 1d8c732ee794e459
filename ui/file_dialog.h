#pragma once
// File-open and file-save dialogs. Each keeps the name last confirmed in it and the filter pair
// that was selected when it was confirmed.

#include <string>
#include <utility>
#include <vector>

namespace ui {

class form;

struct file_filter {
  std::string description;  // "Fichiers cryptés (*.cod)"
  std::string pattern;      // "*.cod"
  friend bool operator==(const file_filter&, const file_filter&) = default;
};

// Splits "description|pattern|description|pattern..." into its pairs.
std::vector<file_filter> parse_filter(const std::string& filter);

enum dialog_option : unsigned {
  hide_read_only = 1u << 0,
  path_must_exist = 1u << 1,
  file_must_exist = 1u << 2,
  overwrite_prompt = 1u << 3,
};

enum class dialog_kind { open, save };

class file_dialog {
 public:
  file_dialog(form& owner, std::string name, dialog_kind kind, std::string title,
              std::string filter, unsigned options);
  const std::string& name() const { return name_; }
  form& owner() const { return owner_; }
  dialog_kind kind() const { return kind_; }
  const std::string& title() const { return title_; }
  const std::string& filter() const { return filter_; }
  std::vector<file_filter> filters() const { return parse_filter(filter_); }
  unsigned options() const { return options_; }
  // The selected filter pair, counted from 1 (the first pair at the first opening).
  int filter_index() const { return filter_index_; }
  // The name last confirmed (empty until the first confirmation); offered at the next opening.
  const std::string& file_name() const { return file_name_; }

  // Runs the dialog modally. On confirmation stores the full path and the selected filter pair
  // and returns true; on cancel changes nothing and returns false.
  bool execute();

 private:
  form& owner_;
  std::string name_;
  dialog_kind kind_;
  std::string title_;
  std::string filter_;
  unsigned options_;
  int filter_index_ = 1;
  std::string file_name_;
};

// What the user did in a file dialog: confirmed a full path with a filter pair, or cancelled.
struct dialog_answer {
  bool confirmed = false;
  std::string path;
  int filter_index = 1;
};

}  // namespace ui
