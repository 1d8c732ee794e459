// What a form shows: hints, tab order, menu captions, and the binding told of every change.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "test_app.h"

namespace ui::testing {
namespace {

// Checks what a form shows on the test program from test_app.h: how a hint falls back from a
// control to its panel and then to the form, the tab sequence and initial focus, captions with
// their mnemonic marks removed, and which changes notify an attached peer. Each test builds its
// own test_app, so every form starts hidden with an empty log. Controls made in a test are placed
// on the form passed to their constructor and go away when the test's scope ends.
TEST(Hint, FallsBackFromControlToPanelToForm) {
  test_app t;
  form& f = t.main;
  f.set_hint("form hint");
  panel with_hint{f, "with_hint", {0, 0, 50, 50}};
  with_hint.set_hint("panel hint");
  panel muted{f, "muted", {50, 0, 50, 50}};
  muted.set_hint("muted hint");
  muted.set_show_hint(false);
  button own{f, "own", {1, 1, 5, 5}, "o", &with_hint};
  own.set_hint("button hint");
  button bare{f, "bare", {1, 1, 5, 5}, "b", &with_hint};
  button hidden_hint{f, "hidden_hint", {1, 1, 5, 5}, "h", &with_hint};
  hidden_hint.set_hint("not shown");
  hidden_hint.set_show_hint(false);
  button on_muted{f, "on_muted", {1, 1, 5, 5}, "m", &muted};
  label on_form{f, "on_form", {0, 60, 50, 13}};

  // A control's own hint wins only when it has one and shows hints; otherwise the parent panel's
  // hint is used if that panel shows hints, and the form's hint if not. So hidden_hint gets "panel
  // hint" because its own hint is turned off, and on_muted skips muted to reach "form hint".
  const std::vector<std::pair<const control*, std::string>> cases = {
      {&own, "button hint"},    {&bare, "panel hint"},   {&hidden_hint, "panel hint"},
      {&on_muted, "form hint"}, {&on_form, "form hint"}, {&with_hint, "panel hint"},
      {&muted, "form hint"},
  };
  for (const auto& [c, expected] : cases) EXPECT_EQ(c->effective_hint(), expected) << c->name();
}

TEST(TabOrder, SequenceHoldsVisibleEnabledTabStopsInOrder) {
  test_app t;
  form& f = t.third;  // hidden: the sequence does not depend on the form being shown
  // The test form's own button and edit are no tab stops.
  panel box{f, "box", {0, 0, 100, 100}};
  button c{f, "c", {}, "c"};
  button a{f, "a", {}, "a"};
  edit b{f, "b", {}, &box};
  button no_stop{f, "no_stop", {}, "n"};
  button hidden{f, "hidden", {}, "h"};
  button disabled{f, "disabled", {}, "d"};
  // Tab indices are set out of creation order (c, a, b), so the expected a, b, c proves the
  // sequence follows the index and not the order of creation.
  c.set_tab(2);
  a.set_tab(0);
  b.set_tab(1);
  // Each of these three is left out for one reason only: not a tab stop, hidden, or disabled.
  no_stop.set_tab(3, false);
  hidden.set_tab(4);
  hidden.hide();
  disabled.set_tab(5);
  disabled.set_enabled(false);
  EXPECT_EQ(tab_names(f), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(f.initial_focus(), &a);

  // b sits on box, so disabling the panel drops b from the sequence even though b itself stays
  // enabled.
  box.set_enabled(false);
  EXPECT_EQ(tab_names(f), (std::vector<std::string>{"a", "c"})) << "a disabled panel's controls";
  box.set_enabled(true);
  // With a hidden, b becomes the first of the sequence, which is what initial_focus returns while
  // none has been set.
  a.hide();
  EXPECT_EQ(f.initial_focus(), &b) << "the first of the sequence";
  f.set_initial_focus(&c);
  EXPECT_EQ(f.initial_focus(), &c) << "the one set";
}

TEST(Menu, MnemonicMarksAreStrippedFromCaptions) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"&Fichier", "Fichier"}, {"&A propos", "A propos"},
      {"Crypter", "Crypter"},  {"Pile && face", "Pile & face"},
      {"fin&", "fin"},         {"Qui&tter", "Quitter"},
      {"&&&Fin", "&Fin"},
  };
  // A single '&' is dropped, "&&" gives one literal '&', and a trailing lone '&' is dropped; in
  // "&&&Fin" the first two make a '&' and the third is dropped.
  for (const auto& [caption, shown] : cases) EXPECT_EQ(strip_mnemonic(caption), shown) << caption;
}

