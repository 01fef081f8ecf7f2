#include "status/TrayItem.h"

namespace zandurex {

const TrayItem TrayItem::separator{"", "", "", true, false, TrayItem::Kind::separator};

std::string_view rawValue(TrayItem::Kind kind) {
  switch (kind) {
    case TrayItem::Kind::action: return "action";
    case TrayItem::Kind::separator: return "separator";
    case TrayItem::Kind::decoration: return "decoration";
  }
  return {};
}

std::optional<TrayItem::Kind> trayItemKind(std::string_view raw) {
  for (const auto kind : {TrayItem::Kind::action, TrayItem::Kind::separator, TrayItem::Kind::decoration}) {
    if (rawValue(kind) == raw) return kind;
  }
  return std::nullopt;
}

}  // namespace zandurex
