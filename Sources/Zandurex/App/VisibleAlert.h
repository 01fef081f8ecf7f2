#pragma once

#include "status/SystemCapabilities.h"

class QMessageBox;

namespace zandurex {

// Readies an alert of a tray application, which is never the active one, to
// be seen: centred on the screen under the pointer and raised. False when
// this desktop cannot show it (it is then left untouched), which callers
// take as the alert's refusal. Main thread.
struct VisibleAlert {
  static bool prepare(QMessageBox& alert, const SystemCapabilities& capabilities);
  // X11 lets a window float above other applications; Wayland does not.
  static SystemCapabilities liveCapabilities();
};

}  // namespace zandurex
