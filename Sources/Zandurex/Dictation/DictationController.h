#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "Dictation/DictationInsert.h"
#include "Dictation/DictationRecognizer.h"
#include "Dictation/GenerationOwner.h"
#include "Dictation/RecognitionReadinessFailure.h"
#include "Dictation/RecordingWarmUp.h"
#include "Dictation/DictationSession.h"
#include "dictation/SecretaryPieceWriter.h"
#include "dictation/SecretaryStop.h"
#include "Dictation/DictationTailOutcome.h"
#include "Dictation/DictationTranslationQueue.h"
#include "Dictation/DictationTriggers.h"
#include "Dictation/InsertedDictation.h"
#include "Dictation/LaterAnswer.h"
#include "audio/AudioLevelMeter.h"
#include "audio/InputDeviceInfo.h"
#include "audio/MicrophoneWait.h"
#include "audio/PitchTracker.h"
#include "audio/QuietMicCheck.h"
#include "audio/SpectrumAnalyzer.h"
#include "concurrency/SerialExecutor.h"
#include "dictation/DictationActions.h"
#include "hud/HUDAppearance.h"
#include "hud/HUDControlGroup.h"
#include "hud/HUDPresetLabel.h"
#include "hud/LanguageSelectionIntent.h"
#include "settings/ObserverToken.h"
#include "translation/TranslationLanguagesModel.h"
#include "history/LastDictationKeeper.h"
#include "history/TranscriptHistory.h"
#include "prompts/PromptExecutor.h"
#include "terms/TermImprovement.h"
#include "usage/UsageCounters.h"
#include "service/SpokenLanguage.h"
#include "service/TranslationService.h"
#include "scheduling/RecognitionConsumer.h"
#include "settings/values/DictationSettings.h"
#include "settings/values/KeyCombo.h"
#include "settings/values/SubtitleFrame.h"
#include "settings/values/TranslationStyleSettings.h"
#include "settings/values/TranslationTarget.h"

namespace zandurex {

class AudioCapture;
class DictationFinalClaimCleanup;
class DictationSampleCollector;
class DictationHUDPanel;
class DownloadManager;
class HotkeyCenter;
class MainQueue;
class RecognitionWorkScheduler;
class SystemEventSource;
class TriggerActionTable;

// Runs one dictation at a time, from the press that starts it to the text in
// the user's field. Lives on the main thread for the whole process: every
// member is called there and every continuation it hands out runs there.
// Blocking work (model loads, recognitions) runs on short-lived workers
// whose answers come back through the main queue; each asynchronous step
// remembers `generation` when it starts and drops its result when it moved.
// The code is split by concern over the DictationController*.cpp files.
class DictationController final : public GenerationOwner {
 public:
  class State {
   public:
    enum class Kind { warmingUp, recording, idle, finishing };

    static State warmingUp(HotkeyCombo combo) { return State(Kind::warmingUp, combo); }
    static State recording(HotkeyCombo combo) { return State(Kind::recording, combo); }
    static State idle() { return State(Kind::idle, std::nullopt); }
    static State finishing() { return State(Kind::finishing, std::nullopt); }

    Kind kind() const { return kind_; }
    // The session kind of an active state.
    std::optional<HotkeyCombo> combo() const { return combo_; }
    bool isActive() const { return kind_ == Kind::warmingUp || kind_ == Kind::recording; }
    bool operator==(const State&) const = default;

   private:
    State(Kind kind, std::optional<HotkeyCombo> combo) : kind_(kind), combo_(combo) {}
    Kind kind_;
    std::optional<HotkeyCombo> combo_;
  };

