/*
 * Computes the encrypted bytes straight from the closed form given in cod_reference.h, without the
 * engine, so that a job's output can be compared with it byte by byte. password_bytes gives
 * 1-based access to the password. first_key and second_key make the two key bytes of each of the
 * four passes, and position_byte picks the password byte added at each plain position.
 */
#include "cod_reference.h"

#include <cstddef>
#include <cstdint>

namespace velsaro::testing {

namespace {

struct password_bytes {
  // The length is taken modulo 256. Callers pass 1 to 255 bytes, so it is never 0 and the
  // divisions below are defined.
  explicit password_bytes(const std::string& text) : text(text), length(text.size() % 256) {}
  // P[i], counted from 1; P[0] is 0.
  unsigned at(unsigned i) const { return i == 0 ? 0 : static_cast<unsigned char>(text[i - 1]); }
  // Held by reference, so a password_bytes must not outlive the string it was built from.
  const std::string& text;
  unsigned length;
};

unsigned first_key(const password_bytes& p, unsigned n) {
  unsigned sum = 0;
  for (unsigned i = 1; i <= p.length; ++i) sum += p.at(i);
  return (n + sum / p.length) % 256;
}

unsigned second_key(const password_bytes& p, unsigned a) {
  if (a == 0) return 0;
  // m runs from 1 up to length and starts again: with a length of 3, a = 4 gives m = 1.
  const unsigned m = (a - 1) % p.length + 1;
  return (m + p.at(m)) % 256;
}

// The password byte at position k (from 1): with 255 bytes, every 256th position uses 0.
unsigned position_byte(const password_bytes& p, std::size_t k) {
  if (p.length == 255) {
    const std::size_t r = (k - 1) % 256;
    return r < 255 ? p.at(static_cast<unsigned>(r + 1)) : 0;
  }
  return p.at(static_cast<unsigned>((k - 1) % p.length + 1));
}

}  // namespace

std::string reference_encrypted(const std::string& plain, const std::string& password) {
  const password_bytes p(password);
  unsigned keys = 0;
  for (unsigned pass = 0; pass <= 3; ++pass) {
    // Pass 0 uses the plain length modulo 256; passes 1 to 3 use the pass number itself.
    const unsigned n = pass == 0 ? plain.size() % 256 : pass;
    const unsigned k1 = first_key(p, n);
    keys += k1 + second_key(p, k1);
  }
  std::string encrypted(plain.size(), '\0');
  for (std::size_t k = 1; k <= plain.size(); ++k) {
    const unsigned offset = 4 * position_byte(p, k) + 5 + 3 * (k % 256) + keys;
    const unsigned x = static_cast<unsigned char>(plain[k - 1]);
    encrypted[k - 1] = static_cast<char>(static_cast<std::uint8_t>((x + offset) % 256));
  }
  return encrypted;
}

}  // namespace velsaro::testing
