#include "layout_fix/abbreviation/Abbreviation.h"

#include <algorithm>

#include "layout_fix/Record.h"
#include "layout_fix/convert/Convert.h"
#include "layout_fix/data/EmbeddedData.h"
#include "layout_fix/freq/Frequency.h"
#include "layout_fix/lexicon/Lexicon.h"
#include "layout_fix/short_words/ShortWords.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::abbreviation {

const std::vector<std::string>& builtin(Language language) {
  static const auto lists = [] {
    std::array<std::vector<std::string>, 7> built;
    for (const Language each : kLanguages) {
      for (const auto line : freq::list_lines(data::abbreviation_list(each))) built[index(each)].emplace_back(line);
    }
    return built;
  }();
  return lists[index(language)];
}

namespace {

// An object of arrays of strings, or nothing.
bool is_edit_map(const Json& value) {
  if (!value.is_object()) return false;
  return std::all_of(value.begin(), value.end(), [](const Json& list) {
    return list.is_array() && std::all_of(list.begin(), list.end(), [](const Json& s) { return s.is_string(); });
  });
}

std::u32string stored_form(std::string_view text) { return text::upper(text::trim(text::utf32(text))); }

bool has_lower(std::u32string_view letters) {
  return std::any_of(letters.begin(), letters.end(), text::is_lower_letter);
}

std::vector<const Layout*> opposite(Language language, const std::vector<const Layout*>& layouts) {
  std::vector<const Layout*> out;
  for (const auto* layout : layouts) {
    if ((language == Language::En) != (layout->language == Language::En)) out.push_back(layout);
  }
  return out;
}

}  // namespace

Edits Edits::from_value(const Json* value) {
  Edits edits;
  if (value == nullptr || !value->is_object()) return edits;
  const auto added = value->find("added");
  const auto removed = value->find("removed");
  if ((added != value->end() && !is_edit_map(*added)) || (removed != value->end() && !is_edit_map(*removed))) {
    return edits;
  }
  const auto fill = [](const Json& map, std::array<std::set<std::u32string>, 7>& sets) {
    for (const auto& [name, list] : map.items()) {
      const auto language = parse_language(name);
      if (!language) continue;
      auto& set = sets[index(*language)];
      set.clear();
      for (const auto& entry : list) {
        auto word = stored_form(entry.get_ref<const std::string&>());
        if (word.size() >= 3 && word.size() <= 4) set.insert(std::move(word));
      }
    }
  };
  if (added != value->end()) fill(*added, edits.added);
  if (removed != value->end()) fill(*removed, edits.removed);
  return edits;
}

bool is_listed(Language language, std::u32string_view letters, const Edits& edits) {
  if (letters.size() < 3 || letters.size() > 4) return false;
  const bool lower = has_lower(letters);
  const bool upper = std::any_of(letters.begin(), letters.end(), text::is_upper_letter);
  if (lower && upper) return false;
  if (language != Language::En && lower) return false;
  const auto capitals = text::upper(letters);
  if (edits.added[index(language)].contains(capitals)) return true;
  const auto& list = builtin(language);
  return std::find(list.begin(), list.end(), text::utf8(capitals)) != list.end() &&
         !edits.removed[index(language)].contains(capitals);
}

std::optional<std::u32string> reading(const Layout& layout, const std::vector<Key>& keys) {
  std::u32string out;
  for (const Key key : keys) {
    const auto c = layout.lookup(key);
    if (!c || !text::is_letter(*c)) return std::nullopt;
    out.push_back(*c);
  }
  return out;
}

std::u32string lowercase(std::u32string_view letters) { return text::lower(letters); }

bool is_plain_word(Language language, std::u32string_view letters) {
  if (language != Language::En) return false;
  if (!std::all_of(letters.begin(), letters.end(), text::is_upper_letter)) return false;
  const auto lowered = lowercase(letters);
  const auto entry = freq::lookup(Language::En, lowered);
  if (entry && !entry->capitalised) return true;
  if (letters.size() == 4 && lexicon::contains(Language::En, text::utf8(lowered))) return true;
  return short_words::is_term(Language::En, letters);
}

bool reads_as_listed(const Layout& typed, const std::vector<Key>& keys, const std::vector<const Layout*>& layouts,
                     const Edits& edits) {
  if (keys.size() < 3 || keys.size() > 4) return false;
  const auto own = reading(typed, keys);
  bool known = false;
  if (own) {
    if (is_listed(typed.language, *own, edits)) return false;
    const auto lowered = lowercase(*own);
    known = freq::lookup(typed.language, lowered).has_value() ||
            lexicon::contains(typed.language, text::utf8(lowered));
  }
  if (layouts.empty()) return false;
  for (const auto* layout : opposite(typed.language, layouts)) {
    const auto other = reading(*layout, keys);
    if (!other) continue;
    if (is_listed(layout->language, *other, edits)) return true;
    if (!known && is_plain_word(layout->language, *other)) return true;
  }
  return false;
}

