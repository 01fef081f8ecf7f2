#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zandurex {

// The automatic keyboard's usage events; the raw value is the key in the
// window's keyboardByKind map.
enum class KeyboardUsageKind { layout, context, letter, typo, typoModel, undone };

inline constexpr std::array<KeyboardUsageKind, 6> allKeyboardUsageKinds = {
    KeyboardUsageKind::layout, KeyboardUsageKind::context,   KeyboardUsageKind::letter,
    KeyboardUsageKind::typo,   KeyboardUsageKind::typoModel, KeyboardUsageKind::undone};

std::string_view rawValue(KeyboardUsageKind kind);
std::optional<KeyboardUsageKind> keyboardUsageKind(std::string_view raw);

// The kind names the core lists; they must equal the raw values in order.
std::vector<std::string> keyboardUsageKindCoreNames();

}  // namespace zandurex
