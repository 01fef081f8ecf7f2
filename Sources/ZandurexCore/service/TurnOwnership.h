#pragma once

#include <stop_token>

#include "concurrency/KolviMutex.h"

namespace zandurex {

// Decides who gives a granted turn back: the guarded operation once it has
// begun, the caller when it gave up before the operation began, and at the
// latest the turn's cap task, which this box can stop. Thread-safe.
class TurnOwnership {
 public:
  // The cap task that releases the turn if the operation never ends.
  std::stop_token capToken() const { return cap_.get_token(); }

  // Called by the operation's task before it begins: false when the caller
  // has given up already (the operation must then not run).
  bool beginOperation();

  // Called by the caller once its wait has ended: true when the operation
  // never began, so the caller must release the turn now.
  bool abandonUnlessBegun();

  // Stops the cap task; whoever releases the turn calls this first.
  void stopCapTask() { cap_.request_stop(); }

 private:
  struct Flags {
    bool didStart = false;
    bool abandoned = false;
  };

  std::stop_source cap_;
  KolviMutex<Flags> flags_;
};

}  // namespace zandurex
