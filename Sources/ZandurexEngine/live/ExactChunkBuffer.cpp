#include "live/ExactChunkBuffer.h"

#include <algorithm>

namespace zandurex {

ExactChunkBuffer::ExactChunkBuffer(std::size_t chunkSize) : chunkSize_(std::max<std::size_t>(chunkSize, 1)) {}

std::vector<std::vector<float>> ExactChunkBuffer::append(std::span<const float> samples) {
  pending_.insert(pending_.end(), samples.begin(), samples.end());
  std::vector<std::vector<float>> chunks;
  std::size_t taken = 0;
  while (pending_.size() - taken >= chunkSize_) {
    const auto from = pending_.begin() + static_cast<std::ptrdiff_t>(taken);
    chunks.emplace_back(from, from + static_cast<std::ptrdiff_t>(chunkSize_));
    taken += chunkSize_;
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(taken));
  return chunks;
}

}  // namespace zandurex
