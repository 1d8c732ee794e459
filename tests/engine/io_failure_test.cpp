// Failure codes, their texts and what the general error display makes of them.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "engine/io_failure.h"
#include "engine/job_display.h"
#include "engine_fixture.h"

namespace velsaro::testing {
namespace {

TEST(io_failure, EveryCodeIsShownWithItsTextAndAFinalStop) {
  // Codes 2, 3, 4, 5, 100 and 101 have their own texts; any other code, including 103 and 28,
  // shows a generic text with its number. Each text ends with a stop.
  const std::pair<int, const char*> cases[] = {
      {2, "Fichier introuvable."},
      {3, "Nom de fichier incorrect."},
      {4, "Trop de fichiers ouverts."},
      {5, "Accès au fichier refusé."},
      {100, "Lecture au delà de la fin de fichier."},
      {101, "Disque plein."},
      {103, "Erreur E/S 103."},
      {28, "Erreur E/S 28."},
      {1, "Erreur E/S 1."},
  };
  for (const auto& [code, shown] : cases) {
    const io_failure failure(code);
    EXPECT_EQ(failure.code(), code);
    EXPECT_EQ(error_display_text(failure.what()), shown);
  }
}

TEST(io_failure, DisplayAddsAStopOnlyAfterBytesAboveIt) {
  // Texts ending in '.', '!', '-' or a space stay as they are, and the empty text stays empty;
  // texts ending in ':', '/', a digit, a letter or a byte above 127 get a stop.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},        {"fin.", "fin."},  {"fin!", "fin!"}, {"fin -", "fin -"}, {"code:", "code:."},
      {"100", "100."}, {"déjà", "déjà."}, {"a/", "a/."},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(error_display_text(text), shown) << text;
}

class errno_mapping : public engine_test {};

// ENOENT gives file not found only when the parent directory exists; with a missing parent it
// gives path not found, as ENOTDIR and ENAMETOOLONG do. EIO has no classic code and passes through
// as its own number.
TEST_F(errno_mapping, SystemErrorsMapOntoTheClassicCodes) {
  std::filesystem::create_directory("folder");
  const struct {
    int err;
    const char* path;
    int code;
  } cases[] = {
      {ENOENT, "folder/missing", 2},
      {ENOENT, "missing", 2},
      {ENOENT, "nowhere/missing", 3},
      {ENOTDIR, "a/b", 3},
      {ENAMETOOLONG, "x", 3},
      {EMFILE, "x", 4},
      {ENFILE, "x", 4},
      {EACCES, "x", 5},
      {EPERM, "x", 5},
      {EISDIR, "x", 5},
      {EROFS, "x", 5},
      {EBADF, "x", 5},
      {ENOSPC, "x", 28},
      {EIO, "x", EIO},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(io_code_from_errno(c.err, c.path), c.code) << "errno " << c.err << " " << c.path;
  }
}

TEST(job_display, PercentTextIsPlainDigitsAndPercent) {
  // Values above 100 are printed as given, with no clamping.
  const std::pair<int, const char*> cases[] = {{0, "0%"}, {7, "7%"}, {100, "100%"}, {255, "255%"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(percent_text(static_cast<std::uint8_t>(value)), text);
  }
}

}  // namespace
}  // namespace velsaro::testing
