#pragma once

#include <vector>

#include "history/TranscriptRecord.h"

namespace zandurex {

// The transcript history, newest first. Until its file and the core's
// storing rules arrive it lives in memory only. Main thread.
class TranscriptHistory {
 public:
  void add(TranscriptRecord record) { records_.insert(records_.begin(), std::move(record)); }
  const std::vector<TranscriptRecord>& records() const { return records_; }

 private:
  std::vector<TranscriptRecord> records_;
};

}  // namespace zandurex
