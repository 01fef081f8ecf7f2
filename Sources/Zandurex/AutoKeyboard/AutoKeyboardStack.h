#pragma once

namespace zandurex {

// Layout correction of typed text, built and started once at launch. This
// build corrects nothing: starting it watches no keyboard; the corrector
// joins behind the same calls. Main thread.
class AutoKeyboardStack {
 public:
  void start() {}
};

}  // namespace zandurex
