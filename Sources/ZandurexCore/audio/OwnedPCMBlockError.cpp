#include "audio/OwnedPCMBlockError.h"

#include <cinttypes>
#include <cstdio>

namespace zandurex {

OwnedPCMBlockError::OwnedPCMBlockError(Kind kind, std::uint64_t first, std::uint64_t second,
                                       std::uint64_t third)
    : kind_(kind), first_(first), second_(second), third_(third) {
  switch (kind_) {
    case Kind::channelCountMismatch:
      std::snprintf(text_, sizeof text_, "channelCountMismatch(expected: %" PRIu64
                    ", actual: %" PRIu64 ")", first_, second_);
      break;
    case Kind::missingBufferData:
      std::snprintf(text_, sizeof text_, "missingBufferData(bufferIndex: %" PRIu64
                    ", byteCount: %" PRIu64 ")", first_, second_);
      break;
    case Kind::byteCountNotFrameAligned:
      std::snprintf(text_, sizeof text_, "byteCountNotFrameAligned(bufferIndex: %" PRIu64
                    ", byteCount: %" PRIu64 ", bytesPerFrame: %" PRIu64 ")", first_, second_,
                    third_);
      break;
    case Kind::inconsistentFrameCount:
      std::snprintf(text_, sizeof text_, "inconsistentFrameCount(expected: %" PRIu64
                    ", actual: %" PRIu64 ")", first_, second_);
      break;
    case Kind::unsupportedFormat:
      std::snprintf(text_, sizeof text_, "unsupportedFormat");
      break;
    case Kind::bufferLayoutMismatch:
      std::snprintf(text_, sizeof text_, "bufferLayoutMismatch");
      break;
  }
}

OwnedPCMBlockError OwnedPCMBlockError::channelCountMismatch(std::uint32_t expected,
                                                           std::uint32_t actual) {
  return {Kind::channelCountMismatch, expected, actual, 0};
}

OwnedPCMBlockError OwnedPCMBlockError::missingBufferData(std::uint64_t bufferIndex,
                                                        std::uint64_t byteCount) {
  return {Kind::missingBufferData, bufferIndex, byteCount, 0};
}

OwnedPCMBlockError OwnedPCMBlockError::byteCountNotFrameAligned(std::uint64_t bufferIndex,
                                                               std::uint64_t byteCount,
                                                               std::uint32_t bytesPerFrame) {
  return {Kind::byteCountNotFrameAligned, bufferIndex, byteCount, bytesPerFrame};
}

OwnedPCMBlockError OwnedPCMBlockError::inconsistentFrameCount(std::uint32_t expected,
                                                             std::uint32_t actual) {
  return {Kind::inconsistentFrameCount, expected, actual, 0};
}

OwnedPCMBlockError OwnedPCMBlockError::unsupportedFormat() {
  return {Kind::unsupportedFormat, 0, 0, 0};
}

OwnedPCMBlockError OwnedPCMBlockError::bufferLayoutMismatch() {
  return {Kind::bufferLayoutMismatch, 0, 0, 0};
}

}  // namespace zandurex
