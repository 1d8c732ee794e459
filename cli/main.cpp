// velsaro: encrypts or decrypts one file from the command line, with the windowed program's
// request check, job and working file.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/console.h"
#include "cli/console_channel.h"
#include "cli/password_input.h"
#include "cli/terminal_display.h"
#include "engine/file_job.h"
#include "engine/io_failure.h"
#include "engine/job_state.h"
#include "engine/request_check.h"
#include "velsaro/version.h"

namespace velsaro::cli {
namespace {

enum exit_code : int {
  exit_done = 0,
  exit_refused = 1,  // request or password refused
  exit_usage = 2,
  exit_io_failure = 3,
  exit_job_ended = 4,  // the job ended the program
};

// Installs the channel for the engine's messages; on the way out uninstalls it and releases the
// job state, which wipes the password.
class engine_session {
 public:
  explicit engine_session(console_channel& channel) { set_user_channel(&channel); }
  ~engine_session() {
    set_user_channel(nullptr);
    release_job_state();
  }
  engine_session(const engine_session&) = delete;
  engine_session& operator=(const engine_session&) = delete;
};

int run_job(const arguments& args, console& out) {
  std::string password;
  const wipe_on_exit wipe_password(password);
  const password_outcome got = obtain_password(args, password);
  if (!got.ok) {
    out.message(got.error);
    return exit_refused;
  }

  console_channel channel(out);
  const engine_session session(channel);
  try {
    if (!check_request(args.source, args.destination)) {
      if (channel.messages() == 0) {
        out.message("Impossible de créer le fichier de destination « " + args.destination + " ».");
      }
      return exit_refused;
    }
    F_in = args.source;
    F_out = args.destination;
    pass_text.swap(password);
    terminal_display display(out);
    if (args.what == command::encode) {
      encode_file(display);
    } else {
      decode_file(display);
    }
    return exit_done;
  } catch (const program_ended&) {
    return exit_job_ended;
  } catch (const std::exception& e) {  // io_failure, and anything else that stops the job
    out.message(error_display_text(e.what()));
    return exit_io_failure;
  }
}

int run(const std::vector<std::string>& words) {
  console out;
  const parsed_arguments parsed = parse_arguments(words);
  if (!parsed.ok) {
    out.message(parsed.error);
    out.message("Essayez « velsaro --help ».");
    return exit_usage;
  }
  switch (parsed.args.what) {
    case command::help:
      std::fputs(help_text().c_str(), stdout);
      return exit_done;
    case command::version:
      std::fputs(VELSARO_PRODUCT_NAME " " VELSARO_VERSION "\n", stdout);
      return exit_done;
    case command::encode:
    case command::decode:
      break;
  }
  return run_job(parsed.args, out);
}

}  // namespace
}  // namespace velsaro::cli

int main(int argc, char** argv) {
  return velsaro::cli::run(std::vector<std::string>(argv + 1, argv + argc));
}
