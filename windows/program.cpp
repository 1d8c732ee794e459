// The program: the application and its five windows.

#include "windows/program.h"

#include "engine/user_channel.h"
#include "velsaro/version.h"

namespace velsaro {

// The members create the five windows hidden, in their declaration order.
program::program(ui::host& host)
    : app(host), FCrypt(*this), FEncode(*this), FDecode(*this), FPass(*this), AboutBox(*this) {
  app.set_title(VELSARO_PRODUCT_NAME);
  set_user_channel(&app);
}

program::~program() {
  set_user_channel(nullptr);
}

}  // namespace velsaro
