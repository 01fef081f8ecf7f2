#include "usage/KeyboardUsageKind.h"

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"
#include "usage/CoreConstant.h"

namespace zandurex {

namespace {

struct KindsAnswer {
  std::vector<std::string> kinds;
};
ZANDUREX_JSON_RECORD(KindsAnswer, kinds)

}  // namespace

std::string_view rawValue(KeyboardUsageKind kind) {
  switch (kind) {
    case KeyboardUsageKind::layout:
      return "layout";
    case KeyboardUsageKind::context:
      return "context";
    case KeyboardUsageKind::letter:
      return "letter";
    case KeyboardUsageKind::typo:
      return "typo";
    case KeyboardUsageKind::typoModel:
      return "typoModel";
    case KeyboardUsageKind::undone:
      return "undone";
  }
  return "layout";
}

std::optional<KeyboardUsageKind> keyboardUsageKind(std::string_view raw) {
  for (const auto kind : allKeyboardUsageKinds) {
    if (rawValue(kind) == raw) return kind;
  }
  return std::nullopt;
}

std::vector<std::string> keyboardUsageKindCoreNames() {
  try {
    if (const auto answer = coreConstant(kolvi_usage_keyboard_kinds))
      return CoreBridge::decode<KindsAnswer>(*answer).kinds;
  } catch (const std::exception&) {
  }
  return {};
}

}  // namespace zandurex
