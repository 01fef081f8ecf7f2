#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "concurrency/MainQueue.h"
#include "insertion/ActivationWait.h"
#include "insertion/TextTarget.h"

namespace zandurex {

// The field that had the focus when a recording started, and the
// application that owned it then.
struct InstantTargetMemory {
  FocusedTarget field;
  std::string bundleIdentifier;
};

// Brings the keyboard focus back to the remembered field before a result is
// inserted, when the user moved elsewhere meanwhile. Main thread; every
// blocking look at the desktop goes through the hooks. Must outlive the
// restores it started.
class InstantTargetRestorer {
 public:
  enum class Outcome {
    alreadyThere,  // the field has the focus; nothing was changed
    restored,      // the application is forward and the field took the focus
    appOnly,       // the application was brought forward, the field did not take the focus
    targetGone,    // the application quit, or another one has its process id now
  };

  struct Hooks {
    // The application id of the running process, none when it is gone.
    std::function<std::optional<std::string>(std::int32_t pid)> bundleIdentifier;
    ActivationWait activation;
    // The focused element now, looked up off the main thread.
    std::function<void(std::function<void(std::optional<FocusedTarget>)>)> currentFocus;
    // Gives the field the focus off the main thread; answers whether it took it.
    std::function<void(std::shared_ptr<FocusRestorableTextTarget>, std::function<void(bool)>)> restoreFocus;
  };

  InstantTargetRestorer(MainQueue& queue, Hooks hooks) : queue_(queue), hooks_(std::move(hooks)) {}

  // `done` runs once on the main thread. A stop request is looked at once,
  // after the application was brought forward: then nothing is focused.
  void restore(const InstantTargetMemory& memory, std::stop_token stop, std::function<void(Outcome)> done) const;

 private:
  MainQueue& queue_;
  Hooks hooks_;
};

}  // namespace zandurex
