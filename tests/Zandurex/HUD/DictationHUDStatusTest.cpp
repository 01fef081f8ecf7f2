#include <gtest/gtest.h>

#include <ostream>

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QToolButton>
#include <cmath>

#include "HUD/DictationHUDPanel.h"
#include "HUD/HUDIndicatorSlot.h"
#include "HUD/HUDLevelIndicatorView.h"
#include "HUD/MarqueeLabel.h"
#include "HUDTestApplication.h"
#include "concurrency/ManualMainQueue.h"
#include "hud/HUDModeChoices.h"
#include "localization/Localization.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

class TableBundle final : public ResourceBundle {
 public:
  std::optional<std::string> contents(std::string_view path) const override {
    if (path == "strings/en.txt") {
      return "hud.stopDictation = Stop dictation\n"
             "hud.secretaryPause = Pause\n"
             "settings.dictation.secondsUnit = s\n"
             "menu.plainDictation = Dictation\n"
             "menu.translatedDictation = Dictation with translation\n"
             "hud.modeChoice.secretaryPlain = Secretary\n"
             "hud.modeChoice.secretaryTranslated = Secretary with translation\n"
             "translation.failed = No route from %1 to %2.\n"
             "translation.reason = Files missing.\n"
             "hud.insertClipboardOnly = On the clipboard.\n"
             "settings.translation.language.de = German\n"
             "settings.translation.language.uk = Ukrainian\n";
    }
    if (path == "strings/ru.txt") {
      return "hud.stopDictation = Остановить диктовку\n"
             "hud.secretaryPause = Пауза\n"
             "settings.dictation.secondsUnit = с\n"
             "menu.translatedDictation = Диктовка с переводом\n";
    }
    return std::nullopt;
  }
};

// The panel on the test display, its timers on a clock the test moves.
class DictationHUDStatusTest : public testing::Test {
 protected:
  void SetUp() override {
    ZANDUREX_REQUIRE_X11();
    test::hudApplication();
    before_ = Localization::shared();
    Localization::replaceShared(std::make_shared<Localization>(std::make_shared<TableBundle>(), AppLanguage::Code::en));
  }
  void TearDown() override {
    if (before_) Localization::replaceShared(before_);
  }

  std::unique_ptr<DictationHUDPanel> makePanel(HUDPanelMode mode, HUDCallbacks callbacks = {}) {
    callbacks.onCancel = [] {};
    callbacks.savedHUDFrame = [this] { return saved; };
    callbacks.onHUDFrameChange = [this](const SubtitleFrame& frame) { saved = frame; };
    auto panel = std::make_unique<DictationHUDPanel>(mode, queue, std::move(callbacks));
    panel->focusedWindowFrame = [] { return std::optional<HUDRect>(); };
    panel->reducesMotion = [this] { return reducesMotion; };
    return panel;
  }

  ManualMainQueue queue;
  std::optional<SubtitleFrame> saved;
  bool reducesMotion = false;

 private:
  std::shared_ptr<Localization> before_;
};

TEST_F(DictationHUDStatusTest, TimedMessageUnderADownloadEndsIntoTheDownload) {
  auto panel = makePanel(HUDPanelMode::dictation);
  panel->show("hud.listening", HUDSessionMode::plain);
  panel->showDownloading("parakeet", false);
  panel->showTemporaryMessage("hud.done", 4);
  EXPECT_EQ(panel->displayedStatusKey(), "hud.downloading.parakeet") << "the download outranks a message";
  queue.advance(4000ms);
  EXPECT_FALSE(panel->status().messageKey);
  EXPECT_EQ(panel->currentStatusKey(), "hud.downloading.parakeet");
  EXPECT_TRUE(panel->indicatorSlot().spinnerVisible());
}

TEST_F(DictationHUDStatusTest, OnlyTheNewestTimedMessageEndsTheMessage) {
  auto panel = makePanel(HUDPanelMode::dictation);
  panel->show("hud.listening", HUDSessionMode::plain);
  panel->showTemporaryMessage("hud.first", 4);
  queue.advance(2000ms);
  panel->showTemporaryMessage("hud.second", 4);
  queue.advance(2500ms);
  EXPECT_EQ(panel->displayedStatusKey(), "hud.second") << "the first timer still ended a message";
  queue.advance(1500ms);
  EXPECT_EQ(panel->displayedStatusKey(), "hud.listening");
}

