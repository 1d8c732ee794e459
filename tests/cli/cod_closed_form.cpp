/*
 * Computes .cod bytes straight from the header's formula. It averages the password bytes, sums
 * each pass's two keys into one constant, then shifts each plain byte by its password byte, its
 * position and that constant.
 */
#include "cod_closed_form.h"

#include <cstdint>

namespace velsaro::cli_test {

std::string cod_after_passes(std::string_view plain, std::string_view password, int passes) {
  const std::uint64_t L = password.size();
  auto P = [&](std::uint64_t index) -> std::uint64_t {  // indexed from 1; P[0] = 0
    return index == 0 ? 0 : static_cast<unsigned char>(password[index - 1]);
  };
  std::uint64_t sum = 0;
  for (std::uint64_t m = 1; m <= L; ++m) sum += P(m);
  // Needs L ≥ 1, as the header requires. For bytes 0xE9 and 0x80 the floored average is (233 +
  // 128) / 2 = 180.
  const std::uint64_t average = sum / L;
  auto key1 = [&](std::uint64_t n) { return (n + average) % 256; };
  auto key2 = [&](std::uint64_t a) {
    if (a == 0) return std::uint64_t{0};
    const std::uint64_t m = (a - 1) % L + 1;
    return (m + P(m)) % 256;
  };
  std::uint64_t keys = 0;
  for (int i = 0; i < passes; ++i) {
    // The first pass keys on the size modulo 256, and the later passes key on their index.
    const std::uint64_t k1 = key1(i == 0 ? plain.size() % 256 : static_cast<std::uint64_t>(i));
    keys += k1 + key2(k1);
  }
  auto c = [&](std::uint64_t k) {
    // Shorter passwords simply cycle. At 255 bytes the cycle is 256 long, and every 256th position
    // uses 0: k = 256 gives r = 255, so c is 0.
    if (L < 255) return P((k - 1) % L + 1);
    const std::uint64_t r = (k - 1) % 256;
    return r < 255 ? P(r + 1) : std::uint64_t{0};
  };

  std::string out(plain.size(), '\0');
  for (std::uint64_t k = 1; k <= plain.size(); ++k) {
    const std::uint64_t D = passes * c(k) + 5 + (passes - 1) * (k % 256) + keys;
    out[k - 1] = static_cast<char>((static_cast<unsigned char>(plain[k - 1]) + D) % 256);
  }
  return out;
}

}  // namespace velsaro::cli_test
