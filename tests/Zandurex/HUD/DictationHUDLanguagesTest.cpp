#include <gtest/gtest.h>

#include <QMenu>
#include <QToolButton>

#include "HUD/DictationHUDPanel.h"
#include "HUDTestApplication.h"
#include "concurrency/ManualMainQueue.h"
#include "localization/Localization.h"
#include "settings/AppearanceStore.h"
#include "settings/InMemoryUserDefaults.h"
#include "settings/UserDefaultsStorage.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;
using State = TranslationLanguageReadiness::State;

class LanguageBundle final : public ResourceBundle {
 public:
  std::optional<std::string> contents(std::string_view path) const override {
    if (path != "strings/en.txt") return std::nullopt;
    return "dictation.language.en.short = EN\n"
           "dictation.language.de.short = DE\n"
           "dictation.language.fr.short = FR\n"
           "settings.translation.language.de = German\n"
           "settings.translation.language.uk = Ukrainian\n"
           "settings.translation.language.fr = French\n"
           "translation.languages.ready = Ready\n"
           "translation.languages.download = Download %1\n"
           "translation.languages.downloadPair = Download the pair\n"
           "translation.failed = No route from %1 to %2.\n";
  }
};

// Answers snapshot requests only when the test lets it, from its tables.
class HeldInventory final : public TranslationLanguageInventory {
 public:
  void languageSnapshot(const std::vector<TranslationTarget>& languages, TranslatorMode mode,
                        std::function<void(TranslationLanguagesSnapshot)> done) override {
    held_.push_back([this, languages, mode, done = std::move(done)] {
      TranslationLanguagesSnapshot snapshot;
      snapshot.mode = mode;
      snapshot.languages = languages;
      for (const TranslationTarget language : languages)
        if (rows.contains(language)) snapshot.rows[language] = rows[language];
      for (const auto& [language, row] : candidates)
        if (std::find(languages.begin(), languages.end(), language) == languages.end())
          snapshot.candidates[language] = row;
      snapshot.directions = directions;
      done(std::move(snapshot));
    });
  }
  void download(TranslationTarget language) override { downloads.push_back(language); }
  void prepare(const Direction& direction) override { prepared.push_back(direction); }

  // Answers every request made so far (not those the answers make).
  void answer() {
    auto pending = std::move(held_);
    held_.clear();
    for (auto& reply : pending) reply();
  }

  std::map<TranslationTarget, TranslationLanguageSummary> rows;
  std::map<TranslationTarget, TranslationLanguageSummary> candidates;
  std::vector<TranslationDirectionReadiness> directions;
  std::vector<TranslationTarget> downloads;
  std::vector<Direction> prepared;

 private:
  std::vector<std::function<void()>> held_;
};

TranslationLanguageSummary row(State state, std::optional<double> progress = std::nullopt) {
  TranslationLanguageSummary summary;
  summary.readiness = {state, progress, ""};
  summary.downloadOffer = "120 MB";
  return summary;
}

// A dictation panel whose language buttons follow a languages model over
// the user's languages English and German.
class DictationHUDLanguagesTest : public testing::Test {
 protected:
  void SetUp() override {
    ZANDUREX_REQUIRE_X11();
    test::hudApplication();
    before_ = Localization::shared();
    Localization::replaceShared(
        std::make_shared<Localization>(std::make_shared<LanguageBundle>(), AppLanguage::Code::en));
    store_ = std::make_unique<AppearanceStore>(
        std::make_shared<UserDefaultsStorage>(std::make_shared<InMemoryUserDefaults>()), false);
    store_->addTranslationLanguage(TranslationTarget::de);
    ASSERT_EQ(store_->translationStyleSettings().targets,
              (std::vector{TranslationTarget::en, TranslationTarget::de}));
    inventory = std::make_shared<HeldInventory>();
    inventory->rows = {{TranslationTarget::en, row(State::ready)}, {TranslationTarget::de, row(State::ready)}};
    model = std::make_shared<TranslationLanguagesModel>(*store_, inventory);
  }
  void TearDown() override {
    if (before_) Localization::replaceShared(before_);
  }

  std::unique_ptr<DictationHUDPanel> makePanel(bool bound) {
    HUDCallbacks callbacks;
    callbacks.onCancel = [] {};
    callbacks.savedHUDFrame = [] { return std::optional<SubtitleFrame>(); };
    callbacks.onHUDFrameChange = [](const SubtitleFrame&) {};
    callbacks.currentTargets = [] { return std::vector{TranslationTarget::en, TranslationTarget::de}; };
    callbacks.currentTarget = [this] { return current; };
    callbacks.onTargetSelect = [this](TranslationTarget target) {
      chosen.push_back(target);
      current = target;
    };
    callbacks.isTargetReady = [this](TranslationTarget target) { return target != unready; };
    auto panel = std::make_unique<DictationHUDPanel>(HUDPanelMode::dictation, queue, std::move(callbacks));
    panel->focusedWindowFrame = [] { return std::optional<HUDRect>(); };
    panel->reducesMotion = [] { return false; };
    if (bound) {
      panel->bindTranslationLanguages(model);
      settle();
    }
    return panel;
  }

