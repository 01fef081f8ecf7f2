#pragma once
// Stand-ins for the model check and the service guard that count what they
// were asked and answer what the test says.
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "models/ModelLoadCheck.h"
#include "shared/ServiceCallGuard.h"

namespace zandurex::test {

class CountingModelCheck : public ModelLoadCheck {
 public:
  void verify(const ModelLoadRequest& request) const override {
    ++checks;
    if (refuses) throw ModelCheckFailure(request.subject, "refused by the test");
  }

  mutable std::atomic<int> checks{0};
  bool refuses = false;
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
