/*
 * Launches the tool named by VELSARO_TOOL_PATH as a child process for command-line tests. It runs
 * either with standard input, output and error redirected to files, or on a pseudo-terminal whose
 * output is scanned for two password prompts, which are then answered. SetUp makes a fresh root
 * with a work subdirectory, which becomes the child's current directory, and TearDown removes the
 * whole root. Both run and run_on_terminal build argv from the tool path plus the arguments, fork,
 * wait for the child and turn its wait status into an exit code. The write, read and names helpers
 * act on the work directory, so the test's files and the tool's files meet there.
 */
#include "tool_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace velsaro::cli_test {
namespace {

// A test that waits longer than this for the tool has found a hang.
constexpr int hang_limit_ms = 20000;

// Returns pointers into the buffers of `words`, so `words` must outlive the result and must not
// change meanwhile; the trailing null ends the list for execv.
std::vector<char*> argv_of(std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  return argv;
}

// The tool path comes first, so it serves both as argv[0] and as the file execv runs.
std::vector<std::string> tool_words(const std::vector<std::string>& args) {
  std::vector<std::string> words{VELSARO_TOOL_PATH};
  words.insert(words.end(), args.begin(), args.end());
  return words;
}

// A child ended by a signal gives -1; otherwise the result is its exit status, e.g. exit(3) gives
// 3.
int exit_code_of(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

void tool_test::SetUp() {
  // mkdtemp replaces the trailing six X characters in place, so the string's own buffer is handed
  // over and afterwards holds the created directory's name.
  std::string pattern = (std::filesystem::temp_directory_path() / "velsaro-cli-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  root_ = pattern;
  work_ = root_ / "work";
  // The tool runs in work_, a child of root_, so the capture files that run keeps in root_ never
  // show up in names().
  std::filesystem::create_directory(work_);
}

void tool_test::TearDown() {
  std::error_code ignored;
  // Removal errors are swallowed rather than thrown out of TearDown.
  std::filesystem::remove_all(root_, ignored);
}

void tool_test::write(const std::string& name, std::string_view bytes) const {
  // Truncation makes the file hold exactly `bytes`, whatever it held before.
  std::ofstream out(at(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string tool_test::read(const std::string& name) const {
  return slurp(at(name));
}

// Lists only the top level of the work directory as plain file names; the set keeps them sorted,
// so they compare directly with an expected set.
std::set<std::string> tool_test::names() const {
  std::set<std::string> result;
  for (const auto& entry : std::filesystem::directory_iterator(work_)) {
    result.insert(entry.path().filename().string());
  }
  return result;
}

tool_result tool_test::run(const std::vector<std::string>& args, std::string_view input) const {
  // The capture files live in root_, not work_, so they never mix with the files the tool creates.
  const auto in_path = root_ / "stdin", out_path = root_ / "stdout", err_path = root_ / "stderr";
  {
    // The enclosing block closes the stream, so all of the input is on disk before the child opens
    // it.
    std::ofstream in(in_path, std::ios::binary | std::ios::trunc);
    in.write(input.data(), static_cast<std::streamsize>(input.size()));
  }
  std::vector<std::string> words = tool_words(args);
  std::vector<char*> argv = argv_of(words);
  const pid_t child = ::fork();
  if (child == 0) {
    // No controlling terminal: a tool that wrongly asked on /dev/tty would fail, not wait.
    ::setsid();
    // The child opens each capture file itself; any failed open, or a failed change into the work
    // directory, ends the child with 127, and the parent sees exit code 127.
    const int in = ::open(in_path.c_str(), O_RDONLY);
    const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0 || ::chdir(work_.c_str()) != 0) ::_exit(127);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  tool_result result;
  // A failed fork returns the default result: exit code -1 and empty output.
  if (child < 0) return result;
  int status = 0;
  // Waits for the child to end, and retries only when a signal interrupts the wait.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  result.exit_code = exit_code_of(status);
  // The files are read only after the child has ended, so they hold everything it wrote.
  result.out = slurp(out_path);
  result.err = slurp(err_path);
  return result;
}

tool_result tool_test::run_on_terminal(const std::vector<std::string>& args,
                                       const std::vector<std::string>& entries) const {
  // Prompts are answered in order: entries[0] after the first and entries[1] after the second;
  // entries beyond two are never typed.
  static constexpr std::string_view prompts[] = {"Entrez votre mot de passe :",
                                                 "Confirmez votre mot de passe :"};
  std::vector<std::string> words = tool_words(args);
  std::vector<char*> argv = argv_of(words);
  int master = -1;
  // forkpty gives the child a new session whose terminal and standard streams are the
  // pseudo-terminal, while master lets the parent read what the terminal shows and type into it.
  const pid_t child = ::forkpty(&master, nullptr, nullptr, nullptr);
  if (child == 0) {
    if (::chdir(work_.c_str()) != 0) ::_exit(127);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  tool_result result;
  if (child < 0) return result;

  // typed counts the entries sent so far; searched_from makes each search start after the prompt
  // last answered, so the same text is never answered twice.
  std::size_t typed = 0, searched_from = 0;
  while (true) {
    // The buffer is searched before each poll, so a prompt that is already shown gets its answer
    // without waiting for more output.
    if (typed < entries.size() && typed < std::size(prompts)) {
      const auto found = result.out.find(prompts[typed], searched_from);
      if (found != std::string::npos) {
        searched_from = found + prompts[typed].size();
        const std::string line = entries[typed++] + "\n";
        if (::write(master, line.data(), line.size()) < 0) break;
        // Checks again at once, because the next prompt may already be in the buffer.
        continue;
      }
    }
    pollfd ready{.fd = master, .events = POLLIN, .revents = 0};
    // A result of 0 means no output for hang_limit_ms, and an error is handled the same way;
    // killing the child lets the wait below return.
    if (::poll(&ready, 1, hang_limit_ms) <= 0) {
      ADD_FAILURE() << "the tool stopped answering; terminal so far:\n" << result.out;
      ::kill(child, SIGKILL);
      break;
    }
    char buffer[4096];
    const ssize_t got = ::read(master, buffer, sizeof buffer);
    if (got <= 0) break;  // EIO once the tool has exited and closed the terminal
    // Everything the terminal shows builds up in out, which is also the text the prompt search
    // scans.
    result.out.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(master);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  result.exit_code = exit_code_of(status);
  return result;
}

// Each byte is the top 8 bits of a 32-bit state that is advanced by three shift-and-xor steps, so
// the bytes depend only on size and seed.
std::string sample_bytes(std::size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  std::uint32_t state = 2463534242u ^ seed;
  for (char& b : bytes) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    b = static_cast<char>(state >> 24);
  }
  return bytes;
}

}  // namespace velsaro::cli_test
