#pragma once
// Stand-ins for the model probe's child process and the service guard that
// count what they were asked and answer what the test says.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/ModelLoadCheck.h"
#include "process/ProcessRunner.h"
#include "shared/ServiceCallGuard.h"

namespace zandurex::test {

// The real model check over a stand-in for the probe: each test load is
// counted and answers "loaded", or, while the test says it refuses, the exit
// status with which the library ends a process over a model it cannot use.
class CountingModelCheck : public ProcessRunner {
 public:
  ProcessOutcome run(const std::filesystem::path&, const std::vector<std::string>&, std::chrono::seconds,
                     std::stop_token) override {
    ++checks;
    if (refuses) return {ProcessOutcome::Ending::exited, 255};
    return {};
  }

  operator const ModelLoadCheck&() const { return check_; }

  std::atomic<int> checks{0};
  std::atomic<bool> refuses{false};

 private:
  const ModelLoadCheck check_{*this, "zandurex-model-probe"};
};

// Runs the operation unless told to behave as a paused or timed-out service.
class FakeServiceGuard : public ServiceCallGuard {
 public:
  std::optional<bool> speechCheck(std::string_view subject, std::chrono::milliseconds limit,
                                  const std::function<bool()>& operation) override {
    ++calls;
    lastSubject = std::string(subject);
    lastLimit = limit;
    if (timesOut) return std::nullopt;
    return operation();
  }

  int calls = 0;
  bool timesOut = false;
  std::string lastSubject;
  std::chrono::milliseconds lastLimit{0};
};

}  // namespace zandurex::test
