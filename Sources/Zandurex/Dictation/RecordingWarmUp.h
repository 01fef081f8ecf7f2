#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "Dictation/GenerationOwner.h"
#include "Dictation/RecordingCapture.h"
#include "sound/DictationSound.h"

namespace zandurex {

class AudioCapture;
class BlockConverting;
class SpeechChunkBuffer;
class VoiceActivityDetecting;

// What the warm-up needs of the application around it. Main thread; every
// completion runs on the main thread.
class RecordingWarmUpContext {
 public:
  // The loaded voice-activity model, or what loading it threw.
  struct VadLoad {
    std::shared_ptr<const VoiceActivityDetecting> detector;
    std::exception_ptr error;
  };

  virtual ~RecordingWarmUpContext() = default;

  // Asks for microphone access when needed; done gets whether it is granted.
  virtual void requestMicrophoneAccess(std::function<void(bool granted)> done) = 0;
  // Shows the help that explains how to grant the denied microphone.
  virtual void showMicrophoneDenied() = 0;
  virtual bool secureInputEnabled() = 0;

  // The voice-activity model's files: whether they are usable now, the
  // download progress on the indicator, and making them ready.
  virtual bool isVadReady() = 0;
  virtual void showVadDownload() = 0;
  virtual void endVadDownload() = 0;
  virtual void prepareVad(std::stop_token cancel, std::function<void(bool ready)> done) = 0;
  // Loads the model off the main thread.
  virtual void loadVad(std::function<void(VadLoad)> done) = 0;

  // A converter of the capture's blocks to the recognition format, or
  // nothing when its format cannot be converted.
  virtual std::unique_ptr<BlockConverting> makeConverter(const AudioCapture& capture) = 0;

  // Applies the term vocabulary afresh for the remembered language.
  virtual void startVocabulary(const std::optional<std::string>& rememberedLanguage,
                               std::function<void()> done) = 0;

  // Plays the sound to its end (volume 1); done at once when the token is cut.
  virtual void playSound(DictationSound sound, std::stop_token cancel,
                         std::function<void()> done) = 0;

  virtual RecordingCapture& recordingCapture() = 0;
};

// The fixed sequence between a dictation press and its first audio: the
// caller's preparation, microphone access, secure input, opening the
// microphone, the voice-activity model, the chunk buffer, the term
// vocabulary and the start of capture. Every step that waited checks the
// owner's generation first, so a press that was superseded or cancelled
// never opens or keeps a microphone. Main thread only.
class RecordingWarmUp {
 public:
  RecordingWarmUp() = delete;

  // Values and callbacks of one dictation; all run on the main thread.
  struct Plan {
    using Check = std::function<void(std::stop_token cancel, std::function<void(bool)> done)>;

    std::function<std::shared_ptr<AudioCapture>()> makeCapture;  // throws on failure
    std::function<double()> minSilenceDuration;                   // seconds
    std::function<std::int64_t()> playbackAttenuationPercent;
    std::function<DictationSound()> sound;
    std::optional<std::int64_t> maxChunkSamples;  // none: 192000 (12 s)
    std::optional<std::string> rememberedLanguage;
    std::function<void(DictationSound, std::stop_token cancel, std::function<void()> done)>
        afterStartSound = [](DictationSound, std::stop_token, std::function<void()> done) { done(); };
    std::function<void(const std::shared_ptr<SpeechChunkBuffer>&)> onChunkBufferReady = [](auto&) {};
    std::function<bool()> secureInputEnabled = [] { return false; };
    Check beforeMicrophone = [](std::stop_token, std::function<void(bool)> done) { done(true); };
    std::function<void()> beforeCaptureStart = [] {};
    std::function<void()> onFirstSound = [] {};
    Check afterSecureInputCheck = [](std::stop_token, std::function<void(bool)> done) { done(true); };
    std::function<void()> onVadNotReady = [] {};
    std::function<std::string(std::exception_ptr)> describeStartFailure =
        RecordingCapture::describeStartFailure;
  };

  // How a run ended.
  struct Outcome {
    enum class Kind { started, failed, superseded };

    Kind kind = Kind::superseded;
    // Set when started: capture runs; the caller owns both.
    std::shared_ptr<AudioCapture> capture;
    std::shared_ptr<SpeechChunkBuffer> chunkBuffer;
    // Set when failed: one of the reasons below.
    std::string reason;

    static Outcome started(std::shared_ptr<AudioCapture> capture,
                           std::shared_ptr<SpeechChunkBuffer> chunkBuffer);
    static Outcome failed(std::string reason);
    static Outcome superseded();
  };

  // The failure reasons.
  static constexpr const char* beforeMicrophoneReason = "beforeMicrophone";
  static constexpr const char* microphoneDeniedReason = "microphoneDenied";
  static constexpr const char* cancelledReason = "cancelled";
  static constexpr const char* secureInputReason = "secureInput";
  static constexpr const char* afterSecureInputCheckReason = "afterSecureInputCheck";
  static constexpr const char* startFailurePrefix = "startFailure:";
  static constexpr const char* vadNotReadyReason = "vadNotReady";
  static constexpr const char* incompatibleFormatReason = "incompatibleFormat";

  static constexpr std::int64_t defaultMaxChunkSamples = 192'000;
  static constexpr std::int64_t minChunkSamples = 4'800;

  // Runs the sequence for the dictation numbered `generation`; a stop
  // request on `cancel` is the task's cancellation. completion runs once with
  // the outcome. A run that failed or was superseded after capture started
  // leaves that attempt to the caller, who stops it at once. The owner and
  // the context outlive the run.
  static void run(Plan plan, std::int64_t generation, const GenerationOwner& owner,
                  RecordingWarmUpContext& context, RecordingCapture::SamplesHandler feed,
                  std::stop_token cancel, std::function<void(Outcome)> completion);

  // The callback capture calls at the first sound: onFirstSound, the start
  // sound played to its end, then afterStartSound; a cut token ends it early.
  using PlaySound = std::function<void(DictationSound, std::stop_token, std::function<void()>)>;
  static RecordingCapture::FirstSound firstSoundAnnouncement(
      std::function<void()> onFirstSound, std::function<DictationSound()> sound,
      std::function<void(DictationSound, std::stop_token, std::function<void()>)> afterStartSound,
      PlaySound play);

 private:
  class Run;
};

}  // namespace zandurex
