#pragma once

#include <memory>
#include <utility>

#include "translation/TranslationLanguagesModel.h"

namespace zandurex {

// The live subtitle session, built once at launch. This build has no
// subtitles: a session never runs, so there is nothing to stop; the subtitle
// session joins behind the same calls. Main thread.
class SessionController {
 public:
  bool isRunning() const { return false; }
  // Stops a running session; `waitingForTail`: the last phrase is transcribed first.
  void stop(bool /*waitingForTail*/) {}

  // The languages the subtitles translate into, shared with the menu and dictation.
  void setTranslationLanguages(std::shared_ptr<TranslationLanguagesModel> languages) {
    translationLanguages_ = std::move(languages);
  }

 private:
  std::shared_ptr<TranslationLanguagesModel> translationLanguages_;
};

}  // namespace zandurex
