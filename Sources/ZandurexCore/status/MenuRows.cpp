#include "status/MenuRows.h"

#include <stdexcept>

#include "hotkeys/HotkeyBindingLabel.h"
#include "hotkeys/KeyComboText.h"
#include "status/MenuAction.h"

namespace zandurex {

namespace {

using Role = MenuTopLevelRole;

struct RowSpec {
  Role role;
  std::string_view actionID;
  TrayItem::Kind kind;
};

constexpr TrayItem::Kind action = TrayItem::Kind::action;
constexpr TrayItem::Kind decoration = TrayItem::Kind::decoration;

constexpr RowSpec rowSpecs[] = {
    {Role::brand, "brand", decoration},
    {Role::permissionsWarning, "openPermissions", action},
    {Role::hotkeyWarning, "openSettings", action},
    {Role::firstDictationHint, "firstDictationHint", decoration},
    {Role::plainDictation, "triggerPlainDictation", action},
    {Role::translatedDictation, "triggerTranslatedDictation", action},
    {Role::promptDictation, "triggerPromptDictation", action},
    {Role::recordMeeting, "recordMeeting", action},
    {Role::subtitlesToggle, "toggleRun", action},
    {Role::translateUnderCursor, "toggleHover", action},
    {Role::pasteLast, "copyLastDictation", action},
    {Role::autoKeyboardToggle, "toggleAutoKeyboard", action},
    {Role::autoKeyboardUndo, "undoAutoKeyboard", action},
    {Role::templatePicker, "openTemplatePicker", action},
    {Role::reportLastDictation, "reportLastDictation", action},
    {Role::reportKeyboard, "reportKeyboard", action},
    {Role::suggestFeature, "suggestFeature", action},
    {Role::huntHeader, "huntHeader", decoration},
    {Role::myReports, "openReports", action},
    {Role::newBugReport, "openBugReport", action},
    {Role::recentTranscriptions, "openHistory", action},
    {Role::settings, "openSettings", action},
    {Role::demo, "openDemo", action},
    {Role::signIn, "openLogin", action},
    {Role::quit, "quit", action},
    {Role::bottomSpacer, "bottomSpacer", decoration},
};

const RowSpec& specOf(Role role) {
  for (const auto& spec : rowSpecs) {
    if (spec.role == role) return spec;
  }
  throw std::logic_error("menu role without a row");
}

std::string_view permissionLabelKey(SystemPermission permission) {
  switch (permission) {
    case SystemPermission::microphone: return "permissions.microphone.label";
    case SystemPermission::accessibility: return "permissions.accessibility.label";
    case SystemPermission::audioCapture: return "permissions.audioCapture.label";
  }
  return {};
}

std::string argumentText(const nlohmann::json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The menu text of the application hotkey bound to `action`; empty without one.
std::string binding(const MenuState& state, std::string_view action) {
  const auto row = state.hotkeyBindings.find(GestureActionID(action));
  return HotkeyBindingLabel::menuText(row == state.hotkeyBindings.end() ? std::nullopt
                                                                         : std::optional<TriggerRow>(row->second));
}

std::optional<TriggerRow> dictationRow(const MenuState& state, TriggerMethod method) {
  const auto row = state.dictationBindings.find(method);
  return row == state.dictationBindings.end() ? std::nullopt : std::optional<TriggerRow>(row->second);
}

std::string undoText(const MenuState& state) {
  if (!state.autoKeyboardUndo) return {};
  const auto& kind = *state.autoKeyboardUndo;
  if (kind == "doubleShift") return "⇧ ⇧";
  if (kind == "doubleCommand") return "⌘ ⌘";
  if (kind == "doubleOption") return "⌥ ⌥";
  if (kind == "combo") return binding(state, "keyboardUndo");
  return {};
}

// The hands-free combination the first-dictation hint names; unset without one.
KeyCombo handsFreeCombo(const MenuState& state) {
  const auto row = dictationRow(state, TriggerMethod::handsFree(false));
  return row && row->key ? KeyComboText::shortcutCombo(*row->key) : KeyCombo{};
}

}  // namespace

std::string MenuRows::rightHandText(Role role, const MenuState& state) const {
  switch (role) {
    case Role::plainDictation:
      return HotkeyBindingLabel::menuText(dictationRow(state, TriggerMethod::handsFree(false)));
    case Role::translatedDictation:
      return HotkeyBindingLabel::menuText(dictationRow(state, TriggerMethod::handsFree(true)));
    case Role::promptDictation: return KeyComboText::displayString(state.promptDictationCombo);
    case Role::recordMeeting: return binding(state, "meeting");
    case Role::subtitlesToggle: return binding(state, "subtitles");
    case Role::translateUnderCursor: return binding(state, "hoverHold");
    case Role::pasteLast: return binding(state, "pasteLast");
    case Role::autoKeyboardToggle: return binding(state, "keyboardToggle");
    case Role::autoKeyboardUndo: return undoText(state);
    case Role::templatePicker: return binding(state, "templatePicker");
    case Role::reportLastDictation: return binding(state, "reportLast");
    case Role::reportKeyboard: return KeyComboText::displayString(HotkeyBindings::defaultChoices().keyboardReportCombo);
    default: return {};
  }
}

std::string MenuRows::huntTitle(const HuntLabel& label) const {
  std::string title = localize_(label.key);
  for (const auto& [name, value] : label.args.items()) replaceAll(title, "{" + name + "}", argumentText(value));
  return title;
}

std::string MenuRows::label(Role role, const std::optional<MenuHuntAnswer>& hunt) const {
  if (hunt) {
    const auto found = hunt->labels.find(role);
    if (found != hunt->labels.end()) return huntTitle(found->second);
  }
  const auto& keys = MenuLayout::labelKeys();
  const auto key = keys.find(role);
  if (key == keys.end()) throw std::logic_error("menu role without a label");
  return localize_(key->second);
}

TrayItem MenuRows::trayItem(Role role, const MenuState& state, const std::optional<MenuHuntAnswer>& hunt) const {
  if (role == Role::separator) return TrayItem::separator;
  const auto& spec = specOf(role);
  TrayItem item{"", std::string(spec.actionID), "", true, false, spec.kind};
  switch (role) {
    case Role::brand:
    case Role::bottomSpacer:
      break;
    case Role::permissionsWarning: {
      std::string names;
      for (const auto permission : state.missingPermissions) {
        if (!names.empty()) names += ", ";
        names += localize_(permissionLabelKey(permission));
      }
      item.title = label(role, hunt) + " " + names;
      break;
    }
    case Role::hotkeyWarning:
      item.title = label(role, hunt) + " " + MenuLayout::hotkeyWarningNames(state.hotkeyRefusals, localize_);
      break;
    case Role::firstDictationHint:
      // Formatted with the hands-free combination, unset until the trigger rows exist.
      item.title = label(role, hunt);
      replaceAll(item.title, "{combo}", KeyComboText::displayString(handsFreeCombo(state)));
      break;
    case Role::subtitlesToggle:
      item.title = localize_(state.isRunning ? "menu.subtitlesOff" : "menu.subtitlesOn");
      break;
    case Role::reportKeyboard:
      item.title = hunt && hunt->labels.contains(role) ? label(role, hunt) : localize_("menu.reportKeyboard");
      break;
    case Role::huntHeader:
      item.title = hunt && hunt->labels.contains(role) ? label(role, hunt) : localize_("menu.hunt.header");
      item.isEnabled = false;
      break;
    default:
      item.title = label(role, hunt);
      break;
  }
  item.shortcut = rightHandText(role, state);
  if (role == Role::translateUnderCursor) item.isChecked = state.hoverEnabled;
  if (role == Role::pasteLast) item.isEnabled = state.hasDictationToCopy;
  if (role == Role::autoKeyboardToggle) item.isChecked = state.autoKeyboardEnabled;
  if (role == Role::autoKeyboardUndo) item.isEnabled = state.canUndoAutoKeyboard;
  return item;
}

std::vector<TrayItem> MenuRows::items(const MenuLayoutAnswer& layout, const MenuState& state) const {
  std::vector<TrayItem> rows;
  for (const auto role : layout.roles) {
    if (role != Role::promptDictation) rows.push_back(trayItem(role, state, layout.hunt));
  }
  return rows;
}

MenuTopLevelRole MenuRows::roleOf(const TrayItem& item) {
  if (const auto role = menuTopLevelRole(item.actionID)) return *role;
  return item.kind == TrayItem::Kind::separator ? Role::separator : Role::settings;
}

}  // namespace zandurex
