#include <cstdint>

#include "capture_level/CaptureLevel.h"

namespace kolvi::capture_level {

Json input_gain() {
  return Json{{"decibels", 3.0},
              {"floorDBFS", -45.0},
              // A frame is the sample rate divided by this many samples (50 ms).
              {"frameDivisor", std::int64_t{20}},
              // 15 dB of energy over the noise estimate marks active speech.
              {"activeOverNoise", 31.6228},
              {"noisePercentile", std::int64_t{10}}};
}

}  // namespace kolvi::capture_level
