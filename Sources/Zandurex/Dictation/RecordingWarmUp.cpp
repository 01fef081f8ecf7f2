#include "Dictation/RecordingWarmUp.h"

#include <utility>

#include "audio/AudioCapture.h"
#include "audio/LazyAudioBufferConverter.h"
#include "live/SpeechChunkBuffer.h"
#include "system/SystemFailure.h"
#include "vad/VoiceActivityDetecting.h"

namespace zandurex {

RecordingWarmUp::Outcome RecordingWarmUp::Outcome::started(std::shared_ptr<AudioCapture> capture,
                                                           std::shared_ptr<SpeechChunkBuffer> chunkBuffer) {
  return {Kind::started, std::move(capture), std::move(chunkBuffer), {}};
}

RecordingWarmUp::Outcome RecordingWarmUp::Outcome::failed(std::string reason) {
  return {Kind::failed, nullptr, nullptr, std::move(reason)};
}

RecordingWarmUp::Outcome RecordingWarmUp::Outcome::superseded() { return {}; }

// One pass through the steps; each step that waited begins with `stale()`,
// which ends the run as superseded once the owner moved on.
class RecordingWarmUp::Run : public std::enable_shared_from_this<Run> {
 public:
  Run(Plan plan, std::int64_t generation, const GenerationOwner& owner, RecordingWarmUpContext& context,
      RecordingCapture::SamplesHandler feed, std::stop_token cancel, std::function<void(Outcome)> completion)
      : plan_(std::move(plan)), generation_(generation), owner_(owner), context_(context),
        feed_(std::move(feed)), cancel_(std::move(cancel)), completion_(std::move(completion)) {}

  void prepare() {
    if (stale()) return;
    plan_.beforeMicrophone(cancel_, [self = shared_from_this()](bool ready) { self->askForMicrophone(ready); });
  }

 private:
  void askForMicrophone(bool ready) {
    if (stale()) return;
    if (!ready || cancelled()) return fail(beforeMicrophoneReason);
    context_.requestMicrophoneAccess([self = shared_from_this()](bool granted) { self->checkSecureInput(granted); });
  }

  void checkSecureInput(bool granted) {
    if (stale()) return;
    if (!granted) {
      context_.showMicrophoneDenied();
      return fail(microphoneDeniedReason);
    }
    if (cancelled()) return fail(cancelledReason);
    if (context_.secureInputEnabled()) return fail(secureInputReason);
    plan_.afterSecureInputCheck(cancel_, [self = shared_from_this()](bool passed) { self->openMicrophone(passed); });
  }

  void openMicrophone(bool passed) {
    if (stale()) return;
    if (!passed || cancelled()) return fail(afterSecureInputCheckReason);
    try {
      capture_ = plan_.makeCapture();
      if (!capture_) throw SystemFailure::notAvailable("микрофон не открылся");
    } catch (...) {
      return failStart(std::current_exception());
    }
    const bool showsProgress = !context_.isVadReady();
    if (showsProgress) context_.showVadDownload();
    context_.prepareVad(cancel_, [self = shared_from_this(), showsProgress](bool ready) {
      if (showsProgress) self->context_.endVadDownload();
      self->loadVad(ready);
    });
  }

  void loadVad(bool ready) {
    if (stale()) return;
    if (!ready) {
      plan_.onVadNotReady();
      return fail(vadNotReadyReason);
    }
    if (cancelled()) return fail(vadNotReadyReason);
    context_.loadVad([self = shared_from_this()](RecordingWarmUpContext::VadLoad load) {
      if (load.error) return self->failStart(load.error);
      self->buildChunkBuffer(std::move(load.detector));
    });
  }

