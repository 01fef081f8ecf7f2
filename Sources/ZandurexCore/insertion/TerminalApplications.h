#pragma once

#include <string_view>

namespace zandurex {

// Whether the application id (macOS bundle id, Linux desktop id or WM_CLASS)
// names a terminal, by the core's table; terminals paste with Ctrl+Shift+V.
// The table is read once per process; any thread.
bool isTerminalApplication(std::string_view identifier);

}  // namespace zandurex