  // What the launch sequence hands over; referenced objects outlive the
  // controller. Absent optional closures do nothing.
  struct Dependencies {
    MainQueue& mainQueue;
    RecognitionWorkScheduler& recognitionScheduler;
    std::shared_ptr<DownloadManager> downloads;
    DictationRecognizer recognizer{};
    // Current dictation settings; readers clamp them.
    std::function<DictationSettings()> settings{};
    // The clamped settings' minimum silence that ends a speech chunk, for a
    // plain or a secretary session.
    std::function<double(bool secretary)> minSilenceSeconds{};
    // The clamped settings' start sound of plain dictation.
    std::function<DictationSound()> startSound{};
    // The HUD appearance of the current settings.
    std::function<HUDAppearance()> hudAppearance{};
    std::function<TranslationStyleSettings()> style{};
    std::function<void(const TranslationStyleSettings&)> onStyleSelect{};
    std::function<bool(TranslationTarget)> isTargetReady{};
    std::function<std::optional<SubtitleFrame>()> hudSavedFrame{};
    std::function<void(const SubtitleFrame&)> hudFrameChange{};
    // The term presets the HUD offers, handed to the continuation.
    std::function<void(std::function<void(std::vector<HUDPresetChoice>)>)> presetChoices{};
    std::function<std::optional<std::string>()> termPresetID{};
    std::function<bool()> includesGeneralTerms{};
    std::function<void(const std::optional<std::string>&)> onPresetSelect{};
    std::function<void()> onGeneralToggle{};
    // Asks the term vocabulary to apply the current preset again.
    std::function<void()> termPresetDidChange{};
    std::function<bool()> attenuatesRecognitionInput{};
    std::function<bool()> remembersInstantTarget{};
    // Finds the focused field that takes text and its application (a few
    // looks while the application's accessibility catches up); answers on
    // the main thread.
    std::function<void(std::function<void(std::optional<InstantTargetMemory>)>)> findInstantTarget{};
    std::function<std::optional<std::string>()> dictationMicrophoneUID{};
    // The device dictation would record from: the chosen microphone, else
    // the default input.
    std::function<InputDeviceInfo()> dictationMicrophone{};
    // Makes the recognition model ready, showing the preparation window when
    // needed; answers on the main thread.
    std::function<void(std::function<void(bool)>)> prepareRecognition{};
    std::function<void(const DictationFailureCounters&)> onDictationFailed{};
    // The microphone of dictation and what its warm-up needs.
    RecordingCapture& recordingCapture;
    RecordingWarmUpContext& warmUpContext;
    // Opens the dictation microphone; throws what opening it throws.
    std::function<std::shared_ptr<AudioCapture>()> makeCapture{};
    // Keeps recognised chunks when the user turned collecting on; none: never.
    DictationSampleCollector* sampleCollector = nullptr;
    // Registers Escape while recording; none on a desktop without hotkeys.
    HotkeyCenter* hotkeys = nullptr;
    // Whether secure keyboard input is on (the triggers' probe).
    std::function<bool()> secureInputEnabled{};
    // Reports a quiet-microphone verdict on the panel.
    std::function<void(const QuietMicCheck::Verdict&, DictationHUDPanel&)> presentQuietMic{};
    // The diagnostic journal; the system log's "dictation" category when absent.
    std::function<void(std::string_view)> journal{};
    // Monotonic seconds.
    std::function<double()> now{};

    // Finishing, the tail and the insertion.
    // Seconds since 1970, for the history's dates.
    std::function<double()> wallNow{};
    std::shared_ptr<TranscriptHistory> history = std::make_shared<TranscriptHistory>();
    std::shared_ptr<LastDictationKeeper> lastDictation = std::make_shared<LastDictationKeeper>();
    // Puts the final text into the target; the dictation insert road.
    // Without one nothing can be inserted and every insert fails.
    std::function<void(DictationInsert::Request, std::stop_token, DictationInsert::Done)> insertFinalText{};
    std::function<void(const DictationCounters&)> onDictationFinished{};
    // The display text of the paste-last shortcut, none when unbound.
    std::function<std::optional<std::string>()> pasteLastLabel{};
    // Where the speech model runs ("onnx"), for the usage counters.
    std::function<std::optional<std::string>()> recognitionCompute{};
    TranslationService translationService{};
    PromptExecutor promptExecutor{};
    // Shows the dictated text in the prompt popup; answers the confirmed
    // prompt, none when dismissed.
    std::function<void(const std::string&, std::function<void(std::optional<std::string>)>)> presentPromptPopup{};
    // The process of the focused element, looked up with retries; none when
    // nothing has the focus.
    std::function<void(std::function<void(std::optional<std::int32_t>)>)> focusedProcess{};
    // Term improvement: whether it is on, the active terms, the judge.
    std::function<bool()> improvesDictation{};
    std::function<std::vector<Term>()> currentTerms{};
    std::shared_ptr<TermImprovement> termImprovement{};
    std::function<void(std::function<void(bool)>)> termJudgeIsReady{};
    std::function<void()> raiseTermJudge{};
    std::function<void()> prepareTermJudgeModel{};
    std::function<void()> prewarmTermJudge{};
    // The spoken language of a text among the allowed ones, with a hint.
    std::function<std::optional<std::string>(const std::string&, const std::vector<TranslationTarget>&,
                                             const std::optional<std::string>&)>
        detectLanguage = &SpokenLanguage::detect;
    // Applies the settings' spoken punctuation and voice commands.
    std::function<std::string(const std::string&)> voicePunctuation{};

