#pragma once

namespace zandurex {

// Software updates of the program. This build checks for none: starting the
// updater at the end of the launch does nothing, and no request leaves the
// machine; the updater joins behind the same call. Main thread.
class AppUpdater {
 public:
  // Creates and starts the updater once; later calls do nothing.
  void startIfNeeded() {}
};

}  // namespace zandurex
