#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logging/SystemLog.h"

namespace zandurex {
namespace {

TEST(SystemLog, InstalledSinkReceivesLinesUntilRemoved) {
  std::vector<std::string> lines;
  SystemLog::install([&](std::string_view category, LogLevel level, std::string_view message) {
    lines.push_back(std::string(category) + "/" + std::to_string(static_cast<int>(level)) + "/" +
                    std::string(message));
  });
  SystemLog::write("core", LogLevel::error, "первая");
  SystemLog::install(nullptr);
  SystemLog::write("core", LogLevel::error, "вторая");
  EXPECT_EQ(lines, (std::vector<std::string>{"core/4/первая"}));
}

TEST(SystemLog, WithoutSinkWritingIsHarmless) { SystemLog::write("app", LogLevel::info, "x"); }

}  // namespace
}  // namespace zandurex
