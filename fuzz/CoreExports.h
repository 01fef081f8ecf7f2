#pragma once
// Every exported request function of the core library; each one also has a
// seed request in fuzz/corpus/<function>.json.
#include <array>

#include "kolvi_core.h"

namespace kolvi::fuzz {

inline constexpr std::array kRequestFunctions = {
    kolvi_interface_language,
    kolvi_dictation_settings_decode,
    kolvi_dictation_settings_clamp,
    kolvi_dictation_settings_encode,
    // The bindings decode takes two texts: the input as the stored file (with
    // itself as legacy) and as the legacy object alone.
    +[](const char* text) { return kolvi_hotkey_bindings_decode(text, text); },
    +[](const char* text) { return kolvi_hotkey_bindings_decode(nullptr, text); },
    kolvi_hotkey_bindings_encode,
    kolvi_hotkey_bindings_choices,
    kolvi_hotkey_bindings_hover_modifiers,
    kolvi_hotkey_defaults,
    kolvi_hotkey_bindings_conflicts,
    kolvi_shortcut_label,
    kolvi_dictation_press_mode,
    kolvi_dictation_hold_poll,
    kolvi_audio_level,
    kolvi_capture_tail_is_speaking,
    kolvi_quiet_mic_check,
    kolvi_audio_attenuated_volume,
    kolvi_audio_fade_steps,
    kolvi_audio_source_list_applications,
    kolvi_audio_source_list_microphones,
    kolvi_source_picker_rows,
    kolvi_hud_origin,
    kolvi_hud_screen_index,
    kolvi_dictation_insertion,
    kolvi_end_insert_selection,
    kolvi_first_dictation_hint,
    kolvi_dictation_microphone,
};

}  // namespace kolvi::fuzz
