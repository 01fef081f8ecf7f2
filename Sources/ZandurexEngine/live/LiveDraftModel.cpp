#include "live/LiveDraftModel.h"

#include <cmath>

namespace zandurex {

LiveDraftModel::LiveDraftModel(LiveDraftMode, Pace pace) : pace_(pace) {}

void LiveDraftModel::startSession() {
  *this = LiveDraftModel(LiveDraftMode::secretary, pace_);
  isActive_ = true;
}

void LiveDraftModel::beginChunk(std::int64_t chunkID) {
  openChunk_ = chunkID;
  nextStepMilliseconds_.reset();
  inFlight_.reset();
}

double LiveDraftModel::stepMilliseconds(Pace pace, double chunkSeconds) {
  const bool recording = pace == Pace::recording;
  if (chunkSeconds < 6) return recording ? 400 : 250;
  if (chunkSeconds < 10) return recording ? 800 : 500;
  return recording ? 1200 : 1000;
}

std::optional<LiveDraftModel::Request> LiveDraftModel::nextRequest(double chunkSeconds, double nowMilliseconds) {
  if (!isActive_ || !openChunk_ || !(chunkSeconds >= 1) || !std::isfinite(nowMilliseconds)) return std::nullopt;
  if (nextStepMilliseconds_ && nowMilliseconds < *nextStepMilliseconds_) return std::nullopt;
  nextStepMilliseconds_ = nowMilliseconds + stepMilliseconds(pace_, chunkSeconds);
  if (inFlight_) return std::nullopt;
  inFlight_ = Request{++requestCount_, *openChunk_};
  return inFlight_;
}

std::optional<LiveDraftLine> LiveDraftModel::accept(const std::string& text, const Request& request, double) {
  if (inFlight_ == request) inFlight_.reset();
  if (!closedChunks_.contains(request.chunkID)) drafts_[request.chunkID] = text;
  return line();
}

std::optional<LiveDraftLine> LiveDraftModel::line() const {
  if (!openChunk_) return std::nullopt;
  const auto draft = drafts_.find(*openChunk_);
  if (draft == drafts_.end()) return std::nullopt;
  return LiveDraftLine{"", draft->second};
}

void LiveDraftModel::closeChunk(std::int64_t chunkID) {
  closedChunks_.insert(chunkID);
  if (openChunk_ == chunkID) {
    openChunk_.reset();
    inFlight_.reset();
  }
}

}  // namespace zandurex
