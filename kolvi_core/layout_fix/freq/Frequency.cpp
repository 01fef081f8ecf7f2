#include "layout_fix/freq/Frequency.h"

#include <array>

#include "layout_fix/data/EmbeddedData.h"
#include "layout_fix/keys/Key.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::freq {

std::u32string normalise(Language language, std::u32string_view word) {
  auto out = text::lower(word);
  for (auto& c : out) {
    if (text::is_apostrophe(c)) c = U'\'';
    else if (language == Language::Ru && c == U'ё') c = U'е';
  }
  return out;
}

std::vector<std::string_view> list_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    auto line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.starts_with('#')) continue;
    lines.push_back(line);
  }
  return lines;
}

Map parse(Language language, std::string_view text) {
  Map map;
  for (const auto line : list_lines(text)) {
    const auto tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    const auto count = parse_unsigned(line.substr(tab + 1), 4294967295U, true);
    if (!count) continue;
    const auto word = text::utf32(line.substr(0, tab));
    const bool capitalised = !word.empty() && text::is_upper_letter(word.front());
    map[normalise(language, word)] = Entry{*count, capitalised};
  }
  return map;
}

std::optional<Entry> lookup(Language language, std::u32string_view word) {
  static const auto maps = [] {
    std::array<Map, 7> built;
    for (const Language each : kLanguages) built[index(each)] = parse(each, data::frequency_list(each));
    return built;
  }();
  const auto& map = maps[index(language)];
  const auto found = map.find(normalise(language, word));
  if (found == map.end()) return std::nullopt;
  return found->second;
}

std::uint32_t value(Language language, std::u32string_view word) {
  const auto entry = lookup(language, word);
  return entry ? entry->count : 0;
}

}  // namespace kolvi::layout_fix::freq
