#include "App/DictationStack.h"

#include <string>
#include <utility>

#include "App/CoreStack.h"
#include "App/ModelStack.h"
#include "App/TriggerStack.h"
#include "Audio/AudioServices.h"
#include "HUD/DictationHUDPanel.h"
#include "HUD/DictationSounds.h"
#include "accessibility/LiveInstantTargetHooks.h"
#include "clipboard/SystemClipboard.h"
#include "concurrency/Clocks.h"
#include "hud/HUDAppearance.h"
#include "input/LivePasteHAL.h"
#include "journal/Diagnostics.h"
#include "UI/RecognitionPreparationWindow.h"
#include "settings/AppearanceStore.h"
#include "sound/DictationSound.h"
#include "triggers/PhysicalModifierFlags.h"

namespace zandurex {

namespace {

void journal(const std::string& line) { Diagnostics::journal().log(line); }

// A member of the store's clamped dictation settings record.
std::optional<JSONValue> dictationSetting(const AppearanceStore& store, std::string_view key) {
  return store.dictationSettings().clamped().record().member(key);
}

}  // namespace

DictationStack::DictationStack(Parameters parameters)
    : insert_(parameters.mainQueue, livePasteHAL(parameters.mainQueue, accessibility_, &journal),
              std::make_shared<SystemClipboard>(), liveInstantTargetHooks(parameters.mainQueue, accessibility_),
              &journal),
      sounds_(makeDictationSoundPlayer(parameters.mainQueue)),
      capture_(parameters.mainQueue, parameters.audio.fader()),
      warmUp_(LiveRecordingWarmUpContext::Services{
          parameters.mainQueue,
          *parameters.downloads,
          parameters.core.models().vadLoader(),
          [this]() -> DictationHUDPanel& { return controller_->indicator(); },
          *sounds_,
          capture_,
          parameters.audio.lister(),
          std::move(parameters.showMicrophoneDenied),
          [] { return false; },
          // No term vocabulary is applied to recognition yet.
          [](const std::optional<std::string>&, std::function<void()> done) { done(); },
      }) {
  sounds_->preload(kDictationSounds);
  controller_ = std::make_unique<DictationController>(dependencies(parameters));
}

DictationStack::~DictationStack() = default;

DictationController::Dependencies DictationStack::dependencies(Parameters& parameters) {
  AppearanceStore& store = parameters.store;
  AudioServices& audio = parameters.audio;
  ModelStack& models = parameters.core.models();
  return {
      .mainQueue = parameters.mainQueue,
      .recognitionScheduler = models.recognitionScheduler(),
      .downloads = parameters.downloads,
      .recognizer = DictationRecognizer::live(models.sharedRecognizer()),
      .settings = [&store] { return store.dictationSettings(); },
      .minSilenceSeconds =
          [&store](bool secretary) {
            const auto seconds = dictationSetting(
                store, secretary ? "vadSilenceForSecretarySeconds" : "vadSilenceThresholdSeconds");
            return seconds ? seconds->number().value_or(0.6) : 0.6;
          },
      .startSound =
          [&store] {
            const auto name = dictationSetting(store, "soundForPlainDictation");
            const auto raw = name ? name->string() : std::nullopt;
            return raw ? dictationSoundNamed(*raw).value_or(DictationSound::none) : DictationSound::none;
          },
      .hudAppearance = [&store] { return HUDAppearance::fromSettings(store.dictationSettings().clamped().record()); },
      .style = [&store] { return store.translationStyleSettings(); },
      .onStyleSelect = [&store](const TranslationStyleSettings& style) { store.setTranslationStyleSettings(style); },
      .hudSavedFrame = [&store] { return store.hudFrame(); },
      .hudFrameChange = [&store](const SubtitleFrame& frame) { store.setHudFrame(frame); },
      .termPresetID = [&store] { return store.appearance().termPresetID; },
      .includesGeneralTerms = [&store] { return store.appearance().includesGeneralTerms; },
      .onPresetSelect =
          [&store](const std::optional<std::string>& id) {
            auto appearance = store.appearance();
            appearance.termPresetID = id;
            store.setAppearance(appearance);
          },
      .onGeneralToggle =
          [&store] {
            auto appearance = store.appearance();
            appearance.includesGeneralTerms = !appearance.includesGeneralTerms;
            store.setAppearance(appearance);
          },
      .attenuatesRecognitionInput = [&store] { return store.attenuatesRecognitionInput(); },
      .remembersInstantTarget = [&store] { return store.remembersInstantTarget(); },
      .dictationMicrophoneUID = [&store] { return store.dictationMicrophoneUID(); },
      .prepareRecognition =
          [&preparation = parameters.preparation](std::function<void(bool)> answer) {
            preparation.prepare({}, std::move(answer));
          },
      .recordingCapture = capture_,
      .warmUpContext = warmUp_,
      .makeCapture =
          [&store, &audio] {
            return RecordingCapture::makeInputCapture(store.dictationMicrophoneUID(), audio.lister(),
                                                      audio.microphones());
          },
      .hotkeys = &parameters.triggerActions->center(),
      // X11 has no secure keyboard input.
      .secureInputEnabled = [] { return false; },
      .journal = [](std::string_view line) { Diagnostics::journal().log(std::string(line)); },
      .now = &Clocks::monotonicSeconds,
      .wallNow = &Clocks::wallSeconds,
      .history = parameters.history,
      .insertFinalText =
          [this](DictationInsert::Request request, std::stop_token stop, DictationInsert::Done done) {
            insert_.insert(std::move(request), std::move(stop), std::move(done));
          },
      .translationService = parameters.translationService,
      .improvesDictation = [&store] { return store.improvesDictationChoice().value_or(true); },
      .triggerActions = parameters.triggerActions,
      .triggerClock = &Clocks::monotonicSeconds,
      .modifiersHeld =
          [](HoverModifiers mask) {
            const auto wanted = PhysicalModifierFlags::groupBits(mask);
            return (TriggerStack::currentModifierFlags() & wanted) == wanted;
          },
      .systemEvents = &systemEvents_,
  };
}

}  // namespace zandurex
