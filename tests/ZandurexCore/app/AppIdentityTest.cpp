#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "app/AppIdentity.h"

namespace zandurex {
namespace {

namespace fs = std::filesystem;

// Sets or clears one environment variable for the life of the object.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct Row {
  std::string name;
  std::optional<std::string> dataHome;
  std::optional<std::string> home;
  std::optional<fs::path> folder;  // nothing: the temporary directory's
};

class ApplicationSupportFolder : public testing::TestWithParam<Row> {};

TEST_P(ApplicationSupportFolder, FollowsEnvironment) {
  const ScopedVariable dataHome("XDG_DATA_HOME", GetParam().dataHome);
  const ScopedVariable home("HOME", GetParam().home);
  const fs::path expected =
      GetParam().folder.value_or(fs::temp_directory_path() / "com.example.id");
  EXPECT_EQ(AppIdentity::applicationSupportFolder("com.example.id"), expected);
}

const Row kRows[] = {
    {"DataHome", "/data", "/home/u", "/data/com.example.id"},
    {"RelativeDataHomeIgnored", "data", "/home/u", "/home/u/.local/share/com.example.id"},
    {"EmptyDataHomeIgnored", "", "/home/u", "/home/u/.local/share/com.example.id"},
    {"NoDataHome", std::nullopt, "/home/u", "/home/u/.local/share/com.example.id"},
    {"NothingSet", std::nullopt, std::nullopt, std::nullopt},
    {"RelativeHomeIgnored", std::nullopt, "home", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(AppIdentity, ApplicationSupportFolder, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

TEST(AppIdentity, FolderEndsWithIdentifierAndIsNotCreated) {
  const fs::path root = fs::temp_directory_path() / ("app-identity-" + std::to_string(getpid()));
  fs::create_directories(root);
  {
    const ScopedVariable dataHome("XDG_DATA_HOME", root.string());
    const fs::path folder = AppIdentity::applicationSupportFolder(AppIdentity::bundleIdentifier);
    EXPECT_EQ(folder.filename(), "com.zandurex.app");
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(fs::is_empty(root));
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace zandurex
