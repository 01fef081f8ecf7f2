#pragma once

namespace zandurex {

// Tells the local model's scheduler while a meeting records, so model work
// pauses during meetings. This build has neither a scheduler nor meetings:
// the sweep has nothing to tell and runs no loop; it joins behind the same
// calls. Main thread.
class MeetingPauseSweep {
 public:
  void start() {}
  // Stops the sweep at termination.
  void cancel() {}
};

}  // namespace zandurex
