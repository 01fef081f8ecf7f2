#pragma once
// Every exported request function of the core library; each one also has a
// seed request in fuzz/corpus/<function>.json.
#include <array>

#include "kolvi_core.h"

namespace kolvi::fuzz {

inline constexpr std::array kRequestFunctions = {
    kolvi_interface_language,
    kolvi_dictation_transcript_seam,
    kolvi_dictation_transcript_join,
    kolvi_dictation_transcript_dedupe_overlap,
    kolvi_transcript_accumulator_append,
    kolvi_voice_punctuation_apply,
    kolvi_whole_pass_plan,
    kolvi_whole_pass_pick,
    kolvi_dictation_tail_budget,
    kolvi_replacements_apply,
    kolvi_replacements_apply_with_offsets,
    kolvi_replacements_rebuild_segments,
    kolvi_unknown_token_clean,
    kolvi_phrase_language_arbitrate,
    kolvi_term_preset_active_terms,
    kolvi_term_preset_safe_identifier,
    kolvi_term_vocabulary_language,
    kolvi_term_improvement_plan,
    kolvi_term_judge_prompt,
    kolvi_term_judge_verdict,
};

}  // namespace kolvi::fuzz
