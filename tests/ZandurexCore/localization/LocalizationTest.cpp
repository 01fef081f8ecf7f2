#include <gtest/gtest.h>

#include <map>

#include "localization/Localization.h"

namespace zandurex {
namespace {

using Code = AppLanguage::Code;

class TableBundle final : public ResourceBundle {
 public:
  explicit TableBundle(std::map<std::string, std::string, std::less<>> files) : files_(std::move(files)) {}
  std::optional<std::string> contents(std::string_view path) const override {
    const auto found = files_.find(path);
    if (found == files_.end()) return std::nullopt;
    return found->second;
  }

 private:
  std::map<std::string, std::string, std::less<>> files_;
};

const auto kBundle = std::make_shared<TableBundle>(std::map<std::string, std::string, std::less<>>{
    {"strings/en.txt", "menu.quit = Quit\nmenu.settings = Settings…\n"},
    {"strings/ru.txt", "menu.quit = Выйти\n"},
    {"strings/uk.txt", "menu.quit = Вийти\nbroken line\n"},
});

struct LookupRow {
  std::string name;
  AppLanguage language;
  std::string key;
  std::string text;
};

class Lookup : public testing::TestWithParam<LookupRow> {};

TEST_P(Lookup, FallsBackToEnglishThenToTheKey) {
  const Localization localization(kBundle, GetParam().language);
  EXPECT_EQ(localization.string(GetParam().key), GetParam().text);
}

const LookupRow kLookupRows[] = {
    {"CurrentLanguage", Code::ru, "menu.quit", "Выйти"},
    {"OnlyInEnglish", Code::ru, "menu.settings", "Settings…"},
    {"InNeither", Code::ru, "menu.demo", "menu.demo"},
    {"LanguageWithoutTable", Code::de, "menu.quit", "Quit"},
    {"LanguageWithDamagedTable", Code::uk, "menu.quit", "Quit"},
    {"KeysCompareExactly", Code::en, "Menu.Quit", "Menu.Quit"},
};

INSTANTIATE_TEST_SUITE_P(Localization, Lookup, testing::ValuesIn(kLookupRows),
                         [](const auto& info) { return info.param.name; });

TEST(LocalizationTest, WithoutAnyTableEveryKeyReadsAsItself) {
  const auto bundle = std::make_shared<TableBundle>(std::map<std::string, std::string, std::less<>>{});
  EXPECT_EQ(Localization(bundle, Code::ru).string("menu.quit"), "menu.quit");
}

TEST(LocalizationTest, RealChangeNotifiesOnceAfterTheNewTableIsInPlace) {
  Localization localization(kBundle, Code::en);
  std::vector<std::string> heard;
  const auto willChange = localization.observeWillChange([&](const AppLanguage& next) {
    heard.push_back("will " + std::string(next.rawValue()) + " from " + localization.string("menu.quit"));
  });
  const auto didChange = Localization::observeDidChange([&](const AppLanguage& now) {
    heard.push_back("did " + std::string(now.rawValue()) + " " + localization.string("menu.quit"));
  });

  localization.setLanguage(Code::en);
  EXPECT_TRUE(heard.empty());
  localization.setLanguage(Code::ru);
  localization.setLanguage(Code::ru);
  EXPECT_EQ(heard, (std::vector<std::string>{"will ru from Quit", "did ru Выйти"}));
  EXPECT_EQ(localization.language(), Code::ru);
}

TEST(LocalizationTest, StartUpReplacementIsWhatLAsksAndNotifiesNobody) {
  const auto before = Localization::shared();
  int notifications = 0;
  const auto didChange = Localization::observeDidChange([&](const AppLanguage&) { ++notifications; });

  Localization::replaceShared(std::make_shared<Localization>(kBundle, Code::ru));
  EXPECT_EQ(L("menu.quit"), "Выйти");
  Localization::shared()->setLanguage(Code::en);
  EXPECT_EQ(L("menu.quit"), "Quit");
  EXPECT_EQ(notifications, 1);

  Localization::replaceShared(before);
}

}  // namespace
}  // namespace zandurex