TEST_F(DictationHUDStatusTest, FlashShowsThePanelWithoutTheDotThenHidesIt) {
  auto panel = makePanel(HUDPanelMode::dictation);
  panel->flash("hud.done", 4);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->displayedStatusKey(), "hud.done");
  EXPECT_FALSE(panel->indicatorSlot().dotVisible());
  queue.advance(3999ms);
  EXPECT_TRUE(panel->isVisible());
  queue.advance(1ms);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(panel->indicatorSlot().dotVisible());
}

TEST_F(DictationHUDStatusTest, NewSessionIsNotHiddenByARunningFlash) {
  auto panel = makePanel(HUDPanelMode::dictation);
  panel->flash("hud.done", 4);
  queue.advance(1000ms);
  panel->show("hud.listening", HUDSessionMode::plain);
  EXPECT_TRUE(panel->indicatorSlot().dotVisible());
  queue.advance(10s);
  EXPECT_TRUE(panel->isVisible());
}

TEST_F(DictationHUDStatusTest, MicrophoneWaitDuringAPendingRevealShowsWhenPresented) {
  auto panel = makePanel(HUDPanelMode::dictation);
  panel->showWhenListening("hud.listening", HUDSessionMode::plain, 500ms);
  panel->showMicrophoneWait("USB");
  EXPECT_FALSE(panel->isVisible());
  queue.advance(500ms);
  ASSERT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->displayedStatusKey(), "hud.waitingForMicrophone") << "the wait outranks preparing";
  EXPECT_TRUE(panel->indicatorSlot().spinnerVisible());
  panel->markListening();
  EXPECT_EQ(panel->displayedStatusKey(), "hud.listening");
  EXPECT_FALSE(panel->indicatorSlot().spinnerVisible());
  EXPECT_TRUE(panel->indicatorSlot().pulsing());
}

TEST_F(DictationHUDStatusTest, AfterFinishingEndedWaitsDoNotRestartThePulse) {
  auto panel = makePanel(HUDPanelMode::dictation);
  panel->show("hud.listening", HUDSessionMode::plain);
  panel->showDownloading("parakeet", false);
  panel->showMicrophoneWait("USB");
  panel->showFinishing();
  panel->endDownloading();
  panel->endMicrophoneWait();
  EXPECT_EQ(panel->displayedStatusKey(), "hud.recognizing");
  EXPECT_FALSE(panel->indicatorSlot().pulsing());
}

TEST_F(DictationHUDStatusTest, EndingADownloadThatNeverBeganChangesNothing) {
  auto panel = makePanel(HUDPanelMode::dictation);
  panel->show("hud.listening", HUDSessionMode::plain);
  panel->showMessage("hud.insertFailed");
  panel->applyStatus("hud.listening");  // shown now, though the message stands
  panel->endDownloading();
  EXPECT_EQ(panel->currentStatusKey(), "hud.listening") << "a re-apply happened";
}

TEST_F(DictationHUDStatusTest, ListeningKeyFollowsIntoAPendingReveal) {
  auto panel = makePanel(HUDPanelMode::secretary);
  panel->showWhenListening("hud.listening", HUDSessionMode::plain, 500ms);
  panel->setListeningKey("hud.listeningSecretary");
  panel->markListening();
  EXPECT_EQ(panel->displayedStatusKey(), "hud.listeningSecretary");
}

struct DisplayRow {
  std::string name;
  std::string text;
  bool reducesMotion;
  // From the text's one-line width w and the slot s.
  std::function<double(double w, double s)> seconds;
  // ctest lists the row by its name.
  friend void PrintTo(const DisplayRow& row, std::ostream* out) { *out << row.name; }
};

const DisplayRow kDisplayRows[] = {
    {"FittingTextKeepsTheBase", "Short", false, [](double, double) { return 4.0; }},
    {"ScrollingTextStaysOnePassLonger", std::string(120, 'W'), false,
     [](double w, double) { return std::max(4.0, (w + 32) / 45 + 1.8); }},
    {"ReducedMotionKeepsTheBase", std::string(120, 'W'), true, [](double, double) { return 4.0; }},
};

