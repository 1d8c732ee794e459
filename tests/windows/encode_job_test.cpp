// An encryption from the windows, from the main window to the file on disk.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "cod_reference.h"
#include "engine/constants.h"
#include "engine/file_access.h"
#include "engine/io_failure.h"
#include "engine/job_state.h"
#include "ui/peer.h"
#include "window_fixture.h"

namespace velsaro::testing {
namespace {

namespace fs = std::filesystem;

// Runs whole encryption jobs through the windows and compares each written file with
// reference_encrypted. It also checks what the encoder displays during and after a job. run_job
// types the password twice and presses the encode OK button, so a test must first open the
// password window, either by clicking "crypter" or through open_password_window. caption_recorder,
// attached as the status label's peer, collects each distinct caption the label passes through, so
// the order of displays can be checked. Two failures are covered: a write error on /dev/full,
// after which the program goes on, and a source removed before the job, which ends the program.
std::string random_bytes(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  // Seeded, so a given seed gives the same bytes on every run.
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes(n, '\0');
  for (char& b : bytes) b = static_cast<char>(byte(gen));
  return bytes;
}

// Every caption a label went through, as the screen would show it.
class caption_recorder : public ui::peer {
 public:
  explicit caption_recorder(const ui::label& l) : label_(l) {}
  void sync() override { record(); }
  void repaint() override { record(); }
  std::vector<std::string> captions;

