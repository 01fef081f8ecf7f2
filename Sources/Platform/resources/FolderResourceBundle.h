#pragma once

#include <filesystem>

#include "localization/ResourceBundle.h"

namespace zandurex {

// Resources as files below one folder: the application's "resources" folder
// beside its executable. A path that would leave the folder ("..", absolute
// paths) reads as missing. Any thread.
class FolderResourceBundle final : public ResourceBundle {
 public:
  explicit FolderResourceBundle(std::filesystem::path folder);

  std::optional<std::string> contents(std::string_view relativePath) const override;

 private:
  std::filesystem::path folder_;
};

}  // namespace zandurex
