#include <gtest/gtest.h>

#include <ostream>

#include <map>

#include "hud/HUDStatus.h"
#include "localization/Localization.h"

namespace zandurex {
namespace {

class TableBundle final : public ResourceBundle {
 public:
  std::optional<std::string> contents(std::string_view path) const override {
    if (path != "strings/en.txt") return std::nullopt;
    return "hud.secureInputApp = %1 holds secure input\n"
           "hud.secureInput = Secure input is on\n"
           "hud.waitingForMicrophone = Waiting for %1\n"
           "hud.insertNoField = No field: press %1\n"
           "hud.targetLanguageNotReady = Not ready: see %1\n"
           "settings.tab.translation = Translation\n"
           "hud.listening = Listening\n";
  }
};

// Every test reads its texts from the small table above.
class HUDStatusTest : public testing::Test {
 protected:
  void SetUp() override {
    before_ = Localization::shared();
    Localization::replaceShared(std::make_shared<Localization>(std::make_shared<TableBundle>(), AppLanguage::Code::en));
  }
  void TearDown() override { Localization::replaceShared(before_); }

 private:
  std::shared_ptr<Localization> before_;
};

struct PriorityRow {
  std::string name;
  HUDStatus status;
  bool awaitsSound;
  std::string key;
  // ctest lists the row by its name.
  friend void PrintTo(const PriorityRow& row, std::ostream* out) { *out << row.name; }
};

HUDStatus with(std::optional<std::string> message, std::optional<std::string> download,
               std::optional<std::string> microphone) {
  HUDStatus status;
  status.baseStatusKey = "hud.listeningTranslated";
  status.messageKey = std::move(message);
  status.downloadStatusKey = std::move(download);
  status.micWaitDevice = std::move(microphone);
  return status;
}

const PriorityRow kPriorityRows[] = {
    {"DownloadOutranksEverything", with("hud.insertFailed", "hud.downloading.x", "USB"), true, "hud.downloading.x"},
    {"MessageOutranksTheMicrophoneWait", with("hud.insertFailed", std::nullopt, "USB"), true, "hud.insertFailed"},
    {"MicrophoneWaitOutranksPreparing", with(std::nullopt, std::nullopt, "USB"), true, "hud.waitingForMicrophone"},
    {"PreparingOutranksTheBaseKey", with(std::nullopt, std::nullopt, std::nullopt), true, "hud.preparing"},
    {"BaseKeyLast", with(std::nullopt, std::nullopt, std::nullopt), false, "hud.listeningTranslated"},
};

class StatusPriority : public testing::TestWithParam<PriorityRow> {};

TEST_P(StatusPriority, PicksTheFirstThatApplies) {
  EXPECT_EQ(GetParam().status.displayedKey(GetParam().awaitsSound), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(HUDStatus, StatusPriority, testing::ValuesIn(kPriorityRows),
                         [](const auto& info) { return info.param.name; });

struct TextRow {
  std::string name;
  std::string key;
  std::optional<std::string> pasteLastHotkey;
  std::optional<std::string> secureInputApp;
  std::optional<std::string> micWaitDevice;
  std::string text;
  // ctest lists the row by its name.
  friend void PrintTo(const TextRow& row, std::ostream* out) { *out << row.name; }
};

const TextRow kTextRows[] = {
    {"SecureInputNamesTheApplication", "hud.secureInputApp", std::nullopt, "Terminal", std::nullopt,
     "Terminal holds secure input"},
    {"SecureInputWithoutAnApplication", "hud.secureInputApp", std::nullopt, std::nullopt, std::nullopt,
     "Secure input is on"},
    {"MicrophoneWaitNamesTheDevice", "hud.waitingForMicrophone", std::nullopt, std::nullopt, "USB mic",
     "Waiting for USB mic"},
    {"NoFieldNamesTheHotkey", "hud.insertNoField", "Ctrl+Alt+V", std::nullopt, std::nullopt,
     "No field: press Ctrl+Alt+V"},
    {"NoFieldWithoutAHotkeyStaysUnformatted", "hud.insertNoField", std::nullopt, std::nullopt, std::nullopt,
     "No field: press %1"},
    {"NotReadyNamesTheTranslationTab", "hud.targetLanguageNotReady", std::nullopt, std::nullopt, std::nullopt,
     "Not ready: see Translation"},
    {"PlainKey", "hud.listening", "Ctrl+V", "Terminal", "USB", "Listening"},
    {"RawMessageReadsAsItself", "Translation failed: the text went to the clipboard", std::nullopt, std::nullopt,
     std::nullopt, "Translation failed: the text went to the clipboard"},
};

class StatusText : public HUDStatusTest, public testing::WithParamInterface<TextRow> {};

TEST_P(StatusText, FillsTheFormatKeysFromTheState) {
  HUDStatus status;
  status.pasteLastHotkey = GetParam().pasteLastHotkey;
  status.secureInputApp = GetParam().secureInputApp;
  status.micWaitDevice = GetParam().micWaitDevice;
  EXPECT_EQ(status.displayText(GetParam().key), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(HUDStatus, StatusText, testing::ValuesIn(kTextRows),
                         [](const auto& info) { return info.param.name; });

TEST(HUDStatusFormat, MarkersInsideArgumentsStayAsTheyAre) {
  EXPECT_EQ(formatText("%1 → %2", {"%2", "%1"}), "%2 → %1");
  EXPECT_EQ(formatText("%1%1", {"x"}), "xx");
  EXPECT_EQ(formatText("%1 and %2", {"x"}), "x and %2") << "a marker without an argument stays";
  EXPECT_EQ(formatText("100%", {"x"}), "100%");
}

TEST(HUDStatusDownload, LocalTranslationModelsShareOneKey) {
  EXPECT_EQ(HUDStatus::downloadingKey("parakeet", false), "hud.downloading.parakeet");
  EXPECT_EQ(HUDStatus::downloadingKey("en-ru", true), "hud.downloading.translationModel");
}

}  // namespace
}  // namespace zandurex
