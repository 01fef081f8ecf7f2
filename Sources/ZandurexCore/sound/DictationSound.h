#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zandurex {

// The start and stop sounds the user can pick.
enum class DictationSound {
  none,
  tink,
  blow,
  pop,
  glass,
  funk,
  hero,
  frog,
  basso,
  bottle,
  purr,
  ping,
  submarine,
  sosumi,
  morse
};

inline constexpr DictationSound kDictationSounds[] = {
    DictationSound::none,      DictationSound::tink,   DictationSound::blow, DictationSound::pop,
    DictationSound::glass,     DictationSound::funk,   DictationSound::hero, DictationSound::frog,
    DictationSound::basso,     DictationSound::bottle, DictationSound::purr, DictationSound::ping,
    DictationSound::submarine, DictationSound::sosumi, DictationSound::morse};

// The stored name ("tink"), as the settings keep it.
std::string_view rawValue(DictationSound sound);
std::optional<DictationSound> dictationSoundNamed(std::string_view raw);
// The name of the bundled sound file without extension ("Tink"); none for
// silence.
std::optional<std::string_view> soundFileName(DictationSound sound);
// The picker's label; silence is named by the localised "sound.none".
std::string displayName(DictationSound sound);

}  // namespace zandurex
