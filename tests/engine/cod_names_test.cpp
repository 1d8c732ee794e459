// Destination names proposed from a source name.

#include <gtest/gtest.h>

#include "engine/cod_names.h"

namespace velsaro::testing {
namespace {

TEST(cod_names, SuffixJudgedOnTheWholeName) {
  // 256 characters and more: a name is judged on its real length, not modulo 256.
  const std::string long_cod = "/srv/" + std::string(251, 'd') + ".cod";  // 260 characters
  const std::string long_plain = ".cod" + std::string(256, 'x');          // 260 characters
  const struct {
    std::string name;
    bool ends;
    std::string stripped;
  } cases[] = {
      {"lettre.cod", true, "lettre"},
      {".cod", true, ""},
      {"a.cod.cod", true, "a.cod"},
      {"lettre.COD", false, ""},
      {"lettre.code", false, ""},
      {"cod", false, ""},
      {"", false, ""},
      {long_cod, true, long_cod.substr(0, 256)},
      {long_plain, false, ""},
  };
  ASSERT_EQ(long_cod.size(), 260u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.substr(0, 40));
    EXPECT_EQ(ends_with_cod(c.name), c.ends);
    if (c.ends) {
      EXPECT_EQ(strip_cod(c.name), c.stripped);
    }
  }
}

TEST(cod_names, AddCodAppendsEvenToACodName) {
  EXPECT_EQ(add_cod("lettre"), "lettre.cod");
  EXPECT_EQ(add_cod("a.cod"), "a.cod.cod");
  EXPECT_EQ(add_cod(""), ".cod");
}

}  // namespace
}  // namespace velsaro::testing
