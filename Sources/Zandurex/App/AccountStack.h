#pragma once

#include <memory>

#include "concurrency/MainQueue.h"
#include "settings/UserDefaults.h"
#include "usage/UsageQueueFileStore.h"
#include "usage/UsageReporter.h"

namespace zandurex {

// The account side of the application. Without accounts in this build it
// holds only the usage reporter, which sends anonymously; sign-in and the
// login and permissions windows join it with the account service. Main
// thread; the main queue outlives the stack.
class AccountStack {
 public:
  AccountStack(std::shared_ptr<const UserDefaults> defaults, MainQueue& mainQueue);

  UsageReporter& usage() { return *usage_; }

 private:
  UsageQueueFileStore usageStorage_;  // before the reporter, which reads and writes it
  std::shared_ptr<UsageReporter> usage_;
};

}  // namespace zandurex