class DisplayTime : public DictationHUDStatusTest, public testing::WithParamInterface<DisplayRow> {};

TEST_P(DisplayTime, LetsAScrollingTextRunThroughOnce) {
  reducesMotion = GetParam().reducesMotion;
  auto panel = makePanel(HUDPanelMode::dictation);
  const QString text = QString::fromStdString(GetParam().text);
  const double width = std::ceil(QFontMetricsF(panel->statusLabel().font()).horizontalAdvance(text));
  EXPECT_NEAR(panel->displaySeconds(4, GetParam().text), GetParam().seconds(width, 0), 1e-9);
  // A raw message stays that long, too.
  panel->show("hud.listening", HUDSessionMode::plain);
  panel->showTemporaryRawMessage(GetParam().text, 4);
  queue.advance(std::chrono::milliseconds(std::llround(GetParam().seconds(width, 0) * 1000)) - 1ms);
  EXPECT_EQ(panel->displayedStatusKey(), GetParam().text);
  queue.advance(1ms);
  EXPECT_EQ(panel->displayedStatusKey(), "hud.listening");
}

INSTANTIATE_TEST_SUITE_P(DictationHUDStatus, DisplayTime, testing::ValuesIn(kDisplayRows),
                         [](const auto& info) { return info.param.name; });

struct ModeMenuRow {
  std::string name;
  HUDPanelMode panel;
  HUDSessionMode session;
  std::vector<std::string> titles;
  // ctest lists the row by its name.
  friend void PrintTo(const ModeMenuRow& row, std::ostream* out) { *out << row.name; }
};

const ModeMenuRow kModeMenuRows[] = {
    {"DictationInPlain", HUDPanelMode::dictation, HUDSessionMode::plain, {"Dictation with translation"}},
    {"DictationInPrompt",
     HUDPanelMode::dictation,
     HUDSessionMode::prompt,
     {"Dictation", "Dictation with translation"}},
    {"SecretaryInTranslated", HUDPanelMode::secretary, HUDSessionMode::translated, {"Secretary"}},
    {"SecretaryInPrompt",
     HUDPanelMode::secretary,
     HUDSessionMode::prompt,
     {"Secretary", "Secretary with translation"}},
};

class ModeMenu : public DictationHUDStatusTest, public testing::WithParamInterface<ModeMenuRow> {};

TEST_P(ModeMenu, OffersTheOtherModesAndReportsTheChoice) {
  std::vector<HUDSessionMode> chosen;
  HUDCallbacks callbacks;
  callbacks.onSessionModeSelect = [&](HUDSessionMode mode) { chosen.push_back(mode); };
  auto panel = makePanel(GetParam().panel, callbacks);
  panel->applySessionMode(GetParam().session);
  const auto menu = panel->makeModeMenu();
  ASSERT_NE(menu, nullptr);
  std::vector<std::string> titles;
  for (QAction* item : menu->actions()) titles.push_back(item->text().toStdString());
  EXPECT_EQ(titles, GetParam().titles);
  menu->actions().front()->trigger();
  EXPECT_EQ(chosen, std::vector{HUDModeChoices::menu(GetParam().session).front()});
  EXPECT_EQ(panel->modeButton().toolTip().toStdString(),
            L(HUDModeChoices::labelKey(GetParam().session, GetParam().panel)));
}

INSTANTIATE_TEST_SUITE_P(DictationHUDStatus, ModeMenu, testing::ValuesIn(kModeMenuRows),
                         [](const auto& info) { return info.param.name; });

TEST_F(DictationHUDStatusTest, ModeButtonWithoutACallbackOpensNothing) {
  auto panel = makePanel(HUDPanelMode::dictation);
  EXPECT_EQ(panel->makeModeMenu(), nullptr);
}

