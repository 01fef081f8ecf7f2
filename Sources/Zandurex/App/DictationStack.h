#pragma once

#include <functional>
#include <memory>

#include "Dictation/DictationController.h"
#include "Dictation/DictationInsert.h"
#include "Dictation/LiveRecordingWarmUpContext.h"
#include "Dictation/RecordingCapture.h"
#include "accessibility/AccessibilityQueue.h"
#include "events/LinuxSystemEvents.h"
#include "sound/DictationSoundPlayer.h"

namespace zandurex {

class AppearanceStore;
class AudioServices;
class CoreStack;
class DownloadManager;
class MainQueue;
class TriggerActionTable;
class RecognitionPreparationWindowController;
class TranscriptHistory;

// The dictation controller with its live parts: the recogniser, scheduler and
// voice-activity loader of the core's speech models, the store's settings,
// the microphone of the audio side, the sounds of the panel, the paste road,
// the preparation window and the trigger table. Main thread; everything given outlives the stack.
class DictationStack {
 public:
  struct Parameters {
    MainQueue& mainQueue;
    CoreStack& core;
    AppearanceStore& store;
    AudioServices& audio;
    std::shared_ptr<DownloadManager> downloads;
    // Makes the speech models ready before a recording.
    RecognitionPreparationWindowController& preparation;
    std::shared_ptr<TranscriptHistory> history;
    TranslationService translationService;
    std::shared_ptr<TriggerActionTable> triggerActions;
    // Tells the user dictation may not use the microphone.
    std::function<void()> showMicrophoneDenied;
  };

  explicit DictationStack(Parameters parameters);
  ~DictationStack();

  DictationStack(const DictationStack&) = delete;
  DictationStack& operator=(const DictationStack&) = delete;

  DictationController& controller() { return *controller_; }

 private:
  DictationController::Dependencies dependencies(Parameters& parameters);

  AccessibilityQueue accessibility_;
  // Its own source: a source keeps one registration, and the core's trail
  // holds the core's.
  LinuxSystemEvents systemEvents_;
  DictationInsert insert_;
  std::unique_ptr<DictationSoundPlayer> sounds_;
  RecordingCapture capture_;
  LiveRecordingWarmUpContext warmUp_;
  // Last: the first to go, before everything it uses.
  std::unique_ptr<DictationController> controller_;
};

}  // namespace zandurex
