#pragma once
// Turns the replacement list of earlier versions (pairs of a heard text and
// the text to write) into terms of the general preset, applied without asking
// the term judge. Without an old list, the built-in corrections of the
// dictation language are migrated instead.
#include <string>
#include <string_view>
#include <vector>

#include "json/Json.h"

namespace kolvi::term_presets {

struct ReplacementEntry {
  std::string heard;
  std::string write;
};

// The well-formed entries of a parsed old list, in order; others are skipped.
std::vector<ReplacementEntry> read_entries(const Json& list);

std::vector<ReplacementEntry> default_entries(std::string_view language);

Json migrate_replacements(const Json& request);

}  // namespace kolvi::term_presets
