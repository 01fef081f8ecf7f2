#include "live/LiveParakeetStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZandurexEngine/support/EngineFixtures.h"
#include "ZandurexEngine/support/ScriptedDetector.h"
#include "ZandurexEngine/support/WavFile.h"
#include "live/LiveParakeetSession.h"
#include "live/SherpaSlidingWindow.h"
#include "onnx/SherpaRecognizer.h"
#include "vad/StreamingVoiceActivityDetector.h"

namespace zandurex::test {
namespace {

// Sessions that write what happens to them into one log.
class LoggedSession final : public LivePhraseSession {
 public:
  LoggedSession(int number, std::vector<std::string>& log, UpdateSink sink)
      : number_(number), log_(log), sink_(std::move(sink)) {}
  void append(std::span<const float> samples) override {
    log_.push_back("append " + std::to_string(number_) + " " + std::to_string(samples.size()));
  }
  std::string currentText() const override { return ""; }
  LiveParakeetUpdate finish() override {
    log_.push_back("finish " + std::to_string(number_));
    LiveParakeetUpdate update{"phrase " + std::to_string(number_), true, std::nullopt};
    sink_(update);
    return update;
  }

 private:
  int number_;
  std::vector<std::string>& log_;
  UpdateSink sink_;
};

struct Harness {
  Harness(std::map<int, VadStreamEvent> script, std::int64_t maxChunk = SpeechChunkBuffer::defaultMaxChunkSamples)
      : buffer(std::make_shared<SpeechChunkBuffer>(std::make_shared<ScriptedDetector>(std::move(script)),
                                                   VadSettings{}, 4800, maxChunk)),
        stream(
            buffer,
            [this](LivePhraseSession::UpdateSink sink) -> std::unique_ptr<LivePhraseSession> {
              const int number = ++made;
              if (failingMakes > 0) {
                --failingMakes;
                throw std::runtime_error("no engine");
              }
              log.push_back("make " + std::to_string(number));
              return std::make_unique<LoggedSession>(number, log, std::move(sink));
            },
            [this](const LiveParakeetUpdate& update) { finals.push_back(update.text); }) {}

  std::vector<std::string> log;
  std::vector<std::string> finals;
  int made = 0;
  int failingMakes = 0;
  std::shared_ptr<SpeechChunkBuffer> buffer;
  LiveParakeetStream stream;
};

TEST(LiveParakeetStream, BlockWherePhraseEndsAndNextStartsFinishesTheOldFirst) {
  Harness harness({{0, speechStart(100)}, {2, speechEnd(9000)}, {3, speechStart(13'000)}});
  harness.stream.append(std::vector<float>(4 * 4096));
  harness.stream.append(std::vector<float>(1000));
  harness.stream.stop();
  harness.stream.stop();
  EXPECT_EQ(harness.log, (std::vector<std::string>{"make 1", "append 1 16284", "finish 1", "make 2", "append 2 3384",
                                                   "append 2 1000", "finish 2"}));
  EXPECT_EQ(harness.finals, (std::vector<std::string>{"phrase 1", "phrase 2"}));
}

TEST(LiveParakeetStream, SecondStartFinishesThePhraseInProgress) {
  Harness harness({{0, speechStart(100)}, {1, speechStart(5000)}});
  harness.stream.append(std::vector<float>(2 * 4096));
  EXPECT_EQ(harness.log,
            (std::vector<std::string>{"make 1", "append 1 8092", "finish 1", "make 2", "append 2 3192"}));
}

TEST(LiveParakeetStream, EndWithoutAPhraseIsIgnoredAndAnEmptyLeadInIsNotAppended) {
  Harness harness({{0, speechEnd(10)}, {1, speechStart(4096)}}, 8192);
  harness.stream.append(std::vector<float>(4096));
  EXPECT_TRUE(harness.log.empty());
  harness.stream.append(std::vector<float>(4096));  // opens with a 4096-sample lead-in
  harness.stream.append(std::vector<float>(4096));  // cut at the maximum: the next opens empty
  EXPECT_EQ(harness.log, (std::vector<std::string>{"make 1", "append 1 4096", "append 1 4096", "finish 1", "make 2"}));
}

TEST(LiveParakeetStream, FailedSessionMakingFailsThatCallOnly) {
  Harness harness({{0, speechStart(100)}, {2, speechStart(9000)}});
  harness.failingMakes = 1;
  EXPECT_THROW(harness.stream.append(std::vector<float>(4096)), std::runtime_error);
  harness.stream.append(std::vector<float>(4096));  // the phrase has no session
  harness.stream.append(std::vector<float>(4096));
  EXPECT_EQ(harness.log, (std::vector<std::string>{"make 2", "append 2 3288"}));
}

// espeak-ng phrases with pauses through the real Silero detector and the
// generated transducer: one session per phrase, in order.
TEST(LiveParakeetStream, SpokenPhrasesBecomeOneSessionEachInOrder) {
  const auto detector = StreamingVoiceActivityDetector::open(ZANDUREX_SILERO_VAD_MODEL);
  ASSERT_NE(detector, nullptr);
  VadSettings settings;
  settings.minimumSilenceSeconds = 0.25;
  settings.minimumSpeechSeconds = 0.25;
  auto buffer = std::make_shared<SpeechChunkBuffer>(detector, settings, 4800, SpeechChunkBuffer::defaultMaxChunkSamples);
  const auto recognizer = std::make_shared<const SherpaRecognizer>(sherpaModel("nemo-transducer"), 1,
                                                                   SherpaDecoding::greedy(), "");

  std::mutex mutex;
  std::vector<std::pair<int, LiveParakeetUpdate>> updates;  // (session number, update)
  int sessions = 0;
  LiveParakeetStream stream(
      buffer,
      [&](LivePhraseSession::UpdateSink) -> std::unique_ptr<LivePhraseSession> {
        const int number = ++sessions;
        auto engine = std::make_shared<SherpaSlidingWindow>(recognizer, SherpaSlidingWindow::Configuration::liveSubtitles());
        return std::make_unique<LiveParakeetSession>(engine, [&, number](const LiveParakeetUpdate& update) {
          std::lock_guard lock(mutex);
          updates.emplace_back(number, update);
        });
      },
      {});

  std::vector<float> samples = readWavFile(speechFixture("pauses16k.wav")).samples;
  samples.resize(samples.size() + 32'000, 0.0f);
  for (std::size_t offset = 0; offset < samples.size(); offset += 1600) {
    stream.append(std::span<const float>(samples).subspan(offset, std::min<std::size_t>(1600, samples.size() - offset)));
  }
  stream.stop();

  EXPECT_EQ(sessions, 3) << "one session per spoken phrase";
  std::vector<int> finalsOf;
  int lastSession = 0;
  for (const auto& [session, update] : updates) {
    EXPECT_GE(session, lastSession) << "phrases follow each other";
    lastSession = session;
    if (update.isFinal) finalsOf.push_back(session);
    EXPECT_EQ(std::count(finalsOf.begin(), finalsOf.end(), session), update.isFinal ? 1 : 0)
        << "nothing of a phrase after its final update";
  }
  EXPECT_EQ(finalsOf, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace zandurex::test
