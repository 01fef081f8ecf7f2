#pragma once

#include <string>
#include <vector>

namespace zandurex {

// The layout switches the program made itself in the last second, so that
// the corrector can tell its own switch from the user's when the system
// reports a change. Times are seconds of the corrector's clock. Main thread.
class OwnLayoutChanges {
 public:
  // Forgets what expired, then expects a switch to `id` until now + 1 s.
  void expect(const std::string& id, double now);
  // Forgets what expired, then answers whether a switch to `id` is
  // expected; the entry stays, so every report of one switch counts.
  bool isOwn(const std::string& id, double now);

 private:
  struct Expected {
    std::string id;
    double until = 0;
  };
  void forgetExpired(double now);

  std::vector<Expected> expected_;
};

}  // namespace zandurex
