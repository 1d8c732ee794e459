// File dialogs: what they offer, what they keep.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "test_app.h"

namespace ui::testing {
namespace {

// Each opening offers the name and filter index kept from the last confirmed opening, and the
// first opening offers "" and 1. A cancel leaves both unchanged. The host's answer is queued
// before execute, which returns whether the user confirmed.
TEST(FileDialog, KeepsTheConfirmedNameAndFilterAndOffersThemNextTime) {
  struct opening {
    bool confirm;
    std::string path;
    int filter_index;
  };
  struct dialog_case {
    const char* name;
    std::vector<opening> openings;
    std::vector<std::pair<std::string, int>> offered;  // at each opening
    std::string kept_name;
    int kept_filter;
  };
  const std::vector<dialog_case> cases = {
      {"confirmed", {{true, "/tmp/a.cod", 2}}, {{"", 1}}, "/tmp/a.cod", 2},
      {"cancelled", {{false, "", 1}}, {{"", 1}}, "", 1},
      {"confirmed, then cancelled",
       {{true, "/tmp/a.cod", 2}, {false, "", 1}},
       {{"", 1}, {"/tmp/a.cod", 2}},
       "/tmp/a.cod",
       2},
      {"confirmed twice",
       {{true, "/tmp/a.cod", 2}, {true, "/tmp/b.txt", 1}},
       {{"", 1}, {"/tmp/a.cod", 2}},
       "/tmp/b.txt",
       1},
  };
  for (const dialog_case& c : cases) {
    SCOPED_TRACE(c.name);
    test_app t;
    t.started();
    t.second.show();
    t.log.clear();
    for (const opening& o : c.openings) {
      // choose_file queues a confirmation with a path and filter index; cancel_dialog queues a
      // cancel.
      o.confirm ? t.host.choose_file(o.path, o.filter_index) : t.host.cancel_dialog();
      EXPECT_EQ(t.second.open_dialog.execute(), o.confirm);
    }
    // The host records one opening per execute, in order, so offered[i] pairs with the i-th
    // opening.
    ASSERT_EQ(t.host.dialogs().size(), c.offered.size());
    for (std::size_t i = 0; i < c.offered.size(); ++i) {
      const dialog_opening& seen = t.host.dialogs()[i];
      EXPECT_EQ(seen.dialog, "open_dialog");
      EXPECT_EQ(seen.title, "Ouvrir");
      EXPECT_EQ(seen.kind, dialog_kind::open);
      EXPECT_EQ(std::make_pair(seen.offered_name, seen.filter_index), c.offered[i]) << i;
    }
    EXPECT_EQ(t.second.open_dialog.file_name(), c.kept_name);
    EXPECT_EQ(t.second.open_dialog.filter_index(), c.kept_filter);
    EXPECT_EQ(t.log, event_log{}) << "a dialog closing runs no activation";
    EXPECT_EQ(t.active(), "second");
    EXPECT_TRUE(t.main.enabled() && t.second.enabled()) << "the forms take input again";
  }
}

// parse_filter reads alternating description and pattern fields split on '|'. An empty string
// gives no pair. A final description with no pattern ("Seul") is dropped. An empty pattern between
// two bars is kept as "".
TEST(FileDialog, FilterSplitsIntoDescriptionAndPatternPairs) {
  struct filter_case {
    std::string filter;
    std::vector<file_filter> pairs;
  };
  const std::vector<filter_case> cases = {
      {"", {}},
      {"Tous les fichiers (*.*)|*.*", {{"Tous les fichiers (*.*)", "*.*"}}},
      {"Tous (*.*)|*.*|Fichiers cryptés (*.cod)|*.cod",
       {{"Tous (*.*)", "*.*"}, {"Fichiers cryptés (*.cod)", "*.cod"}}},
      {"Texte|*.txt;*.doc|Seul", {{"Texte", "*.txt;*.doc"}}},
      {"Vide||Tout|*", {{"Vide", ""}, {"Tout", "*"}}},
  };
  for (const filter_case& c : cases) {
    EXPECT_EQ(parse_filter(c.filter), c.pairs) << c.filter;
  }
}

}  // namespace
}  // namespace ui::testing
