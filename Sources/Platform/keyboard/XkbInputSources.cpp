#include "keyboard/XkbInputSources.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>

#include "desktop/X11Properties.h"
#include "keyboard/XkbLayoutTable.h"
#include "keyboard/XkbServerKeymap.h"

namespace zandurex {
namespace {

// The root window's "_XKB_RULES_NAMES": rules, model, layouts, variants,
// options, each ended by a NUL.
std::vector<std::string> rulesNames(Display* display) {
  const Atom property = XInternAtom(display, "_XKB_RULES_NAMES", True);
  if (property == None) return {};
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1024, False, XA_STRING, &type, &format,
                         &count, &after, &data) != Success ||
      data == nullptr) {
    return {};
  }
  std::vector<std::string> names;
  const char* text = reinterpret_cast<const char*>(data);
  std::string current;
  for (unsigned long index = 0; index < count; ++index) {
    if (text[index] == '\0') {
      names.push_back(current);
      current.clear();
    } else {
      current.push_back(text[index]);
    }
  }
  if (!current.empty()) names.push_back(current);
  XFree(data);
  return names;
}

}  // namespace

void XkbInputSources::DisplayClose::operator()(Display* display) const { XCloseDisplay(display); }

XkbInputSources::XkbInputSources(std::function<void(const std::string&)> beforeSelect)
    : display_(openDisplay().release()), beforeSelect_(std::move(beforeSelect)) {}

std::vector<XkbLayoutName> XkbInputSources::layoutNames() const {
  if (!display_) return {};
  const auto names = rulesNames(display_.get());
  if (names.size() < 3) return {};
  return XkbLayoutName::fromRules(names[2], names.size() > 3 ? names[3] : "");
}

std::vector<LayoutFixLayout> XkbInputSources::installedLayouts() const {
  const auto names = layoutNames();
  if (names.empty()) return {};
  const auto keymap = serverKeymap();
  if (!keymap) return {};
  std::vector<LayoutFixLayout> layouts;
  const auto groups = xkb_keymap_num_layouts(keymap.get());
  for (std::uint32_t group = 0; group < groups && group < names.size(); ++group) {
    LayoutFixLayout layout;
    layout.id = names[group].id();
    layout.language = names[group].language();
    layout.table = xkbKeyTable(keymap.get(), group);
    layout.asciiCapable = typesAsciiLetters(layout.table);
    layouts.push_back(std::move(layout));
  }
  return layouts;
}

std::vector<std::string> XkbInputSources::enabledKeyboardLayoutLanguages() const {
  std::vector<std::string> languages;
  for (const auto& layout : installedLayouts()) languages.push_back(layout.language);
  return languages;
}

std::optional<std::uint32_t> XkbInputSources::currentGroup() const {
  if (!display_) return std::nullopt;
  XkbStateRec state{};
  if (XkbGetState(display_.get(), XkbUseCoreKbd, &state) != Success) return std::nullopt;
  return state.group;
}

std::optional<std::string> XkbInputSources::currentLayoutID() const {
  const auto group = currentGroup();
  const auto names = layoutNames();
  if (!group || *group >= names.size()) return std::nullopt;
  return names[*group].id();
}

std::optional<std::string> XkbInputSources::currentASCIICapableLayoutID() const {
  const auto current = currentLayoutID();
  std::optional<std::string> first;
  for (const auto& layout : installedLayouts()) {
    if (!layout.asciiCapable) continue;
    if (layout.id == current) return current;
    if (!first) first = layout.id;
  }
  return first;
}

bool XkbInputSources::select(const std::string& id) {
  const auto names = layoutNames();
  for (std::uint32_t group = 0; group < names.size(); ++group) {
    if (names[group].id() != id) continue;
    if (beforeSelect_) beforeSelect_(id);
    XkbLockGroup(display_.get(), XkbUseCoreKbd, group);
    XSync(display_.get(), False);
    return currentLayoutID() == id;
  }
  return false;
}

}  // namespace zandurex
