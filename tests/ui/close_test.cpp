// Closing forms, and the main form ending the loop.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/job_state.h"
#include "test_app.h"

namespace ui::testing {
namespace {

// Closing, whether by the user or by close(), runs on_close and then activates the form below.
// hide() skips on_close. Closing main instead ends the loop, and the host sees loop_quit. ended()
// stays false and main stays visible, because the ordinary ending runs only after the loop
// returns.
TEST(Close, RunsTheCloseHandlerThenHides) {
  struct close_case {
    const char* name;
    std::function<void(test_app&)> close;
    event_log expected_log;
    std::string closed;  // the form hidden afterwards (the main form stays until the ending)
    bool loop_ended;
  };
  const std::vector<close_case> cases = {
      {"the user closes a form",
       [](test_app& t) { t.app.user_close(t.second); },
       {"close second", "activate main"},
       "second",
       false},
      {"code closes a form",
       [](test_app& t) { t.second.close(); },
       {"close second", "activate main"},
       "second",
       false},
      {"code hides a form: no close handler",
       [](test_app& t) { t.second.hide(); },
       {"activate main"},
       "second",
       false},
      {"the user closes the main form",
       [](test_app& t) { t.app.user_close(t.main); },
       {"close main"},
       "main",
       true},
      {"a handler closes the main form",
       [](test_app& t) {
         t.second.ok.on_click = [&t] { t.main.close(); };
         t.app.user_click(t.second.ok);
       },
       {"close main"},
       "main",
       true},
  };
  for (const close_case& c : cases) {
    SCOPED_TRACE(c.name);
    test_app t;
    t.started();
    t.second.show();
    t.log.clear();
    // The close handler runs while the form is still visible.
    t.second.on_close = [&t] {
      EXPECT_TRUE(t.second.visible());
      t.log.push_back("close second");
    };
    c.close(t);
    EXPECT_EQ(t.log, c.expected_log);
    EXPECT_EQ(t.app.loop_ended(), c.loop_ended);
    EXPECT_EQ(t.host.loop_quit(), c.loop_ended);
    EXPECT_FALSE(t.app.ended()) << "the ordinary ending comes after the loop, not inside it";
    // The closed form is hidden exactly when the loop did not end, since main stays visible until
    // the ending.
    EXPECT_EQ(t.by_name(c.closed).visible(), c.loop_ended);
  }
}

TEST(Close, ClosingTheMainFormEndsTheRunWithTheOrdinaryEnding) {
  test_app t;
  velsaro::F_in = "source.txt";
  t.second.on_close = [&t] { t.log.push_back("close second"); };
  // during_loop makes these steps run inside run's loop. The click after main's close must log
  // nothing.
  t.host.during_loop([&t] {
    t.second.show();
    t.app.user_activate(t.main);
    t.app.user_close(t.main);
    t.app.user_click(t.second.ok);  // after the loop has ended nothing more runs
  });
  EXPECT_EQ(t.app.run(), 0);
  // The log shows activate main at start, then second on show, then main on the user's click, then
  // main's close.
  EXPECT_EQ(t.log, (event_log{"activate main", "activate second", "activate main", "close main"}));
  EXPECT_TRUE(t.app.ended());
  for (const form* f : t.app.forms()) EXPECT_FALSE(f->visible()) << f->name();
  EXPECT_EQ(t.host.destroy_calls(), 1u);
  // Once the loop has returned, run does the ordinary ending: every form is hidden, the host is
  // destroyed once and F_in is emptied.
  EXPECT_EQ(velsaro::F_in, "");
}

}  // namespace
}  // namespace ui::testing
