#include "live/LiveParakeetStream.h"

#include <utility>
#include <variant>

#include "live/LiveParakeetSession.h"

namespace zandurex {

LiveParakeetStream::LiveParakeetStream(std::shared_ptr<SpeechChunkBuffer> vad, MakeSession makeSession,
                                       LivePhraseSession::UpdateSink onUpdate)
    : vad_(std::move(vad)), makeSession_(std::move(makeSession)), onUpdate_(std::move(onUpdate)) {}

LiveParakeetStream::MakeSession LiveParakeetStream::plainSessions(MakeEngine makeEngine) {
  return [makeEngine = std::move(makeEngine)](LivePhraseSession::UpdateSink onUpdate) {
    return std::make_unique<LiveParakeetSession>(makeEngine(), std::move(onUpdate));
  };
}

void LiveParakeetStream::append(std::span<const float> samples) {
  std::lock_guard queue(queue_);
  // The phrase in progress hears these samples before the buffer looks at
  // them, so the block in which it ends still reaches it.
  if (current_) current_->append(samples);
  for (const SpeechChunkLifecycleEvent& event : vad_->append(samples)) {
    // The buffer closes an open chunk before it starts the next, so a phrase
    // in progress is always finished (its text kept, its recogniser
    // released) before another takes its place.
    if (const auto* started = std::get_if<SpeechChunkStarted>(&event)) {
      auto session = makeSession_(onUpdate_);
      if (!started->leadIn.empty()) session->append(started->leadIn);
      current_ = std::move(session);
    } else {
      finishCurrent();
    }
  }
}

void LiveParakeetStream::stop() {
  std::lock_guard queue(queue_);
  finishCurrent();
}

void LiveParakeetStream::finishCurrent() {
  if (!current_) return;
  const std::unique_ptr<LivePhraseSession> session = std::move(current_);
  session->finish();
}

}  // namespace zandurex
