#pragma once
// Fixed values shared by the whole program.

#include <string_view>

#include "velsaro/version.h"

namespace velsaro {

// Passes after the first one: a job makes nb_passes + 1 passes over the file.
inline constexpr int nb_passes = 3;

// Working file of every job, relative to the current directory. It is never deleted.
inline constexpr std::string_view F_out_tmp = "Quilm.F_out_tmp.delete_this_file";

// Version shown by the about box.
inline constexpr std::string_view version_text = VELSARO_VERSION_TEXT;

// Suffix of encrypted files.
inline constexpr std::string_view ext_cod = ".cod";

}  // namespace velsaro
