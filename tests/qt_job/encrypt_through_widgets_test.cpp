// One encryption through the program's real Qt widgets on the offscreen platform, as a user does
// it: "crypter" on the main window, the source typed, "crypter", the password twice, OK. The
// encrypted bytes are held against the format's closed form, from the tests' own model of it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <random>
#include <string>
#include <vector>

#include "cod_reference.h"
#include "ui/qt/qt_host.h"
#include "windows/program.h"

namespace {

std::string read_all(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return f.readAll().toStdString();
}

// Equal bytes, or where they first differ.
::testing::AssertionResult same_bytes(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  return ::testing::AssertionFailure() << actual.size() << " bytes against " << expected.size()
                                       << ", first difference at offset " << at;
}

std::string text_of(const QLabel* l) {
  return l != nullptr ? l->text().toStdString() : "<none>";
}

// A control's widget, found by the names the program gives its windows and controls.
template <class W>
W* widget(const char* form_name, const char* control_name) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() == QLatin1String(form_name)) {
      return top->findChild<W*>(QLatin1String(control_name));
    }
  }
  return nullptr;
}

QWidget* window(const char* form_name) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() == QLatin1String(form_name)) return top;
  }
  return nullptr;
}

// Types text into a field key by key. QTest::keyClicks takes ASCII only; the password has "é".
void type_into(QWidget* field, const QString& text) {
  for (const QChar c : text) {
    const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, field, key, QString(c), Qt::NoModifier);
  }
}

// A message box would block the test: note its text and close it, and fail.
class box_guard {
 public:
  box_guard() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts_.push_back(box->text().toStdString());
        box->done(0);
      }
    });
    timer_.start(50);
  }
  const std::vector<std::string>& texts() const { return texts_; }

 private:
  QTimer timer_;
  std::vector<std::string> texts_;
};

TEST(QtJob, EncryptsAFileTypedIntoTheEncoderWithTheProposedDestination) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString previous_dir = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));

  // More than 256 bytes, so the position byte wraps, and every byte value.
  std::string plain;
  std::mt19937 random(7);
  for (int i = 0; i < 1500; ++i) plain.push_back(static_cast<char>(random() % 256));
  plain += "\nUne ligne de texte à crypter.\n";
  const QString source = dir.filePath(QStringLiteral("lettre.txt"));
  {
    QFile f(source);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(plain.data(), static_cast<qint64>(plain.size()));
  }
  const QString typed_password = QString::fromUtf8("Clé secrète 7");
  const std::string password_1252 = "Cl\xE9 secr\xE8te 7";

  box_guard boxes;
  {
    ui::qt::qt_host host;
    velsaro::program prog(host);
    prog.app.start();

    auto* main_encode = widget<QPushButton>("FCrypt", "bouton_encode");
    ASSERT_NE(main_encode, nullptr);
    QTest::mouseClick(main_encode, Qt::LeftButton);
    ASSERT_TRUE(window("FEncode")->isVisible());
    EXPECT_FALSE(window("FCrypt")->isEnabled());

    auto* source_field = widget<QLineEdit>("FEncode", "edit_F_in");
    auto* destination_field = widget<QLineEdit>("FEncode", "edit_F_out");
    ASSERT_NE(source_field, nullptr);
    ASSERT_NE(destination_field, nullptr);
    type_into(source_field, source);
    EXPECT_EQ(source_field->text().toStdString(), source.toStdString());
    EXPECT_EQ(destination_field->text().toStdString(), source.toStdString() + ".cod");

    QTest::mouseClick(widget<QPushButton>("FEncode", "bouton_encode"), Qt::LeftButton);
    ASSERT_TRUE(window("FPass")->isVisible());
    EXPECT_FALSE(window("FEncode")->isEnabled());
    auto* ok = widget<QPushButton>("FPass", "bouton_ok_encode");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isVisible());
    EXPECT_FALSE(widget<QPushButton>("FPass", "bouton_ok_decode")->isVisible());

    auto* entry = widget<QLineEdit>("FPass", "edit_pass");
    auto* confirm = widget<QLineEdit>("FPass", "edit_pass_confirm");
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(entry->echoMode(), QLineEdit::Password);
    type_into(entry, typed_password);
    type_into(confirm, typed_password);
    // The job runs inside the click.
    QTest::mouseClick(ok, Qt::LeftButton);

    EXPECT_FALSE(window("FPass")->isVisible());
    EXPECT_TRUE(window("FEncode")->isEnabled());
    EXPECT_EQ(text_of(widget<QLabel>("FEncode", "label_encodage")), "Encodage OK!");
    EXPECT_EQ(text_of(widget<QLabel>("FEncode", "label_ratio")), "100%");
    EXPECT_EQ(widget<QProgressBar>("FEncode", "ProgressBar")->value(), 100);
    EXPECT_TRUE(same_bytes(read_all(source + ".cod"),
                           velsaro::testing::reference_encrypted(plain, password_1252)));
    EXPECT_TRUE(same_bytes(read_all(source), plain));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Quilm.F_out_tmp.delete_this_file"))));

    prog.app.end_now();
  }
  EXPECT_TRUE(boxes.texts().empty()) << "unexpected message box: " << boxes.texts().front();
  QDir::setCurrent(previous_dir);
}

}  // namespace
