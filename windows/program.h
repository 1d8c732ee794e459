#pragma once
// The program: its application object and its five windows, created hidden in this order.

#include "ui/application.h"
#include "windows/about.h"
#include "windows/crypt.h"
#include "windows/decode.h"
#include "windows/encode.h"
#include "windows/pass.h"

namespace velsaro {

struct program {
  // Creates the application (title "Velsaro") and the five windows hidden, installs the
  // application as the engine's user channel. Nothing is shown until app.run() or app.start().
  explicit program(ui::host& host);
  ~program();
  program(const program&) = delete;
  program& operator=(const program&) = delete;

  ui::application app;
  TFCrypt FCrypt;
  TFEncode FEncode;
  TFDecode FDecode;
  TFPass FPass;
  TAboutBox AboutBox;
};

}  // namespace velsaro