 private:
  void record() {
    // A caption is kept only when it differs from the last one recorded, so several sync or
    // repaint calls for one caption count once.
    if (captions.empty() || captions.back() != label_.caption())
      captions.push_back(label_.caption());
  }
  const ui::label& label_;
};

class encode_job : public windows_test {
 protected:
  void run_job(const std::string& password) {
    type(prog.FPass.edit_pass, password);
    type(prog.FPass.edit_pass_confirm, password);
    click(prog.FPass.bouton_ok_encode);
  }
  TFEncode& w = prog.FEncode;
};

TEST_F(encode_job, writes_the_format_closed_form_and_shows_its_end) {
  struct job_case {
    const char* what;
    std::string plain;
    std::string typed_password;
    // These are the typed password's Windows-1252 bytes, which reference_encrypted expects; for
    // the ASCII cases they equal the typed text.
    std::string password_bytes;
  };
  const std::vector<job_case> cases{
      {"a few blocks and a line of text", random_bytes(5000, 1) + "Une ligne de texte.\n",
       "clé secrète", "cl\xE9 secr\xE8te"},
      {"255-character password over 600 bytes", random_bytes(600, 2), std::string(255, '~'),
       std::string(255, '~')},
      {"one byte", "A", "x", "x"},
  };
  int n = 0;
  for (const job_case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string source = make_file("plain" + std::to_string(n++) + ".bin", c.plain);
    // The encoder stays shown after a job, so only the first case has to open it.
    if (!w.visible()) click(prog.FCrypt.bouton_encode);
    type(w.edit_F_in, source);
    click(w.bouton_encode);  // takes the proposed destination
    ASSERT_TRUE(prog.FPass.visible());
    run_job(c.typed_password);

    EXPECT_EQ(read_file_bytes(source + ".cod"), reference_encrypted(c.plain, c.password_bytes));
    EXPECT_EQ(w.label_encodage.caption(), "Encodage OK!");
    EXPECT_EQ(w.label_ratio.caption(), "100%");
    EXPECT_EQ(w.ProgressBar.position(), 100);
    EXPECT_EQ(prog.app.active_form(), &w);
    EXPECT_TRUE(w.enabled());
    EXPECT_FALSE(prog.FCrypt.enabled());
    // After a finished job, the file named by F_out_tmp is expected in the work directory; the
    // last test expects it to be absent when the program ends.
    EXPECT_TRUE(fs::exists(dir_.path() / std::string(F_out_tmp)));
    EXPECT_EQ(read_file_bytes(source), c.plain);
  }
}

TEST_F(encode_job, the_display_is_cleared_before_the_next_job_writes_it) {
  const std::string source = make_file("plain.txt", "some text");
  open_password_window(source, source + ".cod");
  run_job("one");
  ASSERT_EQ(w.label_encodage.caption(), "Encodage OK!");

  // The recorder is attached only for the second job, so its first entry is the clearing. It is
  // detached before the end of the test, because status is a local that the label outlives.
  caption_recorder status(w.label_encodage);
  w.label_encodage.attach(&status);
  click(w.bouton_encode);
  run_job("two");
  w.label_encodage.attach(nullptr);
  // Closing the password window activates the encoder, which clears the display first.
  EXPECT_EQ(status.captions, (std::vector<std::string>{"", "Encodage ...", "Encodage OK!"}));
}

// The text a write on a full device raises, as the general error display shows it.
std::string full_device_error() {
  file_channel channel;
  channel.create("/dev/full");
  const std::uint8_t byte = 0;
  try {
    // A one-byte write to /dev/full throws io_failure, and error_display_text turns its text into
    // what the box shows. If nothing throws, the function returns an empty string, which the test
    // rejects.
    channel.write_block(&byte, 1);
  } catch (const io_failure& failure) {
    return error_display_text(failure.what());
  }
  return {};
}

TEST_F(encode_job, a_file_failure_mid_job_is_shown_and_the_program_goes_on) {
  // The test is skipped on systems where /dev/full cannot be created.
  if (!can_create("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const std::string error_text = full_device_error();
  ASSERT_FALSE(error_text.empty());
  EXPECT_EQ(error_text.back(), '.');

  const std::string source = make_file("plain.bin", random_bytes(3000, 3));
  // The expected stop box is queued before the job, because run_job raises it.
  host.expect_box(error_text, ui::box_icon::stop);
  open_password_window(source, "/dev/full");
  run_job("secret");

  // The labels stay where the job stopped: inside the job, not at its end.
  EXPECT_EQ(w.label_encodage.caption(), "Encodage ...");
  // With a 3000-byte source, a bar strictly between 0 and 100 shows that the job stopped partway,
  // and the ratio label shows the same number followed by "%".
  const int reached = w.ProgressBar.position();
  EXPECT_GT(reached, 0);
  EXPECT_LT(reached, 100);
  EXPECT_EQ(w.label_ratio.caption(), std::to_string(reached) + "%");
  EXPECT_FALSE(prog.app.ended());
  EXPECT_TRUE(w.enabled());
  EXPECT_EQ(prog.app.active_form(), &w);

  // The user corrects the destination and starts again.
  type(w.edit_F_out, source + ".cod");
  // Typing the destination cleared the display before the retry.
  EXPECT_EQ(w.label_encodage.caption(), "");
  click(w.bouton_encode);
  run_job("secret");
  EXPECT_EQ(w.label_encodage.caption(), "Encodage OK!");
  EXPECT_EQ(read_file_bytes(source + ".cod"),
            reference_encrypted(read_file_bytes(source), "secret"));
}

TEST_F(encode_job, a_source_gone_at_job_time_ends_the_program_after_its_message) {
  const std::string source = make_file("plain.txt", "here at the check");
  open_password_window(source, source + ".cod");
  // The source passed the request check when the password window opened, so its absence is found
  // only when the job runs.
  fs::remove(source);
  host.expect_box("erreur d'entrée !");
  run_job("secret");

  EXPECT_TRUE(prog.app.ended());
  // The exit code is 0 even though the job failed.
  EXPECT_EQ(prog.app.exit_code(), 0);
  for (const ui::form* f : prog.app.forms()) EXPECT_FALSE(f->visible()) << f->name();
  EXPECT_FALSE(fs::exists(dir_.path() / std::string(F_out_tmp)));
  EXPECT_TRUE(pass_text.empty());
}

}  // namespace
}  // namespace velsaro::testing
