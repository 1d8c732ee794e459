/*
 * Builds the reference model of the .cod format one byte at a time. The constructor derives key1
 * and key2 for each of the four passes from the password's byte average and the plain size. offset
 * and working_offset sum the per-position terms, and the encrypt and working functions apply them
 * byte by byte with positions counted from 1. The password must be at least one byte long, because
 * its length divides both the average and the position arithmetic. The two free functions run the
 * same model on std::string bytes.
 */
#include "cod_reference.h"

#include <utility>

namespace velsaro::testing {

reference_format::reference_format(std::string password, std::uint64_t size)
    : password_(std::move(password)), length_(static_cast<int>(password_.size())) {
  // For example, with password "ab" (97, 98) and size 300, the average is 97. Pass 0 gives key1 =
  // (44 + 97) % 256 = 141, m = 140 % 2 + 1 = 1 and key2 = 1 + 97 = 98. Pass 1 gives key1 = 98, m =
  // 2 and key2 = 2 + 98 = 100.
  int sum = 0;
  for (int i = 1; i <= length_; ++i) sum += p(i);
  const int average = sum / length_;
  for (int pass = 0; pass < 4; ++pass) {
    const int n = pass == 0 ? static_cast<int>(size % 256) : pass;
    key1_[pass] = (n + average) % 256;
    const int a = key1_[pass];
    if (a == 0) {
      key2_[pass] = 0;
    } else {
      const int m = (a - 1) % length_ + 1;
      key2_[pass] = (m + p(m)) % 256;
    }
  }
}

int reference_format::p(int index) const {
  // P[0] is 0; otherwise the byte is read as unsigned, so Windows-1252 letters above 127 count as
  // 128 to 255.
  return index == 0 ? 0 : static_cast<unsigned char>(password_[index - 1]);
}

int reference_format::password_byte_at(std::uint64_t k) const {
  // Below 255 bytes the password repeats: with L = 2, k = 3 gives (2 % 2) + 1 = 1, which is P[1].
  // At 255 bytes the cycle is 256 long, and every 256th position takes 0.
  if (length_ < 255) return p(static_cast<int>((k - 1) % length_) + 1);
  const int r = static_cast<int>((k - 1) % 256);
  return r < 255 ? p(r + 1) : 0;
}

int reference_format::pass_term(int pass, std::uint64_t k) const {
  // Pass 0 adds a fixed 5 while the other passes add k mod 256, which is where offset's 5 + 3 (k
  // mod 256) comes from.
  const int position = pass == 0 ? 5 : static_cast<int>(k % 256);
  return password_byte_at(k) + key1_[pass] + key2_[pass] + position;
}

std::uint8_t reference_format::offset(std::uint64_t k) const {
  const int d = 4 * password_byte_at(k) + 5 + 3 * static_cast<int>(k % 256) + key1_[0] + key2_[0] +
                key1_[1] + key2_[1] + key1_[2] + key2_[2] + key1_[3] + key2_[3];
  return static_cast<std::uint8_t>(d % 256);
}

std::uint8_t reference_format::working_offset(std::uint64_t k) const {
  return static_cast<std::uint8_t>((pass_term(0, k) + pass_term(1, k) + pass_term(2, k)) % 256);
}

std::uint8_t reference_format::key_sum(int first, int last) const {
  int sum = 0;
  for (int pass = first; pass <= last; ++pass) sum += key1_[pass] + key2_[pass];
  return static_cast<std::uint8_t>(sum % 256);
}

std::vector<std::uint8_t> reference_format::encrypt(const std::vector<std::uint8_t>& plain) const {
  std::vector<std::uint8_t> coded(plain.size());
  // Index i is position k = i + 1. The sum is done in int and reduced by % 256 before it narrows.
  for (std::size_t i = 0; i < plain.size(); ++i) coded[i] = (plain[i] + offset(i + 1)) % 256;
  return coded;
}

std::vector<std::uint8_t> reference_format::working_after_encode(
    const std::vector<std::uint8_t>& plain) const {
  std::vector<std::uint8_t> working(plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i) {
    working[i] = (plain[i] + working_offset(i + 1)) % 256;
  }
  return working;
}

std::vector<std::uint8_t> reference_format::working_after_decode(
    const std::vector<std::uint8_t>& coded) const {
  std::vector<std::uint8_t> working(coded.size());
  for (std::size_t i = 0; i < coded.size(); ++i) {
    // Adding 256 before subtracting keeps the value non-negative: a coded 3 with offset 10 gives
    // 249.
    working[i] = (coded[i] + 256 - working_offset(i + 1)) % 256;
  }
  return working;
}

namespace {

std::vector<std::uint8_t> bytes_of(const std::string& text) {
  return {text.begin(), text.end()};
}
std::string text_of(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

}  // namespace

std::string reference_encrypted(const std::string& plain, const std::string& password) {
  // The plain length is passed as the size, which sets key1 for pass 0.
  return text_of(reference_format(password, plain.size()).encrypt(bytes_of(plain)));
}

std::string reference_working(const std::string& plain, const std::string& password) {
  return text_of(reference_format(password, plain.size()).working_after_encode(bytes_of(plain)));
}

}  // namespace velsaro::testing
