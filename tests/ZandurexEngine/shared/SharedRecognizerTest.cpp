// The shared recogniser over the generated transducers: a fake model store
// "installs" the fixture folders, so preparation, recognition and updates run
// the real loading and decoding paths.
#include "shared/SharedRecognizer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "ZandurexEngine/support/EngineFixtures.h"
#include "ZandurexEngine/support/FakeChecks.h"
#include "ZandurexEngine/support/FakeModelStore.h"
#include "ZandurexEngine/support/PinnedModels.h"
#include "ZandurexEngine/support/WavFile.h"
#include "concurrency/CancellationError.h"
#include "models/PinnedAudioModels.h"
#include "onnx/SherpaRecognizer.h"
#include "shared/SharedRecognizerError.h"
#include "support/TemporaryFolder.h"
#include "window/SlidingWindowTranscription.h"

namespace zandurex::test {
namespace {

const PinnedModelManifest kRnnt =
    pinnedModel("parakeet", "example/rnnt", "aaaaaaaaaaaaaaaa", "Models", "parakeet-tdt-0.6b-v3", {}, {});
const PinnedModelManifest kTdt =
    pinnedModel("parakeet-next", "example/tdt", "bbbbbbbbbbbbbbbb", "Models", "tdt", {}, {});

// What the fixture model at this folder makes of the recording, decoded
// without the shared recogniser.
RecognizedAudio directly(const std::string& folder, const std::vector<float>& samples) {
  return SherpaRecognizer(sherpaModel(folder), 2, SherpaDecoding::greedy(), "").recognize(samples);
}

class SharedRecognizerTest : public testing::Test {
 protected:
  SharedRecognizerTest() {
    store.offer(kRnnt.id, sherpaModel("nemo-transducer"));
    store.offer(kTdt.id, sherpaModel("nemo-tdt"));
  }

  SharedRecognizer make(const std::filesystem::path& onnxDirectory) {
    SharedRecognizer::Dependencies dependencies = SharedRecognizer::standardDependencies(
        store, check, guard, onnxDirectory, [] { return kRnnt; }, [] { return kRnnt; });
    // Count the loads the recogniser asks for.
    dependencies.installAndLoad = [this, inner = dependencies.installAndLoad](
                                      const PinnedModelManifest& model, const ProgressCallback& progress,
                                      std::stop_token stop) {
      ++loads;
      return inner(model, progress, std::move(stop));
    };
    return SharedRecognizer(std::move(dependencies));
  }

