#include "Translate/TranslationStack.h"

namespace zandurex {

TranslationStack::TranslationStack(TranslatorMode initialMode, ServiceHealth&) : mode_(initialMode) {}

TranslatorMode TranslationStack::mode() const {
  return mode_.withLock([](TranslatorMode mode) { return mode; });
}

void TranslationStack::setMode(TranslatorMode mode) {
  mode_.withLock([mode](TranslatorMode& stored) { stored = mode; });
}

TranslationService TranslationStack::makeService(DownloadManager&) { return TranslationService(); }

}  // namespace zandurex
