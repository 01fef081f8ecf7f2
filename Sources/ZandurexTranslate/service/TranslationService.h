#pragma once

#include <functional>
#include <stop_token>
#include <string>

#include "service/TranslationAttempt.h"

namespace zandurex {

// Translates one text for one client, preparing models when needed. Main
// thread; `done` runs once on the main thread. Until the engines arrive every
// attempt answers `unsupported`.
class TranslationService {
 public:
  // A resource started (true) or ended (false) preparing.
  using PreparationChange = std::function<void(bool started, const std::string& resourceID)>;
  using Done = std::function<void(TranslationAttempt)>;
  using Attempt = std::function<void(const std::string& text, const std::string& from, const std::string& to,
                                     TranslationQuality, PreparationChange, std::stop_token, Done)>;

  explicit TranslationService(Attempt attempt = unavailable()) : attempt_(std::move(attempt)) {}

  void attempt(const std::string& text, const std::string& from, const std::string& to, TranslationQuality quality,
               PreparationChange onPreparationChange, std::stop_token stop, Done done) const {
    attempt_(text, from, to, quality, std::move(onPreparationChange), std::move(stop), std::move(done));
  }

  static Attempt unavailable();

 private:
  Attempt attempt_;
};

}  // namespace zandurex
