#pragma once

#include <memory>

#include "sound/DictationSoundPlayer.h"

namespace zandurex {

class MainQueue;

// The player of the bundled sounds in "resources/sounds" beside the
// executable, through PulseAudio.
std::unique_ptr<DictationSoundPlayer> makeDictationSoundPlayer(MainQueue& queue);

}  // namespace zandurex
