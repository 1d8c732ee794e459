// The headless host fails a test for every box or dialog it was not told to expect, and for
// every answer left unused.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "headless_host.h"
#include "ui/application.h"
#include "ui/file_dialog.h"
#include "ui/form.h"

namespace ui::testing {
namespace {

// Members are built in declaration order and destroyed in reverse, so host outlives app, form and
// dialog. save is a save dialog built with overwrite_prompt.
struct rig {
  headless_host host;  // destroyed last, where it checks the unused answers
  application app{host};
  form f{app, "f"};
  file_dialog save{f, "save", dialog_kind::save, "Enregistrer", "Tout|*.*", overwrite_prompt};
};

struct host_case {
  const char* name;
  std::function<void(rig&)> steps;
  // The fragment is matched against the failure message.
  std::string failure;  // a piece of the one failure expected; empty: none
};

// Each case runs under a fake reporter that captures failures instead of failing this test. The
// inner braces destroy rig, and with it run the host's unused-answer check, before the reporter
// stops capturing.
TEST(HeadlessHost, FailsTheTestForAnythingUnexpectedOrLeftUnused) {
  const std::vector<host_case> cases = {
      {"box as expected",
       [](rig& r) {
         r.host.expect_box("Erreur.", box_icon::stop);
         r.app.show_error("Erreur");
       },
       ""},
      {"box with another text",
       [](rig& r) {
         r.host.expect_box("prévu");
         r.app.message_box("montré");
       },
       "\"montré\""},
      {"box with another icon",
       [](rig& r) {
         r.host.expect_box("texte.");
         r.app.show_error("texte");
       },
       "icon stop"},
      {"box nobody expected", [](rig& r) { r.app.message_box("surprise"); }, "\"surprise\""},
      {"expected box never shown", [](rig& r) { r.host.expect_box("jamais"); }, "\"jamais\""},
      {"dialog as expected",
       [](rig& r) {
         r.host.choose_file("/tmp/x");
         r.save.execute();
       },
       ""},
      {"dialog nobody expected",
       [](rig& r) { EXPECT_FALSE(r.save.execute()) << "taken as cancelled"; }, "save"},
      {"dialog answer never used", [](rig& r) { r.host.cancel_dialog(); }, "cancel"},
  };
  for (const host_case& c : cases) {
    SCOPED_TRACE(c.name);
    ::testing::TestPartResultArray failures;
    {
      ::testing::ScopedFakeTestPartResultReporter reporter(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      rig r;
      c.steps(r);
    }
    if (c.failure.empty()) {
      EXPECT_EQ(failures.size(), 0);
      continue;
    }
    // Exactly one failure is expected, and its message must name what went wrong. That is the
    // quoted box text, "icon stop", the dialog name "save" or the unused "cancel".
    ASSERT_EQ(failures.size(), 1);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find(c.failure),
              std::string::npos)
        << failures.GetTestPartResult(0).message();
  }
}

// The two queued answers are used in order, and the second opening offers the name the first one
// confirmed. Once the box has been shown and both answers used, nothing is left pending.
TEST(HeadlessHost, RecordsEveryBoxAndDialogOpening) {
  rig r;
  r.app.set_title("Velsaro");
  r.host.expect_box("un");
  r.host.choose_file("/tmp/a.cod", 1);
  r.host.choose_file("/tmp/b.cod", 1);
  r.app.message_box("un");
  r.save.execute();
  r.save.execute();
  EXPECT_EQ(r.host.boxes(), (std::vector<box_message>{{"Velsaro", "un", box_icon::none}}));
  ASSERT_EQ(r.host.dialogs().size(), 2u);
  EXPECT_EQ(r.host.dialogs()[0].offered_name, "");
  EXPECT_EQ(r.host.dialogs()[1].offered_name, "/tmp/a.cod");
  EXPECT_EQ(r.host.dialogs()[1].title, "Enregistrer");
  EXPECT_EQ(r.host.dialogs()[1].kind, dialog_kind::save);
  EXPECT_EQ(r.host.pending_answers(), 0u);
}

}  // namespace
}  // namespace ui::testing
