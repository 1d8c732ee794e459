#include "engine/windows1252.h"

#include <string.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

namespace velsaro {

namespace {

// Code points of the bytes 0x80 to 0x9F. The five positions the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same number.
constexpr std::array<char32_t, 32> upper_control_block = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

std::optional<std::uint8_t> byte_for(char32_t code_point) {
  if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) {
    return static_cast<std::uint8_t>(code_point);
  }
  for (std::size_t i = 0; i < upper_control_block.size(); ++i) {
    if (upper_control_block[i] == code_point) return static_cast<std::uint8_t>(0x80 + i);
  }
  return std::nullopt;
}

// Decodes the UTF-8 sequence at `pos`; returns its code point and advances `pos`, or nothing
// when the bytes there are not well-formed UTF-8 (overlong forms and surrogates included).
std::optional<char32_t> next_code_point(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  std::size_t length = 0;
  char32_t code_point = 0;
  char32_t smallest = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, code_point = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code_point = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code_point = lead & 0x07, smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (pos + length > text.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code_point = (code_point << 6) | (next & 0x3F);
  }
  if (code_point < smallest || code_point > 0x10FFFF ||
      (code_point >= 0xD800 && code_point <= 0xDFFF)) {
    return std::nullopt;
  }
  pos += length;
  return code_point;
}

// Refuses the text: the bytes converted so far are a part of a password, so they are wiped.
void refuse(windows1252_result& result, std::string message) {
  explicit_bzero(result.bytes.data(), result.bytes.size());
  result.bytes.clear();
  result.message = std::move(message);
}

std::string code_point_name(char32_t code_point) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code_point));
  return name;
}

}  // namespace

windows1252_result to_windows1252(std::string_view utf8) {
  windows1252_result result;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t start = pos;
    const std::optional<char32_t> code_point = next_code_point(utf8, pos);
    if (!code_point) {
      refuse(result,
             "Le mot de passe contient une suite d'octets qui n'est pas du texte UTF-8 valide.");
      return result;
    }
    const std::optional<std::uint8_t> converted = byte_for(*code_point);
    if (!converted) {
      refuse(result, "Le caractère « " + std::string(utf8.substr(start, pos - start)) + " » (" +
                         code_point_name(*code_point) +
                         ") ne peut pas servir dans un mot de passe : seuls les caractères de "
                         "l'alphabet Windows-1252 sont acceptés.");
      return result;
    }
    result.bytes += static_cast<char>(*converted);
  }
  result.ok = true;
  return result;
}

}  // namespace velsaro
