#include <utility>

#include "Dictation/DictationController.h"
#include "Dictation/DictationJournalText.h"
#include "HUD/DictationHUDPanel.h"
#include "concurrency/MainQueue.h"
#include "hotkeys/HotkeyCenter.h"
#include "live/SpeechChunkBuffer.h"

namespace zandurex {

namespace {

// The panel as the microphone wait tells it that sound arrived.
struct PanelListening final : ListeningIndicator {
  explicit PanelListening(DictationHUDPanel& panel) : panel(panel) {}
  void markListening() override { panel.markListening(); }
  DictationHUDPanel& panel;
};

}  // namespace

void DictationController::beginRecording(HotkeyCombo combo) {
  const std::int64_t g = ++generation_;
  // The fresh session comes first: the state's observers read its press mode.
  resetSession();
  setState(State::warmingUp(combo));
  warmUpStartedAt_ = dependencies_.now();
  stopRequestedDuringWarmUp_ = false;
  currentSessionUsesTranslationHUD_ = combo == HotkeyCombo::optionCtrlSpace;
  sessionCombo_ = combo;
  dependencies_.lastDictation->beginSession();
  session_.secretaryPauseSettings = dependencies_.settings().clamped();
  if (dependencies_.remembersInstantTarget && dependencies_.remembersInstantTarget() &&
      dependencies_.findInstantTarget) {
    auto lookup = std::make_shared<LaterAnswer<InstantTargetMemory>>();
    session_.instantTargetLookup = lookup;
    // The lookup only fills its own answer, so it may outlive the session.
    dependencies_.findInstantTarget(
        [lookup](std::optional<InstantTargetMemory> memory) { lookup->answer(std::move(memory)); });
  }
  resetRecognitionState();
  resetMeters();
  micWaitSession_ = MicrophoneWaitSession();
  warmUpTask_.emplace();
  onMain([this, g, combo] { warmUp(g, combo); });
}

void DictationController::resetSession() {
  endLiveDraft("новая диктовка");
  cancelHoldPoll();
  auto waiters = std::move(session_.modeWaiters);
  session_ = DictationSession();
  // A caller waiting for the mode of the old session is never left waiting.
  for (auto& waiter : waiters) waiter(DictationPressMode::holdToTalk);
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
  if (generation_ != g || !warmUpTask_) return;
  if (dependencies_.secureInputEnabled && dependencies_.secureInputEnabled()) {
    failWarmUp(g, RecordingWarmUp::secureInputReason);
    return;
  }
  const std::weak_ptr<DictationController*> alive = lifetime_;
  RecordingWarmUp::run(
      warmUpPlan(g, combo), g, *this, dependencies_.warmUpContext,
      [this, alive](std::vector<float> block) {
        if (alive.lock()) feed(std::move(block));
      },
      warmUpTask_->get_token(),
      [this, alive, g, combo](RecordingWarmUp::Outcome outcome) {
        if (alive.lock()) warmUpEnded(g, combo, std::move(outcome));
      });
}

// Every closure may run after the controller went (the capture keeps some),
// so each holds it weakly.
RecordingWarmUp::Plan DictationController::warmUpPlan(std::int64_t g, HotkeyCombo combo) {
  const std::weak_ptr<DictationController*> alive = lifetime_;
  RecordingWarmUp::Plan plan;
  plan.makeCapture = dependencies_.makeCapture;
  plan.minSilenceDuration = [this, alive] { return alive.lock() ? recordingMinSilenceDuration() : 0.0; };
  plan.playbackAttenuationPercent = [this, alive] {
    return alive.lock() ? dependencies_.settings().clamped().playbackAttenuationPercent() : std::int64_t(0);
  };
  plan.sound = [this, alive, g] {
    const bool current = alive.lock() && generation_ == g && state_.isActive();
    return current && dependencies_.startSound ? dependencies_.startSound() : DictationSound::none;
  };
  plan.maxChunkSamples = 64'000;
  plan.rememberedLanguage = lastDetectedSpokenLanguage_;
  plan.onChunkBufferReady = [this, alive, g](const std::shared_ptr<SpeechChunkBuffer>& buffer) {
    if (alive.lock() && generation_ == g) session_.chunkBuffer = buffer;
  };
  plan.secureInputEnabled = [this, alive] {
    return alive.lock() && dependencies_.secureInputEnabled && dependencies_.secureInputEnabled();
  };
  plan.beforeMicrophone = [this, alive, g, combo](std::stop_token cancel, std::function<void(bool)> done) {
    if (!alive.lock()) return done(false);
    dependencies_.prepareRecognition([this, alive, g, combo, cancel, done](bool ready) {
      if (!alive.lock() || !ready || cancel.stop_requested() || generation_ != g) return done(false);
      showIndicator(combo);
      done(true);
    });
  };
  plan.beforeCaptureStart = [this, alive] {
    if (!alive.lock() || !dependencies_.dictationMicrophone) return;
    const InputDeviceInfo device = dependencies_.dictationMicrophone();
    micWaitSession_ = MicrophoneWaitSession{device, warmUpStartedAt_, true};
    if (device.isBluetooth) sessionIndicator().showMicrophoneWait(device.name);
  };
  plan.onFirstSound = [this, alive, g] {
    if (!alive.lock() || generation_ != g) return;
    if (!micWaitSession_.device) {
      sessionIndicator().markListening();
      return;
    }
    PanelListening listening{sessionIndicator()};
    micWaitSession_.heardFirstSound(listening, "надиктовка", dependencies_.now());
  };
  plan.onVadNotReady = [this, alive] {
    if (alive.lock() && dependencies_.onDictationFailed) {
      dependencies_.onDictationFailed({DictationFailureReason::modelLoad, "unknown", "none"});
    }
  };
  return plan;
}

void DictationController::warmUpEnded(std::int64_t g, HotkeyCombo combo, RecordingWarmUp::Outcome outcome) {
  switch (outcome.kind) {
    case RecordingWarmUp::Outcome::Kind::started:
      beginRecordingSession(combo);
      return;
    case RecordingWarmUp::Outcome::Kind::failed:
      failWarmUp(g, outcome.reason);
      return;
    case RecordingWarmUp::Outcome::Kind::superseded:
      // A capture that started for a cancelled session must not go on.
      if (!state_.isActive()) dependencies_.recordingCapture.stopNow();
      return;
  }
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
  if (reason == RecordingWarmUp::secureInputReason) flashSecureInput({});
  dependencies_.recordingCapture.stopNow();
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
  journal("надиктовка: запись пошла через " + journalSeconds(recordingStartedAt_ - warmUpStartedAt_) + " после нажатия");
  if (stopRequestedDuringWarmUp_) {
    stopRequestedDuringWarmUp_ = false;
    moveToFinishing();
  }
}

double DictationController::recordingMinSilenceDuration() const {
  return dependencies_.minSilenceSeconds(session_.pressMode == DictationPressMode::secretary);
}

}  // namespace zandurex
