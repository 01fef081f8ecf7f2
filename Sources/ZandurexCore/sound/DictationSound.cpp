#include "sound/DictationSound.h"

#include <array>
#include <utility>

#include "localization/Localization.h"

namespace zandurex {

namespace {

struct SoundRow {
  std::string_view raw;
  std::string_view file;
  std::string_view display;
};

constexpr std::array<SoundRow, 15> kRows{{
    {"none", "", ""},
    {"tink", "Tink", "Boop"},
    {"blow", "Blow", "Breeze"},
    {"pop", "Pop", "Bubble"},
    {"glass", "Glass", "Crystal"},
    {"funk", "Funk", "Funky"},
    {"hero", "Hero", "Heroine"},
    {"frog", "Frog", "Jump"},
    {"basso", "Basso", "Mezzo"},
    {"bottle", "Bottle", "Pebble"},
    {"purr", "Purr", "Pluck"},
    {"ping", "Ping", "Pong"},
    {"submarine", "Submarine", "Sonar"},
    {"sosumi", "Sosumi", "Sonumi"},
    {"morse", "Morse", "Submerge"},
}};

const SoundRow& row(DictationSound sound) { return kRows[static_cast<std::size_t>(sound)]; }

}  // namespace

std::string_view rawValue(DictationSound sound) { return row(sound).raw; }

std::optional<DictationSound> dictationSoundNamed(std::string_view raw) {
  for (const DictationSound sound : kDictationSounds) {
    if (row(sound).raw == raw) return sound;
  }
  return std::nullopt;
}

std::optional<std::string_view> soundFileName(DictationSound sound) {
  if (sound == DictationSound::none) return std::nullopt;
  return row(sound).file;
}

std::string displayName(DictationSound sound) {
  if (sound == DictationSound::none) return L("sound.none");
  return std::string(row(sound).display);
}

}  // namespace zandurex
