#include "history/LastDictationKeeper.h"

#include <algorithm>
#include <cmath>

namespace zandurex {

namespace {

std::int16_t quantised(float sample) {
  return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

float widened(std::int16_t sample) { return static_cast<float>(sample) / 32767.0f; }

std::vector<float> widenedAll(std::span<const std::int16_t> samples) {
  std::vector<float> out(samples.size());
  std::transform(samples.begin(), samples.end(), out.begin(), widened);
  return out;
}

}  // namespace

std::vector<float> CapturedAudio::floatSamples() const { return widenedAll(samples); }

void LastDictationKeeper::beginSession() { dropSession(); }

void LastDictationKeeper::append(std::span<const float> block) {
  if (overflowed_) return;
  if (session_.size() + block.size() > sessionLimit_) {
    session_ = {};
    overflowed_ = true;
    return;
  }
  std::transform(block.begin(), block.end(), std::back_inserter(session_), quantised);
}

CapturedAudio LastDictationKeeper::peekSession() const { return {session_, 16000, overflowed_}; }

CapturedAudio LastDictationKeeper::takeSession() {
  CapturedAudio audio = peekSession();
  dropSession();
  return audio;
}

void LastDictationKeeper::dropSession() {
  session_ = {};
  overflowed_ = false;
}

std::vector<float> LastDictationKeeper::sessionFloatSamples(std::size_t from) const {
  if (from >= session_.size()) return {};
  return widenedAll(std::span(session_).subspan(from));
}

void LastDictationKeeper::remember(LastDictation dictation) {
  recent_.push_front(std::move(dictation));
  if (recent_.size() > recentLimit) recent_.pop_back();
}

std::vector<float> LastDictationKeeper::roundTrip(std::span<const float> samples) {
  std::vector<float> out(samples.size());
  std::transform(samples.begin(), samples.end(), out.begin(), [](float s) { return widened(quantised(s)); });
  return out;
}

}  // namespace zandurex
