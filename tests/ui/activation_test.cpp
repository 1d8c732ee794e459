// Which form is active, and when a form's activation runs.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "test_app.h"

namespace ui::testing {
namespace {

// Each case runs on a fresh app after started(), where, as the cases with no setup show, the main
// form is the one active. The log is cleared after setup, so expected_log holds only what steps
// caused. expected_active is the name test_app::active reports afterwards, with "none" when no
// form is active.
struct activation_case {
  const char* name;
  std::function<void(test_app&)> setup;  // runs after start; its log is forgotten
  std::function<void(test_app&)> steps;
  event_log expected_log;
  std::string expected_active;
};

// The table pins the activation rules. Showing a hidden, enabled form activates it. Hiding the
// active form activates the most recently activated form that is still visible and enabled. A user
// click activates only a visible, enabled form, and runs on_activate only if that form was not
// already active. A box or dialog closing gives activation back without running on_activate.
TEST(Activation, FollowsShowHideAndTheUsersClicks) {
  const std::vector<activation_case> cases = {
      {"showing a hidden form",
       {},
       [](test_app& t) { t.second.show(); },
       {"activate second"},
       "second"},
      {"hiding the form over it",
       [](test_app& t) {
         t.second.show();
         t.third.show();
       },
       [](test_app& t) { t.third.hide(); },
       {"activate second"},
       "second"},
      {"hiding skips a form that was disabled meanwhile",
       [](test_app& t) {
         t.second.show();
         t.third.show();
         // Second becomes disabled while third covers it, so when third hides, second is passed
         // over and activation falls back to main.
         t.second.set_enabled(false);
       },
       [](test_app& t) { t.third.hide(); },
       {"activate main"},
       "main"},
      {"hiding skips a form that was hidden meanwhile",
       [](test_app& t) {
         t.second.show();
         t.third.show();
         t.second.hide();
       },
       [](test_app& t) { t.third.hide(); },
       {"activate main"},
       "main"},
      {"hiding follows the order of activation, not of creation",
       [](test_app& t) {
         // After these steps the activation order, newest first, is main, third, second. Hiding
         // main therefore picks third, even though second was shown after third.
         t.third.show();
         t.second.show();
         t.app.user_activate(t.third);
         t.app.user_activate(t.main);
       },
       [](test_app& t) { t.main.hide(); },
       {"activate third"},
       "third"},
      {"hiding the last visible form", {}, [](test_app& t) { t.main.hide(); }, {}, "none"},
      {"hiding a form that is not active",
       [](test_app& t) { t.second.show(); },
       [](test_app& t) { t.main.hide(); },
       {},
       "second"},
      {"the user clicks another form",
       [](test_app& t) { t.second.show(); },
       [](test_app& t) { t.app.user_activate(t.main); },
       {"activate main"},
       "main"},
      {"the user comes back from another program",
       [](test_app& t) { t.second.show(); },
       [](test_app& t) { t.app.user_activate(t.second); },
       {},
       "second"},
      {"the user clicks a disabled form",
       [](test_app& t) {
         t.second.show();
         // With main disabled, the click on it is refused, so second stays active and nothing is
         // logged.
         t.main.set_enabled(false);
       },
       [](test_app& t) { t.app.user_activate(t.main); },
       {},
       "second"},
      {"the user clicks a hidden form",
       {},
       [](test_app& t) { t.app.user_activate(t.second); },
       {},
       "main"},
      {"showing a disabled hidden form",
       [](test_app& t) { t.second.set_enabled(false); },
       [](test_app& t) { t.second.show(); },
       {},
       "main"},
      {"showing a visible form neither activates nor reorders",
       [](test_app& t) {
         t.second.show();
         t.third.show();
       },
       [](test_app& t) {
         // Second and main are already visible, so neither moves up the activation order. Hiding
         // third still falls back to second. If showing had reordered, main would have been
         // picked.
         t.second.show();
         t.main.show();
         t.third.hide();
       },
       {"activate second"},
       "second"},
      {"enabling a form does not activate it",
       [](test_app& t) {
         t.second.show();
         t.main.set_enabled(false);
       },
       [](test_app& t) { t.main.set_enabled(true); },
       {},
       "second"},
      {"a message box closing",
       [](test_app& t) { t.second.show(); },
       [](test_app& t) {
         t.host.expect_box("x");
         t.app.message_box("x");
       },
       {},
       "second"},
      {"the error display closing",
       [](test_app& t) { t.second.show(); },
       [](test_app& t) {
         // show_error adds a full stop and the stop icon, so the host must expect "x." rather than
         // "x".
         t.host.expect_box("x.", box_icon::stop);
         t.app.show_error("x");
       },
       {},
       "second"},
      {"a file dialog closing",
       [](test_app& t) { t.second.show(); },
       [](test_app& t) {
         t.host.choose_file("/tmp/a.txt");
         t.second.open_dialog.execute();
       },
       {},
       "second"},
      {"a click that shows another form",
       [](test_app& t) { t.main.ok.on_click = [&t] { t.second.show(); }; },
       [](test_app& t) { t.app.user_click(t.main.ok); },
       {"activate second"},
       "second"},
  };
  for (const activation_case& c : cases) {
    SCOPED_TRACE(c.name);
    test_app t;
    t.started();
    if (c.setup) c.setup(t);
    // Clearing after setup keeps the activations that setup caused out of the comparison.
    t.log.clear();
    c.steps(t);
    EXPECT_EQ(t.log, c.expected_log);
    EXPECT_EQ(t.active(), c.expected_active);
    // The host must have been told last of the same form the core holds as active, so each case
    // also checks the two never drift apart.
    EXPECT_EQ(t.host.told_active(), t.app.active_form()) << "the host follows the core";
  }
}

TEST(Activation, StartShowsOnlyTheMainFormAndActivatesIt) {
  test_app t;
  // start is called directly, not through started(), so its own effects can be checked: the host
  // is realized, one activation is logged and only main is visible.
  t.app.start();
  EXPECT_TRUE(t.host.realized());
  EXPECT_EQ(t.log, event_log{"activate main"});
  EXPECT_TRUE(t.main.visible());
  EXPECT_FALSE(t.second.visible());
  EXPECT_FALSE(t.third.visible());
  EXPECT_TRUE(t.main.active());
  EXPECT_EQ(t.app.main_form(), &t.main);
}

TEST(Activation, HandlerOfTheReactivatedFormCanChangeItAgain) {
  // The password window's way: closing it enables the form below, whose activation runs.
  test_app t;
  t.started();
  t.second.show();
  t.second.on_activate = [&t] {
    t.log.push_back("activate second");
    t.main.set_enabled(false);
  };
  // Third's close handler re-enables second. Second was active before third, so closing third
  // reactivates second. Second's handler then disables main, and that change is kept afterwards.
  t.third.on_close = [&t] { t.second.set_enabled(true); };
  t.third.show();
  t.second.set_enabled(false);
  t.log.clear();
  t.app.user_close(t.third);
  EXPECT_EQ(t.log, event_log{"activate second"});
  EXPECT_EQ(t.active(), "second");
  EXPECT_FALSE(t.main.enabled());
}

}  // namespace
}  // namespace ui::testing
