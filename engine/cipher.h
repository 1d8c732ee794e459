#pragma once
// The byte cipher and its key schedule.

#include <cstdint>

namespace velsaro {

// Key state, set at the start of every pass and read by the byte transforms.
inline std::uint8_t key1 = 0;
inline std::uint8_t key2 = 0;

// (b + c + key1 + key2 + p) modulo 256.
std::uint8_t encode_byte(std::uint8_t b, std::uint8_t c, std::uint8_t p);
// (b - c - key1 - key2 - p) modulo 256.
std::uint8_t decode_byte(std::uint8_t b, std::uint8_t c, std::uint8_t p);

// key1 = (n + integer average of the password's bytes) modulo 256.
void derive_key1(std::uint8_t n);
// key2 = (m + P[m]) modulo 256 with m = ((idx - 1) modulo L) + 1; 0 for idx = 0.
void derive_key2(std::uint8_t idx);

// Password byte P[index] of pass_text, indexed from 1; P[0] is 0.
std::uint8_t password_byte(unsigned index);

}  // namespace velsaro
