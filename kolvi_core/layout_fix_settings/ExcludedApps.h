#pragma once
// Applications in which the layout corrector stays off: the built-in default,
// the cleaning of a stored list and the migration of former defaults.
#include <string>
#include <vector>

#include "json/Json.h"

namespace kolvi::layout_fix_settings {

// Terminals, virtual machines, remote desktops and password managers: the
// macOS bundle identifiers, then the Linux desktop-file ids and WM_CLASS names.
const std::vector<std::string>& default_excluded_apps();

// The string entries trimmed, without empty ones and later repeats, at most
// 200; the built-in default when `value` is missing or no array.
std::vector<std::string> excluded_apps_from(const Json* value);

// A list that is exactly a former built-in default loses its code editors.
std::vector<std::string> migrate_excluded_apps(std::vector<std::string> apps);

std::vector<std::string> dedupe_keep_first(const std::vector<std::string>& list);

}  // namespace kolvi::layout_fix_settings
