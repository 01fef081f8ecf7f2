#pragma once

#include <cstdint>
#include <exception>

namespace zandurex {

// Why a captured buffer list does not fit its format. Holds no heap memory,
// so the capture thread can make one without allocating.
class OwnedPCMBlockError : public std::exception {
 public:
  enum class Kind {
    channelCountMismatch,      // expected, actual: channel counts
    missingBufferData,         // bufferIndex, byteCount
    byteCountNotFrameAligned,  // bufferIndex, byteCount, bytesPerFrame
    inconsistentFrameCount,    // expected, actual: frame counts
    unsupportedFormat,
    bufferLayoutMismatch,
  };

  static OwnedPCMBlockError channelCountMismatch(std::uint32_t expected, std::uint32_t actual);
  static OwnedPCMBlockError missingBufferData(std::uint64_t bufferIndex, std::uint64_t byteCount);
  static OwnedPCMBlockError byteCountNotFrameAligned(std::uint64_t bufferIndex,
                                                     std::uint64_t byteCount,
                                                     std::uint32_t bytesPerFrame);
  static OwnedPCMBlockError inconsistentFrameCount(std::uint32_t expected, std::uint32_t actual);
  static OwnedPCMBlockError unsupportedFormat();
  static OwnedPCMBlockError bufferLayoutMismatch();

  Kind kind() const { return kind_; }
  const char* what() const noexcept override { return text_; }

  bool operator==(const OwnedPCMBlockError& other) const {
    return kind_ == other.kind_ && first_ == other.first_ && second_ == other.second_ &&
           third_ == other.third_;
  }

 private:
  OwnedPCMBlockError(Kind kind, std::uint64_t first, std::uint64_t second, std::uint64_t third);

  Kind kind_;
  std::uint64_t first_;
  std::uint64_t second_;
  std::uint64_t third_;
  char text_[112];
};

}  // namespace zandurex
