#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

struct OutcomeRow {
  std::string name;
  test::RequestFunction function;
  std::string request;
  std::optional<std::string> outcome;  // nothing: null answer
};

class ServiceOutcome : public testing::TestWithParam<OutcomeRow> {};

TEST_P(ServiceOutcome, ReadsTheAnswer) {
  const auto& row = GetParam();
  const auto answer = test::call(row.function, row.request.c_str());
  if (!row.outcome) {
    EXPECT_EQ(answer, std::nullopt);
    return;
  }
  EXPECT_EQ(answer, R"({"outcome":")" + *row.outcome + R"("})");
}

const auto kAccount = kolvi_network_outcome;
const auto kSignUp = kolvi_sign_up_outcome;

const OutcomeRow kRows[] = {
    {"SuccessIgnoresCode", kAccount, R"({"status":204,"code":"INVALID"})", "success"},
    {"LowestSuccess", kAccount, R"({"status":200})", "success"},
    {"RedirectUnavailable", kAccount, R"({"status":300})", "unavailable"},
    {"UnauthorisedNotVerified", kAccount, R"({"status":401,"code":"EMAIL_NOT_VERIFIED"})", "emailNotVerified"},
    {"UnauthorisedMixedCaseVerif", kAccount, R"({"status":401,"code":"Unverified"})", "emailNotVerified"},
    {"UnauthorisedFullLowerCasing", kAccount, R"({"status":401,"code":"VERİFY"})", "invalidCredentials"},
    {"UnauthorisedNoCode", kAccount, R"({"status":401})", "invalidCredentials"},
    {"UnauthorisedNullCode", kAccount, R"({"status":401,"code":null})", "invalidCredentials"},
    {"ForbiddenNotVerified", kAccount, R"({"status":403,"code":"needs_verification"})", "emailNotVerified"},
    {"ForbiddenNoCode", kAccount, R"({"status":403})", "unavailable"},
    {"ConflictLinkPending", kAccount, R"({"status":409,"code":"account_link_pending"})", "accountLinkPending"},
    {"ConflictLinkPendingCapitals", kAccount, R"({"status":409,"code":"ACCOUNT_LINK_PENDING"})", "unavailable"},
    {"ConflictVerifIgnored", kAccount, R"({"status":409,"code":"verify"})", "unavailable"},
    {"TooManyRequests", kAccount, R"({"status":429,"code":"anything"})", "rateLimited"},
    {"ServerError", kAccount, R"({"status":500})", "unavailable"},
    {"StatusZero", kAccount, R"({"status":0})", "unavailable"},
    {"HighestStatus", kAccount, R"({"status":65535})", "unavailable"},

    {"SignUpCreated", kSignUp, R"({"status":201,"code":"EMAIL_TAKEN"})", "success"},
    {"SignUpEmailTaken", kSignUp, R"({"status":400,"code":"EMAIL_TAKEN"})", "emailTaken"},
    {"SignUpEmailTakenConflict", kSignUp, R"({"status":409,"code":"EMAIL_TAKEN"})", "emailTaken"},
    {"SignUpEmailTakenLowerCase", kSignUp, R"({"status":400,"code":"email_taken"})", "unavailable"},
    {"SignUpWeakPassword", kSignUp, R"({"status":400,"code":"INVALID_PASSWORD_LENGTH"})", "weakPassword"},
    {"SignUpBadEmail", kSignUp, R"({"status":400,"code":"INVALID_EMAIL"})", "badEmail"},
    {"SignUpTooManyRequests", kSignUp, R"({"status":429,"code":"TOO_MANY_REQUESTS"})", "tooManyAttempts"},
    {"SignUpTooManyDevices", kSignUp, R"({"status":429,"code":"TOO_MANY_DEVICE_SIGNUPS"})", "tooManyAttempts"},
    {"SignUpBadProof", kSignUp, R"({"status":403,"code":"BAD_PROOF"})", "badProof"},
    {"SignUpRateLimitWithoutCode", kSignUp, R"({"status":429})", "unavailable"},

    {"AccountStatusTooHigh", kAccount, R"({"status":65536})", std::nullopt},
    {"AccountStatusNegative", kAccount, R"({"status":-1})", std::nullopt},
    {"AccountStatusWithFraction", kAccount, R"({"status":200.0})", std::nullopt},
    {"AccountStatusText", kAccount, R"({"status":"200"})", std::nullopt},
    {"AccountStatusMissing", kAccount, R"({"code":"x"})", std::nullopt},
    {"AccountStatusNull", kAccount, R"({"status":null})", std::nullopt},
    {"AccountCodeNumber", kAccount, R"({"status":401,"code":5})", std::nullopt},
    {"AccountNotAnObject", kAccount, R"([401])", std::nullopt},
    {"SignUpStatusTooHigh", kSignUp, R"({"status":65536})", std::nullopt},
    {"SignUpStatusNegative", kSignUp, R"({"status":-1})", std::nullopt},
    {"SignUpStatusWithFraction", kSignUp, R"({"status":200.0})", std::nullopt},
    {"SignUpCodeNumber", kSignUp, R"({"status":400,"code":5})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, ServiceOutcome, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolvi
