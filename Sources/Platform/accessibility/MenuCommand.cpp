#include "accessibility/MenuCommand.h"

#include <cctype>
#include <optional>
#include <set>
#include <string_view>

#include "accessibility/AccessibleTree.h"

namespace zandurex {

namespace {

// Bounds the search for the menu bar below an application.
constexpr int kMenuBarDepth = 6;

char keyOf(MenuCommand command) { return command == MenuCommand::copy ? 'c' : 'v'; }

std::string lower(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = char(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

// Whether a shortcut is Ctrl plus the key and nothing else. The bus gives
// the toolkit's own form: GTK's "mnemonic;path;<Primary>v", Qt's "Ctrl+V".
bool isPlainControl(std::string_view binding, char key) {
  if (const auto last = binding.rfind(';'); last != std::string_view::npos) binding.remove_prefix(last + 1);
  std::set<std::string> modifiers;
  while (!binding.empty() && binding.front() == '<') {
    const auto close = binding.find('>');
    if (close == std::string_view::npos) return false;
    modifiers.insert(lower(binding.substr(1, close - 1)));
    binding.remove_prefix(close + 1);
  }
  for (auto plus = binding.find('+'); plus != std::string_view::npos && plus + 1 < binding.size();
       plus = binding.find('+')) {
    modifiers.insert(lower(binding.substr(0, plus)));
    binding.remove_prefix(plus + 1);
  }
  if (binding.size() != 1 || std::tolower(static_cast<unsigned char>(binding.front())) != key) return false;
  if (modifiers.size() != 1) return false;
  const std::string& only = *modifiers.begin();
  return only == "primary" || only == "control" || only == "ctrl" || only == "ctl";
}

std::optional<std::string> firstKeyBinding(AtspiAccessible* element) {
  const AtspiRef<AtspiAction> action(atspi_accessible_get_action_iface(element));
  if (!action) return std::nullopt;
  GError* error = nullptr;
  gchar* binding = atspi_action_get_key_binding(action.get(), 0, &error);
  forget(error);
  if (binding == nullptr) return std::nullopt;
  std::string result(binding);
  g_free(binding);
  return result;
}

AtspiRef<AtspiAccessible> menuBarBelow(AtspiAccessible* node, int depth) {
  if (roleOf(node) == ATSPI_ROLE_MENU_BAR) return retained(node);
  if (depth >= kMenuBarDepth) return nullptr;
  for (int index = 0, count = childCount(node); index < count; ++index) {
    const AtspiRef<AtspiAccessible> child = childAt(node, index);
    if (!child) continue;
    if (auto found = menuBarBelow(child.get(), depth + 1)) return found;
  }
  return nullptr;
}

bool carriesShortcut(AtspiAccessible* element, char key) {
  const auto binding = firstKeyBinding(element);
  return binding && isPlainControl(*binding, key);
}

// The menus of the bar, then their items; one level more where the toolkit
// puts the menu below its bar item (Qt). Deeper submenus are not searched.
AtspiRef<AtspiAccessible> itemIn(AtspiAccessible* menuBar, char key) {
  for (int m = 0, menus = childCount(menuBar); m < menus; ++m) {
    const AtspiRef<AtspiAccessible> menu = childAt(menuBar, m);
    if (!menu) continue;
    for (int i = 0, items = childCount(menu.get()); i < items; ++i) {
      AtspiRef<AtspiAccessible> item = childAt(menu.get(), i);
      if (!item) continue;
      if (carriesShortcut(item.get(), key)) return item;
      for (int j = 0, inner = childCount(item.get()); j < inner; ++j) {
        AtspiRef<AtspiAccessible> nested = childAt(item.get(), j);
        if (nested && carriesShortcut(nested.get(), key)) return nested;
      }
    }
  }
  return nullptr;
}

bool isNoReply(const GError* error) {
  const std::string_view message = error->message != nullptr ? error->message : "";
  return message.find("reply") != std::string_view::npos || message.find("imed out") != std::string_view::npos ||
         message.find("imeout") != std::string_view::npos;
}

MenuOutcome doPress(AtspiAccessible* item) {
  const AtspiRef<AtspiAction> action(atspi_accessible_get_action_iface(item));
  if (!action) return {MenuOutcome::Kind::failed, -1};
  GError* error = nullptr;
  const gboolean done = atspi_action_do_action(action.get(), 0, &error);
  if (error != nullptr) {
    const MenuOutcome outcome =
        isNoReply(error) ? MenuOutcome{MenuOutcome::Kind::noReply, 0} : MenuOutcome{MenuOutcome::Kind::failed, error->code};
    forget(error);
    return outcome;
  }
  return done ? MenuOutcome{MenuOutcome::Kind::pressed, 0} : MenuOutcome{MenuOutcome::Kind::failed, 0};
}

}  // namespace

std::string MenuOutcome::reason() const {
  switch (kind) {
    case Kind::failed:
      return "нажатие не прошло, AXError " + std::to_string(code);
    case Kind::pressed:
      return "нажат";
    case Kind::noMenu:
      return "у приложения нет меню";
    case Kind::noItem:
      return "такого пункта в меню нет";
    case Kind::cancelled:
      return "вставка отменена до нажатия";
    case Kind::noReply:
      return "приложение не ответило за срок Accessibility";
  }
  return {};
}

MenuItems::Prepared MenuItems::prepare(MenuCommand command, std::int32_t pid) {
  if (const auto cached = found_.find({pid, command}); cached != found_.end()) {
    return {retained(cached->second.get()), {}};
  }
  const AtspiRef<AtspiAccessible> application = applicationOfProcess(pid);
  const AtspiRef<AtspiAccessible> menuBar = application ? menuBarBelow(application.get(), 0) : nullptr;
  if (!menuBar) return {nullptr, {MenuOutcome::Kind::noMenu, 0}};
  AtspiRef<AtspiAccessible> item = itemIn(menuBar.get(), keyOf(command));
  if (!item) return {nullptr, {MenuOutcome::Kind::noItem, 0}};
  found_[{pid, command}] = retained(item.get());
  return {std::move(item), {}};
}

MenuOutcome MenuItems::press(MenuCommand command, std::int32_t pid, const Predicate& allowed) {
  if (const auto cached = found_.find({pid, command}); cached != found_.end()) {
    if (allowed && !allowed()) return {MenuOutcome::Kind::cancelled, 0};
    const MenuOutcome outcome = doPress(cached->second.get());
    if (outcome.kind != MenuOutcome::Kind::failed) return outcome;
    found_.erase(cached);
  }
  const Prepared prepared = prepare(command, pid);
  if (!prepared.item) return prepared.unavailable;
  if (allowed && !allowed()) return {MenuOutcome::Kind::cancelled, 0};
  return doPress(prepared.item.get());
}

MenuOutcome MenuItems::pressPrepared(MenuCommand command, std::int32_t pid, AtspiAccessible* item) {
  const MenuOutcome outcome = doPress(item);
  if (outcome.kind != MenuOutcome::Kind::failed) return outcome;
  if (const auto cached = found_.find({pid, command}); cached != found_.end() && cached->second.get() == item) {
    found_.erase(cached);
  }
  return outcome;
}

void MenuItems::forget(MenuCommand command, std::int32_t pid) { found_.erase({pid, command}); }

}  // namespace zandurex