TEST_F(DictationHUDStatusTest, SwitchingToAnUnreadyTargetBringsAPendingPanelUp) {
  HUDCallbacks callbacks;
  callbacks.currentTarget = [] { return TranslationTarget::de; };
  callbacks.isTargetReady = [](TranslationTarget) { return false; };
  auto panel = makePanel(HUDPanelMode::dictation, callbacks);
  panel->showWhenListening("hud.listening", HUDSessionMode::plain, 500ms);
  panel->applySessionMode(HUDSessionMode::translated);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->displayedStatusKey(), "hud.targetLanguageNotReady");
  EXPECT_EQ(panel->status().baseStatusKey, "hud.listeningTranslated") << "presented in the session's old mode";
  EXPECT_EQ(panel->sessionMode(), HUDSessionMode::translated);
  EXPECT_TRUE(panel->indicatorSlot().spinnerVisible()) << "presented as preparing";
}

TEST_F(DictationHUDStatusTest, AppearanceChangesDropTheUserWidthExceptColours) {
  auto panel = makePanel(HUDPanelMode::dictation);
  HUDAppearance look;
  look.scale = 1.25;
  panel->applyAppearance(look);
  EXPECT_FALSE(panel->pendingWidth()) << "a fresh panel keeps the saved width";
  EXPECT_EQ(panel->appearanceRevision(), 1);
  panel->applyAppearance(look);
  EXPECT_EQ(panel->appearanceRevision(), 1) << "the same value twice";

  // Shown, the panel uses the saved width until a change other than the
  // colours asks for the automatic width.
  panel->show("hud.listening", HUDSessionMode::translated);
  ASSERT_FALSE(panel->pendingWidth());
  look.radarColor = "#FF0000";
  look.radarGlow = 0.8;
  panel->applyAppearance(look);
  EXPECT_FALSE(panel->pendingWidth());
  look.showsModeButton = false;
  panel->applyAppearance(look);
  EXPECT_EQ(panel->pendingWidth(), 0.0);
}

TEST_F(DictationHUDStatusTest, ASessionInAnotherModeStartsAtTheAutomaticWidth) {
  saved = SubtitleFrame{100, 100, 700, 36};
  auto panel = makePanel(HUDPanelMode::dictation);
  panel->show("hud.listening", HUDSessionMode::plain);
  EXPECT_EQ(panel->width(), 700) << "the saved width";
  panel->hide();
  panel->show("hud.listeningTranslated", HUDSessionMode::translated);
  EXPECT_LT(panel->width(), 700);
}

TEST_F(DictationHUDStatusTest, SpacingBeforeTheCloseButtonIsSixteen) {
  auto panel = makePanel(HUDPanelMode::dictation);
  panel->show("hud.listening", HUDSessionMode::plain);
  QHBoxLayout& row = panel->row();
  const int close = row.indexOf(&panel->closeButton());
  ASSERT_GE(close, 3);
  // The room a widened panel keeps stands between that gap and the button.
  EXPECT_EQ(row.itemAt(close - 2)->spacerItem()->sizeHint().width(), 16);
  EXPECT_EQ(row.itemAt(1)->spacerItem()->sizeHint().width(), 6);
}

TEST_F(DictationHUDStatusTest, LanguageChangeRefreshesTheFixedTexts) {
  HUDCallbacks callbacks;
  callbacks.currentPauseThreshold = [] { return 0.8; };
  callbacks.onPauseThresholdChange = [](double) {};
  auto panel = makePanel(HUDPanelMode::secretary, callbacks);
  Localization::shared()->setLanguage(AppLanguage::Code::ru);
  queue.drain();
  EXPECT_EQ(panel->closeButton().toolTip().toStdString(), "Остановить диктовку");
  EXPECT_EQ(DictationHUDPanel::formattedPauseValue(0.8).toStdString(), "0,8 с") << "the interface language's style";
  Localization::shared()->setLanguage(AppLanguage::Code::en);
  queue.drain();
  EXPECT_EQ(panel->closeButton().toolTip().toStdString(), "Stop dictation");
}

