#pragma once
// A recogniser that decodes a whole buffer to text in one blocking call; the
// sliding-window driver decodes its window through it.
#include <span>
#include <string>

namespace zandurex {

class OfflineRecognizing {
 public:
  virtual ~OfflineRecognizing() = default;

  // 16 kHz mono float samples in, the recognised text out; throws on failure.
  virtual std::string decode(std::span<const float> samples) const = 0;
};

}  // namespace zandurex
