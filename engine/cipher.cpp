/*
 * Holds the additive byte cipher and its two per-pass keys. It reads the password from pass_text
 * and stores the keys in the shared key1 and key2, which encode_byte and decode_byte then read.
 * For the same c, p and keys, decode_byte undoes encode_byte.
 */
#include "engine/cipher.h"

#include "engine/job_state.h"

namespace velsaro {

namespace {

// L: the password's byte length taken modulo 256.
unsigned password_length() {
  // A 256-byte password gives L = 0 here, so both keys take their empty-password values.
  return static_cast<std::uint8_t>(pass_text.size());
}

}  // namespace

std::uint8_t password_byte(unsigned index) {
  if (index == 0 || index > pass_text.size()) return 0;
  return static_cast<std::uint8_t>(pass_text[index - 1]);
}

std::uint8_t encode_byte(std::uint8_t b, std::uint8_t c, std::uint8_t p) {
  return static_cast<std::uint8_t>(b + c + key1 + key2 + p);
}

std::uint8_t decode_byte(std::uint8_t b, std::uint8_t c, std::uint8_t p) {
  return static_cast<std::uint8_t>(b - c - key1 - key2 - p);
}

void derive_key1(std::uint8_t n) {
  const unsigned length = password_length();
  unsigned sum = 0;
  for (unsigned i = 1; i <= length; ++i) sum += password_byte(i);
  const unsigned average = length == 0 ? 0 : sum / length;
  key1 = static_cast<std::uint8_t>(n + average);
}

void derive_key2(std::uint8_t idx) {
  const unsigned length = password_length();
  unsigned m = 0;
  // Example: with L = 3 and idx = 7, m = (6 % 3) + 1 = 1.
  if (idx != 0 && length != 0) m = (idx - 1u) % length + 1u;
  key2 = static_cast<std::uint8_t>(m + password_byte(m));
}

}  // namespace velsaro
