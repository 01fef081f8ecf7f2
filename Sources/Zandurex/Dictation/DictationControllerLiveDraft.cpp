#include "Dictation/DictationController.h"

namespace zandurex {

// The live draft is not built yet: a session never has a draft model, so
// there is nothing to settle or to end.
void DictationController::settleLiveDraftChunkInBackground(std::optional<std::int64_t>, std::optional<std::string>) {}

void DictationController::endLiveDraft(const std::string&) {}

}  // namespace zandurex