    // The trigger runtime: the table that owns the hub, the controller's
    // view of its presses, the table's clock (the times of trigger presses)
    // and whether every modifier of a mask is down now.
    std::shared_ptr<TriggerActionTable> triggerActions{};
    std::shared_ptr<DictationTriggers> dictationTriggers = std::make_shared<DictationTriggers>();
    std::function<double()> triggerClock{};
    std::function<bool(HoverModifiers)> modifiersHeld{};

    // Hands-free dictation's reach into the desktop.
    SecretaryHooks secretaryHooks{};
    // Sleep, screen lock and wake; none: not observed.
    SystemEventSource* systemEvents = nullptr;
  };

  // What the tail made of a dictation's text, and what insertion got.
  using TailOutcome = DictationTailOutcome;

  // How an insertion that releases the panel at the sent paste went on.
  struct PasteProgress {
    // The paste went out; `pending` answers the final insertion later.
    struct Pending {
      LaterAnswer<DictationInsertion> result;
      std::stop_source cancel;
    };
    bool pasteSent = false;
    std::shared_ptr<Pending> pending;           // when the paste was sent
    std::optional<DictationInsertion> finished;  // otherwise
  };

  struct PromptModeResult {
    std::string text;
    std::optional<std::string> refusalKey;
    std::optional<std::int32_t> targetPid;
  };

  explicit DictationController(Dependencies dependencies);
  ~DictationController() override;

  DictationController(const DictationController&) = delete;
  DictationController& operator=(const DictationController&) = delete;

  // Process level.
  void start();
  void stop();
  void prefetchModelsForFirstRun();
  std::optional<KeyCombo> keyCombo(HotkeyCombo combo) const;
  // The clamped settings' trigger rows; none when they do not read.
  static std::optional<TriggerSettings> triggerSettings(const DictationSettings& settings);

  // The state machine. Every assignment goes through setState.
  const State& state() const { return state_; }
  std::int64_t generation() const override { return generation_; }
  HotkeyCombo sessionCombo() const { return sessionCombo_; }
  bool currentSessionUsesTranslationHUD() const { return currentSessionUsesTranslationHUD_; }
  const std::string& recognitionSessionID() const { return recognitionSessionID_; }
  const DictationSession& session() const { return session_; }
  DictationSession& session() { return session_; }
  bool stopRequestedDuringWarmUp() const { return stopRequestedDuringWarmUp_; }

  // Press handling: what a press of a dictation trigger does to a session.
  void handlePress(HotkeyCombo combo, DictationPressSource origin);
  // `now` and `at` are monotonic seconds of the press.
  void beginHotkeyPress(HotkeyCombo combo, double now);
  void handleSecretaryKey(HotkeyCombo combo, std::optional<double> now);
  void releaseHeldKey(HotkeyCombo combo);
  void stopHoldToTalk();
  void handleCross();
  void resetSession();
  void resolvePressMode(DictationPressMode mode);
  // The press that started a hold-to-talk session.
  struct HoldPress {
    HotkeyCombo combo;
    double at = 0;
  };
  const std::optional<HoldPress>& holdPress() const { return holdPress_; }
  // Whether the modifiers of the session's key are all down; none when the
  // key has no modifier to watch.
  std::optional<bool> isComboModifierHeld(HotkeyCombo combo) const;

  // A held session stops before the machine sleeps or the screen locks; at
  // wake the triggers are installed afresh.
  void observeSleepAndLock();

  // Trigger wiring: the user's dictation triggers in the trigger table.
  void configureDictationTriggerInput(const DictationSettings& settings);
  void reloadDictationTriggers(const DictationSettings& settings);
  void stopDictationTriggers();
  void synchronizeDictationTriggerSession();
  void performDictationTrigger(const TriggerAction& action, const std::optional<TriggerPress>& press);
  void cancelPendingDictationTrigger(const std::optional<TriggerPress>& press);
  const DictationTriggers& dictationTriggers() const { return *dependencies_.dictationTriggers; }
  // Between plain and translated, from the HUD's session menu.
  void switchSessionMode(HUDSessionMode mode);

  // Stopping and cancelling.
  void finishRecording(HotkeyCombo combo);
  void cancelRecording();
  void showIndicator(HotkeyCombo combo);

