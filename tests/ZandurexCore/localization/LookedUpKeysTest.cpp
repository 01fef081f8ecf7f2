#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ZandurexCore/localization/ShippedStringTable.h"
#include "dictation/DictationInsertion.h"
#include "downloads/DownloadResource.h"
#include "hotkeys/HotkeyBindingLabel.h"
#include "hud/HUDPresetLabel.h"
#include "hud/HUDStatus.h"
#include "settings/values/TranslationTarget.h"
#include "speech/RecognitionFailureMessage.h"
#include "status/HuntMenuState.h"
#include "status/MenuLayout.h"
#include "status/PermissionKind.h"
#include "triggers/TriggerTypes.h"

namespace zandurex {
namespace {

// The contents of the string literals of one C++ source, comments skipped.
std::vector<std::string> stringLiterals(std::string_view source) {
  constexpr auto npos = std::string_view::npos;
  std::vector<std::string> literals;
  for (std::size_t at = 0; at < source.size(); ++at) {
    if (source.compare(at, 2, "//") == 0) {
      at = source.find('\n', at);
    } else if (source.compare(at, 2, "/*") == 0) {
      at = source.find("*/", at + 2);
      if (at != npos) ++at;
    } else if (source[at] == '\'' && (at == 0 || !std::isalnum(static_cast<unsigned char>(source[at - 1])))) {
      for (++at; at < source.size() && source[at] != '\''; ++at)
        if (source[at] == '\\') ++at;
    } else if (source[at] == '"' && at > 0 && source[at - 1] == 'R') {
      const auto open = source.find('(', at);
      if (open == npos) break;
      const auto close = std::string(")").append(source.substr(at + 1, open - at - 1)).append("\"");
      const auto end = source.find(close, open);
      if (end == npos) break;
      literals.emplace_back(source.substr(open + 1, end - open - 1));
      at = end + close.size() - 1;
    } else if (source[at] == '"') {
      std::string literal;
      for (++at; at < source.size() && source[at] != '"'; ++at) {
        if (source[at] == '\\' && at + 1 < source.size()) literal += source[at++];
        literal += source[at];
      }
      literals.push_back(std::move(literal));
    }
    if (at == npos) break;
  }
  return literals;
}

// Dotted words, as every key of the tables is: "menu.quit".
bool isKeyShaped(std::string_view text) {
  if (text.empty() || !std::islower(static_cast<unsigned char>(text.front())) || text.back() == '.') return false;
  bool dotted = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '.') {
      if (text[at - 1] == '.') return false;
      dotted = true;
    } else if (!std::isalnum(static_cast<unsigned char>(text[at]))) {
      return false;
    }
  }
  return dotted;
}

std::string area(std::string_view key) { return std::string(key.substr(0, key.find('.'))); }

// Key-shaped literals of the tables' areas that name no text: the core calls
// the first three stand for in the log, then the gesture action ids of the
// dictation triggers.
const std::set<std::string> kNotTexts = {"hud.origin",
                                         "hud.screenIndex",
                                         "promptPopup.shortcut",
                                         "dictation.pushToTalk",
                                         "dictation.pushToTalk.translated",
                                         "dictation.handsFree",
                                         "dictation.handsFree.translated",
                                         "dictation.keepsSamples",
                                         "recognitionPreparation.lastOpeningSeconds"};

// Each key-shaped literal of the application's sources in an area the
// English table has, with the first file that holds it.
std::map<std::string, std::filesystem::path> literalKeys(const StringTable::Texts& english) {
  std::set<std::string> areas;
  for (const auto& [key, text] : english) areas.insert(area(key));
  const auto sources = std::filesystem::path(ZANDUREX_SOURCE_DIR) / "Sources";
  std::map<std::string, std::filesystem::path> keys;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
    const auto extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    std::ifstream input(entry.path(), std::ios::binary);
    std::ostringstream source;
    source << input.rdbuf();
    for (auto& literal : stringLiterals(source.str()))
      if (isKeyShaped(literal) && areas.contains(area(literal)) && !kNotTexts.contains(literal))
        keys.emplace(std::move(literal), std::filesystem::relative(entry.path(), sources));
  }
  return keys;
}

