#include "live/SherpaSlidingWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace zandurex::test {
namespace {

constexpr std::size_t second = 16'000;

// Answers the scripted decodes in turn (the last one again when they run
// out) and remembers the window lengths it was given.
class ScriptedDecoder final : public OfflineRecognizing {
 public:
  explicit ScriptedDecoder(std::vector<std::string> decodes) : decodes_(std::move(decodes)) {}

  std::string decode(std::span<const float> samples) const override {
    std::lock_guard lock(mutex_);
    lengths.push_back(samples.size());
    if (failing) throw std::runtime_error("decode failed");
    const std::size_t index = std::min(lengths.size() - 1, decodes_.size() - 1);
    return decodes_[index];
  }

  mutable std::vector<std::size_t> lengths;
  bool failing = false;

 private:
  std::vector<std::string> decodes_;
  mutable std::mutex mutex_;
};

struct Harness {
  explicit Harness(std::vector<std::string> decodes)
      : decoder(std::make_shared<ScriptedDecoder>(std::move(decodes))),
        window(decoder, SherpaSlidingWindow::Configuration::liveSubtitles()) {
    window.startStreaming([this](const StreamingTextUpdate& update) { texts.push_back(update.text); });
  }
  void feedSeconds(double seconds) { window.streamAudio(std::vector<float>(static_cast<std::size_t>(seconds * second))); }

  std::shared_ptr<ScriptedDecoder> decoder;
  SherpaSlidingWindow window;
  std::vector<std::string> texts;
};

TEST(SherpaSlidingWindow, DecodesEveryTwoSecondsAndConfirmsWhatThreeDecodesAgreeOn) {
  Harness harness({"the cat", "the cat sat", "the cat sat on", "the cat sat on it"});
  harness.feedSeconds(1);
  EXPECT_TRUE(harness.decoder->lengths.empty());
  harness.feedSeconds(1);
  EXPECT_EQ(harness.decoder->lengths, (std::vector<std::size_t>{2 * second}));
  harness.feedSeconds(2);
  harness.feedSeconds(2);
  EXPECT_EQ(harness.decoder->lengths, (std::vector<std::size_t>{2 * second, 4 * second, 6 * second}));
  EXPECT_EQ(harness.texts, (std::vector<std::string>{"the cat", "the cat sat", "the cat sat on"}));
  EXPECT_EQ(harness.window.confirmedTranscript(), "the cat");
  EXPECT_EQ(harness.window.volatileTranscript(), "sat on");
  EXPECT_EQ(harness.window.finish(), "the cat sat on it");
  harness.feedSeconds(4);
  EXPECT_EQ(harness.decoder->lengths.size(), 4u) << "audio after finish is ignored";
}

TEST(SherpaSlidingWindow, LongWindowRollsAndKeepsItsFrozenWords) {
  Harness harness({"one two three four five six seven eight nine ten"});
  for (int hop = 0; hop < 17; ++hop) harness.feedSeconds(2);  // rolls after the decode at 32 s
  const std::string confirmed = harness.window.confirmedTranscript();
  EXPECT_EQ(confirmed.rfind("one two", 0), 0u) << confirmed;
  EXPECT_LT(harness.decoder->lengths.back(), 34 * second) << "the window was cut";
  EXPECT_EQ(harness.texts.back().rfind("one two", 0), 0u) << "updates start with the frozen text";
  harness.window.cleanup();
  EXPECT_EQ(harness.window.confirmedTranscript(), "");
  EXPECT_EQ(harness.window.volatileTranscript(), "");
}

TEST(SherpaSlidingWindow, FailedDecodesSkipTheHopAndTheLastTextStands) {
  Harness harness({"hello there"});
  harness.feedSeconds(2);
  harness.decoder->failing = true;
  harness.feedSeconds(2);
  EXPECT_EQ(harness.texts, (std::vector<std::string>{"hello there"}));
  EXPECT_EQ(harness.window.finish(), "hello there");
}

TEST(SherpaSlidingWindow, FinishWithoutAudioIsEmpty) {
  Harness harness({"never"});
  EXPECT_EQ(harness.window.finish(), "");
  EXPECT_TRUE(harness.decoder->lengths.empty());
}

}  // namespace
}  // namespace zandurex::test
