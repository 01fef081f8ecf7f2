#include "audio/OwnedPCMFormat.h"

#include <cmath>
#include <cstdio>


namespace zandurex {

std::uint32_t OwnedPCMFormat::bytesPerSample() const {
  switch (sampleFormat) {
    case PcmSampleFormat::float32:
    case PcmSampleFormat::int32:
      return 4;
    case PcmSampleFormat::float64:
      return 8;
    case PcmSampleFormat::int16:
      return 2;
    case PcmSampleFormat::other:
      break;
  }
  return 0;
}

std::uint32_t OwnedPCMFormat::bytesPerFrame() const {
  return isInterleaved ? bytesPerSample() * channelCount : bytesPerSample();
}

bool OwnedPCMFormat::isUsable() const {
  return bytesPerSample() != 0 && channelCount != 0 && std::isfinite(sampleRate) && sampleRate > 0;
}

std::string OwnedPCMFormat::description() const {
  const char* type = "other";
  switch (sampleFormat) {
    case PcmSampleFormat::float32:
      type = "Float32";
      break;
    case PcmSampleFormat::float64:
      type = "Float64";
      break;
    case PcmSampleFormat::int16:
      type = "Int16";
      break;
    case PcmSampleFormat::int32:
      type = "Int32";
      break;
    case PcmSampleFormat::other:
      break;
  }
  char text[96];
  std::snprintf(text, sizeof text, "%u ch, %.0f Hz, %s, %s", channelCount, sampleRate, type,
                isInterleaved ? "interleaved" : "deinterleaved");
  return text;
}

}  // namespace zandurex
