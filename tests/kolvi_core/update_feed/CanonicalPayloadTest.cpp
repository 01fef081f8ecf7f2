#include <gtest/gtest.h>

#include "update_feed/CanonicalPayload.h"

namespace kolvi::update_feed {
namespace {

const std::string kUpperChecksum = "0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF";

Json entry() {
  return Json{{"version", "2.0.1"}, {"channel", "stable"},      {"address", "a"},
              {"size", 10},         {"sha256", kUpperChecksum}, {"expiresAt", "2030-01-01T00:00:00Z"},
              {"ignored", true}};
}

TEST(CanonicalPayload, SixLinesWithLowerCaseChecksum) {
  EXPECT_EQ(canonical_payload(entry()),
            "2.0.1\nstable\na\n10\n0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef\n"
            "2030-01-01T00:00:00Z");
}

TEST(CanonicalPayload, FieldsAreNeitherTrimmedNorEscaped) {
  Json feed = entry();
  feed["address"] = " https://x/\"a b\" ";
  feed["size"] = 18446744073709551615u;
  EXPECT_EQ(canonical_payload(feed),
            "2.0.1\nstable\n https://x/\"a b\" \n18446744073709551615\n"
            "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef\n"
            "2030-01-01T00:00:00Z");
}

struct MalformedRow {
  std::string name;
  std::string key;
  Json value;  // null removes the key
};

class MalformedEntry : public testing::TestWithParam<MalformedRow> {};

TEST_P(MalformedEntry, HasNoPayload) {
  Json feed = entry();
  if (GetParam().value.is_null()) {
    feed.erase(GetParam().key);
  } else {
    feed[GetParam().key] = GetParam().value;
  }
  EXPECT_EQ(canonical_payload(feed), std::nullopt);
}

const MalformedRow kMalformed[] = {
    {"SizeWithFraction", "size", 10.0},
    {"SizeAsText", "size", "10"},
    {"SizeNegative", "size", -1},
    {"SizeMissing", "size", nullptr},
    {"Checksum63", "sha256", std::string(63, 'a')},
    {"Checksum65", "sha256", std::string(65, 'a')},
    {"ChecksumNumber", "sha256", 5},
    {"ChannelEmpty", "channel", ""},
    {"VersionEmpty", "version", ""},
    {"VersionMissing", "version", nullptr},
    {"AddressNotText", "address", Json::array({"a"})},
    {"ExpiryMissing", "expiresAt", nullptr},
    {"ExpiryNumber", "expiresAt", 1893456000},
};

INSTANTIATE_TEST_SUITE_P(Core, MalformedEntry, testing::ValuesIn(kMalformed),
                         [](const auto& info) { return info.param.name; });

TEST(CanonicalPayload, ChecksumDigitsAreNotChecked) {
  Json feed = entry();
  feed["sha256"] = std::string(64, 'Z');
  EXPECT_EQ(canonical_payload(feed), "2.0.1\nstable\na\n10\n" + std::string(64, 'z') + "\n2030-01-01T00:00:00Z");
}

}  // namespace
}  // namespace kolvi::update_feed