  // Recording start.
  void beginRecording(HotkeyCombo combo);
  void beginRecordingSession(HotkeyCombo combo);
  double recordingMinSilenceDuration() const;
  void logWarmUpFailure(const std::string& reason);
  // `owner` names the application that holds secure input, when known.
  void flashSecureInput(const std::function<std::optional<std::string>()>& owner);

  // Chunk feed: the capture's converted blocks, one at a time in capture
  // order; their chunk events are handled in the same order.
  void feed(std::vector<float> block);
  // Claims a place at the scheduler and enqueues the chunk's recognition
  // behind the previous one; never waits for the recognition.
  void recognize(SpeechChunkEvent chunk);
  std::optional<std::string> overlapReference() const;

  // The recognised pieces of this dictation in chunk order.
  const std::vector<std::string>& pieces() const { return pieces_; }
  bool recognitionFailed() const { return recognitionFailed_; }
  double recognizeElapsed() const { return recognizeElapsed_; }
  // Runs `then` once every chunk recognition enqueued so far has ended.
  void whenRecognitionsEnd(std::function<void()> then);

  // The panel of ordinary dictation, built on first use and bound to the
  // controller.
  DictationHUDPanel& indicator();
  // The panel of the current session: the dictation panel until secretary
  // mode has one of its own.
  DictationHUDPanel& sessionIndicator();

  static HUDSessionMode sessionMode(HotkeyCombo combo);

  // Hands-free dictation: each piece is written at the end of the field
  // focused when the session began, while the recording goes on.
  void startSecretaryPipeline();
  // Queues a recognised piece; pieces are written one at a time, in order.
  void queueSecretaryPiece(std::string piece);
  // The user's stop: what is still recognised is written, what waits is
  // handed over, one history record.
  void finishSecretarySession(SecretaryStop stop);
  // At once: nothing more is recognised, what waits goes to the clipboard.
  void stopSecretarySession();

  // Insertion and after the paste.
  // Runs the insert in a task of its own and answers as soon as the paste
  // went out, or when the insert ended without one.
  void insertReleasingPanel(const std::string& text, std::optional<std::int32_t> targetPid,
                            std::optional<InstantTargetMemory> restoring, std::shared_ptr<SpaceVoicePaste> offer,
                            std::stop_token stop, std::function<void(PasteProgress)> done);
  // The after-paste bookkeeping; answers the HUD message key.
  std::optional<std::string> finishInsertion(DictationInsertion insertion, const InsertedDictation& inserted,
                                             bool remembersAsLast);
  void pasteLastDictation();
  const std::optional<std::string>& lastDictationText() const { return lastDictationText_; }
  // One translation at a time, in the order asked; a stop while waiting
  // answers `cancelled`.
  void translate(const std::string& text, const std::string& from, const std::string& to, std::stop_token stop,
                 std::function<void(TranslationAttempt)> done);

  // The post-processing tail.
  void resolveTail(const std::string& corrected, HotkeyCombo combo, std::stop_token stop,
                   std::function<void(TailOutcome)> done);
  void improvedIfEnabled(const std::string& text, std::stop_token stop, std::function<void(std::string)> done);
  void runPromptMode(const std::string& text, std::stop_token stop,
                     std::function<void(std::optional<PromptModeResult>)> done);
  const std::optional<std::string>& lastDetectedSpokenLanguage() const { return lastDetectedSpokenLanguage_; }
  // Gets the term judge ready for a dictation whose text it will judge.
  void prewarmTermJudgeIfNeeded();

  // The report window is busy: the session's panel says so.
  void showReportBusy();

  // Connects the panel's target-language buttons to the user's translation
  // languages and keeps their highlight in step with the chosen target.
  void bindTranslationLanguages(std::shared_ptr<TranslationLanguagesModel> model);
  const LanguageSelectionIntent& languageSelectionIntent() const { return *languageSelectionIntent_; }

  // The whole-session pass shared with the window path: the text to use.
  using Recognize = std::function<void(std::vector<float>, std::function<void(std::optional<std::string>)>)>;
  static void stopText(MainQueue& queue, const std::string& joined, const CapturedAudio& audio, bool attenuates,
                       bool fallback, std::stop_token stop, Recognize recognize,
                       std::function<void(const std::string&)> log, std::function<void(std::string)> done);

 private:
  struct ChunkTask;

