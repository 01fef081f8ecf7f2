#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "usage/UsageQueueStorage.h"

namespace zandurex {

// "usage-queue.json", "usage-window.json" and "onboarding-queue.json" in one
// folder (the application-support folder in the application), each replaced
// atomically.
class UsageQueueFileStore final : public UsageQueueStorage {
 public:
  // Creates the folder; a failure makes every later write fail silently.
  explicit UsageQueueFileStore(std::filesystem::path folder);
  static UsageQueueFileStore forBundle(std::string_view bundleIdentifier);

  const std::filesystem::path& fileURL() const { return fileURL_; }
  const std::filesystem::path& windowURL() const { return windowURL_; }
  const std::filesystem::path& onboardingURL() const { return onboardingURL_; }

  std::optional<std::string> readQueue() override { return read(fileURL_); }
  void replaceQueue(std::string_view bytes) override { replace(fileURL_, bytes); }
  std::optional<std::string> readWindow() override { return read(windowURL_); }
  void replaceWindow(std::string_view bytes) override { replace(windowURL_, bytes); }
  std::optional<std::string> readOnboarding() override { return read(onboardingURL_); }
  void replaceOnboarding(std::string_view bytes) override { replace(onboardingURL_, bytes); }

 private:
  static std::optional<std::string> read(const std::filesystem::path& file);
  static void replace(const std::filesystem::path& file, std::string_view bytes);

  std::filesystem::path fileURL_;
  std::filesystem::path windowURL_;
  std::filesystem::path onboardingURL_;
};

}  // namespace zandurex
