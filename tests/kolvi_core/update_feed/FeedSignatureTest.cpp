#include <gtest/gtest.h>

#include "update_feed/FeedSignature.h"

namespace kolvi::update_feed {
namespace {

std::string bytes_from_hex(std::string_view hex) {
  const auto bytes = decode_hex(hex);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// RFC 8032, section 7.1, tests 1 to 3.
struct VectorRow {
  std::string name;
  std::string publicKey;
  std::string message;  // hexadecimal
  std::string signature;
};

const VectorRow kVectors[] = {
    {"Test1EmptyMessage", "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
     "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe246"
     "55141438e7a100b"},
    {"Test2OneByte", "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
     "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb"
     "00d291612bb0c00"},
    {"Test3TwoBytes", "fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025", "af82",
     "6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db5ac3ac18ff9b538d16f290ae67f760984dc6594a7c15e9716ed28dc"
     "027beceea1ec40a"},
};

class Ed25519Vector : public testing::TestWithParam<VectorRow> {};

TEST_P(Ed25519Vector, VerifiesAndRejectsChanges) {
  const auto& row = GetParam();
  const auto key = decode_public_key(row.publicKey);
  const auto signature = decode_signature(row.signature);
  ASSERT_TRUE(key && signature);
  const auto message = bytes_from_hex(row.message);
  EXPECT_TRUE(signature_verifies(message, *signature, *key));

  EXPECT_FALSE(signature_verifies(message + '\n', *signature, *key));
  auto flipped = *signature;
  flipped[10] ^= 0x01;
  EXPECT_FALSE(signature_verifies(message, flipped, *key));
  const auto& other = row.publicKey == kVectors[0].publicKey ? kVectors[1] : kVectors[0];
  const auto otherKey = decode_public_key(other.publicKey);
  EXPECT_FALSE(signature_verifies(message, *signature, *otherKey));
}

INSTANTIATE_TEST_SUITE_P(Rfc8032, Ed25519Vector, testing::ValuesIn(kVectors),
                         [](const auto& info) { return info.param.name; });

struct HexRow {
  std::string name;
  std::string text;
  std::optional<std::vector<unsigned char>> bytes;
};

class DecodeHex : public testing::TestWithParam<HexRow> {};

TEST_P(DecodeHex, ReadsPairsOfDigits) { EXPECT_EQ(decode_hex(GetParam().text), GetParam().bytes); }

const HexRow kHexRows[] = {
    {"LowerCase", "00ff10", std::vector<unsigned char>{0x00, 0xff, 0x10}},
    {"MixedCase", "aBcD", std::vector<unsigned char>{0xab, 0xcd}},
    {"Empty", "", std::nullopt},
    {"OddLength", "abc", std::nullopt},
    {"NotADigit", "0g", std::nullopt},
    {"Space", "00 1", std::nullopt},
    {"Prefix", "0x00", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, DecodeHex, testing::ValuesIn(kHexRows),
                         [](const auto& info) { return info.param.name; });

struct KeyRow {
  std::string name;
  std::string text;
};

class RefusedPublicKey : public testing::TestWithParam<KeyRow> {};

TEST_P(RefusedPublicKey, IsNoKey) { EXPECT_EQ(decode_public_key(GetParam().text), std::nullopt); }

const std::string kZeros62(62, '0');

const KeyRow kBadKeys[] = {
    {"ThirtyOneBytes", "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f70751"},
    {"ThirtyThreeBytes", "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a00"},
    {"NotHex", "z75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a"},
    {"IdentityPoint", "01" + kZeros62},
    {"OrderTwoPoint", "ecffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f"},
    {"NotOnCurve", "02" + kZeros62},
    {"AllZeros", "00" + kZeros62},
};

INSTANTIATE_TEST_SUITE_P(Core, RefusedPublicKey, testing::ValuesIn(kBadKeys),
                         [](const auto& info) { return info.param.name; });

TEST(DecodeSignature, NeedsExactly64Bytes) {
  EXPECT_EQ(decode_signature(std::string(126, 'a')), std::nullopt);
  EXPECT_EQ(decode_signature(std::string(130, 'a')), std::nullopt);
  EXPECT_NE(decode_signature(std::string(128, 'A')), std::nullopt);
}

}  // namespace
}  // namespace kolvi::update_feed
