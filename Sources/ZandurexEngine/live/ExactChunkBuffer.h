#pragma once
// Cuts samples arriving in pieces of any length into chunks of exactly
// `chunkSize` samples, keeping the rest for the next call; the voice-activity
// detector takes its audio in such chunks. Samples are never changed or
// padded; what is left when the buffer goes is dropped. A plain value.
#include <cstddef>
#include <span>
#include <vector>

namespace zandurex {

class ExactChunkBuffer {
 public:
  // A size below 1 is taken as 1.
  explicit ExactChunkBuffer(std::size_t chunkSize);

  // Every complete chunk now available, oldest first.
  std::vector<std::vector<float>> append(std::span<const float> samples);

  std::size_t pendingCount() const { return pending_.size(); }

 private:
  std::size_t chunkSize_;
  std::vector<float> pending_;  // fewer than chunkSize_ between calls
};

}  // namespace zandurex
