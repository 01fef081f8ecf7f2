#include "ffi/CString.h"
#include "kolvi_core.h"
#include "text/DictationTail.h"
#include "text/PhraseLanguageArbiter.h"
#include "text/ReplacementDictionary.h"
#include "text/ReplacementSegments.h"
#include "text/TermImprovement.h"
#include "text/TermJudge.h"
#include "text/TermJudgeModel.h"
#include "text/TermPresets.h"
#include "text/TranscriptAccumulator.h"
#include "text/TranscriptOverlap.h"
#include "text/TranscriptSeam.h"
#include "text/UnknownToken.h"
#include "text/VoicePunctuation.h"
#include "text/WholePass.h"

using namespace kolvi;

extern "C" char* kolvi_dictation_transcript_seam(const char* request) {
  return ffi::answer_request(request, text::transcript_seam);
}

extern "C" char* kolvi_dictation_transcript_join(const char* request) {
  return ffi::answer_request(request, text::transcript_join);
}

extern "C" char* kolvi_dictation_transcript_dedupe_overlap(const char* request) {
  return ffi::answer_request(request, text::transcript_dedupe_overlap);
}

extern "C" char* kolvi_transcript_accumulator_append(const char* request) {
  return ffi::answer_request(request, text::transcript_accumulator_append);
}

extern "C" char* kolvi_voice_punctuation_apply(const char* request) {
  return ffi::answer_request(request, text::voice_punctuation_apply);
}

extern "C" char* kolvi_whole_pass_plan(const char* request) {
  return ffi::answer_request(request, text::whole_pass_plan);
}

extern "C" char* kolvi_whole_pass_pick(const char* request) {
  return ffi::answer_request(request, text::whole_pass_pick);
}

extern "C" char* kolvi_dictation_tail_budget(const char* request) {
  return ffi::answer_request(request, text::dictation_tail_budget);
}

extern "C" char* kolvi_dictation_tail_constants(void) { return ffi::answer_constant(text::dictation_tail_constants); }

extern "C" char* kolvi_replacements_apply(const char* request) {
  return ffi::answer_request(request, text::replacements_apply);
}

extern "C" char* kolvi_replacements_apply_with_offsets(const char* request) {
  return ffi::answer_request(request, text::replacements_apply_with_offsets);
}

extern "C" char* kolvi_replacements_rebuild_segments(const char* request) {
  return ffi::answer_request(request, text::replacements_rebuild_segments);
}

extern "C" char* kolvi_unknown_token_clean(const char* request) {
  return ffi::answer_request(request, text::unknown_token_clean);
}

extern "C" char* kolvi_phrase_language_arbitrate(const char* request) {
  return ffi::answer_request(request, text::phrase_language_arbitrate);
}

extern "C" char* kolvi_term_preset_active_terms(const char* request) {
  return ffi::answer_request(request, text::term_preset_active_terms);
}

extern "C" char* kolvi_term_preset_constants(void) { return ffi::answer_constant(text::term_preset_constants); }

extern "C" char* kolvi_term_preset_safe_identifier(const char* request) {
  return ffi::answer_request(request, text::term_preset_safe_identifier);
}

extern "C" char* kolvi_term_vocabulary_language(const char* request) {
  return ffi::answer_request(request, text::term_vocabulary_language);
}

extern "C" char* kolvi_term_improvement_plan(const char* request) {
  return ffi::answer_request(request, text::term_improvement_plan);
}

extern "C" char* kolvi_term_judge_limits(void) { return ffi::answer_constant(text::term_judge_limits); }

extern "C" char* kolvi_term_judge_model_manifest(void) {
  return ffi::answer_constant(text::term_judge_model_manifest);
}

extern "C" char* kolvi_term_judge_prompt(const char* request) {
  return ffi::answer_request(request, text::term_judge_prompt);
}

extern "C" char* kolvi_term_judge_verdict(const char* request) {
  return ffi::answer_request(request, text::term_judge_verdict);
}
