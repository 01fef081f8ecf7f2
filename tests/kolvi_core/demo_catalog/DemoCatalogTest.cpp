#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using nlohmann::json;

class DemoCatalog : public testing::Test {
 protected:
  json catalog = json::parse(test::call_constant(kolvi_demo_catalog));

  const json& page(const std::string& id) const {
    for (const auto& p : catalog["pages"]) {
      if (p["id"] == id) return p;
    }
    throw std::out_of_range(id);
  }
};

TEST_F(DemoCatalog, SectionsAndPagesInOrder) {
  EXPECT_EQ(catalog["sections"][0], json::parse(R"({"id":"dictation","titleKey":"demo.section.dictation"})"));
  std::vector<std::string> sections;
  for (const auto& s : catalog["sections"]) sections.push_back(s["id"]);
  EXPECT_EQ(sections, (std::vector<std::string>{"dictation", "translation", "keyboard", "recording", "feedback"}));

  ASSERT_EQ(catalog["pages"].size(), 28u);
  EXPECT_EQ(catalog["pages"].front()["id"], "hold");
  EXPECT_EQ(catalog["pages"][11]["id"], "keyboardLayout");
  EXPECT_EQ(catalog["pages"].back()["id"], "bugHunt");
  std::set<std::string> ids;
  for (const auto& p : catalog["pages"]) {
    ids.insert(p["id"].get<std::string>());
    EXPECT_NE(std::find(sections.begin(), sections.end(), p["section"]), sections.end()) << p["id"];
  }
  EXPECT_EQ(ids.size(), 28u);
}

TEST_F(DemoCatalog, PageRecordDerivedFromId) {
  EXPECT_EQ(page("lastWord"), json::parse(R"({
    "bodyKey":"demo.page.lastWord.body","id":"lastWord","keywordsKey":"demo.page.lastWord.keywords",
    "pathKeys":["settings.tab.autoKeyboard","autoKeyboard.tab.layout","autoKeyboard.section.more","autoKeyboard.convertSelection"],
    "requiresSmartKeyboard":true,"searchKeys":["whatsNew.keyboard.noSelection","whatsNew.keyboard.notSet"],
    "section":"keyboard","settings":"autoKeyboard","titleKey":"demo.page.lastWord.title","visual":"lastWord"})"));
}

TEST_F(DemoCatalog, ExceptionsToTheRules) {
  EXPECT_EQ(page("languages")["visual"], "downloads");
  EXPECT_EQ(page("languages")["pathKeys"], json::parse(R"(["settings.tab.translation"])"));
  EXPECT_EQ(page("bugHunt")["visual"], "feedbackDictation");
  EXPECT_EQ(page("feedbackKeyboard")["requiresSmartKeyboard"], true);
  EXPECT_EQ(page("feedbackDictation")["requiresSmartKeyboard"], false);
  EXPECT_EQ(page("translatedDictation")["pathKeys"][0], "settings.tab.dictation");
  EXPECT_EQ(page("history")["settings"], "");
  EXPECT_EQ(page("history")["pathKeys"], json::parse(R"(["menu.recentTranscriptions"])"));
  EXPECT_EQ(page("hoverAI")["searchKeys"].size(), 5u);
  int smart = 0;
  for (const auto& p : catalog["pages"]) smart += p["requiresSmartKeyboard"].get<bool>();
  EXPECT_EQ(smart, 8);
}

TEST_F(DemoCatalog, SameTextEveryCall) {
  const std::string first = test::call_constant(kolvi_demo_catalog);
  EXPECT_EQ(first, test::call_constant(kolvi_demo_catalog));
  EXPECT_TRUE(first.starts_with(R"({"pages":[{"bodyKey":)"));
}

}  // namespace
}  // namespace kolvi
