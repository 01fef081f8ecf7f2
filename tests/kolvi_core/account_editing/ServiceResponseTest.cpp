#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

class AccountResponse : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(AccountResponse, ReadsTheServiceAnswer) {
  EXPECT_EQ(test::call(kolvi_account_editing, GetParam().request.c_str()), GetParam().answer);
}

constexpr auto kUnavailable = R"({"error":"unavailable"})";

const test::AnswerRow kRows[] = {
    {"UpdateUserConfirmed", R"({"action":"response","endpoint":"updateUser","status":200,"body":{"status":true}})",
     R"({"valid":true})"},
    {"UpdateUserStatusText", R"({"action":"response","endpoint":"updateUser","status":200,"body":{"status":"ok"}})",
     kUnavailable},
    {"UpdateUserNoBody", R"({"action":"response","endpoint":"updateUser","status":200})", kUnavailable},
    {"SurveyWithoutBody", R"({"action":"response","endpoint":"profileSurvey","status":204})", R"({"valid":true})"},
    {"PasswordChangedEmptyNameUsesEmail",
     R"({"action":"response","endpoint":"changePassword","status":200,"body":{"token":"t","user":{"email":"a@b.c","name":""}}})",
     R"({"identity":{"email":"a@b.c","name":"a@b.c"}})"},
    {"PasswordChangedWithName",
     R"({"action":"response","endpoint":"changePassword","status":200,"body":{"token":"t","user":{"email":"a@b.c","name":"Anna"}}})",
     R"({"identity":{"email":"a@b.c","name":"Anna"}})"},
    {"PasswordChangedWithoutToken",
     R"({"action":"response","endpoint":"changePassword","status":200,"body":{"user":{"email":"a@b.c"}}})",
     kUnavailable},
    {"PasswordChangedEmptyToken",
     R"({"action":"response","endpoint":"changePassword","status":200,"body":{"token":"","user":{"email":"a@b.c"}}})",
     kUnavailable},
    {"PasswordChangedEmptyEmail",
     R"({"action":"response","endpoint":"changePassword","status":200,"body":{"token":"t","user":{"email":""}}})",
     kUnavailable},
    {"PasswordChangedUserNotObject",
     R"({"action":"response","endpoint":"changePassword","status":200,"body":{"token":"t","user":"a@b.c"}})",
     kUnavailable},
    {"PreferencesSet", R"({"action":"response","endpoint":"emailPreferencesSet","status":200,"body":{"news":false}})",
     R"({"news":false})"},
    {"PreferencesGet", R"({"action":"response","endpoint":"emailPreferencesGet","status":200,"body":{"news":true}})",
     R"({"news":true})"},
    {"PreferencesNewsNotBoolean",
     R"({"action":"response","endpoint":"emailPreferencesGet","status":200,"body":{"news":1}})", kUnavailable},
    {"PreferencesBodyArray", R"({"action":"response","endpoint":"emailPreferencesGet","status":200,"body":[true]})",
     kUnavailable},

    {"WrongCurrentPassword",
     R"({"action":"response","endpoint":"changePassword","status":400,"body":{"code":"INVALID_PASSWORD"}})",
     R"({"error":"invalidCurrentPassword"})"},
    {"EmptyCodeFallsBackToError",
     R"({"action":"response","endpoint":"changePassword","status":400,"body":{"code":"","error":"INVALID_PASSWORD"}})",
     R"({"error":"invalidCurrentPassword"})"},
    {"CodeBeatsError",
     R"({"action":"response","endpoint":"changePassword","status":400,"body":{"code":"PASSWORD_TOO_SHORT","error":"INVALID_PASSWORD"}})",
     R"({"error":"passwordLength"})"},
    {"CodeLowerCase",
     R"({"action":"response","endpoint":"changePassword","status":400,"body":{"error":"invalid_password"}})",
     kUnavailable},
    {"PasswordTooLong",
     R"({"action":"response","endpoint":"changePassword","status":400,"body":{"code":"PASSWORD_TOO_LONG"}})",
     R"({"error":"passwordLength"})"},
    {"PasswordLengthCode",
     R"({"action":"response","endpoint":"changePassword","status":400,"body":{"code":"INVALID_PASSWORD_LENGTH"}})",
     R"({"error":"passwordLength"})"},
    {"NoPasswordCredential",
     R"({"action":"response","endpoint":"changePassword","status":400,"body":{"code":"CREDENTIAL_ACCOUNT_NOT_FOUND"}})",
     R"({"error":"passwordUnavailable"})"},
    {"BadRequestWithoutCode", R"({"action":"response","endpoint":"updateUser","status":400})", kUnavailable},
    {"UnauthorisedSessionExpired", R"({"action":"response","endpoint":"updateUser","status":401,"body":"x"})",
     R"({"error":"sessionExpired"})"},
    {"ForbiddenWhateverTheBody",
     R"({"action":"response","endpoint":"profileSurvey","status":403,"body":{"code":"INVALID_PASSWORD"}})",
     R"({"error":"sessionExpired"})"},
    {"TooManyRequests", R"({"action":"response","endpoint":"emailPreferencesSet","status":429})",
     R"({"error":"rateLimited"})"},
    {"ServerError", R"({"action":"response","endpoint":"profileSurvey","status":500})", kUnavailable},
    {"InformationalStatus", R"({"action":"response","endpoint":"profileSurvey","status":100})", kUnavailable},

    {"EndpointOutsideTheFive", R"({"action":"response","endpoint":"signIn","status":200})", std::nullopt},
    {"EndpointMissing", R"({"action":"response","status":200})", std::nullopt},
    {"StatusNegative", R"({"action":"response","endpoint":"profileSurvey","status":-1})", std::nullopt},
    {"StatusWithFraction", R"({"action":"response","endpoint":"profileSurvey","status":200.0})", std::nullopt},
    {"StatusMissing", R"({"action":"response","endpoint":"profileSurvey"})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, AccountResponse, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
