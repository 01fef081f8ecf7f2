#include <gtest/gtest.h>

#include <ostream>

#include "hud/HUDPresetLabel.h"

namespace zandurex {
namespace {

const std::vector<HUDPresetChoice> kChoices{{"general", "General terms"}, {"med", "Medicine"}, {"law", "Law"}};

struct LabelRow {
  std::string name;
  std::vector<HUDPresetChoice> choices;
  bool includesGeneral;
  std::optional<std::string> presetID;
  std::string full;
  std::string compact;
  // ctest lists the row by its name.
  friend void PrintTo(const LabelRow& row, std::ostream* out) { *out << row.name; }
};

// Without interface tables every key reads as itself.
const LabelRow kLabelRows[] = {
    {"ChosenPreset", kChoices, true, "med", "Medicine", "Medicine"},
    {"NothingChosenShowsTheGeneralPreset", kChoices, true, std::nullopt, "General terms", "General …"},
    {"UnknownPresetShowsTheGeneralPreset", kChoices, true, "gone", "General terms", "General …"},
    {"GeneralOffAndNothingChosen", kChoices, false, std::nullopt, "hud.termPreset.none", "hud.term…"},
    {"NoChoicesFallBackToTheBuiltInName", {}, true, "med", "settings.terms.preset.general", "settings…"},
    {"TwelveCharactersAreCut", {{"x", "Cardiologist"}}, true, "x", "Cardiologist", "Cardiolo…"},
    {"EightCharactersStayWhole", {{"x", "Juristic"}}, true, "x", "Juristic", "Juristic"},
    {"NineCharactersAreCut", {{"x", "Lawmakers"}}, true, "x", "Lawmakers", "Lawmaker…"},
    {"CyrillicCountsCharacters", {{"x", "Медицина"}}, true, "x", "Медицина", "Медицина"},
    {"CyrillicNineIsCut", {{"x", "Экономика"}}, true, "x", "Экономика", "Экономик…"},
};

class PresetLabel : public testing::TestWithParam<LabelRow> {};

TEST_P(PresetLabel, NamesTheActivePreset) {
  const LabelRow& row = GetParam();
  const auto selected = HUDPresetLabel::selectedName(row.choices, row.presetID);
  EXPECT_EQ(HUDPresetLabel::fullName(selected, row.includesGeneral, row.presetID), row.full);
  EXPECT_EQ(HUDPresetLabel::make(selected, row.includesGeneral, row.presetID), row.compact);
}

INSTANTIATE_TEST_SUITE_P(HUDPresetLabel, PresetLabel, testing::ValuesIn(kLabelRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
