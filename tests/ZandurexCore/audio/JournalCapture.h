#pragma once
// Collects the audio journal's lines while it lives.
#include <mutex>
#include <string>
#include <vector>

#include "audio/AudioJournal.h"
#include "logging/SystemLog.h"

namespace zandurex::test {

class JournalCapture {
 public:
  JournalCapture() {
    SystemLog::install([this](std::string_view category, LogLevel, std::string_view message) {
      if (category != AudioJournal::category) return;
      std::lock_guard guard(mutex_);
      lines_.emplace_back(message);
    });
  }
  ~JournalCapture() { SystemLog::install(nullptr); }
  JournalCapture(const JournalCapture&) = delete;
  JournalCapture& operator=(const JournalCapture&) = delete;

  std::vector<std::string> lines() const {
    std::lock_guard guard(mutex_);
    return lines_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace zandurex::test
