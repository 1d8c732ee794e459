/*
 * Shows a core message box as a modal QMessageBox with a single OK button that answers both Enter
 * and Esc, centred on its screen once shown.
 */
#include "ui/qt/message_box.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "ui/qt/text.h"

namespace ui::qt {

namespace {

class centred_box : public QMessageBox {
 protected:
  void showEvent(QShowEvent* e) override {
    QMessageBox::showEvent(e);  // takes its final size here
    // Uses the box's own screen, else the primary one. A 400-pixel-wide box on a 1920-wide screen
    // that starts at 0 gets left 760.
    const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (s == nullptr) return;
    const QRect area = s->geometry();
    const QSize size = frameGeometry().size();
    move(area.left() + (area.width() - size.width()) / 2,
         area.top() + (area.height() - size.height()) / 2);
  }
};

}  // namespace

void show_message_box(const box_message& box) {
  centred_box b;
  b.setObjectName(QStringLiteral("message_box"));
  b.setWindowTitle(to_qt(box.caption));
  b.setTextFormat(Qt::PlainText);
  b.setText(to_qt(box.text));
  // Only box_icon::stop shows an icon.
  b.setIcon(box.icon == box_icon::stop ? QMessageBox::Critical : QMessageBox::NoIcon);
  QPushButton* ok = b.addButton(QMessageBox::Ok);
  b.setDefaultButton(ok);
  b.setEscapeButton(ok);
  // Above the program's stay-on-top windows too.
  b.setWindowFlag(Qt::WindowStaysOnTopHint);
  b.exec();
}

}  // namespace ui::qt