// Counts sync and repaint calls so that tests can check exactly how often a peer was told of a
// change.
class counting_peer : public peer {
 public:
  void sync() override { ++syncs; }
  void repaint() override { ++repaints; }
  int syncs = 0;
  int repaints = 0;
};

TEST(Peer, IsToldOfEveryChangeItShowsAndOfNothingElse) {
  // control_peer is shared by four controls, so control_syncs is their total.
  struct peer_case {
    const char* name;
    std::function<void(test_app&, label&, progress_bar&)> change;
    int form_syncs;
    int control_syncs;  // on the label, the bar and the form's edit and button together
  };
  // "same edit text" expects nothing because the field starts empty. Setting -5 clamps to 0, the
  // bar's current position, so nothing changes. Form changes reach only the form's peer.
  const std::vector<peer_case> cases = {
      {"new edit text", [](test_app& t, label&, progress_bar&) { t.main.field.set_text("a"); }, 0,
       1},
      {"same edit text", [](test_app& t, label&, progress_bar&) { t.main.field.set_text(""); }, 0,
       0},
      {"button caption", [](test_app& t, label&, progress_bar&) { t.main.ok.set_caption("Oui"); },
       0, 1},
      {"button disabled", [](test_app& t, label&, progress_bar&) { t.main.ok.set_enabled(false); },
       0, 1},
      {"label caption", [](test_app&, label& l, progress_bar&) { l.set_caption("Encodage ..."); },
       0, 1},
      {"bar position", [](test_app&, label&, progress_bar& b) { b.set_position(40); }, 0, 1},
      {"bar clamped to its current end",
       [](test_app&, label&, progress_bar& b) { b.set_position(-5); }, 0, 0},
      {"form shown", [](test_app& t, label&, progress_bar&) { t.main.show(); }, 1, 0},
      {"form caption", [](test_app& t, label&, progress_bar&) { t.main.set_caption("Velsaro"); }, 1,
       0},
      {"form disabled", [](test_app& t, label&, progress_bar&) { t.main.set_enabled(false); }, 1,
       0},
  };
  for (const peer_case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh program per case keeps one case's change from adding to another's counts.
    test_app t;
    label status{t.main, "status", {0, 0, 100, 13}};
    progress_bar bar{t.main, "bar", {0, 20, 100, 8}};
    counting_peer form_peer, control_peer;
    t.main.attach(&form_peer);
    for (control* ctl : std::vector<control*>{&status, &bar, &t.main.field, &t.main.ok}) {
      ctl->attach(&control_peer);
    }
    c.change(t, status, bar);
    // Exact counts also prove that attaching a peer does not sync it by itself.
    EXPECT_EQ(form_peer.syncs, c.form_syncs);
    EXPECT_EQ(control_peer.syncs, c.control_syncs);
  }
}

TEST(Peer, LabelRepaintsAtOnceAndBarStaysWithinItsRange) {
  test_app t;
  label status{t.main, "status", {0, 0, 100, 13}};
  counting_peer p;
  status.attach(&p);
  status.set_caption("Encodage ...");
  // The caption change counts as a sync, so only the explicit repaint raises repaints to 1.
  status.repaint();
  EXPECT_EQ(p.repaints, 1);

  progress_bar bar{t.main, "bar", {0, 20, 100, 8}};
  // The range is 0 to 100: 250 is kept as 100 and -1 as 0.
  for (const auto& [asked, kept] :
       std::vector<std::pair<int, int>>{{50, 50}, {250, 100}, {-1, 0}}) {
    bar.set_position(asked);
    EXPECT_EQ(bar.position(), kept) << asked;
  }
}

}  // namespace
}  // namespace ui::testing