  // Lets the model refresh and the panel follow it.
  void settle() {
    model->refresh([] {});
    inventory->answer();
    queue.advance(0ms);
  }

  static std::vector<std::string> titles(const QMenu& menu) {
    std::vector<std::string> shown;
    for (const QAction* action : menu.actions()) shown.push_back(action->text().toStdString());
    return shown;
  }

  ManualMainQueue queue;
  std::shared_ptr<HeldInventory> inventory;
  std::shared_ptr<TranslationLanguagesModel> model;
  TranslationTarget current = TranslationTarget::en;
  std::optional<TranslationTarget> unready;
  std::vector<TranslationTarget> chosen;

 private:
  std::shared_ptr<Localization> before_;
  std::unique_ptr<AppearanceStore> store_;
};

TEST_F(DictationHUDLanguagesTest, WithoutAModelAReadyLanguageIsChosenAtOnce) {
  auto panel = makePanel(false);
  panel->show("hud.listeningTranslated", HUDSessionMode::translated);
  panel->languageButtons()[1]->click();
  EXPECT_EQ(chosen, std::vector{TranslationTarget::de});
  EXPECT_TRUE(panel->languageButtons()[1]->property("hudChosen").toBool()) << "the highlight moved";
  EXPECT_FALSE(panel->languageButtons()[0]->property("hudChosen").toBool());
}

TEST_F(DictationHUDLanguagesTest, WithoutAModelAnUnreadyLanguageTellsWhyAndKeepsTheTarget) {
  unready = TranslationTarget::de;
  auto panel = makePanel(false);
  panel->showWhenListening("hud.listeningTranslated", HUDSessionMode::translated, 500ms);
  panel->refreshLanguageAvailability();
  EXPECT_DOUBLE_EQ(panel->languageButtons()[1]->property("hudOpacity").toDouble(), 0.3);
  panel->languageButtons()[1]->click();
  EXPECT_TRUE(chosen.empty());
  EXPECT_TRUE(panel->isVisible()) << "the pending panel comes up for the message";
  EXPECT_EQ(panel->status().messageKey, "hud.targetLanguageNotReady");
}

TEST_F(DictationHUDLanguagesTest, StaleLanguageChoiceIsDropped) {
  auto panel = makePanel(true);
  panel->selectTarget(TranslationTarget::de);
  panel->selectTarget(TranslationTarget::en);
  inventory->answer();
  EXPECT_EQ(chosen, std::vector{TranslationTarget::en}) << "only the second press counts";
}

TEST_F(DictationHUDLanguagesTest, ChoiceMadeBeforeTheLanguageSettingsChangedIsDropped) {
  auto panel = makePanel(true);
  panel->selectTarget(TranslationTarget::de);
  model->store().addTranslationLanguage(TranslationTarget::fr);
  inventory->answer();
  EXPECT_TRUE(chosen.empty());
}

TEST_F(DictationHUDLanguagesTest, ButtonsFollowTheModel) {
  auto panel = makePanel(true);
  ASSERT_EQ(panel->languageButtons().size(), 2u);
  QToolButton* german = panel->languageButtons()[1];
  inventory->rows[TranslationTarget::de] = row(State::needsDownload);
  settle();
  EXPECT_EQ(german->text(), "DE!");
  EXPECT_EQ(german->toolTip(), "German · 120 MB");
  EXPECT_EQ(panel->languageButtons()[1], german) << "the same languages keep their buttons";

  inventory->rows[TranslationTarget::de] = row(State::downloading, 0.5);
  model->setPreparingLanguages({TranslationTarget::de});
  settle();
  EXPECT_EQ(german->toolButtonStyle(), Qt::ToolButtonIconOnly) << "the progress ring shows";
  EXPECT_FALSE(german->icon().isNull());

  model->store().addTranslationLanguage(TranslationTarget::fr);
  inventory->rows[TranslationTarget::fr] = row(State::ready);
  settle();
  ASSERT_EQ(panel->languageButtons().size(), 3u);
  EXPECT_EQ(panel->languageButtons()[2]->text(), "FR");
  EXPECT_DOUBLE_EQ(panel->languageButtons()[2]->property("hudOpacity").toDouble(), 1.0);
}

TEST_F(DictationHUDLanguagesTest, LanguageNeedingFilesOffersItsDownload) {
  inventory->rows[TranslationTarget::de] = row(State::needsDownload);
  auto panel = makePanel(true);
  std::unique_ptr<QMenu> offered;
  panel->targetLanguageMenu(TranslationTarget::de, [&](std::unique_ptr<QMenu> menu) { offered = std::move(menu); });
  inventory->answer();
  ASSERT_TRUE(offered);
  ASSERT_EQ(titles(*offered), std::vector<std::string>{"Download 120 MB"});
  offered->actions().front()->trigger();
  inventory->answer();
  EXPECT_EQ(inventory->downloads, std::vector{TranslationTarget::de});
  EXPECT_TRUE(chosen.empty()) << "a language that is not ready is not chosen";
}