TEST_F(DictationHUDStatusTest, RefreshingThePauseReportsNothing) {
  double stored = 0.1;
  int reports = 0;
  HUDCallbacks callbacks;
  callbacks.currentPauseThreshold = [&] { return stored; };
  callbacks.onPauseThresholdChange = [&](double) { ++reports; };
  auto panel = makePanel(HUDPanelMode::secretary, callbacks);
  stored = 1.23;
  panel->show("hud.listeningSecretary", HUDSessionMode::plain);
  EXPECT_EQ(panel->pauseSlider()->value(), 25) << "1.23 snaps to 1.25";
  EXPECT_EQ(reports, 0);
}

TEST_F(DictationHUDStatusTest, CountLabelStartsAtZeroAndFollowsTheSecretary) {
  auto panel = makePanel(HUDPanelMode::secretary);
  panel->show("hud.listeningSecretary", HUDSessionMode::plain);
  EXPECT_EQ(panel->countLabel().text(), "0");
  panel->setInsertedCount(3);
  EXPECT_EQ(panel->countLabel().text(), "3");
}

// The owner's term presets, answered when the test says so.
struct PresetOwner {
  std::vector<HUDPresetChoice> choices{{"general", "General"}, {"med", "Medicine and surgery"}, {"law", "Law"}};
  std::optional<std::string> current = "med";
  bool general = true;
  std::vector<std::function<void(std::vector<HUDPresetChoice>)>> waiting;
  std::vector<std::string> selected;

  HUDCallbacks callbacks() {
    HUDCallbacks result;
    result.presetChoices = [this](auto answer) { waiting.push_back(std::move(answer)); };
    result.currentPresetID = [this] { return current; };
    result.includesGeneralTerms = [this] { return general; };
    result.onPresetSelect = [this](const std::string& id) {
      selected.push_back(id);
      current = id;
    };
    result.onGeneralToggle = [this] { general = !general; };
    return result;
  }
  void answerAll() {
    auto pending = std::move(waiting);
    for (auto& answer : pending) answer(choices);
  }
};

TEST_F(DictationHUDStatusTest, PresetButtonNamesTheActivePreset) {
  PresetOwner owner;
  auto panel = makePanel(HUDPanelMode::dictation, owner.callbacks());
  owner.answerAll();
  EXPECT_EQ(panel->presetButton().text().toStdString(), "Medicine…");
  EXPECT_EQ(panel->presetButton().toolTip().toStdString(), "hud.termPreset") << "a format without a %1 in the table";
  EXPECT_EQ(panel->presetButton().accessibleName().toStdString(), "Medicine and surgery");
}

TEST_F(DictationHUDStatusTest, PresetAnswerAfterAnAppearanceChangeIsDropped) {
  PresetOwner owner;
  auto panel = makePanel(HUDPanelMode::dictation, owner.callbacks());
  owner.waiting.clear();
  panel->refreshPresetLabel();
  HUDAppearance look;
  look.radarColor = "#00FF00";
  panel->applyAppearance(look);
  owner.answerAll();
  EXPECT_EQ(panel->presetButton().text(), "") << "the late answer overwrote the button";
}

TEST_F(DictationHUDStatusTest, PresetMenuPutsTheGeneralSwitchFirst) {
  PresetOwner owner;
  auto panel = makePanel(HUDPanelMode::dictation, owner.callbacks());
  owner.answerAll();
  std::unique_ptr<QMenu> menu;
  panel->makePresetMenu([&](std::unique_ptr<QMenu> made) { menu = std::move(made); });
  owner.answerAll();
  ASSERT_NE(menu, nullptr);
  std::vector<std::string> titles;
  for (QAction* item : menu->actions()) titles.push_back(item->isSeparator() ? "-" : item->text().toStdString());
  EXPECT_EQ(titles, (std::vector<std::string>{"General", "-", "Medicine and surgery", "Law"}));
  EXPECT_TRUE(menu->actions()[0]->isChecked());
  EXPECT_TRUE(menu->actions()[2]->isChecked());
  EXPECT_FALSE(menu->actions()[3]->isChecked());
  menu->actions()[3]->trigger();
  owner.answerAll();
  EXPECT_EQ(owner.selected, std::vector<std::string>{"law"});
  EXPECT_EQ(panel->presetButton().text().toStdString(), "Law");
  menu->actions()[0]->trigger();
  EXPECT_FALSE(owner.general);
}

