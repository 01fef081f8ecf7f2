#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keyboard/MacKeyCodes.h"

namespace zandurex {
namespace {

struct CodeRow {
  std::string name;
  std::uint32_t x11;
  std::optional<std::uint32_t> canonical;
  std::optional<ModifierKey> modifier;
};

class MacKeyCodesTest : public testing::TestWithParam<CodeRow> {};

TEST_P(MacKeyCodesTest, Maps) {
  EXPECT_EQ(MacKeyCodes::fromX11(GetParam().x11), GetParam().canonical);
  EXPECT_EQ(MacKeyCodes::modifierFromX11(GetParam().x11), GetParam().modifier);
  if (const auto canonical = GetParam().canonical) {
    EXPECT_EQ(MacKeyCodes::toX11(*canonical), GetParam().x11);
  }
}

using enum ModifierKey;
const std::vector<CodeRow> codeRows{
    {"Escape", 9, 53, std::nullopt},        {"LetterA", 38, 0, std::nullopt},
    {"Space", 65, 49, std::nullopt},        {"CapsLockIsNoModifier", 66, 57, std::nullopt},
    {"F1", 67, 122, std::nullopt},          {"F20", 198, 90, std::nullopt},
    {"LeftShift", 50, 56, leftShift},       {"RightShift", 62, 60, rightShift},
    {"LeftSuperIsCommand", 133, 55, leftCommand}, {"RightAltIsOption", 108, 61, rightOption},
    {"RightControl", 105, 62, rightControl}, {"Unmapped", 255, std::nullopt, std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(Rows, MacKeyCodesTest, testing::ValuesIn(codeRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
