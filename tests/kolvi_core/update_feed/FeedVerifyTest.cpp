#include <gtest/gtest.h>
#include <sodium.h>

#include <array>
#include <cctype>
#include <stdexcept>

#include "json/Json.h"
#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

// Feed keys of these tests: the key pairs of RFC 8032 tests 1 and 2.
struct KeyPair {
  std::string publicHex;
  std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secret{};
};

KeyPair key_pair(std::string_view seedHex) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium did not start");
  std::array<unsigned char, crypto_sign_SEEDBYTES> seed{};
  sodium_hex2bin(seed.data(), seed.size(), seedHex.data(), seedHex.size(), nullptr, nullptr, nullptr);
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey{};
  KeyPair pair;
  crypto_sign_seed_keypair(publicKey.data(), pair.secret.data(), seed.data());
  std::array<char, 2 * crypto_sign_PUBLICKEYBYTES + 1> hex{};
  sodium_bin2hex(hex.data(), hex.size(), publicKey.data(), publicKey.size());
  pair.publicHex = hex.data();
  return pair;
}

const KeyPair& feed_key() {
  static const KeyPair pair = key_pair("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");
  return pair;
}

const KeyPair& other_key() {
  static const KeyPair pair = key_pair("4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb");
  return pair;
}

std::string text_of(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// The signed text, written out here independently of the library.
std::string signed_text(const Json& feed) {
  std::string checksum = text_of(feed.value("sha256", Json()));
  for (char& c : checksum) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text_of(feed.value("version", Json())) + '\n' + text_of(feed.value("channel", Json())) + '\n' +
         text_of(feed.value("address", Json())) + '\n' + text_of(feed.value("size", Json())) + '\n' + checksum + '\n' +
         text_of(feed.value("expiresAt", Json()));
}

std::string signature_hex(const std::string& text, const KeyPair& by) {
  std::array<unsigned char, crypto_sign_BYTES> signature{};
  crypto_sign_detached(signature.data(), nullptr, reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       by.secret.data());
  std::array<char, 2 * crypto_sign_BYTES + 1> hex{};
  sodium_bin2hex(hex.data(), hex.size(), signature.data(), signature.size());
  return hex.data();
}

enum class Signing { ByFeedKey, ByOtherKey, WithTrailingLineFeed, TooShort, NotHex, Missing };

struct VerifyRow {
  std::string name;
  Json entryChanges;  // merged into the entry before it is signed
  Signing signing;
  Json requestChanges;                // merged into the request; null removes a key
  std::optional<std::string> answer;  // nothing: null answer
};

Json request_for(const VerifyRow& row) {
  Json feed = {{"version", "2.0.1"},
               {"channel", "stable"},
               {"address", "https://content.example/zandurex-2.0.1.tar.zst"},
               {"size", 10},
               {"sha256", "0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF"},
               {"expiresAt", "2030-01-01T00:00:00Z"}};
  feed.merge_patch(row.entryChanges);
  const std::string text = signed_text(feed);
  switch (row.signing) {
    case Signing::ByFeedKey:
      feed["signature"] = signature_hex(text, feed_key());
      break;
    case Signing::ByOtherKey:
      feed["signature"] = signature_hex(text, other_key());
      break;
    case Signing::WithTrailingLineFeed:
      feed["signature"] = signature_hex(text + '\n', feed_key());
      break;
    case Signing::TooShort:
      feed["signature"] = signature_hex(text, feed_key()).substr(2);
      break;
    case Signing::NotHex:
      feed["signature"] = "zz" + signature_hex(text, feed_key()).substr(2);
      break;
    case Signing::Missing:
      break;
  }
  Json request = {{"feed", feed},
                  {"publicKeys", Json::array({feed_key().publicHex})},
                  {"currentVersion", "1.9"},
                  {"now", "2029-06-01T00:00:00Z"}};
  request.merge_patch(row.requestChanges);
  return request;
}

class FeedVerify : public testing::TestWithParam<VerifyRow> {};

TEST_P(FeedVerify, JudgesTheEntry) {
  EXPECT_EQ(test::call(kolvi_update_feed_verify, request_for(GetParam()).dump().c_str()), GetParam().answer);
}

const Json kNoChange = Json::object();
constexpr auto kAccepted = R"({"ok":true,"version":"2.0.1"})";
constexpr auto kMalformed = R"({"ok":false,"reason":"malformed"})";
constexpr auto kBadSignature = R"({"ok":false,"reason":"badSignature"})";
constexpr auto kExpired = R"({"ok":false,"reason":"expired"})";
constexpr auto kNotNewer = R"({"ok":false,"reason":"notNewer"})";
const std::string kShortKey = std::string(62, 'a');
const std::string kNotOnCurve = "02" + std::string(62, '0');

const VerifyRow kRows[] = {
    {"Accepted", kNoChange, Signing::ByFeedKey, kNoChange, kAccepted},
    {"SecondKeyVerifies",
     kNoChange,
     Signing::ByFeedKey,
     {{"publicKeys", Json::array({other_key().publicHex, feed_key().publicHex})}},
     kAccepted},
    {"NowAsNumber", kNoChange, Signing::ByFeedKey, {{"now", 1893455999}}, kAccepted},

    {"SizeWithFraction", {{"size", 10.0}}, Signing::ByFeedKey, kNoChange, kMalformed},
    {"SizeAsText", {{"size", "10"}}, Signing::ByFeedKey, kNoChange, kMalformed},
    {"Checksum63", {{"sha256", std::string(63, 'a')}}, Signing::ByFeedKey, kNoChange, kMalformed},
    {"Checksum65", {{"sha256", std::string(65, 'a')}}, Signing::ByFeedKey, kNoChange, kMalformed},
    {"ChannelEmpty", {{"channel", ""}}, Signing::ByFeedKey, kNoChange, kMalformed},
    {"SignatureTooShort", kNoChange, Signing::TooShort, kNoChange, kMalformed},
    {"SignatureNotHex", kNoChange, Signing::NotHex, kNoChange, kMalformed},
    {"SignatureMissing", kNoChange, Signing::Missing, kNoChange, kMalformed},
    {"EmptyKeyList", kNoChange, Signing::ByFeedKey, {{"publicKeys", Json::array()}}, kMalformed},
    {"ShortFirstKeySpoilsList",
     kNoChange,
     Signing::ByFeedKey,
     {{"publicKeys", Json::array({kShortKey, feed_key().publicHex})}},
     kMalformed},
    {"InvalidPointSpoilsList",
     kNoChange,
     Signing::ByFeedKey,
     {{"publicKeys", Json::array({feed_key().publicHex, kNotOnCurve})}},
     kMalformed},
    {"KeyNotText", kNoChange, Signing::ByFeedKey, {{"publicKeys", Json::array({5})}}, kMalformed},

    {"SignedByOtherKey", kNoChange, Signing::ByOtherKey, kNoChange, kBadSignature},
    {"SignedWithTrailingLineFeed", kNoChange, Signing::WithTrailingLineFeed, kNoChange, kBadSignature},

    {"BadKeyBeforeBadSignature",
     kNoChange,
     Signing::ByOtherKey,
     {{"publicKeys", Json::array({kNotOnCurve})}},
     kMalformed},
    {"BadSignatureBeforeExpiry", kNoChange, Signing::ByOtherKey, {{"now", "2031-01-01T00:00:00Z"}}, kBadSignature},
    {"BadSignatureBeforeVersion", {{"version", "2.0-beta"}}, Signing::ByOtherKey, kNoChange, kBadSignature},
    {"ExpiryBeforeVersion", {{"version", "2.0-beta"}}, Signing::ByFeedKey, {{"now", "2031-01-01T00:00:00Z"}}, kExpired},
    {"ExpiryBeforeNotNewer",
     kNoChange,
     Signing::ByFeedKey,
     {{"now", "2031-01-01T00:00:00Z"}, {"currentVersion", "3.0"}},
     kExpired},

    {"NowAtExpiry", kNoChange, Signing::ByFeedKey, {{"now", "2030-01-01T00:00:00Z"}}, kExpired},
    {"NowOneSecondEarlier", kNoChange, Signing::ByFeedKey, {{"now", "2029-12-31T23:59:59Z"}}, kAccepted},
    {"ExpiryWithZoneSameInstant",
     {{"expiresAt", "2030-01-01T02:00:00+02:00"}},
     Signing::ByFeedKey,
     {{"now", 1893456000}},
     kExpired},
    {"ExpiryFractionAddsHalfSecond",
     {{"expiresAt", "2030-01-01T00:00:00.5Z"}},
     Signing::ByFeedKey,
     {{"now", 1893456000}},
     kAccepted},
    {"ExpiryNoSuchDay", {{"expiresAt", "2030-02-29T00:00:00Z"}}, Signing::ByFeedKey, kNoChange, kMalformed},
    {"ExpiryLeapDayRead",
     {{"expiresAt", "2028-02-29T00:00:00Z"}},
     Signing::ByFeedKey,
     {{"now", "2028-01-01T00:00:00Z"}},
     kAccepted},
    {"ExpiryWithoutZone", {{"expiresAt", "2030-01-01T00:00:00"}}, Signing::ByFeedKey, kNoChange, kMalformed},
    {"ExpiryWithSpace", {{"expiresAt", "2030-01-01 00:00:00Z"}}, Signing::ByFeedKey, kNoChange, kMalformed},
    {"NowUnreadable", kNoChange, Signing::ByFeedKey, {{"now", "tomorrow"}}, kMalformed},

    {"SameVersion", kNoChange, Signing::ByFeedKey, {{"currentVersion", "2.0.1"}}, kNotNewer},
    {"SameVersionShorter", kNoChange, Signing::ByFeedKey, {{"currentVersion", "2.0.1.0"}}, kNotNewer},
    {"OlderOffered", kNoChange, Signing::ByFeedKey, {{"currentVersion", "2.0.10"}}, kNotNewer},
    {"OfferedBeta", {{"version", "2.0-beta"}}, Signing::ByFeedKey, kNoChange, kMalformed},
    {"CurrentNotAVersion", kNoChange, Signing::ByFeedKey, {{"currentVersion", "dev"}}, kMalformed},

    {"FeedMissing", kNoChange, Signing::ByFeedKey, {{"feed", nullptr}}, std::nullopt},
    {"FeedNotObject", kNoChange, Signing::ByFeedKey, {{"feed", "entry"}}, std::nullopt},
    {"KeysNotArray", kNoChange, Signing::ByFeedKey, {{"publicKeys", feed_key().publicHex}}, std::nullopt},
    {"KeysMissing", kNoChange, Signing::ByFeedKey, {{"publicKeys", nullptr}}, std::nullopt},
    {"CurrentVersionNumber", kNoChange, Signing::ByFeedKey, {{"currentVersion", 2}}, std::nullopt},
    {"NowMissing", kNoChange, Signing::ByFeedKey, {{"now", nullptr}}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, FeedVerify, testing::ValuesIn(kRows), [](const auto& info) { return info.param.name; });

TEST(FeedVerify, NowNullIsUnreadableAfterTheSignature) {
  Json request = request_for(kRows[0]);
  request["now"] = nullptr;
  EXPECT_EQ(test::call(kolvi_update_feed_verify, request.dump().c_str()), kMalformed);
}

TEST(FeedVerify, NotAnObjectIsRefused) { EXPECT_EQ(test::call(kolvi_update_feed_verify, "[]"), std::nullopt); }

}  // namespace
}  // namespace kolvi
