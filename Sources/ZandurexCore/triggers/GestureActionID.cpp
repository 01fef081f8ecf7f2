#include "triggers/GestureActionID.h"

#include <mutex>
#include <unordered_set>

namespace zandurex {
namespace {

// Node-based, so the addresses handed out stay valid for the whole process.
const std::string* intern(std::string_view text) {
  static std::mutex lock;
  static std::unordered_set<std::string> texts;
  const std::scoped_lock guard(lock);
  return &*texts.emplace(text).first;
}

}  // namespace

GestureActionID::GestureActionID() : GestureActionID(std::string_view{}) {}

GestureActionID::GestureActionID(std::string_view rawValue) : text_(intern(rawValue)) {}

}  // namespace zandurex
