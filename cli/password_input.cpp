#include "cli/password_input.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iterator>
#include <string_view>

#include "engine/io_failure.h"
#include "engine/windows1252.h"

namespace velsaro::cli {
namespace {

constexpr std::string_view mismatch_text = "Veuillez resaisir votre mot de passe et confirmer ...";
constexpr std::string_view too_long_text = "Le mot de passe ne doit pas dépasser 255 caractères.";

// UTF-8 bytes read at most: 255 characters of up to three bytes each, a line end, and one more
// byte that tells a longer text apart.
constexpr std::size_t max_input_bytes = 3 * max_password_bytes + 2 + 1;

// Keeps the first `used` bytes and zeroes the rest of the buffer.
bool keep_first(std::string& text, std::size_t used) {
  explicit_bzero(text.data() + used, text.size() - used);
  text.resize(used);
  return true;
}

// Drops the rest of an over-long line, so that it cannot become the next entry.
void skip_rest_of_line(int fd) {
  char c = 0;
  while (true) {
    const ssize_t got = ::read(fd, &c, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || c == '\n') break;
  }
  explicit_bzero(&c, 1);
}

// Reads from fd until the end of the input (or, when `line` is set, the end of the first line)
// into `text`, whose buffer is sized once so that no copy of the secret is left behind in freed
// memory. Returns false with errno set when a read fails.
bool read_secret(int fd, std::string& text, bool line) {
  text.assign(max_input_bytes, '\0');
  std::size_t used = 0;
  while (used < max_input_bytes) {
    const ssize_t got = ::read(fd, text.data() + used, line ? 1 : max_input_bytes - used);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      text.resize(used);
      return false;
    }
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
    if (line && text[used - 1] == '\n') return keep_first(text, used);
  }
  if (line && used == max_input_bytes) skip_rest_of_line(fd);
  return keep_first(text, used);
}

// Removes one trailing line end, except from a text cut at the read limit, which stays too long.
void remove_line_end(std::string& text) {
  if (text.size() >= max_input_bytes) return;
  if (text.ends_with("\r\n")) {
    text.resize(text.size() - 2);
  } else if (text.ends_with('\n')) {
    text.resize(text.size() - 1);
  }
}

password_outcome refuse(std::string message) {
  password_outcome outcome;
  outcome.error = std::move(message);
  return outcome;
}

password_outcome accepted() {
  password_outcome outcome;
  outcome.ok = true;
  return outcome;
}

std::string failure_text(int err, std::string_view path) {
  return io_text(io_code_from_errno(err, path));
}

// The terminal's settings while echo is off, restored on the way out, and by the signals that
// would otherwise leave the terminal silent.
volatile std::sig_atomic_t saved_fd = -1;
termios saved_settings{};
constexpr int restoring_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction saved_actions[std::size(restoring_signals)];

extern "C" void restore_and_reraise(int signal_number) {
  if (saved_fd >= 0) ::tcsetattr(saved_fd, TCSAFLUSH, &saved_settings);
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

class echo_off {
 public:
  explicit echo_off(int fd) {
    if (::tcgetattr(fd, &saved_settings) != 0) return;
    saved_fd = fd;
    struct sigaction action {};
    action.sa_handler = restore_and_reraise;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(restoring_signals); ++i) {
      ::sigaction(restoring_signals[i], &action, &saved_actions[i]);
    }
    termios quiet = saved_settings;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    quiet.c_lflag |= ECHONL;
    ::tcsetattr(fd, TCSAFLUSH, &quiet);
  }
  ~echo_off() {
    if (saved_fd < 0) return;
    ::tcsetattr(saved_fd, TCSAFLUSH, &saved_settings);
    saved_fd = -1;
    for (std::size_t i = 0; i < std::size(restoring_signals); ++i) {
      ::sigaction(restoring_signals[i], &saved_actions[i], nullptr);
    }
  }
  echo_off(const echo_off&) = delete;
  echo_off& operator=(const echo_off&) = delete;
};

class file_descriptor {
 public:
  explicit file_descriptor(int fd) : fd_(fd) {}
  ~file_descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  file_descriptor(const file_descriptor&) = delete;
  file_descriptor& operator=(const file_descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

bool ask(int tty, std::string_view prompt, std::string& entry) {
  const std::string shown = std::string(prompt) + " ";
  if (::write(tty, shown.data(), shown.size()) < 0) return false;
  const bool read = read_secret(tty, entry, true);
  remove_line_end(entry);
  return read;
}

// Asks twice on the terminal; the two entries must agree and not be empty.
password_outcome ask_on_terminal(std::string& text) {
  const file_descriptor tty(::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC));
  if (tty.get() < 0) {
    return refuse(
        "Aucun terminal pour saisir le mot de passe : utilisez --password-file ou "
        "--password-stdin.");
  }
  std::string confirmation;
  const wipe_on_exit wipe_confirmation(confirmation);
  const echo_off quiet(tty.get());
  if (!ask(tty.get(), "Entrez votre mot de passe :", text) ||
      !ask(tty.get(), "Confirmez votre mot de passe :", confirmation)) {
    const int err = errno;
    return refuse("Lecture du mot de passe impossible : " + failure_text(err, "/dev/tty") + ".");
  }
  if (text.empty() || text != confirmation) return refuse(std::string(mismatch_text));
  return accepted();
}

password_outcome read_from_file(const std::string& path, std::string& text) {
  const file_descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0 || !read_secret(file.get(), text, false)) {
    const int err = errno;
    return refuse("Impossible de lire le fichier de mot de passe « " + path +
                  " » : " + failure_text(err, path) + ".");
  }
  remove_line_end(text);
  return accepted();
}

password_outcome read_from_standard_input(std::string& text) {
  if (!read_secret(STDIN_FILENO, text, false)) {
    const int err = errno;
    return refuse("Impossible de lire le mot de passe sur l'entrée standard : " +
                  failure_text(err, "") + ".");
  }
  remove_line_end(text);
  return accepted();
}

}  // namespace

void wipe(std::string& text) {
  text.resize(text.capacity());
  explicit_bzero(text.data(), text.size());
  text.clear();
}

password_outcome obtain_password(const arguments& args, std::string& password) {
  std::string typed;  // UTF-8, as read
  const wipe_on_exit wipe_typed(typed);
  password_outcome outcome;
  switch (args.password_from) {
    case password_source::terminal:
      outcome = ask_on_terminal(typed);
      break;
    case password_source::file:
      outcome = read_from_file(args.password_file, typed);
      break;
    case password_source::standard_input:
      outcome = read_from_standard_input(typed);
      break;
  }
  if (!outcome.ok) return outcome;
  if (typed.empty()) return refuse(std::string(mismatch_text));
  if (typed.size() >= max_input_bytes) return refuse(std::string(too_long_text));

  windows1252_result converted = to_windows1252(typed);
  const wipe_on_exit wipe_converted(converted.bytes);
  if (!converted.ok) return refuse(converted.message);
  if (converted.bytes.size() > max_password_bytes) return refuse(std::string(too_long_text));
  wipe(password);
  password.swap(converted.bytes);
  return accepted();
}

}  // namespace velsaro::cli
