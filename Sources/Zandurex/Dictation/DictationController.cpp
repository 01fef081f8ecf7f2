#include "Dictation/DictationController.h"

#include <exception>
#include <utility>

#include "Dictation/DictationChunkTask.h"
#include "Dictation/DictationJournalText.h"
#include "HUD/DictationHUDPanel.h"
#include "concurrency/CancellationError.h"
#include "concurrency/Clocks.h"
#include "concurrency/DetachedTask.h"
#include "diagnostics/SystemEventSource.h"
#include "concurrency/MainQueue.h"
#include "downloads/DownloadManager.h"
#include "hotkeys/HotkeyCenter.h"
#include "hotkeys/KeyComboText.h"
#include "hotkeys/TriggerSettings.h"
#include "logging/SystemLog.h"
#include "scheduling/RecognitionWorkScheduler.h"

namespace zandurex {

DictationController::DictationController(Dependencies dependencies) : dependencies_(std::move(dependencies)) {
  if (!dependencies_.journal) {
    dependencies_.journal = [](std::string_view line) { SystemLog::write("dictation", LogLevel::info, line); };
  }
  if (!dependencies_.now) dependencies_.now = &Clocks::monotonicSeconds;
}

DictationController::~DictationController() {
  lifetime_.reset();
  chunker_.stop();
  for (const auto& task : pendingRecognitions_) task->cancel.request_stop();
  // The scheduler must not keep holding other consumers back for a
  // controller that is gone.
  dependencies_.recognitionScheduler.setDictationActive(recognitionSessionID_, false);
}

void DictationController::journal(std::string_view line) const { dependencies_.journal(line); }

void DictationController::onMain(std::function<void()> step) {
  dependencies_.mainQueue.post([alive = std::weak_ptr(lifetime_), step = std::move(step)] {
    if (alive.lock()) step();
  });
}

void DictationController::offMain(std::function<std::function<void()>()> work) {
  startDetachedTask({}, [alive = std::weak_ptr(lifetime_), &queue = dependencies_.mainQueue,
                         work = std::move(work)](std::stop_token) {
    auto then = work();
    queue.post([alive, then = std::move(then)] {
      if (alive.lock()) then();
    });
  });
}

void DictationController::start() {
  configureDictationTriggerInput(dependencies_.settings().clamped());
  observeSleepAndLock();
  prepareModelsInBackground(true);
}

void DictationController::prefetchModelsForFirstRun() { prepareModelsInBackground(false); }

// The speech model is downloaded when needed and loaded into memory, the
// voice-activity model only downloaded; at launch the time it took goes to
// the journal.
void DictationController::prepareModelsInBackground(bool measured) {
  DownloadManager::PrepareOptions options;
  options.purpose = measured ? DownloadPurpose::preload : DownloadPurpose::required;
  const double t0 = dependencies_.now();
  dependencies_.downloads->prepare(
      DownloadResource::parakeet, options, [this, alive = std::weak_ptr(lifetime_), measured, t0](bool ready) {
        if (!alive.lock()) return;
        if (!ready) {
          if (measured) journal("прогрев при запуске: модель распознавания — всего " +
                                journalSeconds(dependencies_.now() - t0) + ", открытие в память не дошли");
          return;
        }
        const double t1 = dependencies_.now();
        offMain([this, prepare = dependencies_.recognizer.prepare, measured, t0, t1] {
          try {
            prepare({});
          } catch (...) {
            // A failed load is retried by the first dictation's chunk.
          }
          return std::function<void()>([this, measured, t0, t1] {
            const double now = dependencies_.now();
            if (measured) journal("прогрев при запуске: модель распознавания — всего " + journalSeconds(now - t0) +
                                  ", открытие в память " + journalSeconds(now - t1));
          });
        });
      });
  dependencies_.downloads->prepare(DownloadResource::vad, options, [](bool) {});
}

void DictationController::stop() {
  endLiveDraft("завершение");
  cancelRecording();
  stopDictationTriggers();
  if (dependencies_.systemEvents) dependencies_.systemEvents->stop();
}

void DictationController::unregisterEscape() {
  if (dependencies_.hotkeys) dependencies_.hotkeys->unregisterEscape();
}

std::optional<KeyCombo> DictationController::keyCombo(HotkeyCombo combo) const {
  if (combo == HotkeyCombo::promptDictation) return std::nullopt;
  const auto settings = triggerSettings(dependencies_.settings());
  if (!settings) return std::nullopt;
  const auto row = settings->rows.find(TriggerMethod::handsFree(combo == HotkeyCombo::optionCtrlSpace));
  if (row == settings->rows.end() || !row->second.key) return std::nullopt;
  return KeyComboText::shortcutCombo(*row->second.key);
}

std::optional<TriggerSettings> DictationController::triggerSettings(const DictationSettings& settings) {
  const auto triggers = settings.clamped().record().member("triggers");
  if (!triggers) return std::nullopt;
  try {
    return TriggerSettings::decoded(*triggers);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace zandurex
