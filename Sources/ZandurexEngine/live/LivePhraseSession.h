#pragma once
// One live phrase of subtitles or a meeting: its samples go in as they
// arrive, its growing text comes out as updates, and finish gives the final
// text. Implementations are safe to call from any thread.
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace zandurex {

struct LiveParakeetUpdate {
  std::string text;  // the whole phrase so far
  bool isFinal = false;
  std::optional<float> confidence;
  bool operator==(const LiveParakeetUpdate&) const = default;
};

class LivePhraseSession {
 public:
  // May be called from any thread.
  using UpdateSink = std::function<void(const LiveParakeetUpdate&)>;

  virtual ~LivePhraseSession() = default;

  virtual void append(std::span<const float> samples) = 0;
  virtual std::string currentText() const = 0;
  // Publishes and returns the final update; throws the recogniser's errors.
  virtual LiveParakeetUpdate finish() = 0;
};

}  // namespace zandurex
