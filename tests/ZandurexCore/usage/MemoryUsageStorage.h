#pragma once
// The usage reporter's three files, kept in memory; nothing means no file.
#include <optional>
#include <string>
#include <string_view>

#include "usage/UsageQueueStorage.h"

namespace zandurex::test {

struct MemoryUsageStorage final : UsageQueueStorage {
  std::optional<std::string> queue;
  std::optional<std::string> window;
  std::optional<std::string> onboarding;

  std::optional<std::string> readQueue() override { return queue; }
  void replaceQueue(std::string_view bytes) override { queue = std::string(bytes); }
  std::optional<std::string> readWindow() override { return window; }
  void replaceWindow(std::string_view bytes) override { window = std::string(bytes); }
  std::optional<std::string> readOnboarding() override { return onboarding; }
  void replaceOnboarding(std::string_view bytes) override { onboarding = std::string(bytes); }
};

}  // namespace zandurex::test
