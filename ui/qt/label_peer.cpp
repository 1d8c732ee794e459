/*
 * Shows a core label as a top-aligned, plain-text QLabel without margin or indent. sync rereads
 * the caption, alignment, wrapping, colour, fill and size, and repaint paints at once.
 */
#include "ui/qt/label_peer.h"

#include <QPalette>
#include <QSignalBlocker>

#include "ui/controls.h"
#include "ui/qt/control_sync.h"
#include "ui/qt/text.h"

namespace ui::qt {

namespace {

// Every alignment keeps the text at the top, and any value not matched falls through to left.
Qt::Alignment to_qt(alignment a) {
  switch (a) {
    case alignment::center:
      return Qt::AlignHCenter | Qt::AlignTop;
    case alignment::right:
      return Qt::AlignRight | Qt::AlignTop;
    case alignment::left:
      break;
  }
  return Qt::AlignLeft | Qt::AlignTop;
}

}  // namespace

label_peer::label_peer(label& l, QWidget* parent) : QLabel(parent), label_(l) {
  setObjectName(ui::qt::to_qt(l.name()));
  setTextFormat(Qt::PlainText);
  setMargin(0);
  setIndent(0);
  l.attach(this);
  sync();
}

void label_peer::sync() {
  const QSignalBlocker blocker(this);
  setText(ui::qt::to_qt(label_.caption()));
  setAlignment(to_qt(label_.align()));
  setWordWrap(label_.word_wrap());

  if (label_.white()) {
    // White in every state: a disabled window does not grey the labels on its picture.
    QPalette colours = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      colours.setColor(group, QPalette::WindowText, Qt::white);
    }
    setPalette(colours);
  } else {
    setPalette(QPalette());  // the window's own colours
  }
  // A transparent label lets its parent's background, such as a picture, show through.
  setAutoFillBackground(!label_.transparent());

  // With auto_size the position comes from bounds. A wrapped label keeps its width and takes the
  // height its text needs; an unwrapped one takes its text's natural size.
  sync_control(*this, label_, label_.auto_size());
  if (label_.auto_size()) {
    if (label_.word_wrap()) {
      const int width = label_.bounds().width;
      resize(width, heightForWidth(width));
    } else {
      resize(sizeHint());
    }
  }
}

void label_peer::repaint() {
  QLabel::repaint();
}

}  // namespace ui::qt
