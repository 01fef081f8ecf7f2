#pragma once

#include "concurrency/KolviMutex.h"
#include "downloads/DownloadManager.h"
#include "service/ServiceHealth.h"
#include "service/TranslationService.h"
#include "settings/values/TranslatorMode.h"

namespace zandurex {

// The root of the translation engines, built once at launch. This build has
// no translator yet: the stack only keeps the translator mode, which the
// engines will read from their own threads; the translation engines join it
// behind the same calls. Main thread, except mode().
class TranslationStack {
 public:
  // The engines' system translations will be guarded by `health`.
  TranslationStack(TranslatorMode initialMode, ServiceHealth& health);

  TranslatorMode mode() const;
  void setMode(TranslatorMode mode);

  // The shared translation service, which will prepare a missing model
  // through `downloads`; without engines it answers every attempt as
  // unsupported.
  TranslationService makeService(DownloadManager& downloads);

 private:
  KolviMutex<TranslatorMode> mode_;
};

}  // namespace zandurex
