#pragma once

#include <filesystem>
#include <string_view>

namespace zandurex {

// Replaces the whole file with the bytes so that a reader, a crash or a power
// cut sees either the old file or the new one: a temporary file in the same
// folder, fsync, rename over the old one, fsync of the folder. The folder
// must exist. Answers false when any step failed; the old file is then intact
// and no temporary file is left behind. New files are readable by the owner
// only.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zandurex
