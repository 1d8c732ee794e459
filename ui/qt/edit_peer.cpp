/*
 * Shows a core edit as a QLineEdit. Typing and dropped files go through the host to the
 * application, and then sync rereads the edit so the widget shows whatever text the core kept.
 * Drags are taken only when the edit accepts file drops and the drop carries exactly one local
 * file.
 */
#include "ui/qt/edit_peer.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QUrl>

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/qt/control_sync.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/text.h"

namespace ui::qt {

namespace {
// Qt's own limit, used when the edit sets none.
constexpr int unlimited_length = 32767;
}  // namespace

QString single_local_file(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
  return urls.front().toLocalFile();
}

edit_peer::edit_peer(qt_host& host, edit& e, QWidget* parent)
    : QLineEdit(parent), host_(host), edit_(e) {
  setObjectName(to_qt(e.name()));
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    host_.forward([&] { edit_.owner().app().user_type(edit_, from_qt(text)); });
    // The core may have refused the input or rewritten the text: show what it kept.
    sync();
  });
  e.attach(this);
  sync();
}

void edit_peer::sync() {
  const QSignalBlocker blocker(this);
  // A max_length of 0 means no limit, shown as Qt's 32767.
  const int max = edit_.max_length() == 0 ? unlimited_length : static_cast<int>(edit_.max_length());
  if (maxLength() != max) setMaxLength(max);
  const bool masked = edit_.password_char() != 0;
  // The mask character goes into a style sheet as its byte value, so '*' becomes 42. An empty
  // sheet brings back the default look.
  const QString sheet = masked ? QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                                     .arg(static_cast<unsigned char>(edit_.password_char()))
                               : QString();
  if (styleSheet() != sheet) setStyleSheet(sheet);
  const EchoMode mode = masked ? QLineEdit::Password : QLineEdit::Normal;
  if (echoMode() != mode) setEchoMode(mode);
  const QString shown = to_qt(edit_.text());
  if (text() != shown) setText(shown);
  setAcceptDrops(edit_.accepts_file_drops());
  sync_control(*this, edit_);
}

bool edit_peer::takes(const QMimeData* data) const {
  return edit_.accepts_file_drops() && !single_local_file(data).isEmpty();
}

// Both enter and move check the drop, so the cursor shows refusal over an edit without drops or
// for a multi-file drop.
void edit_peer::dragEnterEvent(QDragEnterEvent* e) {
  if (takes(e->mimeData())) {
    e->acceptProposedAction();
  } else {
    e->ignore();
  }
}

void edit_peer::dragMoveEvent(QDragMoveEvent* e) {
  if (takes(e->mimeData())) {
    e->acceptProposedAction();
  } else {
    e->ignore();
  }
}

void edit_peer::dropEvent(QDropEvent* e) {
  if (!takes(e->mimeData())) {
    e->ignore();
    return;
  }
  e->acceptProposedAction();
  const std::string path = path_from_qt(single_local_file(e->mimeData()));
  // The callback captures path by reference, so it relies on forward running it before dropEvent
  // returns.
  host_.forward([&] { edit_.owner().app().user_drop(edit_, path); });
  sync();
}

}  // namespace ui::qt
