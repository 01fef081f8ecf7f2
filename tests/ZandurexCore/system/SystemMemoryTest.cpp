#include "system/SystemMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zandurex {
namespace {

TEST(SystemMemoryTest, ModelNeedsItsSizeAndThreeHundredTwentyMebibytesFree) {
  EXPECT_EQ(SystemMemory::minimumFreeMemory(-5), 335'544'320u);
  EXPECT_EQ(SystemMemory::minimumFreeMemory(0), 335'544'320u);
  EXPECT_EQ(SystemMemory::minimumFreeMemory(1'000'000'000), 1'335'544'320u);
}

struct MeminfoRow {
  std::string name;
  std::string text;
  std::optional<std::uint64_t> freeBytes;
};

class FreeBytes : public testing::TestWithParam<MeminfoRow> {};

TEST_P(FreeBytes, FreeAndInactiveLinesOrNone) { EXPECT_EQ(SystemMemory::freeBytes(GetParam().text), GetParam().freeBytes); }

const std::vector<MeminfoRow> kMeminfoRows = {
    {"FreePlusInactive",
     "MemTotal:       16000000 kB\nMemFree:          100 kB\nMemAvailable:   9000000 kB\n"
     "Active:          500000 kB\nInactive:         28 kB\nInactive(anon):   7 kB\n",
     std::uint64_t{128 * 1024}},
    {"InactiveLineOfAnonymousPagesOnlyIsNotTheTotal", "MemFree: 1 kB\nInactive(anon): 5 kB\n", std::nullopt},
    {"MissingFreeLine", "MemTotal: 10 kB\nInactive: 5 kB\n", std::nullopt},
    {"UnreadableNumber", "MemFree: lots kB\nInactive: 5 kB\n", std::nullopt},
    {"OtherUnit", "MemFree: 1 MB\nInactive: 5 kB\n", std::nullopt},
    {"Empty", "", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(SystemMemory, FreeBytes, testing::ValuesIn(kMeminfoRows),
                         [](const testing::TestParamInfo<MeminfoRow>& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
