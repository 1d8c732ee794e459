// Change events of edits, and input that a form or control does not take.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "test_app.h"

namespace ui::testing {
namespace {

// Cases not about length or masking pass 0 for both. before is written with set_text after the
// limit and mask are set, so it passes the same rules, and any change event it fires is cleared
// before steps runs.
struct change_case {
  const char* name;
  std::size_t max_length;
  char password_char;
  std::string before;  // written by code, before the log is forgotten
  std::function<void(test_app&)> steps;
  event_log expected_log;
  std::string expected_text;
};

TEST(ChangeEvent, FiresExactlyWhenTheTextReallyChanges) {
  // type goes through the app as user input, while write calls set_text as code would. Both must
  // log a change only when the stored text really differs.
  const auto type = [](std::string text) {
    return [text](test_app& t) { t.app.user_type(t.main.field, text); };
  };
  const auto write = [](std::string text) {
    return [text](test_app& t) { t.main.field.set_text(text); };
  };
  // The text is cut to max_length characters before it is compared. Typing "abcd" over "abc" with
  // a limit of 3 therefore ends as "abc" and logs nothing. Each of "éèàü" takes two bytes in
  // UTF-8, yet a limit of 3 keeps three characters. A password character does not alter the stored
  // text.
  const std::vector<change_case> cases = {
      {"typed", 0, 0, "", type("abc"), {"change main abc"}, "abc"},
      {"typed, the same text", 0, 0, "abc", type("abc"), {}, "abc"},
      {"typed empty", 0, 0, "abc", type(""), {"change main "}, ""},
      {"written by code", 0, 0, "abc", write("abd"), {"change main abd"}, "abd"},
      {"written by code, the same text", 0, 0, "abc", write("abc"), {}, "abc"},
      {"typed beyond the maximum length", 3, 0, "", type("abcdef"), {"change main abc"}, "abc"},
      {"maximum length counts characters, not bytes",
       3,
       0,
       "",
       type("éèàü"),
       {"change main éèà"},
       "éèà"},
      {"typed beyond the maximum, cut back to the same text", 3, 0, "abc", type("abcd"), {}, "abc"},
      {"password entry keeps the text as typed",
       255,
       '*',
       "",
       type("sécret"),
       {"change main sécret"},
       "sécret"},
      {"two steps, two changes",
       0,
       0,
       "",
       [](test_app& t) {
         // A user change followed by a code change logs two events, in that order.
         t.app.user_type(t.main.field, "a");
         t.main.field.set_text("ab");
       },
       {"change main a", "change main ab"},
       "ab"},
  };
  for (const change_case& c : cases) {
    SCOPED_TRACE(c.name);
    test_app t;
    t.started();
    t.main.field.set_max_length(c.max_length);
    t.main.field.set_password_char(c.password_char);
    t.main.field.set_text(c.before);
    t.log.clear();
    c.steps(t);
    EXPECT_EQ(t.log, c.expected_log);
    EXPECT_EQ(t.main.field.text(), c.expected_text);
  }
}

// A drop on an edit that accepts drops acts like typing the path. It replaces the text, is cut to
// the limit (5 keeps "/tmp/") and logs a change. An edit that refuses drops logs nothing.
TEST(ChangeEvent, DroppedFileActsAsTypingItsPath) {
  struct drop_case {
    const char* name;
    bool accepts;
    std::size_t max_length;
    event_log expected_log;
  };
  const std::vector<drop_case> cases = {
      {"accepted", true, 0, {"change main /tmp/données.txt"}},
      {"refused by the edit", false, 0, {}},
      {"cut to the maximum length", true, 5, {"change main /tmp/"}},
  };
  for (const drop_case& c : cases) {
    SCOPED_TRACE(c.name);
    test_app t;
    t.started();
    t.main.field.set_accepts_file_drops(c.accepts);
    t.main.field.set_max_length(c.max_length);
    t.app.user_drop(t.main.field, "/tmp/données.txt");
    EXPECT_EQ(t.log, c.expected_log);
  }
}

// Every kind of user input, aimed at the main form or its controls.
struct input_kind {
  const char* name;
  std::function<void(test_app&)> act;
};

// This list is built once as a function-local static and shared by the input tests. Drop first
// turns on accepting drops, so the outcome does not hinge on the field refusing them.
const std::vector<input_kind>& input_kinds() {
  static const std::vector<input_kind> kinds = {
      {"click", [](test_app& t) { t.app.user_click(t.main.ok); }},
      {"type", [](test_app& t) { t.app.user_type(t.main.field, "abc"); }},
      {"drop",
       [](test_app& t) {
         t.main.field.set_accepts_file_drops(true);
         t.app.user_drop(t.main.field, "/tmp/a");
       }},
      {"menu", [](test_app& t) { t.app.user_menu(t.main.command); }},
      {"close", [](test_app& t) { t.app.user_close(t.main); }},
  };
  return kinds;
}

TEST(Input, ReachesAnEnabledVisibleForm) {
  for (const input_kind& kind : input_kinds()) {
    SCOPED_TRACE(kind.name);
    test_app t;
    t.started();
    // On a started app each kind must log exactly one entry.
    kind.act(t);
    EXPECT_EQ(t.log.size(), 1u) << "exactly the handler of the input runs";
  }
}

TEST(Input, IsIgnoredWhereItCannotBeTaken) {
  const std::vector<std::pair<const char*, std::function<void(test_app&)>>> states = {
      {"form disabled", [](test_app& t) { t.main.set_enabled(false); }},
      {"form hidden", [](test_app& t) { t.main.hide(); }},
      {"controls disabled",
       [](test_app& t) {
         t.main.ok.set_enabled(false);
         t.main.field.set_enabled(false);
       }},
      {"controls hidden",
       [](test_app& t) {
         t.main.ok.hide();
         t.main.field.hide();
       }},
  };
  for (const auto& [state, apply] : states) {
    for (const input_kind& kind : input_kinds()) {
      // Whether a state targets the controls is read from the prefix of its name.
      const bool on_controls = std::string(state).starts_with("controls");
      if (on_controls && (std::string(kind.name) == "menu" || std::string(kind.name) == "close")) {
        continue;  // menu and close belong to the form, not to its controls
      }
      SCOPED_TRACE(std::string(state) + ", " + kind.name);
      test_app t;
      t.started();
      // Second is shown first, so main is not the only visible form when it is hidden or disabled.
      t.second.show();
      apply(t);
      t.log.clear();
      kind.act(t);
      EXPECT_EQ(t.log, event_log{});
      // The field must stay empty, which shows that typed and dropped text was never stored, not
      // just that no event was logged.
      EXPECT_EQ(t.main.field.text(), "");
    }
  }
}

// A click must be refused while the parent panel is hidden or disabled, even though the button
// itself is visible and enabled. Once the panel is restored, the click must reach the button
// again.
TEST(Input, ReachesNoControlOnADisabledOrHiddenPanel) {
  for (const bool hide : {false, true}) {
    SCOPED_TRACE(hide ? "panel hidden" : "panel disabled");
    test_app t;
    t.started();
    panel box{t.main, "box", {0, 0, 100, 100}};
    // The last argument places the button on box, so box's state governs whether input reaches it.
    button on_box{t.main, "on_box", {1, 1, 10, 10}, "b", &box};
    on_box.on_click = [&t] { t.log.push_back("click on_box"); };
    hide ? box.hide() : box.set_enabled(false);
    t.app.user_click(on_box);
    EXPECT_EQ(t.log, event_log{});
    hide ? box.show() : box.set_enabled(true);
    t.app.user_click(on_box);
    EXPECT_EQ(t.log, event_log{"click on_box"});
  }
}

TEST(Input, SeparatorAndForeignMenuItemsRunNothing) {
  test_app t;
  t.started();
  bool ran = false;
  t.main.separator.on_click = [&] { ran = true; };
  // This item is placed on no form's menu.
  menu_item loose{"loose", "&Ailleurs"};
  loose.on_click = [&] { ran = true; };
  t.app.user_menu(t.main.separator);
  t.app.user_menu(loose);
  // Neither a separator nor an item placed on no form's menu may run its on_click, even when one
  // is set.
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace ui::testing
