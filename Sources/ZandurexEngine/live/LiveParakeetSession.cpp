#include "live/LiveParakeetSession.h"

#include <utility>

#include "speech/UnknownToken.h"

namespace zandurex {

namespace {

std::string joinedCleaned(const std::string& confirmed, const std::string& volatileText) {
  const std::string settled = UnknownToken::cleaned(confirmed, "");
  const std::string tentative = UnknownToken::cleaned(volatileText, settled);
  if (settled.empty()) return tentative;
  if (tentative.empty()) return settled;
  return settled + " " + tentative;
}

}  // namespace

LiveParakeetSession::LiveParakeetSession(std::shared_ptr<SlidingWindowRecognizing> engine, UpdateSink onUpdate)
    : engine_(std::move(engine)), onUpdate_(std::move(onUpdate)) {
  engine_->startStreaming([this](const StreamingTextUpdate& update) { relay(update); });
}

LiveParakeetSession::~LiveParakeetSession() {
  // A session dropped without finish still releases its recogniser, which
  // stops the relay before this object goes.
  bool cleanUp = false;
  {
    std::lock_guard lock(mutex_);
    isFinished_ = true;
    cleanUp = !cleanedUp_;
  }
  if (cleanUp) engine_->cleanup();
}

void LiveParakeetSession::append(std::span<const float> samples) {
  if (samples.empty()) return;
  engine_->streamAudio(samples);
}

std::string LiveParakeetSession::currentText() const {
  return joinedCleaned(engine_->confirmedTranscript(), engine_->volatileTranscript());
}

void LiveParakeetSession::relay(const StreamingTextUpdate& update) {
  const std::string text = currentText();
  std::lock_guard lock(mutex_);
  if (isFinished_ || text.empty()) return;
  lastVolatileConfidence_ = update.confidence;
  if (onUpdate_) onUpdate_({text, false, update.confidence});
}

LiveParakeetUpdate LiveParakeetSession::finish() {
  std::string finalText;
  try {
    finalText = engine_->finish();
  } catch (...) {
    {
      std::lock_guard lock(mutex_);
      isFinished_ = true;
      cleanedUp_ = true;
    }
    engine_->cleanup();
    throw;
  }
  std::optional<float> confidence;
  {
    std::lock_guard lock(mutex_);
    isFinished_ = true;
    cleanedUp_ = true;
    confidence = lastVolatileConfidence_;
  }
  engine_->cleanup();
  LiveParakeetUpdate update{UnknownToken::cleaned(finalText, ""), true, confidence};
  if (onUpdate_) onUpdate_(update);
  return update;
}

}  // namespace zandurex
