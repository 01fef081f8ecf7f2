#include "HUD/DictationSounds.h"

#include <QCoreApplication>

#include "audio/PulseAudioSystem.h"
#include "sound/PulseSoundOutput.h"

namespace zandurex {

std::unique_ptr<DictationSoundPlayer> makeDictationSoundPlayer(MainQueue& queue) {
  const std::filesystem::path folder =
      std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "resources" / "sounds";
  auto output = std::make_shared<PulseSoundOutput>(folder, std::make_shared<PulseAudioSystem>());
  return std::make_unique<DictationSoundPlayer>(queue, std::move(output));
}

}  // namespace zandurex
