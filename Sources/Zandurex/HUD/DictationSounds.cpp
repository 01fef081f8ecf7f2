#include "HUD/DictationSounds.h"

#include <QCoreApplication>

#include "sound/PulseSoundOutput.h"

namespace zandurex {

std::unique_ptr<DictationSoundPlayer> makeDictationSoundPlayer(MainQueue& queue) {
  const std::filesystem::path folder =
      std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "resources" / "sounds";
  return std::make_unique<DictationSoundPlayer>(queue, std::make_shared<PulseSoundOutput>(folder));
}

}  // namespace zandurex
