#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zandurex {

// Where the usage reporter keeps its state: the send queue, the open window
// and the onboarding events held while consent is undecided. Reads give the
// bytes or nothing; replacing writes the whole file atomically and ignores a
// failure.
class UsageQueueStorage {
 public:
  virtual ~UsageQueueStorage() = default;

  virtual std::optional<std::string> readQueue() = 0;
  virtual void replaceQueue(std::string_view bytes) = 0;
  virtual std::optional<std::string> readWindow() = 0;
  virtual void replaceWindow(std::string_view bytes) = 0;
  virtual std::optional<std::string> readOnboarding() = 0;
  virtual void replaceOnboarding(std::string_view bytes) = 0;
};

}  // namespace zandurex