  FakeModelStore store;
  CountingModelCheck check;
  FakeServiceGuard guard;
  std::atomic<int> loads{0};
  const std::vector<float> speech = readWavFile(speechFixture("speech16k.wav")).samples;
  const TemporaryFolder emptyOnnxFolder;
};

TEST_F(SharedRecognizerTest, ConcurrentPreparationsShareOneLoad) {
  SharedRecognizer recognizer = make(emptyOnnxFolder.path());
  store.closeGate();
  std::vector<std::optional<double>> firstReports;
  std::jthread first([&] { recognizer.prepare([&](std::optional<double> f) { firstReports.push_back(f); }); });
  store.awaitWaiting(1);
  std::atomic<int> secondReports{0};
  std::jthread second([&] { recognizer.prepare([&](std::optional<double>) { ++secondReports; }); });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  store.openGate();
  first.join();
  second.join();

  EXPECT_EQ(loads, 1);
  EXPECT_EQ(store.installs(), 1);
  EXPECT_EQ(store.lastLock(), ModelStore::Lock::crossProcess);
  EXPECT_FALSE(firstReports.empty());
  EXPECT_EQ(secondReports, 0);
  EXPECT_TRUE(recognizer.isPrepared());
  EXPECT_EQ(recognizer.loadedModelRevision(), kRnnt.revision);
  EXPECT_EQ(recognizer.transcribeSamples(speech, RecognitionPurpose::final), directly("nemo-transducer", speech));
}

TEST_F(SharedRecognizerTest, FailedPreparationStartsAfreshForTheNextCaller) {
  SharedRecognizer recognizer = make(emptyOnnxFolder.path());
  store.failNextInstalls(true);
  EXPECT_THROW(recognizer.prepare(), std::runtime_error);
  EXPECT_FALSE(recognizer.isPrepared());
  EXPECT_FALSE(recognizer.loadedModelRevision().has_value());

  store.failNextInstalls(false);
  recognizer.prepare();
  EXPECT_EQ(store.installs(), 2);
  EXPECT_TRUE(recognizer.isPrepared());
}

TEST_F(SharedRecognizerTest, CancelledPreparationStartsAfreshForTheNextCaller) {
  SharedRecognizer recognizer = make(emptyOnnxFolder.path());
  store.closeGate();
  std::exception_ptr error;
  std::jthread caller([&] {
    try {
      recognizer.prepare();
    } catch (...) {
      error = std::current_exception();
    }
  });
  store.awaitWaiting(1);
  recognizer.cancelPreparation();
  caller.join();

  EXPECT_THROW(std::rethrow_exception(error), CancellationError);
  EXPECT_FALSE(recognizer.isPrepared());
  store.openGate();
  recognizer.prepare();
  EXPECT_EQ(store.installs(), 2);
  EXPECT_TRUE(recognizer.isPrepared());
}

TEST_F(SharedRecognizerTest, RecognitionBeforePreparationIsRefused) {
  SharedRecognizer recognizer = make(emptyOnnxFolder.path());
  try {
    recognizer.transcribeSamples(speech, RecognitionPurpose::final);
    FAIL() << "no error";
  } catch (const SharedRecognizerError& error) {
    EXPECT_EQ(error.kind(), SharedRecognizerError::Kind::notPrepared);
    EXPECT_STREQ(error.what(), "SharedRecognizer.prepare() ещё не позвали или он не завершился");
  }
  EXPECT_THROW(recognizer.transcribeFile("/nonexistent.wav"), SharedRecognizerError)
      << "refused before the file is read";
  EXPECT_FALSE(recognizer.lastVocabularyDecision().has_value());
}

TEST_F(SharedRecognizerTest, OnnxEngineWithoutAModelNamesItsFolder) {
  SharedRecognizer recognizer = make(emptyOnnxFolder.path());
  store.markInstalled(kRnnt.id);
  recognizer.setEngine(DictationEngine::onnx);
  try {
    recognizer.transcribeSamples(speech, RecognitionPurpose::final);
    FAIL() << "no error";
  } catch (const SharedRecognizerError& error) {
    EXPECT_EQ(error.kind(), SharedRecognizerError::Kind::onnxModelMissing);
    EXPECT_EQ(std::string(error.what()),
              "выбран движок ONNX, но модели нет — положите её в " + emptyOnnxFolder.path().string());
  }
  EXPECT_THROW(recognizer.prepare(), SharedRecognizerError);
  EXPECT_FALSE(recognizer.isDownloaded()) << "even though the transducer is installed";
  EXPECT_FALSE(recognizer.isPrepared());
  EXPECT_EQ(guard.calls, 0);
}

TEST_F(SharedRecognizerTest, OnnxEngineIsOpenedOnceAndAgainAfterASwitchAway) {
  SharedRecognizer recognizer = make(sherpaModel("nemo-tdt"));
  recognizer.setVocabulary({{"Redis", {"редис"}, {}, {}}, {"Kolvi", {}, {}, {}}});
  recognizer.setEngine(DictationEngine::onnx);
  EXPECT_EQ(recognizer.recognitionCompute(), RecognitionCompute::onnx);

  const RecognizedAudio first = recognizer.transcribeSamples(speech, RecognitionPurpose::final);
  EXPECT_EQ(first, directly("nemo-tdt", speech));
  EXPECT_EQ(recognizer.transcribeFile(speechFixture("speech16k.wav")), first);
  EXPECT_EQ(check.checks, 1) << "the folder is test-loaded once, when the engine opens";
  EXPECT_EQ(recognizer.lastVocabularyDecision(), (VocabularyDecision{2, 0, 0.0f, false}));
  EXPECT_FALSE(recognizer.recognizeDraftIfCoreML(speech).has_value());

  recognizer.setEngine(DictationEngine::coreML);
  EXPECT_EQ(recognizer.recognitionCompute(), RecognitionCompute::cpu);
  recognizer.setEngine(DictationEngine::onnx);
  recognizer.openOnnxIfNeeded();
  EXPECT_EQ(check.checks, 2);
}

TEST_F(SharedRecognizerTest, UnsoundOnnxFolderIsRefusedAndTriedAgainNextTime) {
  SharedRecognizer recognizer = make(sherpaModel("nemo-tdt"));
  recognizer.setEngine(DictationEngine::onnx);
  check.refuses = true;
  EXPECT_THROW(recognizer.openOnnxIfNeeded(), ModelCheckFailure);
  check.refuses = false;
  EXPECT_NO_THROW(recognizer.openOnnxIfNeeded());
}

TEST_F(SharedRecognizerTest, DraftsRecogniseWithoutTouchingTheVocabularyDecision) {
  SharedRecognizer recognizer = make(emptyOnnxFolder.path());
  recognizer.prepare();
  EXPECT_EQ(recognizer.recognitionCompute(), RecognitionCompute::cpu);
  EXPECT_FALSE(recognizer.runsOnProcessorOnly());

  const std::optional<RecognizedAudio> draft = recognizer.recognizeDraftIfCoreML(speech);
  ASSERT_TRUE(draft.has_value());
  EXPECT_EQ(*draft, directly("nemo-transducer", speech));
  EXPECT_FALSE(recognizer.lastVocabularyDecision().has_value());

  recognizer.transcribeSamples(speech, RecognitionPurpose::final);
  EXPECT_EQ(recognizer.lastVocabularyDecision(), (VocabularyDecision{0, 0, 0.0f, false}));
}

TEST_F(SharedRecognizerTest, DownloadedStateAsksTheGuardedCheckUntilPrepared) {
  SharedRecognizer recognizer = make(emptyOnnxFolder.path());
  EXPECT_FALSE(recognizer.isDownloaded());
  store.markInstalled(kRnnt.id);
  EXPECT_TRUE(recognizer.isDownloaded());
  EXPECT_EQ(guard.lastSubject, "parakeet-tdt-v3 квитанция");
  EXPECT_EQ(guard.lastLimit, std::chrono::seconds(5));

  guard.timesOut = true;
  EXPECT_FALSE(recognizer.isDownloaded()) << "a check past its limit answers false";
  recognizer.prepare();
  const int calls = guard.calls;
  EXPECT_TRUE(recognizer.isDownloaded());
  EXPECT_EQ(guard.calls, calls) << "a loaded model answers at once";
}

TEST_F(SharedRecognizerTest, RemovalUnloadsAndUninstallsUntilTheNextPreparation) {
  SharedRecognizer recognizer = make(emptyOnnxFolder.path());
  recognizer.prepare();
  recognizer.removeModel();
  EXPECT_FALSE(recognizer.isPrepared());
  EXPECT_FALSE(recognizer.isDownloaded());
  EXPECT_EQ(recognizer.loadedModelRevision(), std::nullopt);
  EXPECT_EQ(store.installedFolder(kRnnt), std::nullopt);
  EXPECT_THROW(recognizer.transcribeSamples(speech, RecognitionPurpose::final), SharedRecognizerError);

  recognizer.prepare();
  EXPECT_EQ(store.installs(), 2);
  EXPECT_EQ(recognizer.loadedModelRevision(), kRnnt.revision);
}

TEST_F(SharedRecognizerTest, UpdateSwapsTheModelAndItsRevisionTogether) {
  SharedRecognizer recognizer = make(emptyOnnxFolder.path());
  recognizer.prepare();
  std::vector<std::optional<double>> reports;
  recognizer.updateModel(kRnnt, [&](std::optional<double> f) { reports.push_back(f); });
  EXPECT_EQ(reports, (std::vector<std::optional<double>>{1.0}));
  EXPECT_EQ(loads, 1) << "the loaded revision is not loaded again";

  recognizer.updateModel(kTdt);
  EXPECT_EQ(recognizer.loadedModelRevision(), kTdt.revision);
  EXPECT_EQ(recognizer.loadedParakeetRevision(), kTdt.revision);
  EXPECT_EQ(recognizer.transcribeSamples(speech, RecognitionPurpose::final), directly("nemo-tdt", speech));

  store.failNextInstalls(true);
  const PinnedModelManifest broken = pinnedModel("broken", "example/broken", "cccc", "Models", "broken", {}, {});
  store.offer(broken.id, emptyOnnxFolder.path());
  EXPECT_THROW(recognizer.updateModel(broken), std::runtime_error);
  EXPECT_EQ(recognizer.loadedModelRevision(), kTdt.revision);
  EXPECT_EQ(recognizer.transcribeSamples(speech, RecognitionPurpose::final), directly("nemo-tdt", speech));
}

TEST_F(SharedRecognizerTest, UpdatesRunOneAfterAnother) {
  SharedRecognizer recognizer = make(emptyOnnxFolder.path());
  store.closeGate();
  std::jthread toTdt([&] { recognizer.updateModel(kTdt); });
  store.awaitWaiting(1);
  std::jthread toRnnt([&] { recognizer.updateModel(kRnnt); });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(store.installs(), 1) << "the second update waits for the first";
  store.openGate();
  toTdt.join();
  toRnnt.join();

  EXPECT_EQ(recognizer.loadedModelRevision(), kRnnt.revision);
  EXPECT_EQ(recognizer.transcribeSamples(speech, RecognitionPurpose::final), directly("nemo-transducer", speech));
}

TEST_F(SharedRecognizerTest, UpdateDuringTheFirstPreparationIsNotUndoneByIt) {
  SharedRecognizer recognizer = make(emptyOnnxFolder.path());
  store.markInstalled(kTdt.id);
  store.closeGate();
  std::jthread preparing([&] { recognizer.prepare(); });
  store.awaitWaiting(1);
  recognizer.updateModel(kTdt);  // installed already: passes the closed gate
  store.openGate();
  preparing.join();

  EXPECT_EQ(recognizer.loadedModelRevision(), kTdt.revision);
  EXPECT_EQ(recognizer.transcribeSamples(speech, RecognitionPurpose::final), directly("nemo-tdt", speech));
}

}  // namespace
}  // namespace zandurex::test

