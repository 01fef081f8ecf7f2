// The dictation settings record through its exported operations: decoding what
// was stored (older forms included), clamping, and the form to store.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerFields.h"

namespace kolvi {
namespace {

using nlohmann::json;
using test::AnswerRow;
using test::kRefused;

json defaults() { return json::parse(test::call_constant(kolvi_dictation_settings_default)); }

json answer_of(test::RequestFunction function, const json& request) {
  const auto answer = test::call(function, request.dump().c_str());
  return answer ? json::parse(*answer) : json();
}

// ---- decoding ----

class Decode : public testing::TestWithParam<AnswerRow> {};

TEST_P(Decode, Fields) {
  test::expect_fields(test::call(kolvi_dictation_settings_decode, GetParam().request.c_str()), GetParam().fields);
}

const AnswerRow kDecodeRows[] = {
    {"MuteFlagGivesFullAttenuation", R"({"mutePlaybackDuringDictation":true})",
     {{{"/playbackAttenuationPercent", "100"}}}},
    {"MuteFlagFalseGivesNone", R"({"mutePlaybackDuringDictation":false})", {{{"/playbackAttenuationPercent", "0"}}}},
    {"PercentWinsOverMuteFlag", R"({"playbackAttenuationPercent":30,"mutePlaybackDuringDictation":true})",
     {{{"/playbackAttenuationPercent", "30"}}}},
    {"NullPercentAsksMuteFlag", R"({"playbackAttenuationPercent":null,"mutePlaybackDuringDictation":true})",
     {{{"/playbackAttenuationPercent", "100"}}}},
    {"PercentAboveHundredClamped", R"({"playbackAttenuationPercent":250})", {{{"/playbackAttenuationPercent", "100"}}}},
    {"NegativePercentClamped", R"({"playbackAttenuationPercent":-5})", {{{"/playbackAttenuationPercent", "0"}}}},
    {"FractionalPercentRefused", R"({"playbackAttenuationPercent":50.0})", kRefused},
    {"MuteFlagOfOtherTypeRefused", R"({"mutePlaybackDuringDictation":"yes"})", kRefused},
    {"StartSoundIsStopDefault", R"({"soundForPlainDictation":"glass"})",
     {{{"/soundForPlainDictation", R"("glass")"}, {"/stopSoundForPlainDictation", R"("glass")"}}}},
    {"UnknownStartSoundIsNone", R"({"soundForPlainDictation":"chime"})",
     {{{"/soundForPlainDictation", R"("none")"}, {"/stopSoundForPlainDictation", R"("none")"}}}},
    {"UnknownStopSoundFollowsStart", R"({"soundForPlainDictation":"frog","stopSoundForPlainDictation":"Pop"})",
     {{{"/stopSoundForPlainDictation", R"("frog")"}}}},
    {"SoundNumberRefused", R"({"soundForPlainDictation":3})", kRefused},
    {"PasteDelayKeptUnclamped", R"({"pasteDelayMilliseconds":5000})", {{{"/pasteDelayMilliseconds", "5000"}}}},
    {"PasteDelayFractionRefused", R"({"pasteDelayMilliseconds":60.5})", kRefused},
    {"PasteDelayBeyondInt64Refused", R"({"pasteDelayMilliseconds":9223372036854775808})", kRefused},
    {"SilenceThresholdAlwaysHalf", R"({"vadSilenceThresholdSeconds":1.5})", {{{"/vadSilenceThresholdSeconds", "0.5"}}}},
    {"SecretarySilenceKeptOnDecode", R"({"vadSilenceForSecretarySeconds":10})",
     {{{"/vadSilenceForSecretarySeconds", "10.0"}}}},
    {"SecretarySilenceStringRefused", R"({"vadSilenceForSecretarySeconds":"1"})", kRefused},
    {"LiveTextNonBooleanIsTrue", R"({"liveText":"no"})", {{{"/liveText", "true"}}}},
    {"LiveTextFalseKept", R"({"liveText":false})", {{{"/liveText", "false"}}}},
    {"RepairsTrueKept", R"({"repairsRecognisedText":true})", {{{"/repairsRecognisedText", "true"}}}},
    {"RepairsStringRefused", R"({"repairsRecognisedText":"yes"})", kRefused},
    {"BoostsStringRefused", R"({"boostsTermsWhileRecognising":1})", kRefused},
    {"HudWidthClamped", R"({"hudWidth":1200})", {{{"/hudWidth", "900.0"}}}},
    {"HudWidthNotNumberIsZero", R"({"hudWidth":"wide"})", {{{"/hudWidth", "0.0"}}}},
    {"ComboWithoutKeyCode", R"({"comboForCopyLastDictation":{"keyCode":null,"modifiers":8}})",
     {{{"/comboForCopyLastDictation", R"({"modifiers":8})"}}}},
    {"ComboExtraMemberDropped", R"({"comboForPromptDictation":{"keyCode":49,"modifiers":2,"extra":true}})",
     {{{"/comboForPromptDictation", R"({"keyCode":49,"modifiers":2})"}}}},
    {"ComboNegativeKeyCodeKept", R"({"comboForPromptDictation":{"keyCode":-1,"modifiers":2}})",
     {{{"/comboForPromptDictation", R"({"keyCode":-1,"modifiers":2})"}}}},
    {"ComboNullTakesDefault", R"({"comboForReportLastDictation":null})",
     {{{"/comboForReportLastDictation", R"({"keyCode":11,"modifiers":7})"}}}},
    {"ComboWithoutModifiersRefused", R"({"comboForCopyLastDictation":{"keyCode":9}})", kRefused},
    {"ComboFractionalKeyCodeRefused", R"({"comboForCopyLastDictation":{"keyCode":49.0,"modifiers":2}})", kRefused},
    {"ComboStringKeyCodeRefused", R"({"comboForCopyLastDictation":{"keyCode":"49","modifiers":2}})", kRefused},
    {"ComboArrayRefused", R"({"comboForReportLastDictation":[49,2]})", kRefused},
    {"OlderRowComboWithoutModifiersRefused", R"({"comboForPlainDictation":{"keyCode":49}})", kRefused},
    {"ArrayRequestRefused", R"([])", kRefused},
};

INSTANTIATE_TEST_SUITE_P(DictationSettings, Decode, testing::ValuesIn(kDecodeRows), test::row_name);

TEST(DictationSettingsDecode, EmptyObjectIsDefaultsWithSilentSoundsAndNoAttenuation) {
  auto expected = defaults();
  expected["soundForPlainDictation"] = "none";
  expected["stopSoundForPlainDictation"] = "none";
  expected["playbackAttenuationPercent"] = 0;
  EXPECT_EQ(answer_of(kolvi_dictation_settings_decode, json::object()).dump(), expected.dump());
}

TEST(DictationSettingsDecode, DefaultsHaveNoConflictsAndNoOlderMembers) {
  const auto settings = defaults();
  EXPECT_EQ(settings["triggerConflicts"], json::array());
  EXPECT_FALSE(settings.contains("mutePlaybackDuringDictation"));
  EXPECT_FALSE(settings.contains("comboForPlainDictation"));
  EXPECT_EQ(settings["voiceCommands"].size(), 21U);
  EXPECT_EQ(answer_of(kolvi_dictation_settings_decode, {{"mutePlaybackDuringDictation", true}})
                .contains("mutePlaybackDuringDictation"),
            false);
}

// ---- voice commands ----

TEST(DictationSettingsVoiceCommands, MissingDefaultPhraseIsAppendedAtTheEnd) {
  const auto builtIn = defaults()["voiceCommands"];
  json stored = builtIn;
  const auto dash = stored[11];
  ASSERT_EQ(dash["spoken"], "тире");
  stored.erase(11);
  // Another letter case and a disabled command both count as present.
  stored[0]["spoken"] = "Точка С Запятой";
  stored[1]["enabled"] = false;

  const auto decoded = answer_of(kolvi_dictation_settings_decode, {{"voiceCommands", stored}})["voiceCommands"];
  json expected = stored;
  expected.push_back(dash);
  EXPECT_EQ(decoded, expected);
}

TEST(DictationSettingsVoiceCommands, OwnCommandsComeFirst) {
  const json own = {{{"spoken", "смайлик"}, {"insertion", ":)"}, {"enabled", true}, {"note", "dropped"}}};
  const auto decoded = answer_of(kolvi_dictation_settings_decode, {{"voiceCommands", own}})["voiceCommands"];
  ASSERT_EQ(decoded.size(), 22U);
  EXPECT_EQ(decoded[0], json({{"spoken", "смайлик"}, {"insertion", ":)"}, {"enabled", true}}));
  EXPECT_EQ(decoded[1], defaults()["voiceCommands"][0]);
}

TEST(DictationSettingsVoiceCommands, EmptyListStaysEmptyAndMalformedListGivesDefaults) {
  EXPECT_EQ(answer_of(kolvi_dictation_settings_decode, {{"voiceCommands", json::array()}})["voiceCommands"],
            json::array());
  const auto builtIn = defaults()["voiceCommands"];
  for (const auto& malformed : {json::parse(R"([{"spoken":"x","insertion":"y"}])"), json("точка"), json(nullptr)}) {
    EXPECT_EQ(answer_of(kolvi_dictation_settings_decode, {{"voiceCommands", malformed}})["voiceCommands"], builtIn)
        << malformed.dump();
  }
}

// ---- clamping ----

struct ClampRow {
  std::string name;
  json patch;  // merged into the defaults; null removes a member
  test::Fields fields;
};

class Clamp : public testing::TestWithParam<ClampRow> {};

TEST_P(Clamp, Fields) {
  auto settings = defaults();
  settings.merge_patch(GetParam().patch);
  test::expect_fields(test::call(kolvi_dictation_settings_clamp, settings.dump().c_str()), GetParam().fields);
}

const ClampRow kClampRows[] = {
    {"PasteDelayToMaximum", {{"pasteDelayMilliseconds", 5000}}, {{{"/pasteDelayMilliseconds", "1000"}}}},
    {"PasteDelayToMinimum", {{"pasteDelayMilliseconds", -3}}, {{{"/pasteDelayMilliseconds", "0"}}}},
    {"AttenuationToHundred", {{"playbackAttenuationPercent", 250}}, {{{"/playbackAttenuationPercent", "100"}}}},
    {"SecretarySilenceToMinimum", {{"vadSilenceForSecretarySeconds", 0.1}}, {{{"/vadSilenceForSecretarySeconds", "0.2"}}}},
    {"SecretarySilenceToMaximum", {{"vadSilenceForSecretarySeconds", 5}}, {{{"/vadSilenceForSecretarySeconds", "3.0"}}}},
    {"SoundOutsideListKept", {{"soundForPlainDictation", "chime"}}, {{{"/soundForPlainDictation", R"("chime")"}}}},
    {"VoiceCommandsCopiedUnchanged", {{"voiceCommands", "anything"}}, {{{"/voiceCommands", R"("anything")"}}}},
    {"FlagsOfOtherTypesDefaulted",
     {{"liveText", "x"}, {"repairsRecognisedText", "x"}, {"boostsTermsWhileRecognising", "x"}},
     {{{"/liveText", "true"}, {"/repairsRecognisedText", "null"}, {"/boostsTermsWhileRecognising", "false"}}}},
    {"HudScaleClamped", {{"hudScale", 5}}, {{{"/hudScale", "2.0"}}}},
    {"ReportComboNullDefaulted", {{"comboForReportLastDictation", nullptr}},
     {{{"/comboForReportLastDictation", R"({"keyCode":11,"modifiers":7})"}}}},
    {"MissingVoiceCommandsRefused", {{"voiceCommands", nullptr}}, kRefused},
    {"MissingCopyComboRefused", {{"comboForCopyLastDictation", nullptr}}, kRefused},
    {"UnreadablePromptComboRefused", {{"comboForPromptDictation", {{"modifiers", nullptr}}}}, kRefused},
    {"UnreadableReportComboRefused", {{"comboForReportLastDictation", "⌘B"}}, kRefused},
    {"MissingPasteDelayRefused", {{"pasteDelayMilliseconds", nullptr}}, kRefused},
    {"FractionalAttenuationRefused", {{"playbackAttenuationPercent", 50.5}}, kRefused},
    {"SoundNumberRefused", {{"stopSoundForPlainDictation", 2}}, kRefused},
    {"SecretarySilenceStringRefused", {{"vadSilenceForSecretarySeconds", "0.3"}}, kRefused},
    {"OlderRowComboWithoutModifiersRefused",
     {{"triggers", nullptr}, {"comboForPlainDictation", {{"keyCode", 49}}}}, kRefused},
};

void PrintTo(const ClampRow& row, std::ostream* out) { *out << row.name << ": " << row.patch.dump(); }

INSTANTIATE_TEST_SUITE_P(DictationSettings, Clamp, testing::ValuesIn(kClampRows),
                         [](const auto& info) { return info.param.name; });

TEST(DictationSettingsClamp, DefaultsComeBackUnchanged) {
  EXPECT_EQ(answer_of(kolvi_dictation_settings_clamp, defaults()).dump(), defaults().dump());
}

// ---- storing ----

TEST(DictationSettingsEncode, KeepsUnknownMembersAndNormalisesHudMembers) {
  const auto stored = answer_of(kolvi_dictation_settings_encode,
                                {{"custom", {1, 2}}, {"hudDraftPresentation", "ring"}, {"mutePlaybackDuringDictation", true}});
  EXPECT_EQ(stored["custom"], json({1, 2}));
  EXPECT_EQ(stored["mutePlaybackDuringDictation"], true);
  EXPECT_EQ(stored["hudDraftPresentation"], "hidden");
  EXPECT_EQ(stored["hudLevelStyle"], "bar");
  EXPECT_FALSE(stored.contains("pasteDelayMilliseconds"));  // nothing else is filled in
}

TEST(DictationSettingsEncode, RewritesRowCombinationsFromTheTableAndDropsOlderSwitches) {
  const json request = {
      {"triggers",
       {{"pushToTalk", {{"key", {{"kind", "modifier"}, {"side", "rightOption"}}}}},
        {"pushToTalkTranslated", {{"key", {{"kind", "key"}, {"keyCode", 0}}}}},
        {"handsFree", {{"key", {{"kind", "key"}, {"keyCode", 49}}}, {"gesture", "tapHold"}}},
        {"handsFreeTranslated", {{"key", {{"kind", "modifierSet"}, {"modifiers", {"shift", "command"}}}}}}}},
      {"comboForPlainDictation", {{"keyCode", 1}, {"modifiers", 1}}},
      {"spaceHoldLegacy", true},
      {"spaceTapHoldLegacy", true},
      {"bareKeyForPlainDictation", {{"keyCode", 96}, {"modifiers", 0}}},
      {"triggerConflicts", json::array()},
      {"hudLevelStyle", "layers"}};
  const auto stored = answer_of(kolvi_dictation_settings_encode, request);
  // A one-sided modifier and a bare A have no combination; a bare Space on a
  // hands-free row is written as "not set" for older readers.
  EXPECT_EQ(stored["comboForHoldPlainDictation"], json({{"modifiers", 0}}));
  EXPECT_EQ(stored["comboForHoldTranslatedDictation"], json({{"modifiers", 0}}));
  EXPECT_EQ(stored["comboForPlainDictation"], json({{"modifiers", 0}}));
  EXPECT_EQ(stored["comboForTranslatedDictation"], json({{"modifiers", 9}}));
  EXPECT_EQ(stored["triggers"]["handsFree"]["gesture"], "tapHold");
  EXPECT_EQ(stored["triggers"]["handsFree"]["ms"], 300);
  EXPECT_EQ(stored["hudLevelStyle"], "wave");
  for (const auto* dropped : {"spaceHoldLegacy", "spaceTapHoldLegacy", "bareKeyForPlainDictation", "triggerConflicts"}) {
    EXPECT_FALSE(stored.contains(dropped)) << dropped;
  }
}

TEST(DictationSettingsEncode, OlderFormTurnsIntoATable) {
  const auto stored = answer_of(kolvi_dictation_settings_encode,
                                {{"spaceTapHoldLegacy", true}, {"comboForPlainDictation", {{"keyCode", 49}, {"modifiers", 2}}}});
  EXPECT_EQ(stored["triggers"]["handsFree"],
            json::parse(R"({"gesture":"tapHold","key":{"keyCode":49,"kind":"key"},"ms":180})"));
  EXPECT_EQ(stored["comboForPlainDictation"], json({{"modifiers", 0}}));
  EXPECT_EQ(stored["comboForHoldPlainDictation"], json({{"keyCode", 49}, {"modifiers", 2}}));
}

TEST(DictationSettingsEncode, UnreadableOlderFormRefused) {
  EXPECT_EQ(test::call(kolvi_dictation_settings_encode, R"({"comboForPlainDictation":{"keyCode":49}})"), std::nullopt);
  EXPECT_EQ(test::call(kolvi_dictation_settings_encode, R"("settings")"), std::nullopt);
}

// ---- constants ----

TEST(DictationSettingsChoices, ConstantTable) {
  EXPECT_EQ(
      test::call_constant(kolvi_dictation_settings_choices),
      R"({"hudDraftPresentations":["hidden","line","chips"],"hudLevelStyles":["wave","bars","ribbon","dots","bar"],)"
      R"("hudLevelStylesMac":["wave","bars","ribbon","dots","bar","timeline","spectrum","marquee"],)"
      R"("hudMaximumWidth":900.0,"hudPauseMaximumSeconds":2.0,"hudRadarGlowStep":0.05,"hudScaleStep":0.05,)"
      R"("maximumHUDRadarGlow":1.0,"maximumHUDScale":2.0,"maximumPasteDelayMilliseconds":1000,)"
      R"("maximumVadSilenceSeconds":3.0,"minimumHUDRadarGlow":0.0,"minimumHUDScale":0.75,)"
      R"("minimumPasteDelayMilliseconds":0,"minimumVadSilenceSeconds":0.2,)"
      R"("sounds":["none","tink","blow","pop","glass","funk","hero","frog","basso","bottle","purr","ping",)"
      R"("submarine","sosumi","morse"],)"
      R"("triggerBareKeyCodes":[49,122,120,99,118,96,97,98,100,101,109,103,111,105,107,113,106,64,79,80,90,36,)"
      R"(48,51,53,57,71,76,102,104,114,115,116,117,119,121,123,124,125,126,127],)"
      R"("triggerFunctionKeyCodes":[122,120,99,118,96,97,98,100,101,109,103,111,105,107,113,106,64,79,80,90],)"
      R"("triggerTiming":{"defaultSendDoubleGapMs":400,"defaultSendWindowMs":3000,"defaultTapGapMs":300,)"
      R"("modifierHoldMs":300,"row":{"max":1500,"min":0},"sendDoubleGap":{"max":800,"min":200},)"
      R"("sendWindow":{"max":10000,"min":1000},"step":50,"tapGap":{"max":600,"min":150}},"vadSilenceStepSeconds":0.05})");
}

TEST(DictationSettingsChoices, FirstRunDefaults) {
  EXPECT_EQ(test::call_constant(kolvi_first_run_defaults), R"({"termPresetID":"developers"})");
}

}  // namespace
}  // namespace kolvi
