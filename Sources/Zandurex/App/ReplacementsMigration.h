#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "App/TermPresetStore.h"

namespace zandurex {

// Moves an older version's replacements file into the user's own copy of the
// general term preset, once: after a success the user copy exists and later
// launches do nothing. Every failure is one journal line and leaves the
// replacements file in place for the next launch. Main thread.
struct ReplacementsMigration {
  static void migrateIntoGeneral(const TermPresetStore& store, const std::filesystem::path& replacementsFile,
                                 std::function<void(std::string)> journal);
};

}  // namespace zandurex
