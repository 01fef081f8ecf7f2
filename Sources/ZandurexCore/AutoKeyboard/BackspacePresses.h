#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zandurex {

// What one BackSpace press removes in the focused application.
enum class DeletionUnit {
  graphemeCluster,  // GTK and most toolkits: a whole user-perceived character
  codePoint,        // Qt line edits: one code point (a surrogate pair at once)
};

// The BackSpace presses that delete exactly the last `units` UTF-16 units of
// `textBeforeCaret`. None when that would cut into a character the
// application deletes whole (so a press would also eat what comes before),
// or when the text is shorter than `units`.
std::optional<std::int64_t> backspacePresses(const std::u16string& textBeforeCaret, std::int64_t units,
                                             DeletionUnit unit);

// The deletion unit of a toolkit as the accessibility bus names it ("GTK",
// "Qt", "gecko"…).
DeletionUnit deletionUnitOfToolkit(const std::string& toolkit);

}  // namespace zandurex
