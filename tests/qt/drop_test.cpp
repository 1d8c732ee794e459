// Files dropped on an edit from a file manager: one local file is taken as if typed; every other
// drop is refused, and so is every drop on an edit that takes none.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include "qt_forms.h"

namespace velsaro::testing {
namespace {

TEST(qt_edit_drop, takes_exactly_one_local_file_and_refuses_every_other_drop) {
  // The path holds a space and a non-ASCII letter, so a taken drop checks the conversion from URL
  // to local path.
  const QString local = QStringLiteral("/tmp/à crypter.txt");
  struct row {
    const char* what;
    QList<QUrl> urls;
    QString text;
    bool on_edit_taking_drops;
    bool taken;
  };
  const row rows[] = {
      {"one local file", {QUrl::fromLocalFile(local)}, {}, true, true},
      {"a remote address", {QUrl("https://velsaro.example/a.cod")}, {}, true, false},
      {"two local files",
       {QUrl::fromLocalFile(local), QUrl::fromLocalFile("/tmp/b.txt")},
       {},
       true,
       false},
      {"plain text", {}, QStringLiteral("/tmp/a.txt"), true, false},
      {"an edit that takes no drops", {QUrl::fromLocalFile(local)}, {}, false, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    qt_forms f;
    f.second.show();
    // Only f.dropped takes drops; f.name lives on the main form, which is shown for that case
    // only.
    ui::edit& target = r.on_edit_taking_drops ? f.dropped : f.name;
    if (!r.on_edit_taking_drops) f.main.show();
    QLineEdit* w = f.widget<QLineEdit>(target);
    EXPECT_EQ(w->acceptDrops(), r.on_edit_taking_drops);

    QMimeData data;
    if (!r.urls.isEmpty()) data.setUrls(r.urls);
    if (!r.text.isEmpty()) data.setText(r.text);
    // Both events go straight to the widget; a refused enter would stop a real drag before the
    // drop, so each must give the same answer.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    EXPECT_EQ(enter.isAccepted(), r.taken);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drop);
    EXPECT_EQ(drop.isAccepted(), r.taken);
    // A taken drop sets the text to the local path; a refused one leaves it empty.
    EXPECT_EQ(QString::fromStdString(target.text()), r.taken ? local : QString());
  }
}

}  // namespace
}  // namespace velsaro::testing
