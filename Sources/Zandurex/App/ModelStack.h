#pragma once

#include <memory>
#include <vector>

#include "App/DefaultsRecognitionModelUpdateStorage.h"
#include "App/SpeechServiceGuard.h"
#include "App/UnavailableModelOwner.h"
#include "downloads/DownloadDriver.h"
#include "downloads/DownloadResource.h"
#include "downloads/RangeResumableDownloader.h"
#include "downloads/RecognitionModelUpdateStore.h"
#include "models/ModelDownloadLock.h"
#include "models/ModelLoadCheck.h"
#include "models/ParakeetModelChoice.h"
#include "models/ParakeetRegistry.h"
#include "models/PinnedModelInstaller.h"
#include "models/PinnedModelStore.h"
#include "network/CurlHttpClient.h"
#include "process/PosixProcessRunner.h"
#include "scheduling/RecognitionAdmission.h"
#include "scheduling/RecognitionWorkScheduler.h"
#include "shared/BlockingModelOwner.h"
#include "shared/SharedRecognizer.h"
#include "speaker/SpeakerDiarizerLoader.h"
#include "vad/SharedVadLoader.h"

namespace zandurex {

// The speech models the whole application shares: the one recogniser with
// the one work scheduler (and its admission gate) in front of it, the
// voice-activity and speaker loaders, the store they install through, and
// their owners as the download manager sees them. Building it only creates
// objects (and deletes folders earlier versions left): nothing is fetched,
// installed or loaded until a caller asks. Main thread.
class ModelStack {
 public:
  // `defaults` keeps the user's answers about recogniser updates.
  ModelStack(ServiceHealth& health, UserDefaults& defaults);

  // The built-in resources, then the recognition resources not among them.
  static std::vector<DownloadResource> downloadResources();
  // The speech models through their owners; the "ctc" model, the system's
  // speech assets and translation packs answer unavailable.
  DownloadDriverTable downloadDrivers();

  SharedRecognizer& sharedRecognizer() { return recognizer_; }
  // Every recognition on the shared recogniser goes through this scheduler.
  RecognitionWorkScheduler& recognitionScheduler() { return scheduler_; }
  RecognitionAdmission& recognitionAdmission() { return admission_; }
  SharedVadLoader& vadLoader() { return *vad_; }
  SpeakerDiarizerLoader& speakerLoader() { return speaker_; }
  // Which recogniser revision is in use and whether a newer one is offered.
  const ParakeetModelChoice& modelChoice() const { return choice_; }

 private:
  CurlHttpClient http_;
  PosixProcessRunner runner_;
  ModelLoadCheck loadCheck_;
  RangeResumableDownloader downloader_;
  PinnedModelInstaller installer_;
  ModelDownloadLock downloadLock_;
  PinnedModelStore store_;
  SpeechServiceGuard guard_;
  DefaultsRecognitionModelUpdateStorage updateStorage_;
  RecognitionModelUpdateStore updates_;
  ParakeetRegistry registry_;
  ParakeetModelChoice choice_;
  SharedRecognizer recognizer_;
  RecognitionAdmission admission_;
  // After the recogniser: its worker ends before the recogniser goes.
  RecognitionWorkScheduler scheduler_{admission_};
  std::unique_ptr<SharedVadLoader> vad_;
  SpeakerDiarizerLoader speaker_;
  // Last: their workers end before the models they use go.
  std::unique_ptr<BlockingModelOwner> recognizerOwner_;
  UnavailableModelOwner ctcOwner_;
  std::unique_ptr<BlockingModelOwner> vadOwner_;
  std::unique_ptr<BlockingModelOwner> speakerOwner_;
};

}  // namespace zandurex
