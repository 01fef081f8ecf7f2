#include "logging/SystemLog.h"

#include <memory>
#include <mutex>
#include <utility>

namespace zandurex {

namespace {

struct InstalledSink {
  std::mutex mutex;
  std::shared_ptr<const SystemLog::Sink> sink;
};

InstalledSink& installed() {
  static InstalledSink instance;
  return instance;
}

}  // namespace

void SystemLog::install(Sink sink) {
  auto replacement = sink ? std::make_shared<const Sink>(std::move(sink)) : nullptr;
  auto& slot = installed();
  std::lock_guard guard(slot.mutex);
  slot.sink.swap(replacement);
}

void SystemLog::write(std::string_view category, LogLevel level, std::string_view message) {
  std::shared_ptr<const Sink> sink;
  {
    auto& slot = installed();
    std::lock_guard guard(slot.mutex);
    sink = slot.sink;
  }
  // Written outside the lock so that a slow sink never holds up install().
  if (sink) (*sink)(category, level, message);
}

}  // namespace zandurex