TEST_F(DictationHUDStatusTest, NoPresetChoicesOpenNoMenu) {
  auto panel = makePanel(HUDPanelMode::dictation);
  bool answered = false;
  panel->makePresetMenu([&](std::unique_ptr<QMenu> menu) {
    answered = true;
    EXPECT_EQ(menu, nullptr);
  });
  EXPECT_TRUE(answered);
  EXPECT_EQ(panel->presetButton().text().toStdString(), "settings…") << "the built-in name, cut";
}

TEST_F(DictationHUDStatusTest, RefusedSurfaceLeavesThePanelHiddenButReady) {
  auto panel = makePanel(HUDPanelMode::dictation);
  panel->surfaceMayShow = [] { return false; };
  panel->show("hud.listeningTranslated", HUDSessionMode::translated);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(panel->displayedStatusKey(), "hud.listeningTranslated");
  EXPECT_GT(panel->width(), 0);
}

TEST_F(DictationHUDStatusTest, WidenedPanelGivesItsExtraRoomToTheLevel) {
  PresetOwner owner;
  auto panel = makePanel(HUDPanelMode::dictation, owner.callbacks());
  owner.answerAll();
  panel->show("hud.listening", HUDSessionMode::plain);
  owner.answerAll();
  const int natural = panel->width();
  const int levelWidth = panel->levelIndicator().width();
  EXPECT_FALSE(panel->isExpanded());
  EXPECT_EQ(panel->presetButton().text().toStdString(), "Medicine…");

  saved = SubtitleFrame{100, 100, double(natural + 1), 36};
  panel->show("hud.listening", HUDSessionMode::plain);
  EXPECT_FALSE(panel->isExpanded()) << "one point wider is not expanded";

  saved = SubtitleFrame{100, 100, double(natural + 300), 36};
  panel->show("hud.listening", HUDSessionMode::plain);
  owner.answerAll();
  ASSERT_TRUE(panel->isExpanded());
  EXPECT_EQ(panel->presetButton().text().toStdString(), "Medicine and surgery");
  EXPECT_GT(panel->levelIndicator().width(), levelWidth) << "the level did not take the rest";
  EXPECT_EQ(panel->statusLabel().width(), panel->statusLabel().sizeHint().width());
}

using Action = TranslationFailureMessage::Action;

const Direction kGermanToUkrainian{TranslationTarget::de, TranslationTarget::uk};

// Asks the panel for a notice whose failure rules answer `failure`; no
// languages model is bound, so the answer comes at once.
std::optional<bool> notify(DictationHUDPanel& panel, const TranslationFailureMessage& failure, Direction direction,
                           bool flashes, std::optional<std::string> insertionKey = std::nullopt,
                           std::function<bool()> isCurrent = {}) {
  panel.translationFailureLookup = [failure](TranslationFailureReason, const Direction&, bool, bool, bool) {
    return failure;
  };
  std::optional<bool> answer;
  panel.showTranslationNotice({TranslationFailureReason::noDirectRoute, direction, true}, false, flashes,
                              insertionKey, std::move(isCurrent), [&answer](bool shown) { answer = shown; });
  return answer;
}

TEST_F(DictationHUDStatusTest, NoticeFlashesTheHiddenPanelWithTheInsertionOutcome) {
  auto panel = makePanel(HUDPanelMode::dictation);
  // The dictation has ended: its panel went from recognising to hidden.
  panel->show("hud.listeningTranslated", HUDSessionMode::translated);
  panel->showFinishing();
  panel->hide();
  const TranslationFailureMessage failure{"translation.failed", false, Action::download, kGermanToUkrainian,
                                          "translation.reason"};
  ASSERT_EQ(notify(*panel, failure, kGermanToUkrainian, true, "hud.insertClipboardOnly", [] { return true; }),
            true);
  EXPECT_TRUE(panel->isVisible());
  const std::string text = "No route from German to Ukrainian. Files missing. On the clipboard.";
  EXPECT_EQ(panel->displayedStatusKey(), text);
  EXPECT_EQ(panel->languageAddButton().text(), "!");
  EXPECT_EQ(panel->languageAddButton().toolTip().toStdString(), text);
  const double seconds = panel->displaySeconds(6, text);
  EXPECT_GE(seconds, 6);
  queue.advance(std::chrono::milliseconds(std::llround(seconds * 1000)) - 1ms);
  EXPECT_TRUE(panel->isVisible());
  queue.advance(1ms);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(panel->activeTranslationNotice(), failure) << "the way out stays offered";
}

