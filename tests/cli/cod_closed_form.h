#pragma once
// The .cod format written from its formula, sharing nothing with the engine: byte k (from 1) of
// the file after `passes` passes is (X[k] + D[k]) modulo 256 with
//   D[k] = passes * c[k] + 5 + (passes - 1) * (k mod 256) + sum of key1[i] + key2[i], i < passes,
// where c[k] is the password byte for position k and the keys are those of each pass.
// The encrypted file is the result after 4 passes; the working file after a job, after 3.

#include <string>
#include <string_view>

namespace velsaro::cli_test {

// `password` holds the Windows-1252 bytes (1 to 255 of them).
std::string cod_after_passes(std::string_view plain, std::string_view password, int passes);

inline std::string cod_file(std::string_view plain, std::string_view password) {
  return cod_after_passes(plain, password, 4);
}
inline std::string working_file(std::string_view plain, std::string_view password) {
  return cod_after_passes(plain, password, 3);
}

}  // namespace velsaro::cli_test
