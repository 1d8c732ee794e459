/*
 * Splits the filter string into description and pattern pairs, and runs a dialog through the
 * owning form's application, copying the path and filter index into the dialog only when the user
 * confirmed.
 */
#include "ui/file_dialog.h"

#include <utility>

#include "ui/application.h"
#include "ui/form.h"

namespace ui {

std::vector<file_filter> parse_filter(const std::string& filter) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // An empty filter gives no parts. A trailing bar gives a final empty part, because start equal
  // to the size still enters the loop.
  while (start <= filter.size() && !filter.empty()) {
    const std::size_t bar = filter.find('|', start);
    if (bar == std::string::npos) {
      parts.push_back(filter.substr(start));
      break;
    }
    parts.push_back(filter.substr(start, bar - start));
    start = bar + 1;
  }
  // A description left without its pattern is no pair.
  std::vector<file_filter> pairs;
  // Example: "A|*.a|B" gives the parts A, *.a and B, and so one pair; B is dropped.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) pairs.push_back({parts[i], parts[i + 1]});
  return pairs;
}

file_dialog::file_dialog(form& owner, std::string name, dialog_kind kind, std::string title,
                         std::string filter, unsigned options)
    : owner_(owner),
      name_(std::move(name)),
      kind_(kind),
      title_(std::move(title)),
      filter_(std::move(filter)),
      options_(options) {}

bool file_dialog::execute() {
  const dialog_answer answer = owner_.app().run_dialog(*this);
  // On cancel the earlier name and filter index are kept, so the next opening offers them again.
  if (!answer.confirmed) return false;
  file_name_ = answer.path;
  filter_index_ = answer.filter_index;
  return true;
}

}  // namespace ui