  void buildChunkBuffer(std::shared_ptr<const VoiceActivityDetecting> vad) {
    if (stale()) return;
    if (cancelled()) return fail(cancelledReason);
    converter_ = context_.makeConverter(*capture_);
    if (!converter_) return fail(incompatibleFormatReason);
    VadSettings segmentation;
    segmentation.minimumSpeechSeconds = 0.15;
    segmentation.minimumSilenceSeconds = plan_.minSilenceDuration();
    segmentation.maximumSpeechSeconds = 14;
    segmentation.speechPaddingSeconds = 0.1;
    chunkBuffer_ = std::make_shared<SpeechChunkBuffer>(std::move(vad), segmentation, minChunkSamples,
                                                       plan_.maxChunkSamples.value_or(defaultMaxChunkSamples));
    plan_.onChunkBufferReady(chunkBuffer_);
    context_.startVocabulary(plan_.rememberedLanguage, [self = shared_from_this()] { self->startCapture(); });
  }

  void startCapture() {
    if (stale()) return;
    if (cancelled()) return fail(cancelledReason);
    plan_.beforeCaptureStart();
    const std::int64_t attenuation = plan_.playbackAttenuationPercent();
    RecordingWarmUpContext& context = context_;
    auto announcement = firstSoundAnnouncement(
        plan_.onFirstSound, plan_.sound, plan_.afterStartSound,
        [&context](DictationSound sound, std::stop_token cancel, std::function<void()> done) {
          context.playSound(sound, std::move(cancel), std::move(done));
        });
    try {
      context_.recordingCapture().start(capture_, std::move(converter_), chunkBuffer_, attenuation,
                                        std::move(announcement), feed_, cancel_);
    } catch (...) {
      return failStart(std::current_exception());
    }
    if (stale()) return;
    if (cancelled()) return fail(cancelledReason);
    finish(Outcome::started(std::move(capture_), std::move(chunkBuffer_)));
  }

  bool stale() {
    if (owner_.generation() == generation_) return false;
    finish(Outcome::superseded());
    return true;
  }

  bool cancelled() const { return cancel_.stop_requested(); }

  void failStart(std::exception_ptr error) {
    if (stale()) return;
    fail(startFailurePrefix + plan_.describeStartFailure(error));
  }

  void fail(std::string reason) { finish(Outcome::failed(std::move(reason))); }

  void finish(Outcome outcome) {
    capture_.reset();  // an input opened but never started closes here
    if (auto completion = std::exchange(completion_, {})) completion(std::move(outcome));
  }

  Plan plan_;
  const std::int64_t generation_;
  const GenerationOwner& owner_;
  RecordingWarmUpContext& context_;
  RecordingCapture::SamplesHandler feed_;
  std::stop_token cancel_;
  std::function<void(Outcome)> completion_;
  std::shared_ptr<AudioCapture> capture_;
  std::unique_ptr<BlockConverting> converter_;
  std::shared_ptr<SpeechChunkBuffer> chunkBuffer_;
};

void RecordingWarmUp::run(Plan plan, std::int64_t generation, const GenerationOwner& owner,
                          RecordingWarmUpContext& context, RecordingCapture::SamplesHandler feed,
                          std::stop_token cancel, std::function<void(Outcome)> completion) {
  std::make_shared<Run>(std::move(plan), generation, owner, context, std::move(feed), std::move(cancel),
                        std::move(completion))
      ->prepare();
}

RecordingCapture::FirstSound RecordingWarmUp::firstSoundAnnouncement(
    std::function<void()> onFirstSound, std::function<DictationSound()> sound,
    std::function<void(DictationSound, std::stop_token, std::function<void()>)> afterStartSound,
    PlaySound play) {
  return [onFirstSound = std::move(onFirstSound), sound = std::move(sound),
          afterStartSound = std::move(afterStartSound),
          play = std::move(play)](std::stop_token released, std::function<void()> done) {
    if (released.stop_requested()) return;
    onFirstSound();
    const DictationSound chosen = sound();
    play(chosen, released, [released, chosen, afterStartSound, done = std::move(done)]() mutable {
      if (released.stop_requested()) return;
      afterStartSound(chosen, released, std::move(done));
    });
  };
}

}  // namespace zandurex
