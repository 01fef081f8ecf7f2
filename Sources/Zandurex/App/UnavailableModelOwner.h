#pragma once

#include <stdexcept>

#include "downloads/DownloadFailureReason.h"
#include "downloads/SpeechModelOwner.h"

namespace zandurex {

// The owner of a model this build cannot offer (no pinned files to install):
// never installed, and every preparation fails at once without the network.
class UnavailableModelOwner final : public SpeechModelOwner {
 public:
  struct Unavailable : std::runtime_error, DownloadFailureReasoning {
    Unavailable() : std::runtime_error("эта модель в этой сборке недоступна") {}
    std::string downloadFailureReasonKey() const override { return "downloads.failure.unknown"; }
  };

  void isDownloaded(std::function<void(bool)> done) override { done(false); }
  void prepare(std::stop_token, ProgressCallback, std::function<void(std::exception_ptr)> done) override {
    done(std::make_exception_ptr(Unavailable()));
  }
  void cancelPreparation(std::function<void()> done) override { done(); }
  void removeModel(std::function<void()> done) override { done(); }
};

}  // namespace zandurex
