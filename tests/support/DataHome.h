#pragma once
// Points XDG_DATA_HOME at a fresh temporary folder while the object lives, so
// every file the application's support folder holds lands there.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/TemporaryFolder.h"

namespace zandurex::test {

class DataHome {
 public:
  DataHome() {
    const char* previous = std::getenv("XDG_DATA_HOME");
    if (previous) previous_ = previous;
    ::setenv("XDG_DATA_HOME", folder_.path().c_str(), 1);
  }
  ~DataHome() {
    if (previous_) ::setenv("XDG_DATA_HOME", previous_->c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
  }
  DataHome(const DataHome&) = delete;
  DataHome& operator=(const DataHome&) = delete;

  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  const TemporaryFolder folder_;
  std::optional<std::string> previous_;
};

}  // namespace zandurex::test