TEST_F(DictationHUDLanguagesTest, DownloadOfferRequestedBeforeANewerChoiceIsDropped) {
  inventory->rows[TranslationTarget::de] = row(State::needsDownload);
  auto panel = makePanel(true);
  bool answered = false;
  std::unique_ptr<QMenu> offered;
  panel->targetLanguageMenu(TranslationTarget::de, [&](std::unique_ptr<QMenu> menu) {
    answered = true;
    offered = std::move(menu);
  });
  panel->selectTarget(TranslationTarget::en);
  inventory->answer();
  EXPECT_TRUE(answered);
  EXPECT_FALSE(offered);
}

TEST_F(DictationHUDLanguagesTest, AddMenuListsTheCandidatesAndChoosesTheAddedLanguageOnceReady) {
  auto panel = makePanel(true);
  TranslationLanguageSummary japanese = row(State::needsDownload);
  japanese.unsupportedDirections = {{TranslationTarget::ja, TranslationTarget::uk}};
  inventory->candidates = {{TranslationTarget::ru, row(State::downloading)},
                           {TranslationTarget::fr, row(State::ready)},
                           {TranslationTarget::ja, japanese}};
  settle();
  auto menu = panel->makeLanguageMenu();
  ASSERT_TRUE(menu);
  const auto items = menu->actions();
  ASSERT_EQ(items.size(), 3) << "canonical order: ru, fr, ja";
  EXPECT_FALSE(items[0]->isEnabled()) << "a language on its way cannot be added twice";
  EXPECT_TRUE(items[1]->text().contains("French · Ready"));
  EXPECT_TRUE(items[2]->toolTip().contains("translation.languages.unsupported"));

  inventory->rows[TranslationTarget::fr] = row(State::ready);
  items[1]->trigger();
  inventory->answer();
  EXPECT_EQ(model->store().translationStyleSettings().targets.size(), 3u) << "French was added";
  inventory->answer();
  EXPECT_EQ(chosen, std::vector{TranslationTarget::fr});
}

TEST_F(DictationHUDLanguagesTest, ActiveNoticeOpensItsWayOutAndAnEmptyOneTheAddMenu) {
  auto panel = makePanel(true);
  const Direction pair{TranslationTarget::de, TranslationTarget::uk};
  inventory->directions = {{pair, {"opus-de-uk"}}};
  std::optional<bool> heardCanDownload;
  TranslationFailureMessage failure{"translation.failed", false, TranslationFailureMessage::Action::download, pair,
                                    std::nullopt};
  panel->translationFailureLookup = [&](TranslationFailureReason, const Direction&, bool canDownload, bool, bool) {
    heardCanDownload = canDownload;
    return failure;
  };
  std::optional<bool> shown;
  panel->showTranslationNotice({TranslationFailureReason::noDirectRoute, pair, true}, false, false, std::nullopt, {},
                               [&](bool answer) { shown = answer; });
  EXPECT_FALSE(shown) << "the answer waits for the pair's readiness";
  inventory->answer();
  ASSERT_EQ(shown, true);
  EXPECT_EQ(heardCanDownload, true) << "the direction still needs models";
  auto recovery = panel->makeLanguageMenu();
  ASSERT_EQ(titles(*recovery), std::vector<std::string>{"Download the pair"});
  recovery->actions().front()->trigger();
  EXPECT_EQ(inventory->prepared, std::vector{pair});

  failure.action = TranslationFailureMessage::Action::none;
  panel->showTranslationNotice({TranslationFailureReason::noDirectRoute, pair, true}, false, false, std::nullopt, {},
                               [](bool) {});
  inventory->answer();
  inventory->candidates = {{TranslationTarget::fr, row(State::ready)}};
  settle();
  EXPECT_EQ(panel->makeLanguageMenu()->actions().size(), 1) << "the add menu, with French";
}

TEST_F(DictationHUDLanguagesTest, NoticeForASessionThatEndedWhileItsPairWasCheckedShowsNothing) {
  auto panel = makePanel(true);
  bool current = true;
  panel->translationFailureLookup = [](TranslationFailureReason, const Direction& direction, bool, bool, bool) {
    return TranslationFailureMessage{"translation.failed", false, TranslationFailureMessage::Action::none, direction,
                                     std::nullopt};
  };
  std::optional<bool> shown;
  panel->showTranslationNotice({TranslationFailureReason::failed, {TranslationTarget::de, TranslationTarget::uk}, true},
                               false, true, std::nullopt, [&] { return current; }, [&](bool answer) { shown = answer; });
  current = false;
  inventory->answer();
  EXPECT_EQ(shown, false);
  EXPECT_FALSE(panel->isVisible());
}

}  // namespace
}  // namespace zandurex
