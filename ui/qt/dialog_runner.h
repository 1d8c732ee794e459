#pragma once
// Runs a form's file dialog as Qt's own file dialog (not the desktop's), so that it looks the
// same everywhere and tests can drive it.

#include <QStringList>
#include <vector>

#include "ui/file_dialog.h"

namespace ui::qt {

// Qt's name filters for the dialog's pairs: "description (patterns)", patterns separated by
// blanks, "*.*" (every file) as "*".
QStringList name_filters(const std::vector<file_filter>& filters);

// Shows the dialog modally, offering the dialog's stored name and filter pair; the answer holds
// the absolute path and the pair selected on confirmation. The dialog has no parent window: the
// core disables the forms while it runs, and a child of a disabled window would be disabled too.
dialog_answer run_file_dialog(const file_dialog& dialog);

}  // namespace ui::qt
