/*
 * Turns a core file dialog into a non-native QFileDialog and back. name_filters builds a Qt filter
 * string from each description and pattern pair. run_file_dialog sets open or save mode, runs the
 * dialog modally and fills a dialog_answer with the chosen absolute path and the 1-based index of
 * the selected pair.
 */
#include "ui/qt/dialog_runner.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>

#include "ui/qt/text.h"

namespace ui::qt {

QStringList name_filters(const std::vector<file_filter>& filters) {
  QStringList names;
  for (const file_filter& f : filters) {
    QStringList patterns;
    // Patterns split on ";" with empty ones skipped and blanks trimmed: description "Text" with
    // "*.txt; *.*" gives "Text (*.txt *)", and a pair with no pattern gets "*".
    for (const QString& p : to_qt(f.pattern).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString pattern = p.trimmed();
      patterns << (pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern);
    }
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    names << to_qt(f.description) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                 QLatin1Char(')');
  }
  return names;
}

dialog_answer run_file_dialog(const file_dialog& dialog) {
  QFileDialog d(nullptr, to_qt(dialog.title()));
  d.setObjectName(to_qt(dialog.name()));
  d.setOption(QFileDialog::DontUseNativeDialog);
  // The descriptions already show their patterns: the combo box shows them as written.
  d.setOption(QFileDialog::HideNameFilterDetails);
  // Above the program's stay-on-top windows too.
  d.setWindowFlag(Qt::WindowStaysOnTopHint);

  const QStringList filters = name_filters(dialog.filters());
  if (!filters.isEmpty()) {
    d.setNameFilters(filters);
    // filter_index is 1-based: 2 selects filters[1], and out-of-range values such as 0 select
    // nothing here.
    const int index = dialog.filter_index();
    if (index >= 1 && index <= filters.size()) d.selectNameFilter(filters.at(index - 1));
  }

  if (dialog.kind() == dialog_kind::save) {
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    // Overwrite confirmation stays off unless the overwrite_prompt option bit is set.
    d.setOption(QFileDialog::DontConfirmOverwrite, (dialog.options() & overwrite_prompt) == 0);
  } else {
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode((dialog.options() & file_must_exist) != 0 ? QFileDialog::ExistingFile
                                                            : QFileDialog::AnyFile);
  }
  if (!dialog.file_name().empty()) d.selectFile(path_to_qt(dialog.file_name()));

  dialog_answer answer;
  // A cancelled or empty result returns the stored filter index unchanged, without setting
  // confirmed.
  answer.filter_index = dialog.filter_index();
  if (d.exec() != QDialog::Accepted) return answer;
  const QStringList chosen = d.selectedFiles();
  if (chosen.isEmpty()) return answer;
  answer.confirmed = true;
  answer.path = path_from_qt(QFileInfo(chosen.front()).absoluteFilePath());
  // The pair by position: the combo box shows the descriptions, not the full filters.
  const auto* combo = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  const int selected = combo != nullptr ? combo->currentIndex()
                                        : static_cast<int>(filters.indexOf(d.selectedNameFilter()));
  // Combo index 0 maps back to filter_index 1, and a negative index (no match) keeps the stored
  // one.
  if (selected >= 0 && selected < filters.size()) answer.filter_index = selected + 1;
  return answer;
}

}  // namespace ui::qt
