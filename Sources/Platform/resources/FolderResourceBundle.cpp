#include "resources/FolderResourceBundle.h"

#include <fstream>
#include <iterator>

namespace zandurex {

FolderResourceBundle::FolderResourceBundle(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::optional<std::string> FolderResourceBundle::contents(std::string_view relativePath) const {
  const std::filesystem::path relative(relativePath);
  if (relative.empty() || relative.is_absolute()) return std::nullopt;
  for (const auto& part : relative) {
    if (part == "..") return std::nullopt;
  }
  std::ifstream input(folder_ / relative, std::ios::binary);
  if (!input) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
  if (input.bad()) return std::nullopt;
  return text;
}

}  // namespace zandurex
