#include "keyboard_session/Config.h"

#include <array>

#include "keyboard_session/Event.h"
#include "keyboard_session/Members.h"
#include "layout_fix/key_classes/KeyClasses.h"
#include "layout_fix/text/Unicode.h"
#include "layout_fix_settings/SettingsCodec.h"

namespace kolvi::keyboard_session {

namespace {

namespace text = layout_fix::text;

std::optional<Platform> platform_named(const std::string& name) {
  if (name == "macos") return Platform::MacOS;
  if (name == "windows") return Platform::Windows;
  if (name == "linux") return Platform::Linux;
  return std::nullopt;
}

// The five capabilities, by key or by position; any fault keeps every default.
Capabilities read_capabilities(const Json* value, bool repeated_keys) {
  static const std::array<const char*, 5> kNames = {"os", "terminalFallback", "layoutJudge", "typoModelId",
                                                    "personalSpellcheckLanguages"};
  Capabilities read;
  if (value == nullptr || repeated_keys) return read;
  std::array<const Json*, 5> given{};
  if (value->is_object()) {
    for (std::size_t i = 0; i < kNames.size(); ++i) given[i] = member(*value, kNames[i]);
  } else if (value->is_array() && value->size() <= kNames.size()) {
    for (std::size_t i = 0; i < value->size(); ++i) given[i] = &(*value)[i];
  } else {
    return read;
  }
  if (given[0]) {
    const auto os = given[0]->is_string() ? platform_named(given[0]->get<std::string>()) : std::nullopt;
    if (!os) return {};
    read.os = *os;
  }
  for (const auto& [index, flag] : {std::pair{1, &read.terminal_fallback}, std::pair{2, &read.layout_judge}}) {
    if (!given[index]) continue;
    if (!given[index]->is_boolean()) return {};
    *flag = given[index]->get<bool>();
  }
  if (given[3]) {
    if (!given[3]->is_string()) return {};
    read.typo_model_id = given[3]->get<std::string>();
  }
  if (given[4]) {
    if (!given[4]->is_array()) return {};
    for (const Json& language : *given[4]) {
      if (!language.is_string()) return {};
      read.personal_spellcheck_languages.push_back(language.get<std::string>());
    }
  }
  return read;
}

// The availability record by key or by position; nothing when invalid.
std::optional<Availability> read_availability(const Json& value, bool repeated_keys) {
  static const std::array<const char*, 8> kNames = {"revision", "allowed",  "captureAllowed", "secure",
                                                    "dictating", "excluded", "elevated",       "imeBlocked"};
  std::array<const Json*, 8> given{};
  if (value.is_object()) {
    if (repeated_keys) return std::nullopt;
    for (std::size_t i = 0; i < kNames.size(); ++i) given[i] = member(value, kNames[i]);
  } else if (value.is_array() && value.size() >= 3 && value.size() <= kNames.size()) {
    for (std::size_t i = 0; i < value.size(); ++i) given[i] = &value[i];
  } else {
    return std::nullopt;
  }
  Availability read;
  const auto revision = unsigned_of(given[0]);
  if (!revision || !given[1] || !given[2]) return std::nullopt;
  read.revision = *revision;
  bool* flags[7] = {&read.allowed,  &read.capture_allowed, &read.secure,     &read.dictating,
                    &read.excluded, &read.elevated,        &read.ime_blocked};
  for (std::size_t i = 0; i < 7; ++i) {
    if (!given[i + 1]) continue;
    if (!given[i + 1]->is_boolean()) return std::nullopt;
    *flags[i] = given[i + 1]->get<bool>();
  }
  return read;
}

}  // namespace

Config::Config() : settings_(layout_fix_settings::from_object(nullptr, false)) {}

Config Config::from_start(const Json& fields, bool capabilities_repeat, bool availability_repeats) {
  Config config;
  config.capabilities_ = read_capabilities(member(fields, "capabilities"), capabilities_repeat);
  if (const Json* extra = member(fields, "extra")) {
    const auto platform = string_member(*extra, "platform");
    if (platform == "macos" || platform == "mac") config.capabilities_.os = Platform::MacOS;
    else if (platform == "windows" || platform == "win") config.capabilities_.os = Platform::Windows;
    else if (platform == "linux") config.capabilities_.os = Platform::Linux;
  }
  if (const Json* settings = member(fields, "settings"); settings && settings->is_object()) {
    config.settings_ = layout_fix_settings::from_object(settings, true);
  }
  config.settings_revision_ = unsigned_of(member(fields, "settingsRevision"));
  if (const Json* availability = member(fields, "availability")) config.set_availability(*availability, availability_repeats);
  if (const auto revision = unsigned_of(member(fields, "layoutsRevision"))) config.set_layouts(fields, *revision);
  return config;
}

bool Config::set_layouts(const Json& object, std::uint64_t revision) {
  if (layouts_revision_ && revision < *layouts_revision_) return false;
  const Json* layouts = member(object, "layouts");
  if (object.empty() || !layouts || !layouts->is_array()) return false;
  auto observed = string_member(object, "layoutId");
  if (!observed) observed = string_member(object, "currentLayoutId");
  if (layouts_revision_ && revision == *layouts_revision_) {
    if (!current_) observe(observed);
    return false;
  }
  const bool replaced = layouts_revision_.has_value();
  layouts_revision_ = revision;
  layouts_ = *layouts;
  const Json* positions = member(object, "keyPositions");
  key_positions_ = positions && positions->is_object() ? *positions : Json::object();
  ascii_ = string_member(object, "asciiLayoutId");
  observe(observed);
  refresh_classes();
  return replaced;
}

bool Config::set_settings(const Json& object) {
  if (object.empty()) return false;
  const auto revision = unsigned_of(member(object, "revision"));
  const Json* settings = member(object, "settings");
  if (!revision || !settings) return false;
  if (settings_revision_ && *revision <= *settings_revision_) return false;
  Json next = settings->is_object() ? layout_fix_settings::from_object(settings, true)
                                    : layout_fix_settings::from_object(nullptr, false);
  const bool changed = next != settings_;
  settings_ = std::move(next);
  settings_revision_ = revision;
  refresh_classes();
  return changed;
}

bool Config::set_availability(const Json& value, bool repeated_keys) {
  auto read = read_availability(value, repeated_keys);
  if (!read) {
    const bool was = availability_.current;
    availability_.current = false;
    return was;
  }
  if (availability_.known) {
    if (read->revision < availability_.revision) return false;
    if (read->revision == availability_.revision && availability_.current &&
        !(availability_.fully_available() && !read->fully_available())) {
      return false;
    }
  }
  const bool first = !availability_.known;
  read->known = true;
  read->current = true;
  availability_ = *read;
  return !(first && availability_.fully_available());
}

void Config::observe(const std::optional<std::string>& layout_id) {
  current_ = layout_id;
  if (!layout_id) return;
  if (const Json* found = layout(layout_id)) {
    const auto language = string_member(*found, "language");
    if (language == "ru" || language == "uk") preferred_cyrillic_ = layout_id;
  }
}

void Config::refresh_classes() {
  try {
    classes_ = layout_fix::key_classes(request());
  } catch (...) {
    classes_ = nullptr;
  }
}

Json Config::request() const {
  Json request{{"active", current_ ? Json(*current_) : Json(nullptr)},
               {"layouts", layouts_},
               {"keyPositions", key_positions_},
               {"preferredCyrillic", preferred_cyrillic_ ? Json(*preferred_cyrillic_) : Json(nullptr)}};
  for (const char* key : {"pairs", "skipLayouts", "neverWords", "lookBack", "abbreviations", "fixTypos"}) {
    request[key] = setting(key);
  }
  return request;
}

const Json* Config::layout(const std::optional<std::string>& id) const {
  if (!id) return nullptr;
  for (const Json& candidate : layouts_) {
    if (string_member(candidate, "id") == *id) return &candidate;
  }
  return nullptr;
}

bool Config::has_layout(const std::string& id) const { return layout(id) != nullptr; }

std::optional<std::string> Config::character(const std::string& key) const { return character(key, current_); }

std::optional<std::string> Config::character(const std::string& key, const std::optional<std::string>& layout_id) const {
  if (key == "tab") return "\t";
  if (key == "enter") return "\n";
  const Json* found = layout(layout_id);
  if (!found) return std::nullopt;
  const Json* table = member(*found, "table");
  return table ? string_member(*table, key) : std::nullopt;
}

std::optional<std::string> Config::key_id(const std::string& key) const {
  if (!current_) return std::nullopt;
  if (key == "tab" || key == "enter") return key;
  if (key == "space") {
    const Json* found = layout(current_);
    const Json* table = found ? member(*found, "table") : nullptr;
    if (!table || !table->is_object()) return std::nullopt;
    for (const auto& [code, value] : table->items()) {
      const bool digits = !code.empty() && code.find_first_not_of("0123456789") == std::string::npos;
      if (digits && value.is_string() && value.get_ref<const std::string&>() == " ") return code;
    }
    return std::nullopt;
  }
  return character(key) ? std::optional<std::string>(key) : std::nullopt;
}

bool Config::is_boundary(const std::string& key) const {
  if (!current_) return false;
  const auto listed = [&](const Json* list) {
    if (!list || !list->is_array()) return false;
    for (const Json& entry : *list) {
      if (entry.is_string() && entry.get_ref<const std::string&>() == key) return true;
    }
    return false;
  };
  if (listed(member(classes_, "boundary"))) return true;
  if (const Json* typo = member(classes_, "typoLayouts")) {
    if (const Json* entry = member(*typo, *current_); entry && listed(member(*entry, "boundary"))) return true;
  }
  const auto typed = character(key);
  if (!typed) return false;
  const std::u32string chars = text::utf32(*typed);
  if (listed(member(classes_, "ambiguous"))) {
    for (const char32_t c : chars) {
      if (text::is_alphabetic(c)) return false;
    }
    return true;
  }
  return !chars.empty() && text::is_whitespace(chars.front());
}

bool Config::has_transformations() const {
  const Json& list = setting("transformations");
  return list.is_array() && !list.empty();
}

const Json& Config::setting(const std::string& key) const {
  static const Json kNull = nullptr;
  const Json* value = member(settings_, key);
  return value ? *value : kNull;
}

bool Config::setting_true(const std::string& key) const {
  const Json& value = setting(key);
  return value.is_boolean() && value.get<bool>();
}

}  // namespace kolvi::keyboard_session
