// Every request function of the dictation text rules refuses what the calling
// convention refuses, before its own rule runs.
#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

struct Export {
  std::string name;
  test::RequestFunction function;
};

void PrintTo(const Export& row, std::ostream* os) { *os << row.name; }

class TextConvention : public testing::TestWithParam<Export> {};

TEST_P(TextConvention, RefusesUnreadableRequests) {
  const auto function = GetParam().function;
  EXPECT_EQ(function(nullptr), nullptr);
  for (const char* request : {"", "{", "{}x", "{\"text\":\"\xC3\x28\"}", "{} {}"}) {
    EXPECT_EQ(test::call(function, request), std::nullopt) << request;
  }
}

const Export kExports[] = {
    {"DictationTranscriptSeam", kolvi_dictation_transcript_seam},
    {"DictationTranscriptJoin", kolvi_dictation_transcript_join},
    {"DictationTranscriptDedupeOverlap", kolvi_dictation_transcript_dedupe_overlap},
    {"TranscriptAccumulatorAppend", kolvi_transcript_accumulator_append},
    {"VoicePunctuationApply", kolvi_voice_punctuation_apply},
    {"WholePassPlan", kolvi_whole_pass_plan},
    {"WholePassPick", kolvi_whole_pass_pick},
    {"DictationTailBudget", kolvi_dictation_tail_budget},
    {"ReplacementsApply", kolvi_replacements_apply},
    {"ReplacementsApplyWithOffsets", kolvi_replacements_apply_with_offsets},
    {"ReplacementsRebuildSegments", kolvi_replacements_rebuild_segments},
    {"UnknownTokenClean", kolvi_unknown_token_clean},
    {"PhraseLanguageArbitrate", kolvi_phrase_language_arbitrate},
    {"TermPresetActiveTerms", kolvi_term_preset_active_terms},
    {"TermPresetSafeIdentifier", kolvi_term_preset_safe_identifier},
    {"TermVocabularyLanguage", kolvi_term_vocabulary_language},
    {"TermImprovementPlan", kolvi_term_improvement_plan},
    {"TermJudgePrompt", kolvi_term_judge_prompt},
    {"TermJudgeVerdict", kolvi_term_judge_verdict},
};

INSTANTIATE_TEST_SUITE_P(Text, TextConvention, testing::ValuesIn(kExports),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolvi
