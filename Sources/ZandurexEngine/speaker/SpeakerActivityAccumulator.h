#pragma once
// Maps the frames of a speaker diariser back to the transcript lines whose
// audio was streamed into it, line after line: for each line, the summed
// activity of every speaker slot over the line's frames. A value; one owner
// at a time.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace zandurex {

struct SpeakerLineActivity {
  static constexpr int slotCount = 8;

  std::vector<float> activity = std::vector<float>(slotCount, 0.0f);  // summed probability per slot
  std::int64_t frames = 0;  // frames summed; activity[k] / frames is slot k's mean
  bool operator==(const SpeakerLineActivity&) const = default;
};

class SpeakerActivityAccumulator {
 public:
  static constexpr int slotCount = SpeakerLineActivity::slotCount;
  static constexpr std::int64_t samplesPerFrame = 160;  // 10 ms at 16 kHz

  // The next `sampleCount` samples of the stream belong to the line. A line
  // that crosses no frame boundary gets no frames; a count below 1 is ignored.
  void appendLine(const std::string& id, std::int64_t sampleCount);

  // Frames in stream order, 8 probabilities each; probabilities beyond the
  // smaller of `frameCount` and the whole frames given are ignored. A frame
  // outside every line is dropped, also for lines appended later.
  void consume(std::span<const float> probabilities, std::int64_t frameCount);

  const std::map<std::string, SpeakerLineActivity>& lines() const { return lines_; }
  std::int64_t streamSamples() const { return streamSamples_; }

 private:
  struct Span {
    std::string id;
    std::int64_t start = 0;  // first frame
    std::int64_t end = 0;    // one past the last
  };

  std::vector<Span> spans_;
  std::size_t cursor_ = 0;
  std::int64_t streamSamples_ = 0;
  std::int64_t consumedFrames_ = 0;
  std::map<std::string, SpeakerLineActivity> lines_;
};

}  // namespace zandurex
