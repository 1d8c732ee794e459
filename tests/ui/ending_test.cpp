// The ordinary ending, from every place it can start.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/job_state.h"
#include "test_app.h"

namespace ui::testing {
namespace {

struct ending_case {
  const char* name;
  // Arranges the ending; the user's click on second's button then runs second.ok.on_click.
  std::function<void(test_app&)> arrange;
};

// Every route into the ordinary ending from inside a handler, nested or not, must cut off the rest
// of that handler. It must then hide all forms without their close handlers, destroy through the
// host once and quit the loop. It also empties F_in, F_out and pass_text and gives exit code 0.
TEST(Ending, HidesAndDestroysWithoutCloseHandlersReleasesTheJobStateAndExitsZero) {
  const std::vector<ending_case> cases = {
      {"ordinary_ending in a handler",
       [](test_app& t) {
         t.second.ok.on_click = [&t] {
           t.app.ordinary_ending();
           t.log.push_back("after the ending");
         };
       }},
      {"report_error with the end flag",
       [](test_app& t) {
         // With the end flag, report_error first shows its box, then starts the ending.
         t.host.expect_box("null password !");
         t.second.ok.on_click = [&t] {
           velsaro::report_error("null password !", true);
           t.log.push_back("after the ending");
         };
       }},
      {"report_error with the end flag inside a nested activation",
       [](test_app& t) {
         t.host.expect_box("erreur d'entrée !");
         t.third.on_activate = [&t] {
           velsaro::report_error("erreur d'entrée !", true);
           t.log.push_back("activation went on");
         };
         t.second.ok.on_click = [&t] {
           t.third.show();
           t.log.push_back("after the ending");
         };
       }},
      {"the session ends while a box is shown",
       [](test_app& t) {
         // The session ends from inside the box callback, so the ending starts while the box is
         // still shown.
         t.host.expect_box("attendez", box_icon::none, [&t] { t.app.session_end(); });
         t.second.ok.on_click = [&t] {
           t.app.message_box("attendez");
           t.log.push_back("after the ending");
         };
       }},
      {"the session ends while an error is shown by a nested handler",
       [](test_app& t) {
         t.host.expect_box("Disque plein.", box_icon::stop, [&t] { t.app.session_end(); });
         t.third.on_activate = [] { throw std::runtime_error("Disque plein"); };
         t.second.ok.on_click = [&t] {
           t.third.show();
           t.log.push_back("after the ending");
         };
       }},
  };
  for (const ending_case& c : cases) {
    SCOPED_TRACE(c.name);
    test_app t;
    // The job state is filled so that its release by the ending can be seen.
    velsaro::F_in = "source.txt";
    velsaro::F_out = "source.txt.cod";
    velsaro::pass_text = "secret";
    t.started();
    t.second.show();
    t.third.show();
    t.third.hide();
    c.arrange(t);
    t.log.clear();
    t.app.user_click(t.second.ok);
    EXPECT_EQ(t.log, event_log{}) << "no close, activation or later code runs";
    EXPECT_TRUE(t.app.ended());
    EXPECT_EQ(t.app.exit_code(), 0);
    for (const char* name : {"main", "second", "third"}) {
      EXPECT_FALSE(t.by_name(name).visible()) << name;
    }
    EXPECT_EQ(t.host.destroy_calls(), 1u);
    EXPECT_TRUE(t.host.loop_quit());
    // An empty concatenation means all three strings were emptied.
    EXPECT_EQ(velsaro::F_in + velsaro::F_out + velsaro::pass_text, "");
    // After the ending, a click and a second session end must run nothing, and the host must not
    // be destroyed again.
    t.app.user_click(t.main.ok);
    t.app.session_end();
    EXPECT_EQ(t.log, event_log{}) << "nothing runs after the ending";
    EXPECT_EQ(t.host.destroy_calls(), 1u) << "only one ending";
  }
}

// Outside any handler, session_end ends at once. ordinary_ending and report_error with the end
// flag throw ending_requested to their caller, and by then the ending is already done. A later
// call to run does not start again and only returns 0.
TEST(Ending, OutsideAnyHandlerEndsAtOnce) {
  const std::vector<std::pair<const char*, std::function<void(test_app&)>>> ways = {
      {"the session ends", [](test_app& t) { t.app.session_end(); }},
      {"ordinary_ending leaves its caller",
       [](test_app& t) { EXPECT_THROW(t.app.ordinary_ending(), ending_requested); }},
      {"report_error with the end flag leaves its caller",
       [](test_app& t) {
         t.host.expect_box("erreur d'entrée !");
         EXPECT_THROW(velsaro::report_error("erreur d'entrée !", true), ending_requested);
       }},
  };
  for (const auto& [name, way] : ways) {
    SCOPED_TRACE(name);
    test_app t;
    t.started();
    t.second.show();
    t.log.clear();
    way(t);
    EXPECT_EQ(t.log, event_log{});
    EXPECT_TRUE(t.app.ended());
    EXPECT_FALSE(t.main.visible());
    EXPECT_FALSE(t.second.visible());
    EXPECT_EQ(t.host.destroy_calls(), 1u);
    EXPECT_EQ(t.app.run(), 0) << "a run after the ending only reports its exit code";
    EXPECT_EQ(t.host.destroy_calls(), 1u);
  }
}

TEST(Ending, RunReturnsZeroOnEveryWayOut) {
  const std::vector<std::pair<const char*, std::function<void(test_app&)>>> ways = {
      {"the loop ends by itself", [](test_app&) {}},
      {"a handler asks for the ending",
       [](test_app& t) {
         t.main.ok.on_click = [&t] { t.app.ordinary_ending(); };
         t.app.user_click(t.main.ok);
       }},
      {"the main form is closed", [](test_app& t) { t.app.user_close(t.main); }},
      {"the session ends", [](test_app& t) { t.app.session_end(); }},
  };
  for (const auto& [name, way] : ways) {
    SCOPED_TRACE(name);
    test_app t;
    // way is copied into the lambda, which then runs inside run's loop.
    t.host.during_loop([&t, way = way] { way(t); });
    // run returns 0 whether the loop ends by itself or by any of the ending routes.
    EXPECT_EQ(t.app.run(), 0);
    EXPECT_TRUE(t.app.ended());
    EXPECT_EQ(t.host.destroy_calls(), 1u);
  }
}

}  // namespace
}  // namespace ui::testing