Json check(const Json& request) {
  const Record record(request, {"language", "word", "layouts", "abbreviations", "replacing"});
  const auto language = parse_language(record.required_string("language"));
  const auto word_text = record.required_string("word");
  const Json& layout_values = record.required_array("layouts");
  const auto replacing = record.optional_string("replacing");
  if (!language) throw RequestRefused{};
  Edits edits = Edits::from_value(record.get("abbreviations"));

  const auto word = stored_form(word_text);
  const Json form{{"ok", false}, {"reason", "form"}};
  if (word.size() < 3 || word.size() > 4) return form;
  const auto fits = [&](char32_t c) {
    if (!text::is_letter(c)) return false;
    if (*language == Language::En) return text::is_ascii_letter(c);
    if (*language == Language::Ru || *language == Language::Uk) return c >= 0x400 && c <= 0x4FF;
    const auto lowered = text::lower_first(c);
    return typo_alphabet(*language).find(lowered) != std::u32string_view::npos;
  };
  if (!std::all_of(word.begin(), word.end(), fits)) return form;
  if (replacing) {
    const auto edited = stored_form(*replacing);
    edits.added[index(*language)].erase(edited);
    edits.removed[index(*language)].insert(edited);
  }
  if (is_listed(*language, word, edits)) return Json{{"ok", false}, {"reason", "duplicate"}};

  const auto layouts = load_layouts(layout_values, {}, false);
  const Layout* own = nullptr;
  for (const auto& layout : layouts) {
    if (layout.language == *language) {
      own = &layout;
      break;
    }
  }
  if (own == nullptr) throw RequestRefused{};
  const auto map = convert::reverse_map(*own);
  std::vector<Key> keys;
  for (const char32_t c : word) {
    const auto found = map.find(c);
    if (found == map.end()) return form;
    keys.push_back(found->second);
  }
  std::vector<const Layout*> all;
  for (const auto& layout : layouts) all.push_back(&layout);
  for (const auto* layout : opposite(*language, all)) {
    const auto other = reading(*layout, keys);
    if (!other) continue;
    const Json refusal{{"ok", false}, {"language", code(layout->language)}, {"reading", text::utf8(*other)}};
    if (is_listed(layout->language, *other, edits)) {
      Json answer = refusal;
      answer["reason"] = "clash";
      return answer;
    }
    if (freq::lookup(layout->language, lowercase(*other))) {
      Json answer = refusal;
      answer["reason"] = "word";
      return answer;
    }
  }
  return Json{{"ok", true}, {"word", text::utf8(word)}};
}

Json lists() {
  Json answer = Json::object();
  for (const Language language : {Language::En, Language::Ru, Language::Uk}) {
    auto sorted = builtin(language);
    std::sort(sorted.begin(), sorted.end());
    answer[std::string(code(language))] = sorted;
  }
  return answer;
}

Json canonical(const Json* raw) {
  constexpr std::size_t kKept = 300;
  Json answer = Json::object();
  for (const char* side : {"added", "removed"}) {
    const Json* map = nullptr;
    if (raw != nullptr && raw->is_object()) {
      const auto found = raw->find(side);
      if (found != raw->end() && found->is_object()) map = &*found;
    }
    Json languages = Json::object();
    // Every language keeps its edits, also those without a built-in list.
    for (const Language language : kLanguages) {
      const std::string name(code(language));
      std::vector<std::u32string> kept;
      const Json* list = nullptr;
      if (map != nullptr) {
        const auto found = map->find(name);
        if (found != map->end() && found->is_array()) list = &*found;
      }
      if (list != nullptr) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
          if (!it->is_string()) continue;
          auto word = stored_form(it->get_ref<const std::string&>());
          const bool letters = std::all_of(word.begin(), word.end(), text::is_letter);
          if (word.size() < 3 || word.size() > 4 || !letters) continue;
          if (std::find(kept.begin(), kept.end(), word) != kept.end()) continue;
          kept.push_back(std::move(word));
        }
      }
      std::reverse(kept.begin(), kept.end());
      if (kept.size() > kKept) kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(kKept));
      Json array = Json::array();
      for (const auto& word : kept) array.push_back(text::utf8(word));
      languages[name] = std::move(array);
    }
    answer[side] = std::move(languages);
  }
  return answer;
}

}  // namespace kolvi::layout_fix::abbreviation