TEST(LookedUpKeysTest, SourceLiteralsAreReadAsWrittenWithoutComments) {
  const auto literals = stringLiterals(R"src(
    L("menu.quit");  // L("in.a.comment")
    /* "in.a.block" */ text('"', "hud.stop", R"x(raw "quoted")x", "esc\"aped", 1'000, "last");
  )src");
  EXPECT_EQ(literals, (std::vector<std::string>{"menu.quit", "hud.stop", R"(raw "quoted")", R"(esc\"aped)", "last"}));
}

TEST(LookedUpKeysTest, EveryKeyTheSourcesNameHasAnEnglishText) {
  const auto english = test::shippedTable("en");
  ASSERT_TRUE(english);
  const auto keys = literalKeys(*english);
  ASSERT_FALSE(keys.empty());
  for (const auto& [key, file] : keys) EXPECT_TRUE(english->contains(key)) << key << " (" << file.string() << ")";
}

// Keys the application builds at run time, enumerated by the code that builds them.
struct FamilyRow {
  std::string name;
  std::function<std::vector<std::string>()> keys;
};

void PrintTo(const FamilyRow& row, std::ostream* out) { *out << row.name; }

class BuiltKeys : public testing::TestWithParam<FamilyRow> {};

TEST_P(BuiltKeys, HaveEnglishTexts) {
  const auto english = test::shippedTable("en");
  ASSERT_TRUE(english);
  const auto keys = GetParam().keys();
  ASSERT_FALSE(keys.empty());
  for (const auto& key : keys) EXPECT_TRUE(english->contains(key)) << key;
}

std::vector<std::string> prefixed(const std::string& prefix, std::initializer_list<std::string_view> suffixes) {
  std::vector<std::string> keys;
  for (const auto suffix : suffixes) keys.push_back(prefix + std::string(suffix));
  return keys;
}

const FamilyRow kFamilyRows[] = {
    {"RecognitionResourceRows",
     [] {
       std::vector<std::string> keys;
       for (const auto& resource : DownloadResource::recognitionResources()) {
         const auto label = resource.labelKey().value_or("downloads.resource.<none for " + resource.id + ">");
         keys.push_back(label + ".title");
         keys.push_back(label + ".detail");
       }
       return keys;
     }},
    {"RecognitionResourceDownloadsInTheHUD",
     [] {
       std::vector<std::string> keys;
       for (const auto& resource : DownloadResource::recognitionResources())
         keys.push_back(HUDStatus::downloadingKey(resource.id, resource.isLocalModel()));
       return keys;
     }},
    {"RecognitionLoadFailure",
     [] {
       return std::vector<std::string>{
           RecognitionFailureMessage::lookup(RecognitionFailureReason::loadFailed).messageKey.value_or("<none>")};
     }},
    {"InsertionMessages",
     [] {
       std::vector<std::string> keys;
       for (const auto insertion : {DictationInsertion::pasted, DictationInsertion::clipboardOnly,
                                    DictationInsertion::blockedBySecureInput, DictationInsertion::failed})
         for (const bool hasPasteLastHotkey : {false, true})
           if (const auto key = DictationInsertionEffect::of(insertion, hasPasteLastHotkey).hudMessageKey)
             keys.push_back(*key);
       return keys;
     }},
    {"MenuRows",
     [] {
       std::vector<std::string> keys;
       for (const auto& [role, key] : MenuLayout::labelKeys()) keys.push_back(key);
       return keys;
     }},
    {"BugHuntMenuRows",
     [] {
       std::vector<std::string> keys;
       for (const bool signedIn : {false, true})
         for (const std::uint64_t unread : {0, 3}) {
           MenuSituation situation;
           situation.hasReports = true;
           situation.hunt = HuntMenuState{40, 100, unread, signedIn};
           const auto hunt = MenuLayout::layout(situation).hunt;
           if (hunt)
             for (const auto& [role, label] : hunt->labels) keys.push_back(label.key);
         }
       return keys;
     }},
    {"PermissionAlerts",
     [] {
       std::vector<std::string> keys;
       for (const auto kind : {PermissionKind::microphone, PermissionKind::accessibility, PermissionKind::audioCapture})
         for (const auto* part : {".title", ".explanation"})
           keys.push_back("permissions." + std::string(ruleName(kind)) + part);
       return keys;
     }},
    {"TriggerGestures",
     [] {
       std::vector<std::string> keys;
       for (const auto gesture : {TriggerGesture::hold, TriggerGesture::tap, TriggerGesture::tapHold})
         keys.push_back(HotkeyBindingLabel::gestureLabelKey(gesture));
       return keys;
     }},
    {"HotkeyConflictReasons",
     [] {
       return prefixed("settings.hotkey.binding.conflict.",
                       {"modifierSubset", "doubleModifierUndo", "keyboardReportReserved", "appleDictationDoubleModifier",
                        "globePress", "stickyKeysFiveShifts"});
     }},
    {"LayoutUndoDoubleTaps",
     [] { return prefixed("autoKeyboard.undo.", {"doubleShift", "doubleCommand", "doubleOption"}); }},
    {"GeneralTermPreset", [] { return std::vector<std::string>{HUDPresetLabel::generalPresetNameKey()}; }},
    {"TranslationLanguageNames",
     [] {
       std::vector<std::string> keys;
       for (const auto target : allTranslationTargets())
         keys.push_back("settings.translation.language." + std::string(code(target)));
       return keys;
     }},
};

INSTANTIATE_TEST_SUITE_P(LookedUpKeysTest, BuiltKeys, testing::ValuesIn(kFamilyRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
