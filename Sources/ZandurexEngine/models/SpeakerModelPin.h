#pragma once

#include "models/PinnedModelManifest.h"
#include "speech/SpeakerModelManifest.h"

namespace zandurex {

// The speaker-embedding model as a pinned manifest for the installer: every
// shared field copied, the download base kept, no modification texts.
PinnedModelManifest pinnedSpeakerModel(const SpeakerModelManifest& speaker);

}  // namespace zandurex