  void setState(State state);
  void enqueueRecognitionActivity(bool active);
  void journal(std::string_view line) const;
  // Runs blocking work on a worker; the continuation it answers runs on the
  // main thread while the controller exists. `work` must not throw.
  void offMain(std::function<std::function<void()>()> work);
  // Runs `step` on the main thread soon, while the controller exists.
  void onMain(std::function<void()> step);
  void prepareModelsInBackground(bool measured);
  void resetRecognitionState();
  void resetMeters();
  void unregisterEscape();
  void requestStopDuringWarmUp();
  // A hands-free session learns why it stops: a second press unless told.
  void moveToFinishing(SecretaryStop secretaryStop = SecretaryStop::secondPress);
  void cancelHoldPoll();
  void startHoldPoll();
  void scheduleHoldPollSample(std::int64_t generation);
  void recordPollSample();
  void stopHoldToTalkBeforeSleep();

  // Trigger wiring.
  bool triggerInputBlocked() const;
  double pressTime(const TriggerPress& press) const;
  void handleTriggerStart(const GestureActionID& id, HotkeyCombo combo, const TriggerPress& press);
  void handleTriggerStop(const GestureActionID& id, const std::optional<TriggerPress>& press);
  void handleTriggerHandsFree(const GestureActionID& id, HotkeyCombo combo, const std::optional<TriggerPress>& press,
                              bool mayStop);
  void handleTriggerPushToTalkTap(const GestureActionID& id, HotkeyCombo combo,
                                  const std::optional<TriggerPress>& press);
  void discardDictationTriggerPress(const TriggerPress& press);
  void updateTriggerActivity();
  void selectTermPreset(const std::string& id);
  void termPresetDidChange();

  void warmUp(std::int64_t generation, HotkeyCombo combo);
  RecordingWarmUp::Plan warmUpPlan(std::int64_t generation, HotkeyCombo combo);
  void warmUpEnded(std::int64_t generation, HotkeyCombo combo, RecordingWarmUp::Outcome outcome);
  void failWarmUp(std::int64_t generation, const std::string& reason);

  void meter(std::span<const float> block);
  void handleChunkStarted();
  void handleChunkClosed(std::optional<SpeechChunkEvent> chunk);
  void cancelChunkTask(const std::shared_ptr<ChunkTask>& task);
  bool isStale(const ChunkTask& task) const;
  void runChunkTask(const std::shared_ptr<ChunkTask>& task);
  void checkReadiness(const std::shared_ptr<ChunkTask>& task, std::function<void()> ready,
                      std::function<void(const RecognitionReadinessFailure&)> failed);
  void loadModel(const std::shared_ptr<ChunkTask>& task, std::function<void()> ready,
                 std::function<void(const RecognitionReadinessFailure&)> failed);
  void reportReadinessFailure(const std::shared_ptr<ChunkTask>& task, const RecognitionReadinessFailure& failure,
                              std::function<void()> then);
  void transcribeChunk(const std::shared_ptr<ChunkTask>& task);
  void deliverChunk(const std::shared_ptr<ChunkTask>& task, const RecognizedAudio& audio, double startedAt,
                    bool wasRecording, bool attenuated);
  void keepSample(const std::shared_ptr<ChunkTask>& task, const std::string& text, bool stillRecording);
  void endChunkTask(const std::shared_ptr<ChunkTask>& task);

  // Live draft: not built yet, so every change is dropped.
  void endLiveDraft(const std::string& reason);
  void settleLiveDraftChunkInBackground(std::optional<std::int64_t> chunk, std::optional<std::string> text);

  Dependencies dependencies_;
  // Continuations hold it weakly: gone means the controller is gone.
  std::shared_ptr<DictationController*> lifetime_ = std::make_shared<DictationController*>(this);

  std::unique_ptr<DictationHUDPanel> indicator_;
  const RecognitionChannelID recognitionChannel_ = RecognitionChannelID::random();
  std::string recognitionSessionID_ = newUuidString();

