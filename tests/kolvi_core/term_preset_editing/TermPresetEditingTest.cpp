#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using test::FunctionRow;

class TermPresetEditing : public testing::TestWithParam<FunctionRow> {};

TEST_P(TermPresetEditing, Answers) {
  EXPECT_EQ(test::call(GetParam().function, GetParam().request.c_str()), GetParam().answer);
}

// "-copy" has five characters: a 59-character base makes the longest safe copy.
const std::string k59(59, 'a');
const std::string k60(60, 'a');

const auto permission = kolvi_term_preset_editing_permission;
const auto newID = kolvi_term_preset_editing_new_identifier;
const auto heard = kolvi_term_preset_editing_heard_text;
const auto order = kolvi_term_preset_editing_ordered_choices;

const FunctionRow kRows[] = {
    {"BuiltInNotEditable", permission, R"({"id":"it","isBuiltIn":true,"action":"edit"})", R"({"allowed":false})"},
    {"BuiltInNotDeletable", permission, R"({"id":"it","isBuiltIn":true,"action":"delete"})", R"({"allowed":false})"},
    {"UserGeneralEditable", permission, R"({"id":"general","isBuiltIn":false,"action":"edit"})", R"({"allowed":true})"},
    {"UserGeneralNotDeletable", permission, R"({"id":"general","isBuiltIn":false,"action":"delete"})",
     R"({"allowed":false})"},
    {"UserPresetEditable", permission, R"({"id":"mine","isBuiltIn":false,"action":"edit"})", R"({"allowed":true})"},
    {"UserPresetDeletable", permission, R"({"id":"mine","isBuiltIn":false,"action":"delete"})", R"({"allowed":true})"},
    {"OtherActionRefused", permission, R"({"id":"mine","isBuiltIn":false,"action":"rename"})", std::nullopt},
    {"StringFlagRefused", permission, R"({"id":"mine","isBuiltIn":"false","action":"edit"})", std::nullopt},
    {"MissingIdRefused", permission, R"({"isBuiltIn":false,"action":"edit"})", std::nullopt},

    {"CopyOfFreeBase", newID, R"({"baseID":"work","existingIDs":["work"],"randomSeed":"x"})", R"({"id":"work-copy"})"},
    {"SecondCopy", newID, R"({"baseID":"work","existingIDs":["work-copy"],"randomSeed":"x"})", R"({"id":"work-copy-2"})"},
    {"ThirdCopy", newID, R"({"baseID":"work","existingIDs":["work-copy","work-copy-2"],"randomSeed":"x"})",
     R"({"id":"work-copy-3"})"},
    {"TakenComparedExactly", newID, R"({"baseID":"work","existingIDs":["Work-Copy"],"randomSeed":"x"})",
     R"({"id":"work-copy"})"},
    {"FiftyNineCharacterBaseStillCopies", newID, R"({"baseID":")" + k59 + R"(","existingIDs":[],"randomSeed":"x"})",
     R"({"id":")" + k59 + R"(-copy"})"},
    {"SixtyCharacterBaseUsesSeed", newID, R"({"baseID":")" + k60 + R"(","existingIDs":[],"randomSeed":"Q"})",
     R"({"id":"custom-q"})"},
    {"CounterPastLimitUsesSeed", newID,
     R"({"baseID":")" + std::string(58, 'a') + R"(","existingIDs":[")" + std::string(58, 'a') +
         R"(-copy"],"randomSeed":"z"})",
     R"({"id":"custom-z"})"},
    {"UnsafeBaseUsesSeed", newID, R"({"baseID":"a b","existingIDs":[],"randomSeed":"0A1B2C3D4E"})",
     R"({"id":"custom-0a1b2c3d"})"},
    {"NoBaseUsesSeed", newID, R"({"existingIDs":[],"randomSeed":"DEADBEEF-1234"})", R"({"id":"custom-deadbeef"})"},
    {"SeedWithoutLettersOrDigits", newID, R"({"baseID":null,"existingIDs":[],"randomSeed":"-_-"})",
     R"({"id":"custom-custom"})"},
    {"SeedStemTaken", newID, R"({"existingIDs":["custom-custom"],"randomSeed":""})", R"({"id":"custom-custom-2"})"},
    {"MissingExistingRefused", newID, R"({"randomSeed":"x"})", std::nullopt},
    {"NumberInExistingRefused", newID, R"({"existingIDs":[1],"randomSeed":"x"})", std::nullopt},
    {"MissingSeedRefused", newID, R"({"existingIDs":[]})", std::nullopt},
    {"NumberBaseRefused", newID, R"({"baseID":1,"existingIDs":[],"randomSeed":"x"})", std::nullopt},

    {"SplitsTrimsAndDropsEmpty", heard, R"({"text":" a ,, b ,  ,c,a"})", R"({"heard":["a","b","c","a"]})"},
    {"OnlyCommaSeparates", heard, R"({"text":"a;b/c\nd"})", R"({"heard":["a;b/c\nd"]})"},
    {"EmptyTextNoForms", heard, R"({"text":""})", R"({"heard":[]})"},
    {"TextDecidesOverHeard", heard, R"({"text":"x","heard":5})", R"({"heard":["x"]})"},
    {"JoinsWithCommaAndSpace", heard, R"({"heard":["a","","b"]})", R"({"text":"a, , b"})"},
    {"EmptyListEmptyText", heard, R"({"text":null,"heard":[]})", R"({"text":""})"},
    {"NumberTextRefused", heard, R"({"text":5})", std::nullopt},
    {"MissingBothRefused", heard, R"({})", std::nullopt},
    {"NumberFormRefused", heard, R"({"heard":["a",1]})", std::nullopt},

    {"CapitalNameFirst", order,
     R"({"builtIn":[{"id":"b","name":"beta"},{"id":"a","name":"Beta"}],"user":[]})",
     R"({"builtInOrder":["a","b"],"userOrder":[]})"},
    {"LatinBeforeCyrillicAndStable", order,
     R"({"builtIn":[{"id":"ru","name":"Русский"},{"id":"x","name":"Same"},{"id":"y","name":"Same"}],"user":[{"id":"u2","name":"b"},{"id":"u1","name":"a"}]})",
     R"({"builtInOrder":["x","y","ru"],"userOrder":["u1","u2"]})"},
    {"UserGeneralMovesToBuiltInOrder", order,
     R"({"builtIn":[{"id":"z","name":"Z"}],"user":[{"id":"general","name":"Mine"},{"id":"u","name":"U"}]})",
     R"({"builtInOrder":["general","z"],"userOrder":["u"]})"},
    {"GeneralOnceFromBothLists", order,
     R"({"builtIn":[{"id":"general","name":"G"}],"user":[{"id":"general","name":"G"}]})",
     R"({"builtInOrder":["general"],"userOrder":[]})"},
    {"ChoiceWithoutNameRefused", order, R"({"builtIn":[{"id":"a"}],"user":[]})", std::nullopt},
    {"MissingUserRefused", order, R"({"builtIn":[]})", std::nullopt},
    {"ChoiceNotObjectRefused", order, R"({"builtIn":[],"user":["a"]})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, TermPresetEditing, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolvi
