// Passwords typed as Unicode text become Windows-1252 bytes, or are refused.

#include <gtest/gtest.h>

#include "engine/windows1252.h"

namespace velsaro::testing {
namespace {

TEST(windows1252, ConvertsEveryCharacterTheCodePageHolds) {
  const std::pair<const char*, std::string> cases[] = {
      {"", ""},
      {"abc 123", "abc 123"},
      {"é", "\xE9"},
      {"€", "\x80"},
      {"\u00A0ÿ", "\xA0\xFF"},
      {"‚ƒ„…†‡ˆ‰Š‹Œ", "\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C"},
      {"Ž‘’“”•–—˜™š›œžŸ", "\x8E\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F"},
      // The five positions the code page leaves free carry the control characters of that number.
      {"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},
      {"mot de passe « été » €", "mot de passe \xAB \xE9t\xE9 \xBB \x80"},
  };
  for (const auto& [text, expected] : cases) {
    const windows1252_result result = to_windows1252(text);
    EXPECT_TRUE(result.ok) << text;
    EXPECT_EQ(result.bytes, expected) << text;
    EXPECT_TRUE(result.message.empty()) << text;
  }
}

TEST(windows1252, RefusesWhatItCannotHoldAndNamesIt) {
  const std::pair<const char*, const char*> refused[] = {
      {"ok ✓", "« ✓ » (U+2713)"}, {"\u0080", "(U+0080)"},  // 0x80 is "€", not this control
                                                           // character
      {"\u009F", "(U+009F)"},     {"ā", "« ā » (U+0101)"}, {"😀", "« 😀 » (U+1F600)"},
      {"абв", "« а » (U+0430)"},
  };
  for (const auto& [text, named] : refused) {
    const windows1252_result result = to_windows1252(text);
    EXPECT_FALSE(result.ok) << text;
    EXPECT_TRUE(result.bytes.empty()) << text;
    EXPECT_NE(result.message.find(named), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("Windows-1252"), std::string::npos) << result.message;
  }
}

TEST(windows1252, RefusesBytesThatAreNotUtf8) {
  const std::string malformed[] = {
      "\xE9t\xE9",         // already Windows-1252
      "\xC3",              // cut short
      "\xC0\xAF",          // overlong
      "\xE0\x80\xAF",      // overlong
      "\xED\xA0\x80",      // surrogate
      "\xF4\x90\x80\x80",  // beyond U+10FFFF
      "\x80",              // lone continuation byte
      "\xFF",
  };
  for (const std::string& text : malformed) {
    const windows1252_result result = to_windows1252(text);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.bytes.empty());
    EXPECT_NE(result.message.find("UTF-8"), std::string::npos) << result.message;
  }
}

}  // namespace
}  // namespace velsaro::testing