  bool currentSessionUsesTranslationHUD_ = false;
  std::optional<std::string> lastDetectedSpokenLanguage_;
  State state_ = State::idle();
  HotkeyCombo sessionCombo_ = HotkeyCombo::optionSpace;
  std::optional<HoldPress> holdPress_;
  double recordingStartedAt_ = 0;  // monotonic seconds
  double warmUpStartedAt_ = 0;
  bool stopRequestedDuringWarmUp_ = false;
  double finishingStartedAt_ = 0;
  bool recognitionFailed_ = false;
  double recognizeElapsed_ = 0;
  double translateElapsed_ = 0;
  double styleElapsed_ = 0;
  AudioLevelMeter levelMeter_;
  SpectrumAnalyzer spectrumAnalyzer_{16'000};
  PitchTracker pitchTracker_{16'000};
  QuietMicCheck quietMic_{16'000};
  MicrophoneWaitSession micWaitSession_;
  std::optional<std::stop_source> warmUpTask_;
  std::optional<std::stop_source> finishingTask_;
  std::vector<std::string> pieces_;
  double unheardTailOfLastChunk_ = 0;
  std::vector<std::shared_ptr<ChunkTask>> pendingRecognitions_;
  // Chunk events are worked out here, one block after another.
  SerialExecutor chunker_;
  std::shared_ptr<ChunkTask> recognitionChain_;
  DictationSession session_;
  std::int64_t generation_ = 0;

  // Finishing, tail and insertion.
  struct FinishingRun;
  void finishChunkPath(const std::shared_ptr<FinishingRun>& run);
  void prepareText(const std::shared_ptr<FinishingRun>& run, const std::string& text);
  void afterTail(const std::shared_ptr<FinishingRun>& run, TailOutcome outcome);
  void insertOutcome(const std::shared_ptr<FinishingRun>& run, const TailOutcome& outcome, InsertedDictation inserted,
                     std::optional<std::string> refusal);
  void afterPaste(const std::shared_ptr<FinishingRun>& run, const TailOutcome& outcome,
                  const InsertedDictation& inserted, std::optional<std::string> refusal, PasteProgress progress);
  void settleHUD(const std::shared_ptr<FinishingRun>& run, std::optional<std::string> refusal,
                 std::optional<std::string> key, bool noticeShown);
  void finishingExit(const std::shared_ptr<FinishingRun>& run);
  void closeFinishing(const std::shared_ptr<FinishingRun>& run);
  bool isSuperseded(const FinishingRun& run) const;
  void reportFailure(DictationFailureReason reason, std::string language = "unknown");
  void recordCancelledDictation();
  void addCancelledRecord();
  InsertedDictation insertedDictation(HotkeyCombo combo, const TailOutcome& outcome) const;
  std::optional<LastDictation> reportable(HotkeyCombo combo, const TailOutcome& outcome, CapturedAudio audio) const;
  void recognizeWhole(std::vector<float> samples, std::function<void(std::optional<std::string>)> done);
  void detectAndTranslate(const std::string& improved, HotkeyCombo combo, std::stop_token stop,
                          std::function<void(TailOutcome)> done);
  void hideAllPanels();
  // The stale generation, the warm-up and the hold poll of an ended session.
  void abandonSessionTasks();
  // Chunk recognitions in flight and the pieces they made.
  void dropRecognitions();
  void closeOpenChunk(std::shared_ptr<SpeechChunkBuffer> buffer, std::function<void()> then);

  // Hands-free dictation.
  void writeNextSecretaryPiece();
  void whenSecretaryIdle(std::function<void()> then);
  void handleSecretaryPiece(const std::string& piece, std::function<void()> done);
  void insertSecretaryPiece(const std::string& text, const DictationLine& line, std::function<void()> done);
  void applySecretaryWrite(const SecretaryWritePlan& plan, const DictationLine& line, std::function<void()> done);
  void pasteSecretaryPiece(const SecretaryWritePlan& plan, const DictationLine& line, std::function<void()> done);
  void recordSecretaryWrite(const DictationLine& line, const std::string& toAppend, const std::string& lastCharacter);
  void keepSecretaryPiece(const std::string& combined, const DictationLine& line, const std::string& journalLine);
  void endSecretarySession(SecretaryStop stop, std::optional<std::pair<DictationInsertion, std::vector<DictationLine>>> held);
  void salvagePendingPiece(std::function<void()> then);
  void pasteHeldForStop(std::function<void(std::optional<std::pair<DictationInsertion, std::vector<DictationLine>>>)> then);
  void handOverLeftover();
  void reportSecretaryUsage();
  void addSecretaryRecord(DictationOutcome outcome, std::vector<DictationLine> lines);

  std::optional<std::string> lastDictationText_;
  DictationTranslationQueue translationQueue_{dependencies_.mainQueue};
  std::shared_ptr<TranslationLanguagesModel> translationLanguages_;
  // Shared with the panels' language menus: a target changed elsewhere
  // outdates a choice still under way there.
  std::shared_ptr<LanguageSelectionIntent> languageSelectionIntent_ = std::make_shared<LanguageSelectionIntent>(
      [alive = std::weak_ptr(lifetime_)] { return alive.lock() ? std::uint64_t((*alive.lock())->generation_) : 0; });
  ObserverToken languageSelectionToken_;
};

}  // namespace zandurex
