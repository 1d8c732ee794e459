#pragma once
// The job state: what one job carries from the windows to the engine.

#include <string>

namespace velsaro {

// Source file name. Written only by the encoder and decoder windows.
inline std::string F_in;
// Destination file name. Written only by the encoder and decoder windows.
inline std::string F_out;
// Password as Windows-1252 bytes (see windows1252.h). Written only by the password window.
inline std::string pass_text;

// Empties the three strings (and wipes the password's bytes) at the end of the program.
void release_job_state();

}  // namespace velsaro
