#pragma once
// The streaming voice-activity detector as the speech chunk buffer of the
// live paths drives it: one chunk of 16 kHz mono samples at a time, the
// stream's state carried from call to call, at most one event back per call.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace zandurex {

// How speech is cut. The speech probability threshold works with a fixed
// hysteresis: once inside speech, the detector stays there until the
// probability falls 0.15 below the threshold.
struct VadSettings {
  float threshold = 0.5f;
  double minimumSpeechSeconds = 0.15;   // shorter bursts are not speech
  double minimumSilenceSeconds = 0.75;  // a pause must last this long to end speech
  double maximumSpeechSeconds = 14.0;   // no stretch of speech is reported longer
  double speechPaddingSeconds = 0.1;    // added before a start and after an end
};

struct VadStreamEvent {
  enum class Kind { speechStart, speechEnd };
  Kind kind = Kind::speechStart;
  std::int64_t sampleIndex = 0;  // counted from the stream's first sample
  std::optional<double> seconds;  // when asked for, rounded to the time resolution
  bool forcedByMaximumSpeech = false;  // an end cut at the maximum length, not at a pause
  bool operator==(const VadStreamEvent&) const = default;
};

// The detector's own state of one stream; callers only carry it from one call
// to the next. A default-constructed state starts a new stream. Copies share
// the stream, so pass each state on once.
class VadStreamState {
 public:
  struct Stream;
  VadStreamState() = default;
  explicit VadStreamState(std::shared_ptr<Stream> stream) : stream_(std::move(stream)) {}
  const std::shared_ptr<Stream>& stream() const { return stream_; }

 private:
  std::shared_ptr<Stream> stream_;
};

struct VadStreamResult {
  VadStreamState state;
  std::optional<VadStreamEvent> event;
  // Whether the stream is inside speech after this chunk. The detector gives
  // no probability, only this decision.
  bool speaking = false;
};

class VoiceActivityDetecting {
 public:
  virtual ~VoiceActivityDetecting() = default;

  // Blocks for the model's run over the chunk. Events that come due together
  // are handed out one per call, in order, with their exact sample indices.
  virtual VadStreamResult processStreamingChunk(std::span<const float> chunk, VadStreamState state,
                                                const VadSettings& settings, bool returnSeconds,
                                                int timeResolution) const = 0;
};

}  // namespace zandurex