namespace zandurex::test {
namespace {

// A recording long enough for three dictation windows: the speech fixture
// repeated with silence between.
std::vector<float> dictationRecording(const std::vector<float>& speech) {
  std::vector<float> recording;
  while (recording.size() < 25 * 16'000) {
    recording.insert(recording.end(), speech.begin(), speech.end());
    recording.resize(recording.size() + 16'000, 0.0f);
  }
  recording.resize(25 * 16'000);
  return recording;
}

TEST_F(SharedRecognizerTest, DictationIsRecognisedWindowByWindow) {
  SharedRecognizer recognizer = make(emptyOnnxFolder.path());
  EXPECT_EQ(recognizer.makeDictationWindowSession(), nullptr) << "nothing prepared";
  recognizer.prepare();
  std::vector<DictationWindowProgress> progress;
  const auto session =
      recognizer.makeDictationWindowSession([&](const DictationWindowProgress& step) { progress.push_back(step); });
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(recognizer.lastVocabularyDecision(), (VocabularyDecision{0, 0, 0.0f, false})) << "a final recogniser";
  session->feed(dictationRecording(speech));
  const DictationWindowOutcome outcome = session->finish();
  EXPECT_EQ(outcome.expectedWindows, 3);
  EXPECT_EQ(outcome.windows, 3);
  EXPECT_TRUE(outcome.isComplete());
  ASSERT_EQ(progress.size(), 3u);
  for (std::size_t window = 0; window < progress.size(); ++window) EXPECT_EQ(progress[window].windows, static_cast<std::int64_t>(window) + 1);
  EXPECT_EQ(outcome.text, outcome.collected.text);

  recognizer.setEngine(DictationEngine::onnx);
  EXPECT_EQ(recognizer.makeDictationWindowSession(), nullptr) << "no window sessions on the ONNX engine";
}

TEST_F(SharedRecognizerTest, LivePhraseDraftNeedsThePreparedTransducer) {
  SharedRecognizer recognizer = make(emptyOnnxFolder.path());
  EXPECT_THROW(recognizer.recognizeLivePhraseDraft(speech, std::nullopt), SharedRecognizerError);
  recognizer.prepare();
  const RecurrentDraftResult first = recognizer.recognizeLivePhraseDraft(speech, std::nullopt);
  EXPECT_EQ(recognizer.recognizeLivePhraseDraft(speech, std::nullopt), first) << "no state carries over";
}

TEST_F(SharedRecognizerTest, ConfigOverrideShapesTheWindowsOfLaterSessionsOnly) {
  SharedRecognizer recognizer = make(emptyOnnxFolder.path());
  recognizer.prepare();
  const auto before = recognizer.makeDictationWindowSession();
  SlidingWindowSettings shortWindows = SlidingWindowSettings::dictation();
  shortWindows.chunkSeconds = 5.0;
  shortWindows.rightContextSeconds = 1.0;
  recognizer.setConfigOverride(shortWindows);
  EXPECT_EQ(recognizer.configOverride(), shortWindows);
  const auto overridden = recognizer.makeDictationWindowSession();
  recognizer.setConfigOverride(std::nullopt);
  const auto after = recognizer.makeDictationWindowSession();

  const std::vector<float> recording = dictationRecording(speech);
  const std::pair<DictationWindowSession*, std::int64_t> sessions[] = {
      {before.get(), 3}, {overridden.get(), 5}, {after.get(), 3}};
  for (const auto& [session, windows] : sessions) {
    session->feed(recording);
    const DictationWindowOutcome outcome = session->finish();
    EXPECT_EQ(outcome.expectedWindows, windows);
    EXPECT_EQ(outcome.windows, windows);
  }
}

TEST_F(SharedRecognizerTest, ManagersDecodeTheGivenModelsAndOnlyFinalOnesRecordTheVocabulary) {
  SharedRecognizer recognizer = make(emptyOnnxFolder.path());
  recognizer.setVocabulary({{"Redis", {"редис"}, {}, {}}});
  const TransducerModelSet tdt{SherpaRecognizer(sherpaModel("nemo-tdt"), 2, SherpaDecoding::greedy(), ""),
                               kTdt.revision};

  const RecognizedAudio draft =
      SlidingWindowTranscription::run(recognizer.makeManager(tdt, RecognitionPurpose::draft), speech);
  EXPECT_FALSE(draft.text.empty());
  EXPECT_EQ(draft.text, directly("nemo-tdt", speech).text) << "one window holds the whole recording";
  EXPECT_FALSE(recognizer.lastVocabularyDecision().has_value());

  recognizer.makeManager(tdt, RecognitionPurpose::final);
  EXPECT_EQ(recognizer.lastVocabularyDecision(), (VocabularyDecision{1, 0, 0.0f, false}));
}

struct LiveRun {
  int updates = 0;
  std::string text;
  bool operator==(const LiveRun&) const = default;
};

LiveRun streamThrough(const std::shared_ptr<SlidingWindowRecognizing>& engine, const std::vector<float>& samples) {
  LiveRun run;
  engine->startStreaming([&](const StreamingTextUpdate&) { ++run.updates; });
  engine->streamAudio(samples);
  run.text = engine->finish();
  engine->cleanup();
  return run;
}

TEST_F(SharedRecognizerTest, LiveSubtitleEngineIgnoresEngineChoiceOverrideAndVocabulary) {
  SharedRecognizer recognizer = make(sherpaModel("nemo-tdt"));
  try {
    recognizer.liveSubtitleEngine("en");
    FAIL() << "no error";
  } catch (const SharedRecognizerError& error) {
    EXPECT_EQ(error.kind(), SharedRecognizerError::Kind::notPrepared);
  }
  recognizer.prepare();
  std::vector<float> recording = dictationRecording(speech);
  recording.resize(8 * 16'000);
  const LiveRun plain = streamThrough(recognizer.liveSubtitleEngine(std::nullopt), recording);
  EXPECT_EQ(plain.updates, 4) << "8 s in windows of 2 s";
  EXPECT_FALSE(plain.text.empty());

  SlidingWindowSettings longWindows = SlidingWindowSettings::dictation();
  longWindows.chunkSeconds = 20.0;
  recognizer.setConfigOverride(longWindows);
  recognizer.setVocabulary({{"Redis", {"редис"}, {}, {}}});
  recognizer.setEngine(DictationEngine::onnx);
  EXPECT_EQ(streamThrough(recognizer.liveSubtitleEngine("en"), recording), plain)
      << "the prepared transducer with live windows, not the ONNX folder's model";
  EXPECT_FALSE(recognizer.lastVocabularyDecision().has_value());
}

TEST(SharedRecognizerVersionTest, VoiceActivityModelIsNamedByItsPinnedDownloadPlace) {
  EXPECT_EQ(SharedRecognizer::vadReportVersion(), "data rev 6478567951ae");
  EXPECT_EQ(&SharedRecognizer::vadReportVersion(), &SharedRecognizer::vadReportVersion()) << "worked out once";
}

}  // namespace
}  // namespace zandurex::test
