#pragma once

#include <filesystem>
#include <string_view>

namespace zandurex {

// Writes a whole file so that readers see the old content or the new, never a
// part: a temporary file in the same folder, fsync, rename over the target,
// fsync of the folder. Throws std::filesystem::filesystem_error; on failure
// the target keeps its old content and no temporary file remains.
void writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace zandurex
