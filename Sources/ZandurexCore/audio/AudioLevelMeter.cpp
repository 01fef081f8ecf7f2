#include "audio/AudioLevelMeter.h"

#include "audio/CoreConstants.h"
#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct LevelConstants {
  double defaultMinimumDecibels = 0;
  double defaultMaximumDecibels = 0;
};
ZANDUREX_JSON_RECORD(LevelConstants, defaultMinimumDecibels, defaultMaximumDecibels)

struct LevelRequest {
  double rms = 0;
  double smoothed = 0;
  double minimumDecibels = 0;
  double maximumDecibels = 0;
};
ZANDUREX_JSON_RECORD(LevelRequest, rms, smoothed, minimumDecibels, maximumDecibels)

struct LevelAnswer {
  double level = 0;
};
ZANDUREX_JSON_RECORD(LevelAnswer, level)

const LevelConstants& constants() {
  static const LevelConstants value =
      readCoreConstants<LevelConstants>(kolvi_audio_level_constants);
  return value;
}

}  // namespace

double AudioLevelMeter::defaultMinimumDecibels() { return constants().defaultMinimumDecibels; }
double AudioLevelMeter::defaultMaximumDecibels() { return constants().defaultMaximumDecibels; }

AudioLevelMeter::AudioLevelMeter()
    : AudioLevelMeter(defaultMinimumDecibels(), defaultMaximumDecibels()) {}

AudioLevelMeter::AudioLevelMeter(double minimumDecibels, double maximumDecibels)
    : minimumDecibels_(minimumDecibels), maximumDecibels_(maximumDecibels) {}

double AudioLevelMeter::update(float rms) {
  smoothed_ = CoreBridge::call<LevelAnswer>(
                  kolvi_audio_level,
                  LevelRequest{rms, smoothed_, minimumDecibels_, maximumDecibels_})
                  .level;
  return smoothed_;
}

}  // namespace zandurex
