#include "engine/file_job.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/cipher.h"
#include "engine/constants.h"
#include "engine/file_access.h"
#include "engine/job_blocks.h"
#include "engine/job_state.h"
#include "engine/offset_table.h"
#include "engine/progress_plan.h"
#include "engine/user_channel.h"

namespace velsaro {

namespace {

enum class direction { encode, decode };

std::uint8_t pass_key_sum(std::uint8_t n) {
  derive_key1(n);
  derive_key2(key1);
  return static_cast<std::uint8_t>(key1 + key2);
}

// Reads input_file to its end in blocks, applies `table` to byte 1, 2, ... and writes the
// result to output_file; after each block, tells `advanced` how many bytes are done.
template <typename Advanced>
void transform_stream(const offset_table& table, direction way, std::vector<std::uint8_t>& block,
                      Advanced&& advanced) {
  std::uint64_t done = 0;
  for (;;) {
    const std::size_t got = input_file.read_block(block.data(), block.size());
    if (got == 0) break;
    if (way == direction::encode) {
      table.encode(block.data(), got, done + 1);
    } else {
      table.decode(block.data(), got, done + 1);
    }
    output_file.write_block(block.data(), got);
    done += got;
    advanced(done);
  }
}

// Four passes in two sweeps. The first sweep reads the source and writes the working file with
// passes 0 to nb_passes - 1 at once: exactly what the working file holds before the last pass.
// The destination is not touched before the second sweep, which reads the working file, adds
// the last pass and writes the destination; the working file keeps its contents.
void run_job(job_display& display, direction way) {
  const bool encoding = way == direction::encode;
  if (pass_text.empty()) report_error("null password !", true);

  const std::string working_file(F_out_tmp);
  open_input(F_in);
  create_output(working_file);
  display.show_status(encoding ? "Encodage ..." : "Décodage ...");
  const std::uint64_t size = static_cast<std::uint64_t>(input_file.size());

  // Keys of the passes of the first sweep; pass 0's are derived last, so that the key state is
  // the one of the pass that starts the job.
  std::uint8_t first_keys = 0;
  for (int pass = 1; pass < nb_passes; ++pass) first_keys += pass_key_sum(pass);
  first_keys += pass_key_sum(static_cast<std::uint8_t>(size % 256));

  std::vector<std::uint8_t> block(job_block_bytes);
  progress_plan progress(size);
  const auto show = [&](std::uint8_t value) { display.show_progress(value); };

  const offset_table first_sweep(pass_text, {0, nb_passes - 1, first_keys});
  transform_stream(first_sweep, way, block,
                   [&](std::uint64_t done) { progress.advance_to(done * nb_passes, show); });
  input_file.close();
  output_file.close();

  open_input(working_file);
  create_output(F_out);
  const std::uint8_t last_keys = pass_key_sum(nb_passes);
  const offset_table last_sweep(pass_text, {nb_passes, nb_passes, last_keys});
  transform_stream(last_sweep, way, block,
                   [&](std::uint64_t done) { progress.advance_to(size * nb_passes + done, show); });
  input_file.close();
  output_file.close();

  display.show_status(encoding ? "Encodage OK!" : "Décodage OK!");
}

}  // namespace

void encode_file(job_display& display) {
  run_job(display, direction::encode);
}

void decode_file(job_display& display) {
  run_job(display, direction::decode);
}

}  // namespace velsaro
