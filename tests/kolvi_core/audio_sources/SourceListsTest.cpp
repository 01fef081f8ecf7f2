// The order of offered applications and microphones, and the picker's ticks.
#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

struct Row {
  std::string name;
  std::string request;
  std::optional<std::string> answer;  // nothing: NULL
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name << ": " << row.request; }

class ApplicationList : public testing::TestWithParam<Row> {};

TEST_P(ApplicationList, Ordered) {
  EXPECT_EQ(test::call(kolvi_audio_source_list_applications, GetParam().request.c_str()), GetParam().answer);
}

const Row kApplicationRows[] = {
    {"PlayingFirstThenByLowerCaseName",
     R"({"applications":[{"name":"b"},{"name":"A"},{"name":"c","isPlaying":true}]})",
     R"({"applications":[{"isPlaying":true,"name":"c"},{"name":"A"},{"name":"b"}]})"},
    {"SameLowerCaseKeepsOrder", R"({"applications":[{"name":"Zoom","id":1},{"name":"zoom","id":2}]})",
     R"({"applications":[{"id":1,"name":"Zoom"},{"id":2,"name":"zoom"}]})"},
    {"PlayingStringIsSilent", R"({"applications":[{"name":"b","isPlaying":"true"},{"name":"a"}]})",
     R"({"applications":[{"name":"a"},{"isPlaying":"true","name":"b"}]})"},
    {"CyrillicLowerCased", R"({"applications":[{"name":"яндекс"},{"name":"Браузер"}]})",
     R"({"applications":[{"name":"Браузер"},{"name":"яндекс"}]})"},
    {"ShorterNameFirst", R"({"applications":[{"name":"Mail2"},{"name":"mail"},{"id":3}]})",
     R"({"applications":[{"id":3},{"name":"mail"},{"name":"Mail2"}]})"},
    {"NullIsEmpty", R"({"applications":null})", R"({"applications":[]})"},
    {"ObjectRefused", R"({"applications":{}})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(AudioSources, ApplicationList, testing::ValuesIn(kApplicationRows),
                         [](const auto& info) { return info.param.name; });

class MicrophoneList : public testing::TestWithParam<Row> {};

TEST_P(MicrophoneList, Ordered) {
  EXPECT_EQ(test::call(kolvi_audio_source_list_microphones, GetParam().request.c_str()), GetParam().answer);
}

const Row kMicrophoneRows[] = {
    {"OwnDevicesDropped",
     R"({"devices":[{"name":"Zandurex Aggregate 1"},{"name":"b"},{"name":"B"}],"ownPrefix":"Zandurex Aggregate "})",
     R"({"devices":[{"name":"B"},{"name":"b"}]})"},
    {"EmptyPrefixKeepsAllCaseSensitive", R"({"devices":[{"name":"Zandurex Aggregate 1"},{"name":"b"},{"name":"B"}]})",
     R"({"devices":[{"name":"B"},{"name":"Zandurex Aggregate 1"},{"name":"b"}]})"},
    {"NameEqualToPrefixDropped", R"({"devices":[{"name":"Own "},{"name":"Own"}],"ownPrefix":"Own "})",
     R"({"devices":[{"name":"Own"}]})"},
    {"PrefixOfOtherTypeIsEmpty", R"({"devices":[{"name":"x"}],"ownPrefix":5})", R"({"devices":[{"name":"x"}]})"},
    {"AbsentIsEmpty", R"({})", R"({"devices":[]})"},
    {"StringRefused", R"({"devices":"mic"})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(AudioSources, MicrophoneList, testing::ValuesIn(kMicrophoneRows),
                         [](const auto& info) { return info.param.name; });

class PickerRows : public testing::TestWithParam<Row> {};

TEST_P(PickerRows, Ticked) {
  EXPECT_EQ(test::call(kolvi_source_picker_rows, GetParam().request.c_str()), GetParam().answer);
}

const Row kPickerRows[] = {
    {"MeetingTicksBothLists",
     R"({"mode":"meeting","applications":[{"id":"x"},{"id":"y"}],"microphones":[{"id":"m"}],"application":"x","microphone":"m"})",
     R"({"applications":[{"checked":true,"enabled":true,"source":{"id":"x"}},{"checked":false,"enabled":true,"source":{"id":"y"}}],)"
     R"("microphones":[{"checked":true,"enabled":true,"source":{"id":"m"}}],"noMicrophone":{"checked":false,"enabled":true}})"},
    {"MeetingWithoutMicrophone", R"({"mode":"meeting","applications":[],"microphones":[{"id":"m"}],"microphone":7})",
     R"({"applications":[],"microphones":[{"checked":false,"enabled":true,"source":{"id":"m"}}],)"
     R"("noMicrophone":{"checked":true,"enabled":true}})"},
    {"SubtitlesApplication",
     R"({"mode":"subtitles","applications":[{"id":"x"}],"microphones":[{"id":"x"}],"selected":{"kind":"application","id":"x"}})",
     R"({"applications":[{"checked":true,"enabled":true,"source":{"id":"x"}}],)"
     R"("microphones":[{"checked":false,"enabled":true,"source":{"id":"x"}}],"noMicrophone":{"checked":true,"enabled":false}})"},
    {"SubtitlesMicrophone",
     R"({"mode":"subtitles","applications":[{"id":"m"}],"microphones":[{"id":"m"}],"selected":{"kind":"microphone","id":"m"}})",
     R"({"applications":[{"checked":false,"enabled":true,"source":{"id":"m"}}],)"
     R"("microphones":[{"checked":true,"enabled":true,"source":{"id":"m"}}],"noMicrophone":{"checked":false,"enabled":true}})"},
    {"SelectionWithoutStringIdSelectsNothing",
     R"({"mode":"subtitles","applications":[],"microphones":[{"id":1}],"selected":{"kind":"microphone","id":1}})",
     R"({"applications":[],"microphones":[{"checked":false,"enabled":true,"source":{"id":1}}],)"
     R"("noMicrophone":{"checked":true,"enabled":false}})"},
    {"CapitalisedModeRefused", R"({"mode":"Subtitles","applications":[],"microphones":[]})", std::nullopt},
    {"SingularModeRefused", R"({"mode":"subtitle","applications":[],"microphones":[]})", std::nullopt},
    {"MissingMicrophonesRefused", R"({"mode":"meeting","applications":[]})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(AudioSources, PickerRows, testing::ValuesIn(kPickerRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolvi
