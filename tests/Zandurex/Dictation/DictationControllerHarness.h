#pragma once
// The dictation controller over real components where they run here (the
// recognition scheduler, the download manager, the HUD panel on Qt's
// offscreen platform, a manual main queue) and a recogniser whose answers
// the test releases one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Dictation/DictationController.h"
#include "Dictation/RecordingCapture.h"
#include "audio/AudioCapture.h"
#include "ZandurexEngine/support/ScriptedDetector.h"
#include "audio/AudioCapture.h"
#include "audio/LazyAudioBufferConverter.h"
#include "audio/SystemAudioFader.h"
#include "OffscreenApplication.h"
#include "concurrency/ManualMainQueue.h"
#include "downloads/DownloadManager.h"
#include "scheduling/RecognitionWorkAdmitting.h"
#include "scheduling/RecognitionWorkScheduler.h"

namespace zandurex::test {

// Counts the final claims the scheduler takes and gives back.
class CountingAdmission final : public RecognitionWorkAdmitting {
 public:
  void claimFinal() override { ++claims; }
  void releaseFinal() override { ++releases; }
  bool tryClaimDraft() override { return true; }
  void releaseDraft() override {}

  std::atomic<int> claims = 0;
  std::atomic<int> releases = 0;
};

// Recognises a chunk as "chunk N", N being its first sample; the chunk whose
// number is held waits until the test lets it go.
class GatedRecognizer {
 public:
  DictationRecognizer record() {
    return {
        .prepare = [this](std::stop_token) {
          std::lock_guard lock(mutex_);
          ++prepares;
          if (loadFailure) std::rethrow_exception(loadFailure);
        },
        .transcribe = [this](std::span<const float> samples) {
          const int number = samples.empty() ? 0 : int(samples.front());
          std::unique_lock lock(mutex_);
          started.push_back(number);
          changed_.wait(lock, [&] { return !held.contains(number); });
          return RecognizedAudio{"chunk " + std::to_string(number), {}};
        },
        .lastVocabularyDecision = [] { return std::optional<VocabularyDecision>(); },
    };
  }

  void hold(int number) {
    std::lock_guard lock(mutex_);
    held.insert(number);
  }
  void release(int number) {
    {
      std::lock_guard lock(mutex_);
      held.erase(number);
    }
    changed_.notify_all();
  }
  std::vector<int> startedChunks() {
    std::lock_guard lock(mutex_);
    return started;
  }
  int prepareCount() {
    std::lock_guard lock(mutex_);
    return prepares;
  }
  void failLoads(std::exception_ptr failure) {
    std::lock_guard lock(mutex_);
    loadFailure = std::move(failure);
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::set<int> held;
  std::vector<int> started;
  int prepares = 0;
  std::exception_ptr loadFailure;
};

class SteadyPlayback final : public PlaybackFading {
 public:
  void fade(std::int64_t, std::function<void()> done) override {
    if (done) done();
  }
  void restore() override {}
};

// A microphone whose blocks the test hands over.
class ScriptedMicrophone final : public AudioCapture {
 public:
  ~ScriptedMicrophone() override { stop(); }
  OwnedPCMFormat format() const override { return OwnedPCMFormat::recognition(); }
  CaptureStart startBlocks(CaptureIOProc::BlockHandler onBlock, CaptureEndHandler) override {
    std::lock_guard lock(mutex_);
    onBlock_ = std::move(onBlock);
    return CaptureStart::started;
  }
  void deliver(OwnedPCMBlock block) {
    std::lock_guard lock(mutex_);
    if (onBlock_) onBlock_(std::move(block));
  }

 protected:
  void stopCapture() override {
    std::lock_guard lock(mutex_);
    onBlock_ = nullptr;
  }

 private:
  std::mutex mutex_;
  CaptureIOProc::BlockHandler onBlock_;
};

// The desktop as the warm-up sees it: the microphone is allowed and every
// model is there, so a run goes as far as the test's recognition answer
// lets it. The voice-activity detector follows the test's script.
class ReadyWarmUpContext final : public RecordingWarmUpContext {
 public:
  explicit ReadyWarmUpContext(RecordingCapture& capture) : capture_(capture) {}
  std::shared_ptr<ScriptedDetector> detector = std::make_shared<ScriptedDetector>(std::map<int, VadStreamEvent>{});
  void requestMicrophoneAccess(std::function<void(bool)> done) override { done(true); }
  void showMicrophoneDenied() override {}
  bool secureInputEnabled() override { return false; }
  bool isVadReady() override { return true; }
  void showVadDownload() override {}
  void endVadDownload() override {}
  void prepareVad(std::stop_token, std::function<void(bool)> done) override { done(true); }
  void loadVad(std::function<void(VadLoad)> done) override { done({detector, nullptr}); }
  std::unique_ptr<BlockConverting> makeConverter(const AudioCapture&) override {
    return std::make_unique<LazyAudioBufferConverter>();
  }
  void startVocabulary(const std::optional<std::string>&, std::function<void()> done) override { done(); }
  void playSound(DictationSound, std::stop_token, std::function<void()> done) override { done(); }
  RecordingCapture& recordingCapture() override { return capture_; }

 private:
  RecordingCapture& capture_;
};

class DictationControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    offscreenApplication();
    downloads = DownloadManager::create(queue, {DownloadResource::parakeet, DownloadResource::vad}, drivers());
    refreshModels();
    makeController(recognizer.record());
  }

