#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using test::AnswerRow;

class TryoutReadiness : public testing::TestWithParam<AnswerRow> {};

TEST_P(TryoutReadiness, Judges) {
  EXPECT_EQ(test::call(kolvi_tryout_readiness, GetParam().request.c_str()), GetParam().answer);
}

constexpr const char* kDownloadingNoProgress = R"({"kind":"downloading","progress":null,"stage":"downloading"})";
constexpr const char* kUnavailable = R"({"kind":"unavailable","stage":"unavailable"})";

const AnswerRow kReadinessRows[] = {
    {"NothingReportedIsChecking", R"({"states":{}})", kDownloadingNoProgress},
    {"NoResourcesIsReady", R"({"states":{},"resources":[]})", R"({"kind":"ready","stage":"ready"})"},
    {"SmallestProgress",
     R"({"states":{"parakeet":{"kind":"downloading","progress":0.4},"vad":{"kind":"downloading","progress":0.9},"apple-speech-en":{"kind":"ready"}}})",
     R"({"kind":"downloading","progress":0.4,"stage":"downloading"})"},
    {"ProgressOfQueuedIgnored",
     R"({"states":{"parakeet":{"kind":"queued","progress":0.1},"vad":{"kind":"downloading","progress":1},"apple-speech-en":{"kind":"ready"}}})",
     R"({"kind":"downloading","progress":1.0,"stage":"downloading"})"},
    {"NonNumericProgressIgnored",
     R"({"states":{"parakeet":{"kind":"downloading","progress":"0.5"}},"resources":["parakeet"]})",
     kDownloadingNoProgress},
    {"PendingOutranksOpening",
     R"({"states":{"parakeet":{"kind":"opening"},"vad":{"kind":"ready"},"apple-speech-en":{"kind":"downloading"}}})",
     kDownloadingNoProgress},
    {"AllOpening",
     R"({"states":{"parakeet":{"kind":"opening"},"vad":{"kind":"opening"},"apple-speech-en":{"kind":"opening"}}})",
     R"({"kind":"downloading","progress":null,"stage":"opening"})"},
    {"AllReady", R"({"states":{"parakeet":{"kind":"ready"},"vad":{"kind":"ready"},"apple-speech-en":{"kind":"ready"}}})",
     R"({"kind":"ready","stage":"ready"})"},
    {"FailedFirst", R"({"states":{"parakeet":{"kind":"failed"},"vad":{"kind":"downloading"}}})", kUnavailable},
    {"FailedLater", R"({"states":{"parakeet":{"kind":"downloading"},"apple-speech-en":{"kind":"failed"}}})",
     kUnavailable},
    {"NotDownloaded", R"({"states":{"vad":{"kind":"notDownloaded"}}})", kUnavailable},
    {"UnknownKindBroken", R"({"states":{"vad":{"kind":"Ready"}}})", kUnavailable},
    {"PlainStringStateIsChecking",
     R"({"states":{"parakeet":"ready","vad":{"kind":"ready"},"apple-speech-en":{"kind":"ready"}}})",
     kDownloadingNoProgress},
    {"KindNotStringIsChecking", R"({"states":{"x":{"kind":1}},"resources":["x"]})", kDownloadingNoProgress},
    {"ResourcesNotArrayMeansDefault", R"({"states":{"parakeet":{"kind":"failed"}},"resources":"vad"})", kUnavailable},
    {"OwnResources", R"({"states":{"ctc":{"kind":"ready"}},"resources":["ctc"]})",
     R"({"kind":"ready","stage":"ready"})"},
    {"StatesMissingRefused", R"({"resources":[]})", std::nullopt},
    {"StatesArrayRefused", R"({"states":[]})", std::nullopt},
    {"ResourceNumberRefused", R"({"states":{},"resources":["vad",2]})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, TryoutReadiness, testing::ValuesIn(kReadinessRows), test::row_name);

class TryoutExit : public testing::TestWithParam<AnswerRow> {};

TEST_P(TryoutExit, Chooses) {
  EXPECT_EQ(test::call(kolvi_tryout_exit_choice, GetParam().request.c_str()), GetParam().answer);
}

const AnswerRow kExitRows[] = {
    {"Downloading", R"({"stage":"downloading","dictationWarmingUp":true})", R"({"choice":"downloading"})"},
    {"OpeningNotWarming", R"({"stage":"opening","dictationWarmingUp":false})", R"({"choice":"warming"})"},
    {"ReadyWarming", R"({"stage":"ready","dictationWarmingUp":true})", R"({"choice":"warming"})"},
    {"Ready", R"({"stage":"ready","dictationWarmingUp":false})", R"({"choice":"ready"})"},
    {"Unavailable", R"({"stage":"unavailable","dictationWarmingUp":true})", R"({"choice":"unavailable"})"},
    {"UnknownStageRefused", R"({"stage":"warming","dictationWarmingUp":true})", std::nullopt},
    {"WarmingMissingRefused", R"({"stage":"ready"})", std::nullopt},
    {"WarmingNumberRefused", R"({"stage":"ready","dictationWarmingUp":0})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, TryoutExit, testing::ValuesIn(kExitRows), test::row_name);

}  // namespace
}  // namespace kolvi