TEST_F(DictationHUDStatusTest, NoticeOnAListeningPanelEndsIntoTheListeningKey) {
  auto panel = makePanel(HUDPanelMode::secretary);
  panel->show("hud.listeningSecretary", HUDSessionMode::translated);
  const TranslationFailureMessage failure{"translation.failed", false, Action::none, std::nullopt, std::nullopt};
  ASSERT_EQ(notify(*panel, failure, kGermanToUkrainian, false), true);
  EXPECT_EQ(panel->languageAddButton().text(), "+") << "nothing to offer";
  queue.advance(std::chrono::milliseconds(std::llround(panel->displaySeconds(6, panel->displayedStatusKey()) * 1000)));
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->displayedStatusKey(), "hud.listeningSecretary");
  EXPECT_FALSE(panel->activeTranslationNotice()) << "the listening status clears the notice";
}

TEST_F(DictationHUDStatusTest, SecondNoticeReplacesTheFirstAndItsCountdown) {
  auto panel = makePanel(HUDPanelMode::secretary);
  panel->show("hud.listeningSecretary", HUDSessionMode::translated);
  const TranslationFailureMessage first{"translation.failed", false, Action::retry, kGermanToUkrainian, std::nullopt};
  const TranslationFailureMessage second{"translation.failed", false, Action::add,
                                         Direction{TranslationTarget::uk, TranslationTarget::de}, "translation.reason"};
  notify(*panel, first, kGermanToUkrainian, false);
  queue.advance(4s);
  notify(*panel, second, {TranslationTarget::uk, TranslationTarget::de}, false);
  queue.advance(3s);
  EXPECT_EQ(panel->displayedStatusKey(), "No route from Ukrainian to German. Files missing.");
  EXPECT_EQ(panel->activeTranslationNotice(), second);
}

TEST_F(DictationHUDStatusTest, WithoutALanguagesModelTheRulesHearThatNothingCanBeDownloaded) {
  auto panel = makePanel(HUDPanelMode::dictation);
  std::optional<bool> askedCanDownload;
  panel->translationFailureLookup = [&](TranslationFailureReason, const Direction&, bool canDownload, bool, bool) {
    askedCanDownload = canDownload;
    return TranslationFailureMessage{};
  };
  std::optional<bool> answer;
  panel->showTranslationNotice({TranslationFailureReason::downloadRefused, kGermanToUkrainian, true}, true, true,
                               std::nullopt, {}, [&](bool shown) { answer = shown; });
  EXPECT_EQ(askedCanDownload, false);
  EXPECT_EQ(answer, false) << "the rules had nothing to say";
}

struct RefusedNoticeRow {
  std::string name;
  TranslationFailureMessage failure;
  bool current;
  // ctest lists the row by its name.
  friend void PrintTo(const RefusedNoticeRow& row, std::ostream* out) { *out << row.name; }
};

const RefusedNoticeRow kRefusedNoticeRows[] = {
    {"NothingToSay", {std::nullopt, false, Action::download, kGermanToUkrainian, "translation.reason"}, true},
    {"OlderSession", {"translation.failed", false, Action::download, kGermanToUkrainian, std::nullopt}, false},
};

class RefusedNotice : public DictationHUDStatusTest, public testing::WithParamInterface<RefusedNoticeRow> {};

TEST_P(RefusedNotice, ShowsNothing) {
  auto panel = makePanel(HUDPanelMode::dictation);
  EXPECT_EQ(notify(*panel, GetParam().failure, kGermanToUkrainian, true, std::nullopt,
                   [current = GetParam().current] { return current; }),
            false);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(panel->activeTranslationNotice());
  EXPECT_EQ(panel->languageAddButton().text(), "+");
}

INSTANTIATE_TEST_SUITE_P(DictationHUDStatus, RefusedNotice, testing::ValuesIn(kRefusedNoticeRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