  void makeController(DictationRecognizer record) {
    DictationController::Dependencies dependencies{
        .mainQueue = queue,
        .recognitionScheduler = scheduler,
        .downloads = downloads,
        .recognizer = std::move(record),
        .settings = [] { return DictationSettings::defaults(); },
        .minSilenceSeconds = [](bool secretary) { return secretary ? 2.0 : 0.6; },
        .hudAppearance = [] { return HUDAppearance(); },
        .style = [] { return TranslationStyleSettings::defaults(); },
        .presetChoices =
            [](std::function<void(std::vector<HUDPresetChoice>)> answer) {
              answer({{HUDPresetLabel::generalPresetID(), "Общие"}, {"medicine", "Медицина"}, {"law", "Право"}});
            },
        .termPresetID = [this] { return presetID; },
        .onPresetSelect = [this](const std::optional<std::string>& id) { presetSelections.push_back(id); },
        .termPresetDidChange = [this] { ++presetReapplies; },
        .remembersInstantTarget = [this] { return remembersTarget; },
        .findInstantTarget =
            [this](std::function<void(std::optional<InstantTargetMemory>)> answer) {
              targetAnswer = std::move(answer);
            },
        .dictationMicrophone = [this] { return microphoneDevice; },
        .prepareRecognition = [this](std::function<void(bool)> answer) { recognitionReady = std::move(answer); },
        .recordingCapture = capture,
        .warmUpContext = warmUpContext,
        .makeCapture = [this]() -> std::shared_ptr<AudioCapture> {
          if (!microphone) throw std::runtime_error("микрофона нет");
          return microphone;
        },
        .secureInputEnabled = [this] { return secureInput; },
        .journal = [this](std::string_view line) { journalLines.emplace_back(line); },
        .now = [this] { return clock; },
        .wallNow = [this] { return 1'000'000 + clock; },
        .insertFinalText = [this](DictationInsert::Request request, std::stop_token, DictationInsert::Done done) {
          insertedTexts.push_back(request.text);
          done(insertionResult);
        },
    };
    adjust(dependencies);
    controller = std::make_unique<DictationController>(std::move(dependencies));
  }

  // Lets a suite give the controller further services.
  virtual void adjust(DictationController::Dependencies&) {}

  void TearDown() override {
    // Recognitions still held would keep their workers waiting.
    for (int number = 0; number < 16; ++number) recognizer.release(number);
    // A released recognition's worker still posts its answer to the queue,
    // which must outlive that post: wait until the scheduler has given
    // every claim back, then let the last answers land.
    drainUntil([&] { return admission.releases >= admission.claims; });
    for (int round = 0; round < 20; ++round) {
      queue.drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    controller.reset();
    queue.drain();
  }

  DownloadDriverTable drivers() {
    DownloadDriver model;
    model.check = [this](std::function<void(bool)> done) { done(modelInstalled); };
    model.download = [this](std::stop_token, ProgressCallback, std::function<void(std::exception_ptr)> done) {
      std::unique_lock lock(downloadMutex);
      if (!holdDownloads) {
        lock.unlock();
        done(downloadFailure);
        return;
      }
      pendingDownload = std::move(done);
    };
    DownloadDriver vad;
    vad.check = [](std::function<void(bool)> done) { done(true); };
    vad.download = [](std::stop_token, ProgressCallback, std::function<void(std::exception_ptr)> done) {
      done(nullptr);
    };
    return {{DownloadResource::parakeet, model}, {DownloadResource::vad, vad}};
  }

  bool downloadWaiting() {
    std::lock_guard lock(downloadMutex);
    return bool(pendingDownload);
  }
  void finishDownload() {
    std::unique_lock lock(downloadMutex);
    auto done = std::exchange(pendingDownload, nullptr);
    lock.unlock();
    done(nullptr);
  }

  void refreshModels() {
    bool done = false;
    downloads->refresh({DownloadResource::parakeet, DownloadResource::vad}, [&] { done = true; });
    drainUntil([&] { return done; });
  }

  // Runs the main queue until the condition holds; workers answer through
  // it. The bound only ends a hung test, no test depends on it.
  bool drainUntil(const std::function<bool()>& holds) {
    for (int round = 0; round < 20'000; ++round) {
      queue.drain();
      if (holds()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  // A session that records, as if the warm-up had started the capture.
  void startRecording(HotkeyCombo combo = HotkeyCombo::optionSpace) {
    controller->handlePress(combo, DictationPressSource::hotkey);
    controller->beginRecordingSession(combo);
  }

  static SpeechChunkEvent chunk(int number) { return {std::vector<float>(8'000, float(number)), false, 0}; }

  bool journalHas(const std::string& line) const {
    return std::find(journalLines.begin(), journalLines.end(), line) != journalLines.end();
  }

  ManualMainQueue queue;
  SteadyPlayback playback;
  RecordingCapture capture{queue, playback};
  ReadyWarmUpContext warmUpContext{capture};
  std::shared_ptr<ScriptedMicrophone> microphone;
  bool remembersTarget = false;
  std::function<void(std::optional<InstantTargetMemory>)> targetAnswer;
  InputDeviceInfo microphoneDevice{"Встроенный микрофон", std::nullopt, false};
  CountingAdmission admission;
  RecognitionWorkScheduler scheduler{admission};
  GatedRecognizer recognizer;
  bool modelInstalled = true;
  std::exception_ptr downloadFailure;
  std::mutex downloadMutex;
  bool holdDownloads = false;
  std::function<void(std::exception_ptr)> pendingDownload;
  bool secureInput = false;
  double clock = 100;
  std::function<void(bool)> recognitionReady;
  std::vector<std::string> journalLines;
  // What the finishing road handed to insertion, and how insertion answers.
  std::vector<std::string> insertedTexts;
  DictationInsertion insertionResult = DictationInsertion::pasted;
  std::optional<std::string> presetID;
  std::vector<std::optional<std::string>> presetSelections;
  int presetReapplies = 0;
  std::shared_ptr<DownloadManager> downloads;
  std::unique_ptr<DictationController> controller;
};

}  // namespace zandurex::test
