#include "layout_fix/sentence/Unit.h"

#include <map>

#include "layout_fix/convert/Convert.h"
#include "layout_fix/short_words/ShortWords.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::sentence {

bool Unit::speaks(Language language, const KnownTable& known) const {
  if (lookup(known, language, text) == Answer::Yes) return true;
  return short_words::is_frequent(language, chars);
}

std::optional<std::pair<std::size_t, std::vector<std::string>>> source(std::u32string_view word,
                                                                      const ReverseMaps& reverse,
                                                                      const std::vector<std::size_t>& order) {
  bool letter = false;
  for (const char32_t c : word) letter = letter || text::is_letter(c);
  if (!letter) return std::nullopt;
  for (const std::size_t index : order) {
    const auto& map = reverse.at(index);
    std::vector<std::string> keys;
    for (const char32_t c : word) {
      const auto found = map.find(c);
      if (found == map.end()) break;
      keys.push_back(found->second.text());
    }
    if (keys.size() == word.size()) return std::make_pair(index, std::move(keys));
  }
  return std::nullopt;
}

std::optional<std::vector<history::HistoryWord>> history_word(const std::vector<std::string>& keys,
                                                              const Layout& layout, const convert::ReverseMap& reverse,
                                                              const std::vector<const Layout*>& targets,
                                                              const NeverSet& never) {
  const auto space = reverse.find(U' ');
  if (space == reverse.end()) return std::nullopt;
  const HistoryItem item{keys, space->second.text(), false};
  return history::prepare({item}, layout, targets, never, history::Depth{1, false});
}

std::optional<symbols::Reading> read_symbols(const Request& request, const Layouts& layouts, const keys::Pairs& pairs,
                                             const Layout& layout, const std::vector<std::string>& keys) {
  if (request.terminal) return std::nullopt;
  std::vector<Key> parsed;
  for (const auto& text : keys) {
    const auto key = Key::parse(text);
    if (!key) return std::nullopt;
    parsed.push_back(*key);
  }
  return symbols::read(layouts, pairs, layout, parsed, false, request.skip_layouts, request.never_words);
}

std::optional<symbols::Reading> alternate_reading(const Request& request, const Layouts& layouts, const Unit& unit) {
  const auto pairs = keys::parse_pairs(request.pairs);
  if (!pairs) return std::nullopt;
  auto reading = read_symbols(request, layouts, *pairs, layouts.at(unit.layout), unit.keys);
  if (reading && reading->in_other_layout) return reading;
  return std::nullopt;
}

std::optional<std::u32string> shape(char32_t c) {
  static const std::map<char32_t, std::u32string> table = {
      {U'I', U"l"},  {U'm', U"rn"},  {U'Ѕ', U"S"},  {U'І', U"l"}, {U'Ј', U"J"},  {U'А', U"A"},  {U'В', U"B"},
      {U'Е', U"E"},  {U'К', U"K"},   {U'М', U"M"},  {U'Н', U"H"}, {U'О', U"O"},  {U'Р', U"P"},  {U'С', U"C"},
      {U'Т', U"T"},  {U'У', U"Y"},   {U'Х', U"X"},  {U'Ы', U"bl"}, {U'Ь', U"b"},  {U'Ю', U"lO"}, {U'а', U"a"},
      {U'г', U"r"},  {U'е', U"e"},   {U'о', U"o"},  {U'р', U"p"}, {U'с', U"c"},  {U'у', U"y"},  {U'х', U"x"},
      {U'ѕ', U"s"},  {U'і', U"i"},   {U'ј', U"j"},  {U'ѡ', U"w"}, {U'Ѵ', U"V"},  {U'ѵ', U"v"},  {U'Ү', U"Y"},
      {U'ү', U"y"},  {U'һ', U"h"},   {U'ҽ', U"e"},  {U'Ӏ', U"l"}, {U'ӏ', U"i"},  {U'Ӕ', U"AE"}, {U'ӕ', U"ae"}};
  if (const auto found = table.find(c); found != table.end()) return found->second;
  if (text::is_ascii_letter(c)) return std::u32string(1, c);
  return std::nullopt;
}

void add_check(Json& list, const Json& item) {
  const Json language = item.value("language", Json());
  const Json word = item.value("word", Json());
  for (auto& element : list) {
    if (element.value("language", Json()) != language || element.value("word", Json()) != word) continue;
    if (item.value("close", Json()) == Json(true)) element["close"] = true;
    return;
  }
  list.push_back(item);
}

Json check_item(Language language, std::u32string_view word) {
  return Json{{"language", code(language)}, {"word", text::utf8(word)}};
}

}  // namespace kolvi::layout_fix::sentence
