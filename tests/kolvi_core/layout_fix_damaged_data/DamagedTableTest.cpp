// A library whose built-in trigram tables do not parse: the word exports that
// need a table answer null, again and again, and the host process goes on.
#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/layout_fix/StandardLayouts.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

Json word_request(Json extra = Json::object()) {
  extra["keys"] = test::us_keys("ghbdtn");
  extra["active"] = "us";
  extra["boundary"] = "49";
  extra["layouts"] = Json::array({test::us_layout(), test::ru_layout()});
  extra["pairs"] = {"en-ru"};
  return extra;
}

TEST(DamagedBuiltinTable, WordExportsAnswerNull) {
  const std::string candidates = word_request().dump();
  const std::string decide =
      word_request({{"known", Json::array({{{"language", "en"}, {"word", "ghbdtn"}, {"known", false}},
                                           {{"language", "ru"}, {"word", "привет"}, {"known", true}}})}})
          .dump();
  // Twice each: the failed build must not be remembered as a usable table.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(test::call(kolvi_layout_fix_candidates, candidates.c_str()), std::nullopt) << round;
    EXPECT_EQ(test::call(kolvi_layout_fix_decide, decide.c_str()), std::nullopt) << round;
  }
}

TEST(DamagedBuiltinTable, ExportsWithoutTablesStillAnswer) {
  EXPECT_EQ(test::call(kolvi_layout_fix_candidates, word_request().dump().c_str()), std::nullopt);
  const Json convert{{"text", "ghbdtn"}, {"from", "us"}, {"to", "ru"},
                     {"layouts", Json::array({test::us_layout(), test::ru_layout()})}};
  const auto answer = test::call(kolvi_layout_fix_convert, convert.dump().c_str());
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(Json::parse(*answer), (Json{{"text", "привет"}}));
}

}  // namespace
}  // namespace kolvi
