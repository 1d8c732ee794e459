// The simple message box and the general error display: what they show, and the forms around
// them while they are shown.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io_failure.h"
#include "test_app.h"

namespace ui::testing {
namespace {

// expected is what the host must receive, as caption, text and icon. The error display adds a full
// stop and the stop icon. The message box and report_error without the end flag show the text
// unchanged.
struct display_kind {
  const char* name;
  std::function<void(test_app&)> show;  // shows "Fichier absent"
  box_message expected;
};

const std::vector<display_kind>& displays() {
  static const std::vector<display_kind> kinds = {
      {"message box",
       [](test_app& t) { t.app.message_box("Fichier absent"); },
       {"Velsaro", "Fichier absent", box_icon::none}},
      {"error display",
       [](test_app& t) { t.app.show_error("Fichier absent"); },
       {"Velsaro", "Fichier absent.", box_icon::stop}},
      {"engine's report_error",
       [](test_app&) { velsaro::report_error("Fichier absent", false); },
       {"Velsaro", "Fichier absent", box_icon::none}},
  };
  return kinds;
}

// Enabled flags by form name, so the states during and after a display can be compared as one
// value.
std::map<std::string, bool> enabled_states(test_app& t) {
  return {{"main", t.main.enabled()}, {"second", t.second.enabled()}, {"third", t.third.enabled()}};
}

// While a box is shown, only the forms that were visible and enabled are disabled, and only those
// are enabled again afterwards. An already disabled form stays disabled, and a hidden one is
// untouched. The callback given to expect_box runs while the box is up.
TEST(Display, DisablesExactlyTheVisibleEnabledFormsWhileShown) {
  for (const display_kind& kind : displays()) {
    SCOPED_TRACE(kind.name);
    test_app t;
    t.started();
    t.second.show();            // visible, enabled, active
    t.main.set_enabled(false);  // visible, disabled: stays disabled after
    // third: hidden and enabled: untouched
    t.log.clear();
    // Second gets activation back without its handler running, but the host is told again, so the
    // count must grow.
    const std::size_t told_before = t.host.activations_told();
    std::map<std::string, bool> during;
    t.host.expect_box(kind.expected.text, kind.expected.icon, [&] {
      during = enabled_states(t);
      // Every form is disabled at this point, so these inputs must reach no handler.
      t.app.user_activate(t.main);  // nothing takes input meanwhile
      t.app.user_click(t.second.ok);
      t.app.user_type(t.second.field, "x");
    });
    kind.show(t);
    ASSERT_EQ(t.host.boxes().size(), 1u);
    EXPECT_EQ(t.host.boxes()[0], kind.expected);
    EXPECT_EQ(during,
              (std::map<std::string, bool>{{"main", false}, {"second", false}, {"third", true}}));
    EXPECT_EQ(enabled_states(t),
              (std::map<std::string, bool>{{"main", false}, {"second", true}, {"third", true}}));
    EXPECT_EQ(t.log, event_log{}) << "no handler runs, the activation included";
    EXPECT_EQ(t.active(), "second");
    EXPECT_EQ(t.host.told_active(), &t.second);
    EXPECT_GT(t.host.activations_told(), told_before) << "the host is told again";
  }
}

// The caption comes from set_title, even before start.
TEST(Display, CaptionIsTheApplicationTitle) {
  test_app t;
  t.app.set_title("Autre titre");
  t.host.expect_box("a");
  t.host.expect_box("b.", box_icon::stop);
  t.app.message_box("a");
  t.app.show_error("b");
  ASSERT_EQ(t.host.boxes().size(), 2u);
  EXPECT_EQ(t.host.boxes()[0].caption, "Autre titre");
  EXPECT_EQ(t.host.boxes()[1].caption, "Autre titre");
}

// An exception escaping a handler is shown by the error display, with a full stop added unless the
// text already ends in one. An io_failure shows the text for its code. A thrown value with no text
// shows a fixed message. The program then goes on, so the second click runs its handler normally.
TEST(Display, ExceptionEscapingAHandlerReachesTheErrorDisplayAndTheProgramGoesOn) {
  struct error_case {
    const char* name;
    std::function<void()> fail;
    std::string shown;
  };
  const std::vector<error_case> cases = {
      {"I/O failure", [] { throw velsaro::io_failure(velsaro::io_access_denied); },
       "Accès au fichier refusé."},
      {"I/O failure past the end", [] { throw velsaro::io_failure(velsaro::io_read_past_end); },
       "Lecture au delà de la fin de fichier."},
      {"other error", [] { throw std::runtime_error("Erreur E/S 103"); }, "Erreur E/S 103."},
      {"text already ending in a full stop", [] { throw std::runtime_error("Fini."); }, "Fini."},
      {"error without a text of its own", [] { throw 42; }, "Erreur inattendue."},
  };
  for (const error_case& c : cases) {
    SCOPED_TRACE(c.name);
    test_app t;
    t.started();
    int clicks = 0;
    t.main.ok.on_click = [&] {
      // Only the first click throws, so the second shows that handlers still run afterwards.
      if (++clicks == 1) c.fail();
      t.log.push_back("second click done");
    };
    t.host.expect_box(c.shown, box_icon::stop);
    t.app.user_click(t.main.ok);
    t.app.user_click(t.main.ok);
    EXPECT_EQ(t.log, event_log{"second click done"});
    EXPECT_FALSE(t.app.ended());
    EXPECT_TRUE(t.main.enabled());
    EXPECT_TRUE(t.main.active());
  }
}

// The error thrown by second's activation is shown inside show. show then returns, the click
// handler goes on, and second is still active.
TEST(Display, ErrorInANestedActivationIsShownAndTheOuterHandlerGoesOn) {
  test_app t;
  t.started();
  t.second.on_activate = [] { throw std::runtime_error("Disque plein"); };
  t.main.ok.on_click = [&t] {
    t.second.show();
    t.log.push_back("after show");
  };
  t.host.expect_box("Disque plein.", box_icon::stop);
  t.app.user_click(t.main.ok);
  EXPECT_EQ(t.log, event_log{"after show"});
  EXPECT_EQ(t.active(), "second");
}

TEST(Display, ErrorOutsideAnyHandlerIsShownToo) {
  // The main form's activation at start runs like any other handler.
  test_app t;
  // Main's activation at start throws. The error is shown, and main ends active and enabled again.
  t.main.on_activate = [] { throw std::runtime_error("Trop de fichiers ouverts"); };
  t.host.expect_box("Trop de fichiers ouverts.", box_icon::stop);
  t.app.start();
  EXPECT_TRUE(t.main.active());
  EXPECT_TRUE(t.main.enabled());
}

}  // namespace
}  // namespace ui::testing
