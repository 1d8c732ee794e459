// The modal windows: the message box and Qt's own file dialog, answered as a user would.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "modal_driver.h"
#include "qt_forms.h"
#include "ui/file_dialog.h"

namespace velsaro::testing {
namespace {

// Each row opens one box and closes it with a different key; the key works only if the single OK
// is both the default and the escape button.
TEST(qt_message_box, shows_the_caption_the_text_and_the_icon_with_one_ok_button) {
  struct row {
    const char* what;
    std::function<void(ui::application&)> show;
    QString text;
    QMessageBox::Icon icon;
    Qt::Key closing_key;
  };
  const row rows[] = {
      {"simple box", [](ui::application& a) { a.message_box("Fichier d'entrée non trouvé !"); },
       QStringLiteral("Fichier d'entrée non trouvé !"), QMessageBox::NoIcon, Qt::Key_Return},
      {"error display", [](ui::application& a) { a.show_error("Accès au fichier refusé."); },
       QStringLiteral("Accès au fichier refusé."), QMessageBox::Critical, Qt::Key_Escape},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    qt_forms f;
    QString caption, text;
    // The starting values differ from every expected one, so an answer that never ran fails the
    // checks.
    QMessageBox::Icon icon = QMessageBox::Question;
    qsizetype buttons = 0;
    bool ok_is_default_and_escape = false, centred = false, main_disabled = false;
    {
      // Scoped so that the driver's destructor checks for unused answers before the expectations
      // below.
      modal_driver driver;
      driver.then([&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons().size();
        ok_is_default_and_escape = box->defaultButton() == box->button(QMessageBox::Ok) &&
                                   box->escapeButton() == box->button(QMessageBox::Ok);
        centred = box->frameGeometry().center() == box->screen()->geometry().center();
        // Read while the box is open: the main window is disabled then, and enabled again once the
        // box closes.
        main_disabled = !f.window(f.main)->isEnabled();
        QTest::keyClick(box, r.closing_key);
      });
      r.show(f.app);
    }
    EXPECT_EQ(caption, "Velsaro");
    EXPECT_EQ(text, r.text);
    EXPECT_EQ(icon, r.icon);
    EXPECT_EQ(buttons, 1);
    EXPECT_TRUE(ok_is_default_and_escape);
    EXPECT_TRUE(centred);
    EXPECT_TRUE(main_disabled);
    EXPECT_TRUE(f.window(f.main)->isEnabled());
  }
}

class qt_file_dialog : public ::testing::Test {
 protected:
  QString make_file(const char* name) {
    const QString path = dir.filePath(QString::fromUtf8(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    return path;
  }
  static QFileDialog& as_file_dialog(QWidget& modal) {
    auto* d = qobject_cast<QFileDialog*>(&modal);
    if (d == nullptr) throw std::runtime_error("not a file dialog");
    return *d;
  }
  static void type_name(QFileDialog& d, const QString& path) {
    // Uses the name edit of Qt's own widget-based dialog, which exists only when the native dialog
    // is not used.
    d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
  }

  QTemporaryDir dir;
  qt_forms f;
};

TEST_F(qt_file_dialog,
       open_confirmed_stores_the_path_and_pair_and_offers_them_at_the_next_opening) {
  const QString path = make_file("données.cod");
  ui::file_dialog open{f.main,
                       "OpenDialog_in",
                       ui::dialog_kind::open,
                       "Fichier à décrypter",
                       "Tous les fichiers (*.*)|*.*|Fichiers cryptés (*.cod)|*.cod",
                       ui::file_must_exist};
  QString title;
  QStringList filters;
  bool own_dialog = false;
  QFileDialog::FileMode mode = QFileDialog::Directory;
  modal_driver driver;
  driver.then([&](QWidget& modal) {
    QFileDialog& d = as_file_dialog(modal);
    title = d.windowTitle();
    filters = d.nameFilters();
    own_dialog = d.testOption(QFileDialog::DontUseNativeDialog);
    mode = d.fileMode();
    auto* types = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    types->setCurrentIndex(1);
    // Setting the index does not emit activated, so it is emitted here to make the choice count as
    // the user's.
    emit types->activated(1);
    type_name(d, path);
    accept_later(d);
  });
  ASSERT_TRUE(open.execute());
  EXPECT_EQ(title, "Fichier à décrypter");
  // Each description|pattern pair becomes "description (pattern)", and "*.*" becomes "*".
  EXPECT_EQ(filters,
            (QStringList{"Tous les fichiers (*.*) (*)", "Fichiers cryptés (*.cod) (*.cod)"}));
  EXPECT_TRUE(own_dialog);
  EXPECT_EQ(mode, QFileDialog::ExistingFile);
  EXPECT_EQ(QString::fromStdString(open.file_name()), QFileInfo(path).absoluteFilePath());
  // The index counts from 1: the second pair, at combo index 1, gives 2.
  EXPECT_EQ(open.filter_index(), 2);

  // Offered again; a cancel keeps them.
  QStringList offered;
  int offered_pair = -1;
  driver.then([&](QWidget& modal) {
    QFileDialog& d = as_file_dialog(modal);
    offered = d.selectedFiles();
    offered_pair = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->currentIndex();
    d.reject();
  });
  // Cancelling returns false and keeps the name and pair chosen at the last confirmed opening.
  EXPECT_FALSE(open.execute());
  EXPECT_EQ(offered, QStringList{QFileInfo(path).absoluteFilePath()});
  EXPECT_EQ(offered_pair, 1);
  EXPECT_EQ(QString::fromStdString(open.file_name()), QFileInfo(path).absoluteFilePath());
  EXPECT_EQ(open.filter_index(), 2);
}

TEST_F(qt_file_dialog, save_over_an_existing_file_asks_first_only_with_the_overwrite_prompt) {
  // Runs once with the overwrite prompt and once without; without it, only one answer is queued,
  // and an unused answer would fail the driver's destructor.
  for (const unsigned options : {unsigned{ui::overwrite_prompt}, 0u}) {
    SCOPED_TRACE(options);
    // Each pass writes the same file again, so it exists whenever the save dialog is confirmed.
    const QString path = make_file("sortie.cod");
    ui::file_dialog save{f.main,
                         "SaveDialog_out",
                         ui::dialog_kind::save,
                         "Fichier crypté",
                         "Fichiers cryptés (*.cod)|*.cod",
                         options};
    bool asked = false;
    QFileDialog::AcceptMode accept_mode = QFileDialog::AcceptOpen;
    {
      modal_driver driver;
      driver.then([&](QWidget& modal) {
        QFileDialog& d = as_file_dialog(modal);
        accept_mode = d.acceptMode();
        type_name(d, path);
        accept_later(d);
      });
      if (options & ui::overwrite_prompt) {
        driver.then([&](QWidget& modal) {
          auto* box = qobject_cast<QMessageBox*>(&modal);
          ASSERT_NE(box, nullptr);
          asked = true;
          // Yes confirms the overwrite, so execute still returns true.
          box->button(QMessageBox::Yes)->click();
        });
      }
      EXPECT_TRUE(save.execute());
    }
    EXPECT_EQ(accept_mode, QFileDialog::AcceptSave);
    EXPECT_EQ(asked, (options & ui::overwrite_prompt) != 0);
    EXPECT_EQ(QString::fromStdString(save.file_name()), QFileInfo(path).absoluteFilePath());
  }
}

}  // namespace
}  // namespace velsaro::testing
