#pragma once

#include "prompts/PromptExecutor.h"
#include "service/ServiceHealth.h"

namespace zandurex {

// The prompt executor of the system's on-device language model, for the
// local-model stack's routing. No Linux desktop offers such a model, so this
// is always the stand-by, which refuses every prompt at once as unsupported
// on this device; `maximumResponseTokens` and `health` would bound and guard
// the system's passes.
inline PromptExecutor systemPromptExecutor(int /*maximumResponseTokens*/, ServiceHealth& /*health*/) {
  return PromptExecutor(PromptExecutor::unavailable());
}

}  // namespace zandurex
