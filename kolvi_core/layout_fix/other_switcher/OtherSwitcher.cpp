#include "layout_fix/other_switcher/OtherSwitcher.h"

#include <array>
#include <string_view>

#include "layout_fix/Record.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::other_switcher {

namespace {

struct Row {
  std::string_view system;
  std::string_view fragment;  // of the application's identifier
  std::string_view name;
};

// macOS bundle identifiers, and on Linux the desktop-file ids and WM_CLASS
// names of the X11 switchers (gxneur and kxneur contain "xneur").
constexpr std::array<Row, 7> kSwitchers = {{
    {"mac", "puntoswitcher", "Punto Switcher"},
    {"mac", "caramba", "Caramba Switcher"},
    {"mac", "ruswitcher", "RuSwitcher"},
    {"mac", "langswitcher", "LangSwitcher"},
    {"mac", ".bzz", "bzz"},
    {"linux", "xneur", "X Neural Switcher"},
    {"linux", "caramba", "Caramba Switcher"},
}};

}  // namespace

Json match(const Json& request) {
  const Record record(request, {"system", "running"});
  const auto system = record.required_string("system");
  const Json& running = record.required_array("running");
  struct App {
    std::string id, name;
  };
  std::vector<App> apps;
  for (const auto& element : running) {
    const Record app(element, {"id", "name"});
    apps.push_back({text::lower(app.optional_string("id").value_or("")), text::lower(app.optional_string("name").value_or(""))});
  }
  for (const auto& app : apps) {
    for (const auto& row : kSwitchers) {
      if (row.system != system) continue;
      if (app.id.find(row.fragment) != std::string::npos || app.name == text::lower(row.name)) {
        return Json{{"name", row.name}};
      }
    }
  }
  return Json{{"name", nullptr}};
}

}  // namespace kolvi::layout_fix::other_switcher
