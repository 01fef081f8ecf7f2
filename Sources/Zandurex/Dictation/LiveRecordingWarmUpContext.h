#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Dictation/RecordingWarmUp.h"
#include "concurrency/SerialExecutor.h"

namespace zandurex {

class AudioSourceLister;
class DictationHUDPanel;
class DictationSoundPlayer;
class DownloadManager;
class MainQueue;
class SharedVadLoader;

// The warm-up's context in the running application: the download manager
// and the shared loader for the voice-activity model, the dictation panel
// for its download progress, the start sound, and the application's capture.
// The voice-activity model loads on a worker of its own, because loading
// blocks. Main thread; everything given here outlives the context.
class LiveRecordingWarmUpContext final : public RecordingWarmUpContext {
 public:
  struct Services {
    MainQueue& mainQueue;
    DownloadManager& downloads;
    SharedVadLoader& vadLoader;
    // The dictation panel; asked for when needed, since it is built lazily.
    std::function<DictationHUDPanel&()> indicator;
    DictationSoundPlayer& sounds;
    RecordingCapture& recordingCapture;
    const AudioSourceLister& sources;  // its microphone permission
    std::function<void()> showMicrophoneDenied;
    std::function<bool()> secureInputEnabled;
    // Clears the vocabulary already applied and applies it for the language;
    // done on the main thread.
    std::function<void(const std::optional<std::string>&, std::function<void()>)> refreshVocabulary;
  };

  explicit LiveRecordingWarmUpContext(Services services) : services_(std::move(services)) {}

  void requestMicrophoneAccess(std::function<void(bool)> done) override;
  void showMicrophoneDenied() override { services_.showMicrophoneDenied(); }
  bool secureInputEnabled() override { return services_.secureInputEnabled(); }
  bool isVadReady() override;
  void showVadDownload() override;
  void endVadDownload() override;
  void prepareVad(std::stop_token cancel, std::function<void(bool)> done) override;
  void loadVad(std::function<void(VadLoad)> done) override;
  std::unique_ptr<BlockConverting> makeConverter(const AudioCapture& capture) override;
  void startVocabulary(const std::optional<std::string>& rememberedLanguage, std::function<void()> done) override;
  void playSound(DictationSound sound, std::stop_token cancel, std::function<void()> done) override;
  RecordingCapture& recordingCapture() override { return services_.recordingCapture; }

 private:
  Services services_;
  SerialExecutor loader_;  // last: its task uses the services
};

}  // namespace zandurex
