#include <cstdio>
#include <utility>

#include "Dictation/DictationController.h"
#include "HUD/DictationHUDPanel.h"
#include "concurrency/MainQueue.h"
#include "hotkeys/HotkeyCenter.h"

namespace zandurex {

namespace {

std::string tenths(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f с", seconds);
  return text;
}

}  // namespace

void DictationController::beginRecording(HotkeyCombo combo) {
  const std::int64_t g = ++generation_;
  setState(State::warmingUp(combo));
  warmUpStartedAt_ = dependencies_.now();
  stopRequestedDuringWarmUp_ = false;
  currentSessionUsesTranslationHUD_ = combo == HotkeyCombo::optionCtrlSpace;
  sessionCombo_ = combo;
  resetSession();
  session_.secretaryPauseSettings = dependencies_.settings().clamped();
  resetRecognitionState();
  resetMeters();
  warmUpTask_.emplace();
  onMain([this, g, combo] { warmUp(g, combo); });
}

void DictationController::resetSession() {
  if (session_.pollTask) session_.pollTask->request_stop();
  endLiveDraft("новая диктовка");
  session_ = DictationSession();
}

void DictationController::resetRecognitionState() {
  pieces_.clear();
  unheardTailOfLastChunk_ = 0;
  pendingRecognitions_.clear();
  recognitionChain_.reset();
  recognitionFailed_ = false;
  recognizeElapsed_ = translateElapsed_ = styleElapsed_ = 0;
}

void DictationController::resetMeters() {
  levelMeter_ = AudioLevelMeter(AudioLevelMeter::defaultMinimumDecibels(), AudioLevelMeter::defaultMaximumDecibels());
  spectrumAnalyzer_ = SpectrumAnalyzer(16'000);
  pitchTracker_ = PitchTracker(16'000);
  quietMic_ = QuietMicCheck(16'000);
  sessionIndicator().setSpeechActive(false);
}

// The warm-up of generation g: each wait is followed by a check that the
// session is still g's; a newer session or a cancel owns everything then.
void DictationController::warmUp(std::int64_t g, HotkeyCombo combo) {
  if (generation_ != g) return;
  if (dependencies_.secureInputEnabled && dependencies_.secureInputEnabled()) {
    failWarmUp(g, "secureInput");
    return;
  }
  dependencies_.prepareRecognition([this, alive = std::weak_ptr(lifetime_), g, combo](bool ready) {
    if (!alive.lock()) return;
    if (!ready || generation_ != g || !warmUpTask_ || warmUpTask_->stop_requested()) {
      failWarmUp(g, "beforeMicrophone");
      return;
    }
    showIndicator(combo);
  });
}

// The journal line and the cleared stop request happen for every failure;
// the state, the panel and the capture are only touched while the failed
// warm-up still owns the session.
void DictationController::failWarmUp(std::int64_t g, const std::string& reason) {
  stopRequestedDuringWarmUp_ = false;
  logWarmUpFailure(reason);
  if (generation_ != g) return;
  if (state_.kind() == State::Kind::warmingUp) setState(State::idle());
  warmUpTask_.reset();
  sessionIndicator().hide();
  if (reason == "secureInput") flashSecureInput({});
}

void DictationController::logWarmUpFailure(const std::string& reason) {
  static constexpr std::string_view startFailure = "startFailure:";
  if (reason == "secureInput") {
    journal("надиктовка: в системе включён защищённый ввод — запись не начата");
  } else if (reason == "beforeMicrophone") {
    journal("надиктовка: распознаватель не открылся — запись не начата");
  } else if (reason == "microphoneDenied") {
    journal("надиктовка: нет разрешения на микрофон — запись не начата");
  } else if (reason == "cancelled") {
    journal("надиктовка: разогрев отменён — запись не начата");
  } else if (reason == "afterSecureInputCheck") {
    journal("надиктовка: подготовка оборвалась — запись не начата");
  } else if (reason == "vadNotReady") {
    journal("надиктовка: модель VAD не готова");
  } else if (reason == "incompatibleFormat") {
    journal("надиктовка: не удалось согласовать формат звука");
  } else if (reason.starts_with(startFailure)) {
    journal("надиктовка: не удалось начать запись — " + reason.substr(startFailure.size()));
  } else {
    journal("надиктовка: запись не начата — " + reason);
  }
}

// Linux has no system-wide secure input that names its holder, so the
// owner is unknown unless a caller can tell.
void DictationController::flashSecureInput(const std::function<std::optional<std::string>()>& owner) {
  const auto name = owner ? owner() : std::nullopt;
  journal("надиктовка: защищённый ввод держит " + name.value_or("неизвестное приложение"));
  auto& panel = sessionIndicator();
  panel.setSecureInputApp(name);
  panel.flash("hud.secureInputApp", 5);
}

void DictationController::beginRecordingSession(HotkeyCombo combo) {
  recordingStartedAt_ = dependencies_.now();
  setState(State::recording(combo));
  warmUpTask_.reset();
  const bool registersEscape =
      session_.pressMode == DictationPressMode::undecided ||
      (session_.pressMode == DictationPressMode::holdToTalk &&
       (session_.stopsOnRelease || combo == HotkeyCombo::promptDictation));
  if (registersEscape && dependencies_.hotkeys) {
    dependencies_.hotkeys->registerEscapeWhileRecording([this, alive = std::weak_ptr(lifetime_)] {
      if (alive.lock()) cancelRecording();
    });
  }
  journal("надиктовка: запись пошла через " + tenths(recordingStartedAt_ - warmUpStartedAt_) + " после нажатия");
  if (stopRequestedDuringWarmUp_) {
    stopRequestedDuringWarmUp_ = false;
    moveToFinishing();
  }
}

double DictationController::recordingMinSilenceDuration() const {
  return dependencies_.minSilenceSeconds(session_.pressMode == DictationPressMode::secretary);
}

}  // namespace zandurex
