#include "keyboard/XkbLayoutTable.h"

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>

namespace zandurex {
namespace {

// A keymap compiled from the system's XKB data, the same rules setxkbmap uses.
class FixedKeymap {
 public:
  FixedKeymap(const char* layouts, const char* variants) : context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {
    const xkb_rule_names names{"evdev", "pc105", layouts, variants, nullptr};
    keymap_ = xkb_keymap_new_from_names(context_, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
  }
  ~FixedKeymap() {
    xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
  }
  xkb_keymap* get() const { return keymap_; }

 private:
  xkb_context* context_;
  xkb_keymap* keymap_ = nullptr;
};

struct KeyRow {
  const char* name;
  std::uint32_t group;
  std::string key;  // table key: code and state suffix
  std::optional<std::string> text;  // none: the key is absent
};

void PrintTo(const KeyRow& row, std::ostream* out) { *out << row.name; }

// Group 0 is us, group 1 ru, group 2 German (its ^ key is dead).
const KeyRow kKeys[] = {
    {"UsA", 0, "0", "a"},
    {"UsShiftA", 0, "0s", "A"},
    {"UsCapsA", 0, "0c", "A"},
    {"UsShiftCapsA", 0, "0sc", "a"},
    {"UsDigitWithCaps", 0, "18c", "1"},
    {"UsShiftDigit", 0, "18s", "!"},
    {"UsSpace", 0, "49", " "},
    {"UsComma", 0, "43", ","},
    {"RuEf", 1, "0", "ф"},
    {"RuShiftEf", 1, "0s", "Ф"},
    {"RuCapsEf", 1, "0c", "Ф"},
    {"RuShiftCapsEf", 1, "0sc", "ф"},
    {"RuYo", 1, "50", "ё"},
    {"RuCommaKeyTypesB", 1, "43", "б"},
    {"RuShiftDigitThree", 1, "20s", "№"},
    {"DeDeadCircumflex", 2, "50", ""},
    {"DeShiftDegree", 2, "50s", "°"},
    {"DeSharpS", 2, "27", "ß"},
    {"DeUmlaut", 2, "41", "ö"},
    {"ReturnAbsent", 0, "36", std::nullopt},
    {"TabAbsent", 0, "48", std::nullopt},
    {"BeyondFiftyAbsent", 0, "51", std::nullopt},
};

class XkbKeys : public testing::TestWithParam<KeyRow> {};

TEST_P(XkbKeys, TypeWhatTheLayoutTypes) {
  const FixedKeymap keymap("us,ru,de", ",,");
  ASSERT_NE(keymap.get(), nullptr) << "the XKB data files are missing";
  const auto table = xkbKeyTable(keymap.get(), GetParam().group);
  const auto found = table.find(GetParam().key);
  if (!GetParam().text) {
    EXPECT_EQ(found, table.end());
  } else {
    ASSERT_NE(found, table.end());
    EXPECT_EQ(found->second, *GetParam().text);
  }
}

INSTANTIATE_TEST_SUITE_P(XkbLayoutTable, XkbKeys, testing::ValuesIn(kKeys),
                         [](const auto& info) { return info.param.name; });

TEST(XkbLayoutTable, EveryPresentKeyHasAllFourStates) {
  const FixedKeymap keymap("us,ru", ",");
  for (std::uint32_t group : {0u, 1u}) {
    const auto table = xkbKeyTable(keymap.get(), group);
    ASSERT_FALSE(table.empty());
    for (const auto& [key, text] : table) {
      const auto code = key.substr(0, key.find_first_not_of("0123456789"));
      for (const char* suffix : {"", "s", "c", "sc"}) EXPECT_TRUE(table.contains(code + suffix)) << key;
    }
  }
}

TEST(XkbLayoutTable, LatinLayoutsTypeAsciiAndCyrillicDoNot) {
  const FixedKeymap keymap("us,ru", ",");
  EXPECT_TRUE(typesAsciiLetters(xkbKeyTable(keymap.get(), 0)));
  EXPECT_FALSE(typesAsciiLetters(xkbKeyTable(keymap.get(), 1)));
}

}  // namespace
}  // namespace zandurex
