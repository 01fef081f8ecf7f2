#include <gtest/gtest.h>

#include "dictation/DictationInsertion.h"

namespace zandurex {
namespace {

struct EffectRow {
  std::string name;
  DictationInsertion insertion;
  bool hasPasteLastHotkey;
  DictationInsertionEffect expected;
};

void PrintTo(const EffectRow& row, std::ostream* out) { *out << row.name; }

const EffectRow kEffectRows[] = {
    {"PastedShowsNothing", DictationInsertion::pasted, true, {std::nullopt, DictationOutcome::pasted, true}},
    {"ClipboardOnly", DictationInsertion::clipboardOnly, false,
     {"hud.insertClipboardOnly", DictationOutcome::clipboardOnly, true}},
    {"ClipboardOnlyWithPasteLastKey", DictationInsertion::clipboardOnly, true,
     {"hud.insertNoField", DictationOutcome::clipboardOnly, true}},
    {"SecureInputIsNotRemembered", DictationInsertion::blockedBySecureInput, true,
     {"hud.insertSecureInput", std::nullopt, false}},
    {"FailedIsRememberedWithoutOutcome", DictationInsertion::failed, false, {"hud.insertFailed", std::nullopt, true}},
};

class InsertionEffect : public testing::TestWithParam<EffectRow> {};

TEST_P(InsertionEffect, FollowsTheCore) {
  const EffectRow& row = GetParam();
  EXPECT_EQ(DictationInsertionEffect::of(row.insertion, row.hasPasteLastHotkey), row.expected);
}

INSTANTIATE_TEST_SUITE_P(DictationInsertion, InsertionEffect, testing::ValuesIn(kEffectRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
