#include "layout_fix/convert/Convert.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "layout_fix/Record.h"
#include "layout_fix/partner_layout/PartnerLayout.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::convert {

ReverseMap reverse_map(const Layout& layout) {
  std::vector<Key> keys;
  keys.reserve(layout.chars.size());
  for (const auto& [key, c] : layout.chars) keys.push_back(key);
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    return std::tie(a.caps, a.shift, a.code) < std::tie(b.caps, b.shift, b.code);
  });
  ReverseMap map;
  for (const Key key : keys) {
    if (const auto c = layout.lookup(key)) map.emplace(*c, key);
  }
  return map;
}

std::u32string recode(std::u32string_view text, const ReverseMap& source, const Layout& target) {
  std::u32string out;
  out.reserve(text.size());
  for (const char32_t c : text) {
    const auto found = source.find(c);
    const auto typed = found == source.end() ? std::nullopt : target.lookup(found->second);
    out.push_back(typed.value_or(c));
  }
  return out;
}

std::u32string recode(std::u32string_view text, const Layout& source, const Layout& target) {
  return recode(text, reverse_map(source), target);
}

Script dominant_script(std::u32string_view text) {
  std::size_t latin = 0, cyrillic = 0;
  for (const char32_t c : text) {
    if (text::is_ascii_letter(c)) ++latin;
    else if (text::is_cyrillic_letter(c)) ++cyrillic;
  }
  if (latin > cyrillic) return Script::Latin;
  if (cyrillic > latin) return Script::Cyrillic;
  return Script::None;
}

namespace {

struct Request {
  std::u32string text;
  std::optional<std::string> from, to, current, preferred_cyrillic, preferred_latin, right_text;
  Layouts layouts;
  std::vector<std::string> pairs;
  bool last_word = false;
  bool at_start = false;
};

std::optional<std::string> optional_text(const Record& record, std::string_view name) {
  return record.optional_string(name);
}

bool optional_bool(const Record& record, std::string_view name) {
  const Json* v = record.get(name);
  if (v == nullptr || v->is_null()) return false;
  if (!v->is_boolean()) throw RequestRefused{};
  return v->get<bool>();
}

Request read(const Json& value) {
  const Record record(value, {"text", "from", "to", "layouts", "current", "pairs", "preferredCyrillic",
                              "asciiCapableLayoutId", "lastWord", "atStart", "rightText"});
  Request r;
  r.text = text::utf32(record.required_string("text"));
  r.from = optional_text(record, "from");
  r.to = optional_text(record, "to");
  r.layouts = load_layouts(record.required_array("layouts"), {}, false);
  r.current = optional_text(record, "current");
  const Json* pairs = record.get("pairs");
  if (pairs != nullptr && !pairs->is_null()) r.pairs = strings_of(*pairs);
  r.preferred_cyrillic = optional_text(record, "preferredCyrillic");
  r.preferred_latin = optional_text(record, "asciiCapableLayoutId");
  r.last_word = optional_bool(record, "lastWord");
  r.at_start = optional_bool(record, "atStart");
  r.right_text = optional_text(record, "rightText");
  return r;
}

Json no_conversion(std::u32string_view text) {
  return Json{{"text", text::utf8(text)}, {"from", nullptr}, {"to", nullptr}};
}

struct LastWord {
  std::size_t start_utf16 = 0;
  std::u32string original;
  std::u32string trailing;
};

// The last word of the text, or nothing when no word may be cut out.
std::optional<LastWord> cut_last_word(const Request& r, std::u32string& text) {
  std::size_t end = text.size();
  while (end > 0 && text::is_whitespace(text[end - 1])) --end;
  if (end == text.size()) {
    if (!r.right_text) return std::nullopt;
    const auto right = text::utf32(*r.right_text);
    if (!right.empty() && !text::is_whitespace(right.front())) return std::nullopt;
  }
  std::size_t start = end;
  while (start > 0 && !text::is_whitespace(text[start - 1])) --start;
  if (start == 0 && !r.at_start) return std::nullopt;
  const auto word = std::u32string_view(text).substr(start, end - start);
  if (word.empty() || std::none_of(word.begin(), word.end(), text::is_letter)) return std::nullopt;
  LastWord cut{text::utf16_length(std::u32string_view(text).substr(0, start)), text.substr(start),
               text.substr(end)};
  text = std::u32string(word);
  return cut;
}

std::size_t reachable_count(std::u32string_view text, const Layout& layout) {
  const auto map = reverse_map(layout);
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [&](char32_t c) { return map.contains(c); }));
}

const Layout* choose_source(const Request& r, std::u32string_view text) {
  const Layout* current = r.current ? find_layout(r.layouts, *r.current) : nullptr;
  switch (dominant_script(text)) {
    case Script::None:
      return current;
    case Script::Latin: {
      if (current != nullptr && current->language == Language::En) return current;
      if (r.preferred_latin) {
        const Layout* named = find_layout(r.layouts, *r.preferred_latin);
        if (named != nullptr && named->language == Language::En) return named;
      }
      for (const auto& layout : r.layouts) {
        if (layout.language == Language::En) return &layout;
      }
      return nullptr;
    }
    case Script::Cyrillic: {
      std::vector<const Layout*> candidates{current};
      if (r.preferred_cyrillic) candidates.push_back(find_layout(r.layouts, *r.preferred_cyrillic));
      for (const auto& layout : r.layouts) candidates.push_back(&layout);
      const Layout* chosen = nullptr;
      std::size_t best = 0;
      for (const Layout* candidate : candidates) {
        if (candidate == nullptr || candidate->language == Language::En) continue;
        if (partner_layout::partner_of(candidate->language, r.layouts, r.pairs, r.preferred_cyrillic,
                                       r.preferred_latin) == nullptr) {
          continue;
        }
        const auto count = reachable_count(text, *candidate);
        if (chosen == nullptr || count > best) {
          chosen = candidate;
          best = count;
        }
      }
      return chosen;
    }
  }
  return nullptr;
}

}  // namespace

Json convert(const Json& value) {
  const Request r = read(value);
  std::u32string text = r.text;
  std::optional<LastWord> last;
  if (r.last_word) {
    last = cut_last_word(r, text);
    if (!last) return no_conversion(text);
  }
  if (r.from && r.to) {
    const Layout* from = find_layout(r.layouts, *r.from);
    const Layout* to = find_layout(r.layouts, *r.to);
    if (from == nullptr || to == nullptr) throw RequestRefused{};
    return Json{{"text", text::utf8(recode(text, *from, *to))}};
  }
  if (r.from || r.to) throw RequestRefused{};
  const Layout* source = choose_source(r, text);
  if (source == nullptr) return no_conversion(text);
  const Layout* target =
      partner_layout::partner_of(source->language, r.layouts, r.pairs, r.preferred_cyrillic, r.preferred_latin);
  if (target == nullptr) return no_conversion(text);
  auto converted = recode(text, *source, *target);
  Json answer{{"from", source->id}, {"to", target->id}};
  if (last) {
    converted += last->trailing;
    answer["startUTF16"] = last->start_utf16;
    answer["original"] = text::utf8(last->original);
  }
  answer["text"] = text::utf8(converted);
  return answer;
}

}  // namespace kolvi::layout_fix::convert
