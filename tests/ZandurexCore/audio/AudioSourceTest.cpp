#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "audio/AudioSource.h"

namespace zandurex {
namespace {

struct DecodeRow {
  std::string name;
  std::string json;
  std::optional<AudioSource> decoded;  // nothing: refused
};

class AudioSourceDecodeTest : public testing::TestWithParam<DecodeRow> {};

TEST_P(AudioSourceDecodeTest, NeedsExactlyOneCaseWithItsFields) {
  const auto json = nlohmann::json::parse(GetParam().json);
  if (GetParam().decoded) {
    EXPECT_EQ(json.get<AudioSource>(), *GetParam().decoded);
  } else {
    EXPECT_THROW(json.get<AudioSource>(), nlohmann::json::exception);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, AudioSourceDecodeTest,
    testing::Values(
        DecodeRow{"Application", R"({"application":{"bundlePath":"/usr/bin/vlc","name":"VLC"}})",
                  AudioSource::application("/usr/bin/vlc", "VLC")},
        DecodeRow{"UnknownKeysIgnored",
                  R"({"inputDevice":{"uid":"mic","name":"Mic","x":1},"extra":true})",
                  AudioSource::inputDevice("mic", "Mic")},
        DecodeRow{"SystemOutput", R"({"systemOutput":{"name":"Всё"}})",
                  AudioSource::systemOutput("Всё")},
        DecodeRow{"TwoCases",
                  R"({"application":{"bundlePath":"a","name":"A"},"inputDevice":{"uid":"m","name":"M"}})",
                  std::nullopt},
        DecodeRow{"NoCase", R"({"other":{}})", std::nullopt},
        DecodeRow{"MissingName", R"({"inputDevice":{"uid":"mic"}})", std::nullopt},
        DecodeRow{"NameNotAString", R"({"inputDevice":{"uid":"mic","name":3}})", std::nullopt},
        DecodeRow{"NotAnObject", R"(["inputDevice"])", std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(AudioSourceTest, RoundTripsAndComparesNamesToo) {
  for (const auto& source :
       {AudioSource::application("/usr/bin/vlc", "VLC"), AudioSource::inputDevice("mic", "Mic"),
        AudioSource::systemOutput("Всё")}) {
    EXPECT_EQ(nlohmann::json(source).get<AudioSource>(), source);
  }
  EXPECT_NE(AudioSource::inputDevice("mic", "Mic"), AudioSource::inputDevice("mic", "USB"));
  EXPECT_NE(AudioSource::application("a", "A"), AudioSource::application("a", "B"));
  const std::unordered_set<AudioSource> set{AudioSource::inputDevice("mic", "Mic"),
                                            AudioSource::inputDevice("mic", "Mic")};
  EXPECT_EQ(set.size(), 1u);
  EXPECT_EQ(AudioSource::systemOutput("Всё").displayName(), "Всё");
  EXPECT_FALSE(AudioSource::systemOutput("Всё").isMicrophone());
  EXPECT_TRUE(AudioSource::inputDevice("mic", "Mic").isMicrophone());
}

}  // namespace
}  // namespace zandurex
