#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "kolvi_core.h"
#include "layout_fix/lexicon/Crc32.h"
#include "layout_fix/lexicon/Lexicon.h"

namespace kolvi::layout_fix {
namespace {

std::string fixture(const char* name) {
  std::ifstream in(std::string(ZANDUREX_SOURCE_DIR) + "/tests/fixtures/layout_fix/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

bool load(const char* language, const std::string& bytes) {
  return kolvi_layout_fix_lexicon_load(language, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string empty_set() { return fixture("empty.fst"); }

void put_u64(std::string& bytes, std::size_t at, std::uint64_t value) {
  for (std::size_t i = 0; i < 8; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// Writes the checksum again, so that only the damage made before is seen.
std::string sealed(std::string bytes) {
  const auto end = bytes.size() - 4;
  const auto crc = lexicon::crc32(std::string_view(bytes).substr(0, end));
  for (std::size_t i = 0; i < 4; ++i) bytes[end + i] = static_cast<char>(crc >> (8 * i));
  return bytes;
}

// The same set as an older version, which carries no checksum.
std::string unsealed(std::string bytes, char version = 2) {
  bytes.resize(bytes.size() - 4);
  bytes[0] = version;
  return bytes;
}

std::string cut(std::string bytes, std::size_t length) { return bytes.substr(0, length); }

std::string flipped(std::string bytes, std::size_t at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
  return bytes;
}

// Points the root of a set of either version at `address`.
std::string with_root(std::string bytes, std::uint64_t address) {
  const bool has_checksum = bytes[0] == 3;
  put_u64(bytes, bytes.size() - (has_checksum ? 12 : 8), address);
  return has_checksum ? sealed(bytes) : bytes;
}

std::vector<std::string> words_of(const std::vector<lexicon::Near>& found) {
  std::vector<std::string> words;
  for (const auto& near : found) words.push_back(near.word + ":" + std::to_string(near.distance));
  return words;
}

struct LoadRow {
  std::string name;
  std::string language;
  std::string bytes;
  bool installed;
};

class LexiconLoad : public testing::TestWithParam<LoadRow> {};

TEST_P(LexiconLoad, ChecksHeaderAndTrailer) {
  EXPECT_EQ(load(GetParam().language.c_str(), GetParam().bytes), GetParam().installed);
}

std::string with_version(std::string bytes, char version) {
  bytes[0] = version;
  return bytes;
}

const std::string kEnglish = fixture("en_small.fst");
// en_small.fst: 177 bytes, node data from 16 to 157, root at 144.
constexpr std::size_t kNodeDataEnd = 157;

const LoadRow kLoads[] = {
    {"Valid", "en", fixture("en_small.fst"), true},
    {"VersionTwoWithoutChecksum", "en", unsealed(kEnglish), true},
    {"VersionOneWithoutChecksum", "en", unsealed(kEnglish, 1), true},
    {"CutTo100Bytes", "en", cut(kEnglish, 100), false},
    {"CutInHalf", "en", cut(kEnglish, kEnglish.size() / 2), false},
    {"LastByteMissing", "en", cut(kEnglish, kEnglish.size() - 1), false},
    {"FlippedNodeByte", "en", flipped(kEnglish, 40), false},
    {"FlippedWordCount", "en", flipped(kEnglish, kNodeDataEnd), false},
    {"FlippedChecksum", "en", flipped(kEnglish, kEnglish.size() - 1), false},
    {"FlippedEmptySet", "uk", flipped(empty_set(), 8), false},
    {"RootPastEnd", "en", with_root(kEnglish, kEnglish.size()), false},
    {"RootInTrailer", "en", with_root(kEnglish, kNodeDataEnd), false},
    {"RootInHeader", "en", with_root(kEnglish, 8), false},
    {"RootOnLastDataByte", "en", with_root(kEnglish, kNodeDataEnd - 1), true},
    {"EmptySetWithRoot", "uk", with_root(empty_set(), 16), false},
    {"VersionTwoRootPastEnd", "en", with_root(unsealed(kEnglish), kEnglish.size()), false},
    {"VersionTwoRootZero", "en", with_root(unsealed(kEnglish), 0), false},
    {"RegionSuffix", "en-US", fixture("en_small.fst"), true},
    {"EmptyVersionThreeSet", "uk", empty_set(), true},
    {"German", "de", fixture("en_small.fst"), false},
    {"UnknownCode", "xx", fixture("en_small.fst"), false},
    {"ThirtyFiveBytes", "en", fixture("en_small.fst").substr(0, 35), false},
    {"WrongVersion", "en", with_version(fixture("en_small.fst"), 4), false},
    {"VersionZero", "en", with_version(fixture("en_small.fst"), 0), false},
    {"EmptyVersionTwoSet", "en", with_root(with_version(empty_set(), 2), 0), false},
};

INSTANTIATE_TEST_SUITE_P(LayoutFix, LexiconLoad, testing::ValuesIn(kLoads),
                         [](const auto& info) { return info.param.name; });

TEST(LexiconLoadRefused, KeepsTheEarlierSet) {
  ASSERT_TRUE(load("en", kEnglish));
  EXPECT_FALSE(load("en", cut(kEnglish, kEnglish.size() - 1)));
  EXPECT_TRUE(lexicon::contains(Language::En, "the"));
}

TEST(LexiconLoadArguments, NullAndEmpty) {
  const auto bytes = fixture("en_small.fst");
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  EXPECT_FALSE(kolvi_layout_fix_lexicon_load(nullptr, data, bytes.size()));
  EXPECT_FALSE(kolvi_layout_fix_lexicon_load("en", nullptr, bytes.size()));
  EXPECT_FALSE(kolvi_layout_fix_lexicon_load("en", data, 0));
  EXPECT_FALSE(kolvi_layout_fix_lexicon_load("\xff", data, bytes.size()));
  EXPECT_FALSE(lexicon::is_loaded(Language::De));
}

class LexiconQueries : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(load("en", fixture("en_small.fst"))); }
};

TEST_F(LexiconQueries, Membership) {
  EXPECT_TRUE(lexicon::is_loaded(Language::En));
  EXPECT_TRUE(lexicon::contains(Language::En, "the"));
  EXPECT_TRUE(lexicon::contains(Language::En, "programming"));
  EXPECT_FALSE(lexicon::contains(Language::En, "th"));
  EXPECT_FALSE(lexicon::contains(Language::En, "theyre"));
  EXPECT_FALSE(lexicon::contains(Language::En, ""));
  EXPECT_FALSE(lexicon::contains(Language::De, "the"));
}

TEST_F(LexiconQueries, SearchWithinLengthBounds) {
  // Three letters: one edit, a transposition counting as one.
  EXPECT_EQ(words_of(lexicon::search(Language::En, U"teh")), (std::vector<std::string>{"tea:1", "ten:1", "the:1"}));
  // Four to seven letters: two edits.
  EXPECT_EQ(words_of(lexicon::search(Language::En, U"wrold")),
            (std::vector<std::string>{"word:2", "world:1"}));
  // Eight or more: three edits.
  EXPECT_EQ(words_of(lexicon::search(Language::En, U"programing")), (std::vector<std::string>{"programming:1"}));
  EXPECT_TRUE(lexicon::search(Language::En, U"").empty());
  EXPECT_TRUE(lexicon::search(Language::En, std::u32string(25, U'a')).empty());
}

TEST_F(LexiconQueries, NearForm) {
  EXPECT_TRUE(lexicon::near_form(Language::En, U"helllo"));
  EXPECT_FALSE(lexicon::near_form(Language::En, U"word"));  // four letters, although listed
  EXPECT_TRUE(lexicon::near_form(Language::En, U"wrold"));   // one transposition
  EXPECT_FALSE(lexicon::near_form(Language::En, U"hxllx"));  // two edits away
}

TEST(LexiconCyrillic, SearchCountsCharacters) {
  ASSERT_TRUE(load("ru", fixture("ru_small.fst")));
  EXPECT_TRUE(lexicon::contains(Language::Ru, "привет"));
  EXPECT_EQ(words_of(lexicon::search(Language::Ru, U"пирвет")), (std::vector<std::string>{"привет:1", "привета:2"}));
  EXPECT_TRUE(lexicon::near_form(Language::Ru, U"приветы"));
}

TEST(LexiconReplace, SecondLoadWins) {
  ASSERT_TRUE(load("uk", fixture("en_small.fst")));
  EXPECT_TRUE(lexicon::contains(Language::Uk, "the"));
  ASSERT_TRUE(load("uk", empty_set()));
  EXPECT_TRUE(lexicon::is_loaded(Language::Uk));
  EXPECT_FALSE(lexicon::contains(Language::Uk, "the"));
  EXPECT_TRUE(lexicon::search(Language::Uk, U"the").empty());
}

TEST(LexiconReplace, ReloadWhileReadersRun) {
  const auto english = fixture("en_small.fst");
  const auto russian = fixture("ru_small.fst");
  ASSERT_TRUE(load("ru", english));
  std::atomic<bool> stop{false};
  std::atomic<int> odd{0};
  std::vector<std::thread> readers;
  for (int i = 0; i < 4; ++i) {
    readers.emplace_back([&] {
      while (!stop) {
        // Each search sees one whole set: the first or the second.
        const auto found = lexicon::search(Language::Ru, U"teh");
        if (!found.empty() && found.front().word != "tea") ++odd;
      }
    });
  }
  for (int round = 0; round < 200; ++round) ASSERT_TRUE(load("ru", round % 2 ? english : russian));
  stop = true;
  for (auto& reader : readers) reader.join();
  EXPECT_EQ(odd, 0);
}

struct DamageRow {
  std::string name;
  std::size_t offset;
  char value;
};

class LexiconDamage : public testing::TestWithParam<DamageRow> {};

// Damaged node data that passes the load checks must never be read past its
// end; queries then find nothing or whatever the damaged nodes still spell.
TEST_P(LexiconDamage, QueriesStayInBounds) {
  auto bytes = fixture("en_small.fst");
  bytes[GetParam().offset % (bytes.size() - 20)] = GetParam().value;
  if (!load("en", sealed(bytes))) return;
  lexicon::contains(Language::En, "there");
  lexicon::search(Language::En, U"thera");
  lexicon::near_form(Language::En, U"helllo");
  SUCCEED();
}

const DamageRow kDamage[] = {
    {"RootAddressHuge", 177 - 12, '\x7f'},    {"TransitionCountHuge", 16 + 1, '\xff'},
    {"TargetPastEnd", 16 + 3, '\x7f'},        {"FlagsOnEveryByte", 40, '\x01'},
    {"SelfLoop", 16 + 3, '\x10'},             {"ContinuationLabel", 16 + 2, '\x80'},
};

INSTANTIATE_TEST_SUITE_P(LayoutFix, LexiconDamage, testing::ValuesIn(kDamage),
                         [](const auto& info) { return info.param.name; });

TEST(LexiconDamageTruncated, EveryPrefixWithChecksumIsRefused) {
  for (std::size_t length = 0; length < kEnglish.size(); ++length) {
    EXPECT_FALSE(load("en", cut(kEnglish, length))) << length;
  }
}

// Older versions carry no checksum: a prefix that passes the root check must
// still be queried without reading past its end.
TEST(LexiconDamageTruncated, EveryPrefixWithoutChecksumIsSafe) {
  const auto bytes = unsealed(fixture("en_small.fst"));
  for (std::size_t length = 36; length < bytes.size(); ++length) {
    auto cut = bytes.substr(0, length);
    if (!load("en", cut)) continue;
    lexicon::contains(Language::En, "the");
    lexicon::search(Language::En, U"teh");
  }
  SUCCEED();
}

}  // namespace
}  // namespace kolvi::layout_fix
