#include "live/SherpaSlidingWindow.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "concurrency/Clocks.h"
#include "speech/SlidingWindowConfirmation.h"

namespace zandurex {

namespace {

constexpr double sampleRate = 16'000;

std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string piece;
  std::istringstream pieces(text);
  while (std::getline(pieces, piece, ' ')) {
    if (!piece.empty()) words.push_back(piece);
  }
  return words;
}

std::string joined(std::initializer_list<std::string> parts) {
  std::string text;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!text.empty()) text += ' ';
    text += part;
  }
  return text;
}

std::string joinedWords(std::vector<std::string>::const_iterator from, std::vector<std::string>::const_iterator to) {
  std::string text;
  for (auto word = from; word != to; ++word) text = joined({text, *word});
  return text;
}

}  // namespace

const SherpaSlidingWindow::Configuration& SherpaSlidingWindow::Configuration::liveSubtitles() {
  static const Configuration preset{2.0, 30.0, SlidingWindowConfirmation::stableRounds()};
  return preset;
}

SherpaSlidingWindow::SherpaSlidingWindow(std::shared_ptr<const OfflineRecognizing> recognizer,
                                         Configuration configuration)
    : recognizer_(std::move(recognizer)), configuration_(configuration) {}

void SherpaSlidingWindow::startStreaming(UpdateSink onUpdate) {
  std::lock_guard lock(mutex_);
  sink_ = std::move(onUpdate);
}

void SherpaSlidingWindow::streamAudio(std::span<const float> samples) {
  std::lock_guard hop(hop_);
  std::vector<float> window;
  {
    std::lock_guard lock(mutex_);
    if (isFinished_ || samples.empty()) return;
    window_.insert(window_.end(), samples.begin(), samples.end());
    sinceLastDecode_ += static_cast<std::int64_t>(samples.size());
    if (static_cast<double>(sinceLastDecode_) < configuration_.chunkSeconds * sampleRate) return;
    sinceLastDecode_ = 0;
    window = window_;
  }
  std::string decoded;
  try {
    decoded = recognizer_->decode(window);
  } catch (...) {
    return;  // the next hop tries again with a longer window
  }
  UpdateSink sink;
  StreamingTextUpdate update;
  {
    std::lock_guard lock(mutex_);
    if (isFinished_) return;
    history_.push_back(std::move(decoded));
    if (static_cast<std::int64_t>(history_.size()) > configuration_.stableRounds + 1) history_.erase(history_.begin());
    confirmAndRoll();
    update.text = fullText();
    update.confidence = 1.0f;
    update.timestamp = Clocks::wallSeconds();
    sink = sink_;
  }
  if (sink && !update.text.empty()) sink(update);
}

void SherpaSlidingWindow::confirmAndRoll() {
  const auto answer = SlidingWindowConfirmation::confirm(history_, confirmedText_, configuration_.stableRounds);
  if (!answer) return;
  confirmedText_ = answer->confirmed;
  confirmedWordCount_ = answer->confirmedWords;
  volatileText_ = answer->volatileText;

  const auto limit = static_cast<std::int64_t>(configuration_.maximumWindowSeconds * sampleRate);
  const auto roll = SlidingWindowConfirmation::roll(static_cast<std::int64_t>(window_.size()), limit,
                                                    confirmedWordCount_,
                                                    static_cast<std::int64_t>(wordsOf(volatileText_).size()),
                                                    history_, {}, {});
  if (!roll || !roll->rolls) return;
  const std::vector<std::string> words = wordsOf(confirmedText_);
  const auto frozenCount = static_cast<std::ptrdiff_t>(
      std::clamp<std::int64_t>(roll->freezeWords, 0, static_cast<std::int64_t>(words.size())));
  frozen_ = joined({frozen_, joinedWords(words.begin(), words.begin() + frozenCount)});
  confirmedText_ = joinedWords(words.begin() + frozenCount, words.end());
  confirmedWordCount_ = static_cast<std::int64_t>(words.size()) - frozenCount;
  const auto cut = static_cast<std::ptrdiff_t>(
      std::clamp<std::int64_t>(roll->cutSamples, 0, static_cast<std::int64_t>(window_.size())));
  window_.erase(window_.begin(), window_.begin() + cut);
  history_ = roll->parses;
}

std::string SherpaSlidingWindow::confirmedTranscript() const {
  std::lock_guard lock(mutex_);
  return joined({frozen_, confirmedText_});
}

std::string SherpaSlidingWindow::volatileTranscript() const {
  std::lock_guard lock(mutex_);
  return volatileText_;
}

std::string SherpaSlidingWindow::finish() {
  std::lock_guard hop(hop_);
  std::vector<float> window;
  {
    std::lock_guard lock(mutex_);
    isFinished_ = true;
    sink_ = nullptr;
    if (window_.empty()) return frozen_;
    window = window_;
  }
  try {
    const std::string decoded = recognizer_->decode(window);
    std::lock_guard lock(mutex_);
    return joined({frozen_, decoded});
  } catch (...) {
    std::lock_guard lock(mutex_);
    return fullText();
  }
}

void SherpaSlidingWindow::cleanup() {
  std::lock_guard hop(hop_);
  std::lock_guard lock(mutex_);
  sink_ = nullptr;
  window_.clear();
  sinceLastDecode_ = 0;
  frozen_.clear();
  confirmedText_.clear();
  confirmedWordCount_ = 0;
  history_.clear();
  volatileText_.clear();
}

std::string SherpaSlidingWindow::fullText() const { return joined({frozen_, confirmedText_, volatileText_}); }

}  // namespace zandurex
