#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace zandurex {

// Names one action of the trigger action table; the gesture machine never
// interprets the text. Identifiers are interned once per distinct text, so
// copies, comparisons and hashing on the key-event path never allocate.
class GestureActionID {
 public:
  GestureActionID();  // the empty identifier
  explicit GestureActionID(std::string_view rawValue);

  const std::string& rawValue() const { return *text_; }

  friend bool operator==(GestureActionID lhs, GestureActionID rhs) { return lhs.text_ == rhs.text_; }
  // Plain string order of the raw values: the order in which stops are sorted.
  friend bool operator<(GestureActionID lhs, GestureActionID rhs) { return *lhs.text_ < *rhs.text_; }

 private:
  const std::string* text_;
};

// What an action does with its gesture.
enum class GestureActionKind { once, whileHeld, toggle };

}  // namespace zandurex

template <>
struct std::hash<zandurex::GestureActionID> {
  std::size_t operator()(zandurex::GestureActionID id) const noexcept {
    return std::hash<const void*>{}(&id.rawValue());
  }
};
