#include "audio/QuietMicCheck.h"

#include "audio/CoreConstants.h"
#include "audio/FrameLevel.h"
#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

// "quiet" is required; "loudnessDecibels" missing or null reads as absent.
void from_json(const nlohmann::json& json, QuietMicCheck::Verdict& verdict) {
  json.at("quiet").get_to(verdict.quiet);
  const auto loudness = json.find("loudnessDecibels");
  verdict.loudnessDecibels.reset();
  if (loudness != json.end() && !loudness->is_null()) verdict.loudnessDecibels = loudness->get<double>();
}

namespace {

struct QuietConstants {
  double windowSeconds = 0;
  double frameSeconds = 0;
};
ZANDUREX_JSON_RECORD(QuietConstants, windowSeconds, frameSeconds)

struct QuietRequest {
  std::vector<std::optional<double>> frameDecibels;
};
ZANDUREX_JSON_RECORD(QuietRequest, frameDecibels)

const QuietConstants& constants() {
  static const QuietConstants value = readCoreConstants<QuietConstants>(kolvi_quiet_mic_constants);
  return value;
}

}  // namespace

QuietMicCheck::QuietMicCheck(double sampleRate)
    : frameLength_(samplesPerFrame(sampleRate, constants().frameSeconds)),
      framesNeeded_(framesIn(constants().windowSeconds, constants().frameSeconds)) {}

void QuietMicCheck::speechStarted() {
  if (!finished_) listening_ = true;
}

std::optional<QuietMicCheck::Verdict> QuietMicCheck::feed(std::span<const float> samples) {
  if (!listening_ || finished_) return std::nullopt;
  pending_.insert(pending_.end(), samples.begin(), samples.end());
  const auto length = static_cast<std::size_t>(frameLength_);
  const auto needed = static_cast<std::size_t>(framesNeeded_);
  std::size_t consumed = 0;
  while (frameDecibels_.size() < needed && pending_.size() - consumed >= length) {
    frameDecibels_.push_back(frameLevelDecibels({pending_.data() + consumed, length}));
    consumed += length;
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(consumed));
  if (frameDecibels_.size() < needed) return std::nullopt;

  finished_ = true;
  pending_.clear();
  return CoreBridge::call<Verdict>(kolvi_quiet_mic_check, QuietRequest{frameDecibels_});
}

}  // namespace zandurex
