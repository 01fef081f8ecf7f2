#include <gtest/gtest.h>

#include "json/Json.h"
#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

std::string bytes_request(const Json& bytes) { return Json{{"bytes", bytes}}.dump(); }

Json counting_bytes(int count) {
  Json bytes = Json::array();
  for (int i = 0; i < count; ++i) bytes.push_back(i);
  return bytes;
}

Json with_element(const Json& element) {
  Json bytes = counting_bytes(31);
  bytes.push_back(element);
  return bytes;
}

class GoogleAttempt : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(GoogleAttempt, HashesTheSecret) {
  EXPECT_EQ(test::call(kolvi_google_attempt, GetParam().request.c_str()), GetParam().answer);
}

// Digests are the SHA-256 (FIPS 180-4) of the 64-character secret texts.
const test::AnswerRow kRows[] = {
    {"ZeroBytes", bytes_request(Json(std::vector<int>(32, 0))),
     R"({"secret":")" + std::string(64, '0') +
         R"(","secretHash":"60e05bd1b195af2f94112fa7197a5c88289058840ce7c6df9693756bc6250f55"})"},
    {"CountingBytes", bytes_request(counting_bytes(32)),
     R"({"secret":"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",)"
     R"("secretHash":"6c86c6aac5fb24bcf5d9939cb7d7d5645ce39418f449e03b262dd4fa14b4b92b"})"},
    {"HighestByteLowerCaseHex", bytes_request(with_element(255)),
     R"({"secret":"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1eff",)"
     R"("secretHash":"313136559dd2c80c0a1d8b2683ad954ef7fa637cd71c761a34b6c604893c60ca"})"},
    {"ThirtyOneBytes", bytes_request(counting_bytes(31)), std::nullopt},
    {"ThirtyThreeBytes", bytes_request(counting_bytes(33)), std::nullopt},
    {"ByteAbove255", bytes_request(with_element(256)), std::nullopt},
    {"NegativeByte", bytes_request(with_element(-1)), std::nullopt},
    {"ByteWithFraction", bytes_request(with_element(1.0)), std::nullopt},
    {"ByteAsText", bytes_request(with_element("1")), std::nullopt},
    {"ByteNull", bytes_request(with_element(nullptr)), std::nullopt},
    {"BytesNotArray", R"({"bytes":"00"})", std::nullopt},
    {"BytesMissing", R"({})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, GoogleAttempt, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
