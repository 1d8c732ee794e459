#pragma once
// The multi-pass file job: F_in into F_out with pass_text, through the working file F_out_tmp.

#include "engine/job_display.h"

namespace velsaro {

// Encrypts F_in into F_out, reporting "Encodage ...", the progress and "Encodage OK!" into
// `display`. An empty password or a source failing the existence test ends the program through
// report_error; any other file failure throws io_failure and leaves the job where it stopped.
void encode_file(job_display& display);
// Decrypts F_in into F_out, with "Décodage ..." and "Décodage OK!".
void decode_file(job_display& display);

}  // namespace velsaro
