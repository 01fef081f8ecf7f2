// The kernel's own count of free memory on this machine.
#include "memory/FreeMemory.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace zandurex {
namespace {

TEST(FreeMemoryTest, SomethingIsFreeAndNoMoreThanTheMachineHas) {
  const auto free = freeMemoryBytes();
  ASSERT_TRUE(free.has_value());
  const auto total = static_cast<std::uint64_t>(::sysconf(_SC_PHYS_PAGES)) * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
  EXPECT_GT(*free, 0u);
  EXPECT_LE(*free, total);
}

}  // namespace
}  // namespace zandurex
