#pragma once

#include <stdexcept>
#include <string>

#include "downloads/DownloadDriver.h"
#include "downloads/DownloadFailureReason.h"
#include "downloads/SpeechModelOwner.h"

namespace zandurex {

// The drivers of the speech models and of the system's speech assets and
// translation packs, built once at launch. The speech-model drivers forward
// to their owners, on the parallel queue, with their progress thinned out
// before it reaches the main thread (ProgressThrottle); removing a speech model deletes its
// files through its owner. The system speech assets and translation packs
// have no service on this platform: their drivers answer "not installed" and
// fail any download with SystemServiceUnavailable.
class DownloadDriverFactory {
 public:
  struct Owners {
    SpeechModelOwner& recognizer;  // "parakeet"
    SpeechModelOwner& ctc;         // "ctc"
    SpeechModelOwner& vad;         // "vad"
    SpeechModelOwner& speaker;     // "speaker"
  };

  struct SystemServiceUnavailable : std::runtime_error, DownloadFailureReasoning {
    SystemServiceUnavailable() : std::runtime_error("системной службы здесь нет") {}
    std::string downloadFailureReasonKey() const override { return "downloads.failure.unknown"; }
  };

  DownloadDriverFactory() = delete;

  // 22 drivers: the four speech models, the twelve system speech assets and
  // the six built-in translation packs (serial queue "apple-translation").
  // Calls none of the owners; main thread.
  static DownloadDriverTable make(const Owners& owners);
};

}  // namespace zandurex
