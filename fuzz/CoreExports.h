#pragma once
// Every exported request function of the core library; each one also has a
// seed request in fuzz/corpus/<function>.json.
#include <array>

#include "kolvi_core.h"

namespace kolvi::fuzz {

inline constexpr std::array kRequestFunctions = {
    kolvi_interface_language,
    kolvi_sliding_window_confirm,
    kolvi_sliding_window_roll,
    kolvi_secretary_pause_release,
    kolvi_secretary_history_outcome,
    kolvi_live_text_confirmed_length,
    kolvi_sentence_at,
    kolvi_word_alternatives_merge,
    kolvi_word_alternatives_check,
    kolvi_term_preset_editing_permission,
    kolvi_term_preset_editing_new_identifier,
    kolvi_term_preset_editing_heard_text,
    kolvi_term_preset_editing_ordered_choices,
    kolvi_term_preset_migrate_replacements,
    kolvi_phrase_preset_identifier,
    kolvi_phrase_lines_blocks,
    kolvi_phrase_lines_join,
    kolvi_speech_segments,
    kolvi_term_hotwords_encode,
};

}  // namespace kolvi::fuzz
