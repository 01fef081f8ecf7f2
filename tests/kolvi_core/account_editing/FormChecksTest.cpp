#include <gtest/gtest.h>

#include "json/Json.h"
#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

class AccountForm : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(AccountForm, ChecksTheInput) {
  EXPECT_EQ(test::call(kolvi_account_editing, GetParam().request.c_str()), GetParam().answer);
}

std::string password_request(const std::string& current, const std::string& chosen, const std::string& confirmation) {
  return Json{{"action", "password"}, {"current", current}, {"new", chosen}, {"confirmation", confirmation}}.dump();
}

std::string repeated(const std::string& unit, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}

constexpr auto kValid = R"({"valid":true})";
constexpr auto kLength = R"({"error":"passwordLength"})";

const test::AnswerRow kRows[] = {
    {"NameTrimmed", R"({"action":"name","value":" Anna Maria \n"})", R"({"name":"Anna Maria"})"},
    {"NameUnicodeSpacesTrimmed", "{\"action\":\"name\",\"value\":\"\u00a0\u3000Anna\u2003\"}", R"({"name":"Anna"})"},
    {"NameZeroWidthSpaceKept", "{\"action\":\"name\",\"value\":\"\u200bAnna\"}", "{\"name\":\"\u200bAnna\"}"},
    {"NameSpacesOnly", R"({"action":"name","value":" \t\n "})", R"({"error":"emptyName"})"},
    {"NameEmpty", R"({"action":"name","value":""})", R"({"error":"emptyName"})"},
    {"NameMissing", R"({"action":"name"})", std::nullopt},
    {"NameNotText", R"({"action":"name","value":5})", std::nullopt},

    {"PasswordFirstCheckWins", password_request("", "short", "other"), R"({"error":"currentPasswordRequired"})"},
    {"PasswordCurrentSpaceCounts", password_request(" ", "abcdefgh", "abcdefgh"), kValid},
    {"PasswordEightAccepted", password_request("old", "abcdefgh", "abcdefgh"), kValid},
    {"PasswordSevenRefused", password_request("old", "abcdefg", "abcdefg"), kLength},
    {"Password128Accepted", password_request("old", std::string(128, 'a'), std::string(128, 'a')), kValid},
    {"Password129Refused", password_request("old", std::string(129, 'a'), std::string(129, 'a')), kLength},
    {"PasswordEightCyrillicLetters", password_request("old", "абвгдежз", "абвгдежз"), kValid},
    {"PasswordSevenCyrillicLetters", password_request("old", "абвгдеж", "абвгдеж"), kLength},
    {"Password128Emoji", password_request("old", repeated("😀", 128), repeated("😀", 128)), kValid},
    {"Password129Emoji", password_request("old", repeated("😀", 129), repeated("😀", 129)), kLength},
    {"PasswordLengthBeforeMismatch", password_request("old", "abc", "abd"), kLength},
    {"PasswordMismatch", password_request("old", "abcdefgh", "abcdefgH"), R"({"error":"passwordMismatch"})"},
    {"PasswordConfirmationMissing", R"({"action":"password","current":"old","new":"abcdefgh"})", std::nullopt},
    {"PasswordCurrentNull", R"({"action":"password","current":null,"new":"abcdefgh","confirmation":"abcdefgh"})",
     std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, AccountForm, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
