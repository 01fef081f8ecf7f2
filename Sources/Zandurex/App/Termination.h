#pragma once

namespace zandurex {

class AppDelegate;

// How the application quits: one deferred answer (downloads cancelled, or a
// fallback after 5 seconds), then every running feature stopped with bounded
// waits. Main thread.
class Termination {
 public:
  // Asks to quit; the event loop ends once the answer is given.
  static void request(AppDelegate& app);
  // Runs once, before the event loop returns.
  static void willTerminate(AppDelegate& app);
};

}  // namespace zandurex
