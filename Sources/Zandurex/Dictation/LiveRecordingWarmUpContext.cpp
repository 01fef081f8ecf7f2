#include "Dictation/LiveRecordingWarmUpContext.h"

#include "HUD/DictationHUDPanel.h"
#include "audio/AudioBufferConverter.h"
#include "audio/AudioCapture.h"
#include "audio/AudioSourceLister.h"
#include "audio/LazyAudioBufferConverter.h"
#include "concurrency/MainQueue.h"
#include "downloads/DownloadManager.h"
#include "downloads/DownloadResource.h"
#include "sound/DictationSoundPlayer.h"
#include "vad/SharedVadLoader.h"

namespace zandurex {

void LiveRecordingWarmUpContext::requestMicrophoneAccess(std::function<void(bool)> done) {
  // The sound server asks nobody: access stands unless the system says denied.
  const auto& permission = services_.sources.calls().microphonePermission;
  done(!permission || permission() != PermissionState::denied);
}

bool LiveRecordingWarmUpContext::isVadReady() {
  return services_.downloads.state(DownloadResource::vad).kind() == DownloadState::Kind::ready;
}

void LiveRecordingWarmUpContext::showVadDownload() {
  services_.indicator().showDownloading(DownloadResource::vad.id, false);
}

void LiveRecordingWarmUpContext::endVadDownload() { services_.indicator().endDownloading(); }

void LiveRecordingWarmUpContext::prepareVad(std::stop_token cancel, std::function<void(bool)> done) {
  DownloadManager::PrepareOptions options;
  options.cancellation = std::move(cancel);
  services_.downloads.prepare(DownloadResource::vad, std::move(options), std::move(done));
}

void LiveRecordingWarmUpContext::loadVad(std::function<void(VadLoad)> done) {
  SharedVadLoader& loader = services_.vadLoader;
  MainQueue& mainQueue = services_.mainQueue;
  loader_.post([&loader, &mainQueue, done = std::move(done)] {
    VadLoad load;
    try {
      load.detector = loader.loaded();
    } catch (...) {
      load.error = std::current_exception();
    }
    mainQueue.post([done, load = std::move(load)] { done(load); });
  });
}

std::unique_ptr<BlockConverting> LiveRecordingWarmUpContext::makeConverter(const AudioCapture& capture) {
  // The probe only tells whether the format converts; the blocks' own format decides later.
  if (!AudioBufferConverter::make(capture.format())) return nullptr;
  return std::make_unique<LazyAudioBufferConverter>();
}

void LiveRecordingWarmUpContext::startVocabulary(const std::optional<std::string>& rememberedLanguage,
                                                 std::function<void()> done) {
  services_.refreshVocabulary(rememberedLanguage, std::move(done));
}

void LiveRecordingWarmUpContext::playSound(DictationSound sound, std::stop_token cancel,
                                           std::function<void()> done) {
  services_.sounds.playAndWait(sound, 1.0f, std::move(cancel), std::move(done));
}

}  // namespace zandurex
