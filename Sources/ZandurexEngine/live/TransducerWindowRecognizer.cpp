#include "live/TransducerWindowRecognizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "concurrency/CancellationError.h"

namespace zandurex {

namespace {

constexpr double sampleRate = 16'000;

std::size_t samplesOf(double seconds) { return static_cast<std::size_t>(std::max(0.0, std::trunc(seconds * sampleRate))); }

void appendWords(std::string& text, const std::string& words) {
  if (words.empty()) return;
  if (!text.empty()) text += ' ';
  text += words;
}

}  // namespace

TransducerWindowRecognizer::TransducerWindowRecognizer(SlidingWindowSettings settings, Decode decode)
    : chunk_(std::max<std::size_t>(samplesOf(settings.chunkSeconds), 1)),
      left_(samplesOf(settings.leftContextSeconds)),
      right_(samplesOf(settings.rightContextSeconds)),
      decode_(std::move(decode)) {}

TransducerWindowRecognizer::~TransducerWindowRecognizer() { cleanup(); }

void TransducerWindowRecognizer::startStreaming(UpdateSink onUpdate) {
  std::lock_guard lock(mutex_);
  if (stopped_) throw CancellationError();
  sink_ = std::move(onUpdate);
}

void TransducerWindowRecognizer::streamAudio(std::span<const float> samples) {
  if (samples.empty()) return;
  std::vector<float> copy(samples.begin(), samples.end());
  worker_.post([this, copy = std::move(copy)] {
    {
      std::lock_guard lock(mutex_);
      if (stopped_) return;
      samples_.insert(samples_.end(), copy.begin(), copy.end());
    }
    decodeDueWindows(false);
  });
}

std::string TransducerWindowRecognizer::confirmedTranscript() const {
  std::lock_guard lock(mutex_);
  return confirmed_;
}

std::string TransducerWindowRecognizer::volatileTranscript() const {
  std::lock_guard lock(mutex_);
  return volatile_;
}

std::string TransducerWindowRecognizer::finish() {
  auto finished = std::make_shared<std::promise<std::string>>();
  auto answer = finished->get_future();
  worker_.post([this, finished] {
    try {
      decodeDueWindows(true);
      std::lock_guard lock(mutex_);
      if (stopped_) throw CancellationError();
      finished->set_value(confirmed_);
    } catch (...) {
      finished->set_exception(std::current_exception());
    }
  });
  try {
    return answer.get();
  } catch (const std::future_error&) {
    throw CancellationError();  // cancelled before the finishing step ran
  }
}

void TransducerWindowRecognizer::cleanup() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    sink_ = nullptr;
  }
  worker_.stop();
  // Waits for a decode or an update under way; none starts after this.
  std::lock_guard delivering(delivering_);
}

void TransducerWindowRecognizer::decodeDueWindows(bool finishing) {
  for (;;) {
    std::lock_guard delivering(delivering_);
    std::size_t edge = 0;
    std::size_t total = 0;
    {
      std::lock_guard lock(mutex_);
      if (stopped_) return;
      edge = edge_;
      total = samples_.size();
    }
    const bool full = total >= edge + chunk_ + right_;
    if (!full && !(finishing && edge < total)) return;
    const std::size_t windowEnd = std::min(edge + chunk_, total);
    const Window window =
        decodeRange(edge > left_ ? edge - left_ : 0, std::min(edge + chunk_ + right_, total), edge, windowEnd);
    const Window tail = windowEnd < total ? decodeRange(windowEnd > left_ ? windowEnd - left_ : 0, total, windowEnd, total)
                                          : Window{};
    StreamingTextUpdate update{window.text, true, window.confidence, static_cast<double>(windowEnd) / sampleRate,
                               {}, window.tokens, std::nullopt, std::nullopt};
    {
      std::lock_guard lock(mutex_);
      if (stopped_) return;
      edge_ = windowEnd;
      appendWords(confirmed_, window.text);
      volatile_ = tail.text;
    }
    deliver(update);
  }
}

TransducerWindowRecognizer::Window TransducerWindowRecognizer::decodeRange(std::size_t from, std::size_t to, std::size_t keepFrom,
                                                             std::size_t keepTo) const {
  std::span<const float> audio;
  {
    std::lock_guard lock(mutex_);
    // Samples only grow, and only on this worker, so the span stays valid.
    audio = std::span<const float>(samples_).subspan(from, to - from);
  }
  const RecognizedAudio decoded = decode_(audio);
  Window window;
  const double offset = static_cast<double>(from) / sampleRate;
  const double keepStart = static_cast<double>(keepFrom) / sampleRate;
  const double keepEnd = static_cast<double>(keepTo) / sampleRate;
  for (const RecognizedSegment& segment : decoded.segments) {
    window.confidence = std::min(window.confidence, segment.confidence);
    for (const RecognizedWord& word : segment.words) {
      const double start = offset + word.start;
      if (start < keepStart || start >= keepEnd) continue;
      appendWords(window.text, word.word);
      window.tokens.push_back({"\u2581" + word.word, start, offset + word.end, segment.confidence});
    }
  }
  return window;
}

void TransducerWindowRecognizer::deliver(const StreamingTextUpdate& update) {
  UpdateSink sink;
  {
    std::lock_guard lock(mutex_);
    sink = sink_;
  }
  if (sink) sink(update);
}

}  // namespace zandurex
