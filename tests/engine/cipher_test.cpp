// The byte transforms and the key schedule.

#include <gtest/gtest.h>

#include <string>

#include "engine/cipher.h"
#include "engine/job_state.h"

namespace velsaro::testing {
namespace {

class cipher_test : public ::testing::Test {
 protected:
  void TearDown() override {
    pass_text.clear();
    key1 = key2 = 0;
  }
};

TEST_F(cipher_test, TransformsAreModularAndUndoEachOther) {
  const std::pair<int, int> key_states[] = {{0, 0}, {255, 255}, {17, 200}};
  for (const auto& [k1, k2] : key_states) {
    key1 = static_cast<std::uint8_t>(k1);
    key2 = static_cast<std::uint8_t>(k2);
    for (int c = 0; c < 256; ++c) {
      for (int p = 0; p < 256; ++p) {
        for (int b = 0; b < 256; ++b) {
          const auto e = encode_byte(b, c, p);
          ASSERT_EQ(e, (b + c + k1 + k2 + p) % 256);
          ASSERT_EQ(decode_byte(e, c, p), b);
          ASSERT_EQ(encode_byte(decode_byte(b, c, p), c, p), b);
        }
      }
    }
  }
  // The extremes: the largest sum and the smallest difference.
  key1 = key2 = 255;
  EXPECT_EQ(encode_byte(255, 255, 255), 251);
  EXPECT_EQ(decode_byte(0, 255, 255), 4);
}

TEST_F(cipher_test, DeriveKey1AddsTheTruncatedAverage) {
  const struct {
    std::string password;
    int n;
    int key1;
  } cases[] = {
      {"A", 0, 65},                      // one byte: its own average
      {"\x0A\x14\x1E", 3, 23},           // sum 60 = 3 x 20: exactly 20
      {"\x01\x02", 0, 1},                // 3 / 2 rounds down
      {"\x01\x01\x02", 0, 1},            // 4 / 3 rounds down
      {"\xE9\xE9", 0, 233},              // bytes above 127 are unsigned
      {"\x80\xFF", 9, (9 + 191) % 256},  // 383 / 2 = 191
      {"8", 200, 0},                     // 200 + 56 = 256 wraps to 0
      {std::string(255, '\xFF'), 1, 0},  // the largest sum
      {std::string(254, '\x01') + "\xFF", 0, 1},
  };
  for (const auto& c : cases) {
    pass_text = c.password;
    derive_key1(static_cast<std::uint8_t>(c.n));
    EXPECT_EQ(key1, c.key1) << "length " << c.password.size() << ", n " << c.n;
  }
}

TEST_F(cipher_test, DeriveKey2PicksTheIndexModuloTheLength) {
  const std::string abc = "\x10\x20\xF0";  // P[1] = 16, P[2] = 32, P[3] = 240
  const std::string long_password = std::string(254, '\x02') + "\x07";  // P[255] = 7
  const struct {
    std::string password;
    int idx;
    int key2;
  } cases[] = {
      {abc, 0, 0},  // index 0: P[0] = 0
      {abc, 1, 1 + 16},
      {abc, 2, 2 + 32},
      {abc, 3, (3 + 240) % 256},  // idx = L
      {abc, 6, (3 + 240) % 256},  // a multiple of L
      {abc, 7, 1 + 16},
      {abc, 255, (3 + 240) % 256},
      {"\xFE", 200, 1 + 254},  // one byte: index 1 for every non-zero argument
      {"\xFF", 1, 0},          // 1 + 255 wraps
      {long_password, 255, 255 + 7 - 256},
      {long_password, 254, (254 + 2) % 256},
  };
  for (const auto& c : cases) {
    pass_text = c.password;
    derive_key2(static_cast<std::uint8_t>(c.idx));
    EXPECT_EQ(key2, c.key2) << "length " << c.password.size() << ", idx " << c.idx;
  }
}

TEST_F(cipher_test, PasswordByteZeroIsZero) {
  pass_text = "\xE9z";
  EXPECT_EQ(password_byte(0), 0);
  EXPECT_EQ(password_byte(1), 0xE9);
  EXPECT_EQ(password_byte(2), 'z');
}

}  // namespace
}  // namespace velsaro::testing
