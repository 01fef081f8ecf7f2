#include "kolvi_core.h"
#include "kolvi_core/text/TextRows.h"

namespace kolvi {
namespace {

using test::AnswerRow;

const std::string kRun3 = R"({"deadlineSeconds":3.0,"run":true})";
const std::string kSkip3 = R"({"deadlineSeconds":3.0,"run":false})";
const std::string kRun10 = R"({"deadlineSeconds":10.0,"run":true})";
const std::string kSkip10 = R"({"deadlineSeconds":10.0,"run":false})";

using Plan = test::AnswerTable<kolvi_whole_pass_plan>;
TEST_P(Plan, Answers) { check(); }

const AnswerRow kPlanRows[] = {
    {"UnmeasuredRuns", R"({"audioSeconds":30,"overflowed":false})", kRun3},
    {"PredictedTooSlow", R"({"audioSeconds":30,"overflowed":false,"recognitionSecondsPerAudioSecond":0.2})", kSkip3},
    {"PredictedFast", R"({"audioSeconds":30,"overflowed":false,"recognitionSecondsPerAudioSecond":0.05})", kRun3},
    {"PredictedExactlyDeadline", R"({"audioSeconds":20,"overflowed":false,"recognitionSecondsPerAudioSecond":0.15})",
     kRun3},
    {"RateNullIsUnmeasured", R"({"audioSeconds":5,"overflowed":false,"recognitionSecondsPerAudioSecond":null})", kRun3},
    {"ZeroSecondsSkipped", R"({"audioSeconds":0,"overflowed":false})", kSkip3},
    {"NegativeSecondsSkipped", R"({"audioSeconds":-1,"overflowed":false})", kSkip3},
    {"SixtySecondsQualify", R"({"audioSeconds":60,"overflowed":false})", kRun3},
    {"JustOverSixtySkipped", R"({"audioSeconds":60.5,"overflowed":false})", kSkip3},
    {"LongSkipped", R"({"audioSeconds":90,"overflowed":false})", kSkip3},
    {"OverflowSkipped", R"({"audioSeconds":10,"overflowed":true})", kSkip3},
    {"FallbackRunsLong", R"({"audioSeconds":90,"overflowed":false,"fallback":true})", kRun10},
    {"FallbackIgnoresRate",
     R"({"audioSeconds":90,"overflowed":false,"fallback":true,"recognitionSecondsPerAudioSecond":5})", kRun10},
    {"FallbackZeroSecondsSkipped", R"({"audioSeconds":0,"overflowed":false,"fallback":true})", kSkip10},
    {"FallbackOverflowSkipped", R"({"audioSeconds":10,"overflowed":true,"fallback":true})", kSkip10},
    {"FallbackNullIsFalse", R"({"audioSeconds":90,"overflowed":false,"fallback":null})", kSkip3},
    {"SecondsMissingRefused", R"({"overflowed":false})", std::nullopt},
    {"SecondsTextRefused", R"({"audioSeconds":"30","overflowed":false})", std::nullopt},
    {"OverflowedMissingRefused", R"({"audioSeconds":30})", std::nullopt},
    {"OverflowedNullRefused", R"({"audioSeconds":30,"overflowed":null})", std::nullopt},
    {"FallbackNumberRefused", R"({"audioSeconds":30,"overflowed":false,"fallback":1})", std::nullopt},
    {"RateTextRefused", R"({"audioSeconds":30,"overflowed":false,"recognitionSecondsPerAudioSecond":"x"})",
     std::nullopt},
    {"ArrayRefused", R"([30,false])", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Text, Plan, testing::ValuesIn(kPlanRows), test::row_name);

using Pick = test::AnswerTable<kolvi_whole_pass_pick>;
TEST_P(Pick, Answers) { check(); }

const AnswerRow kPickRows[] = {
    {"WholeWinsTrimmed", R"({"joined":"a","whole":"  whole text\n"})", R"({"source":"whole","text":"whole text"})"},
    {"BlankWholeLoses", R"({"joined":" joined ","whole":" \n "})", R"({"source":"joined","text":" joined "})"},
    {"NullWholeLoses", R"({"joined":"j","whole":null})", R"({"source":"joined","text":"j"})"},
    {"AbsentWholeLoses", R"({"joined":"j"})", R"({"source":"joined","text":"j"})"},
    {"JoinedMissingRefused", R"({"whole":"w"})", std::nullopt},
    {"WholeNumberRefused", R"({"joined":"j","whole":1})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Text, Pick, testing::ValuesIn(kPickRows), test::row_name);

}  // namespace
}  // namespace kolvi
