#include "layout_fix/history/History.h"

#include <algorithm>

#include "layout_fix/abbreviation/Abbreviation.h"
#include "layout_fix/filters/Filters.h"
#include "layout_fix/freq/Frequency.h"
#include "layout_fix/key_classes/KeyClasses.h"
#include "layout_fix/keys/Keys.h"
#include "layout_fix/score/Score.h"
#include "layout_fix/short_rule/ShortRule.h"
#include "layout_fix/short_words/ShortWords.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::history {

Depth Depth::from_request(const std::optional<Json>& look_back) {
  const auto depth = look_back_depth(look_back ? &*look_back : nullptr);
  if (!depth) return {};
  return {*depth, false};
}

bool ends_sentence_in(const HistoryItem& item, const Layout& layout) {
  if (!item.space_after || !item.boundary || *item.boundary == "enter" || *item.boundary == "tab") return false;
  const auto key = Key::parse(*item.boundary);
  if (!key) return false;
  const auto c = layout.lookup(*key);
  return c && (*c == U'.' || *c == U'!' || *c == U'?' || *c == U'…');
}

namespace {

std::uint32_t frequency(Language language, std::u32string_view chars) {
  return freq::value(language, abbreviation::lowercase(chars));
}

std::size_t letter_count(std::u32string_view chars) {
  return static_cast<std::size_t>(std::count_if(chars.begin(), chars.end(), [](char32_t c) { return !text::is_apostrophe(c); }));
}

}  // namespace

std::vector<HistoryWord> prepare(const std::vector<HistoryItem>& items, const Layout& active,
                                 const std::vector<const Layout*>& others, const std::set<std::u32string>& never,
                                 Depth depth) {
  std::vector<HistoryWord> words;
  for (const auto& item : items) {
    if (static_cast<int>(words.size()) >= depth.words) break;
    std::vector<Key> keys;
    bool parsed = true;
    for (const auto& text : item.keys) {
      const auto key = Key::parse(text);
      if (!key) parsed = false;
      else keys.push_back(*key);
    }
    const auto boundary_key = item.boundary ? Key::parse(*item.boundary) : std::nullopt;
    std::optional<std::u32string> chars = parsed && boundary_key ? keys::read(active, keys) : std::nullopt;
    const auto boundary_char = boundary_key ? active.lookup(*boundary_key) : std::nullopt;
    if (!chars || !boundary_char || (depth.sentence_only && ends_sentence_in(item, active))) break;
    HistoryWord word;
    const auto [start, end] = filters::bare_range(*chars);
    word.bare = chars->substr(start, end - start);
    word.is_protected = filters::skip_reason_in(word.bare, active.language, false).has_value() ||
                        never.contains(text::lower(word.bare)) || never.contains(text::lower(*chars));
    if (!word.bare.empty()) word.check = filters::check_text(word.bare);
    const std::u32string space = item.space_after ? U" " : U"";
    for (const auto* other : others) {
      Converted converted{{}, other->language};
      const std::vector<Key> before(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(start));
      const std::vector<Key> after(keys.begin() + static_cast<std::ptrdiff_t>(end), keys.end());
      const std::optional<Boundary> boundary = Boundary{*boundary_key};
      if ((start != 0 || end != keys.size()) && !keys.empty()) {
        const auto whole = keys::read(*other, keys);
        if (whole && score::fits_alphabet(other->language, *whole)) {
          converted.readings.push_back(
              {*whole, filters::check_text(*whole), keys::printed(*other, active, {}, *whole, {}, boundary) + space});
        }
      }
      if (!word.bare.empty()) {
        const std::vector<Key> bare_keys(keys.begin() + static_cast<std::ptrdiff_t>(start),
                                         keys.begin() + static_cast<std::ptrdiff_t>(end));
        const auto bare = keys::read(*other, bare_keys);
        if (bare && score::fits_alphabet(other->language, *bare)) {
          converted.readings.push_back(
              {*bare, filters::check_text(*bare), keys::printed(*other, active, before, *bare, after, boundary) + space});
        }
      }
      if (!converted.readings.empty()) word.conversions[other->id] = std::move(converted);
    }
    word.text = *chars + *boundary_char + space;
    words.push_back(std::move(word));
  }
  if (!words.empty() && static_cast<int>(words.size()) < depth.words) words.back().first_of_run = true;
  return words;
}

std::vector<std::pair<Language, std::u32string>> check_items(const std::vector<HistoryWord>& words,
                                                            const std::vector<std::string>& layout_ids,
                                                            Language typed) {
  std::vector<std::pair<Language, std::u32string>> out;
  const auto add = [&](Language language, const std::u32string& text) {
    const std::pair<Language, std::u32string> item{language, text};
    if (std::find(out.begin(), out.end(), item) == out.end()) out.push_back(item);
  };
  for (const auto& word : words) {
    if (word.is_protected) continue;
    if (word.check && word.bare.size() >= 3) add(typed, *word.check);
    for (const auto& id : layout_ids) {
      const auto found = word.conversions.find(id);
      if (found == word.conversions.end()) continue;
      for (const auto& reading : found->second.readings) {
        if (reading.chars.size() >= 3) add(found->second.language, reading.check);
      }
    }
  }
  return out;
}

bool protected_typed(const HistoryWord& word, Language typed, const KnownTable& known) {
  const Answer answer = word.check ? lookup(known, typed, *word.check) : Answer::Unasked;
  return short_rule::typed_protected(word.bare, typed, answer);
}

bool rare_typed(Language language, std::u32string_view chars) {
  const auto value = frequency(language, chars);
  return chars.size() < 3 ? value < 21 : value == 0;
}

bool common_target(Language language, std::u32string_view chars) {
  const auto entry = freq::lookup(language, abbreviation::lowercase(chars));
  return entry && entry->count > 49;
}

bool passes_rescue(Language language, std::u32string_view chars) {
  return letter_count(chars) <= 4 && short_words::is_frequent(language, chars) && frequency(language, chars) > 49;
}

bool rescues(const HistoryWord& word, Language typed, Language target, const KnownTable& known) {
  if (typed != Language::En) {
    if (target != typed && target != Language::En) return false;
    if (short_words::in_hand_list(typed, freq::normalise(typed, word.bare))) return false;
  }
  return protected_typed(word, typed, known) && rare_typed(typed, word.bare);
}

std::optional<RunReplacement> look_back(const std::vector<HistoryWord>& words, const std::string& target_layout,
                                        Language target, Language typed, const KnownTable& known, bool rescue) {
  std::vector<std::pair<const HistoryWord*, const Reading*>> run;
  for (const auto& word : words) {
    const auto found = word.conversions.find(target_layout);
    if (found == word.conversions.end() || word.is_protected || found->second.language != target) break;
    const auto& converted = found->second;
    const bool lone_capital = typed == Language::En && word.bare.size() == 1 && text::is_upper_letter(word.bare[0]);
    const Reading* chosen = nullptr;
    if (rescue && rescues(word, typed, target, known)) {
      if (lone_capital) break;
      for (const auto& reading : converted.readings) {
        if (passes_rescue(converted.language, reading.chars)) {
          chosen = &reading;
          break;
        }
      }
    } else {
      if (protected_typed(word, typed, known) || lone_capital) break;
      for (const auto& reading : converted.readings) {
        const bool known_word = reading.chars.size() >= 3 &&
                                lookup(known, converted.language, reading.check) == Answer::Yes &&
                                (converted.language != Language::En || keys::english_apostrophe_plausible(reading.check));
        const bool short_word = letter_count(reading.chars) <= 4 && short_words::is_frequent(converted.language, reading.chars);
        if (known_word || short_word) {
          chosen = &reading;
          break;
        }
      }
    }
    if (chosen == nullptr) break;
    run.emplace_back(&word, chosen);
  }
  if (run.empty()) return std::nullopt;
  RunReplacement replacement;
  for (auto it = run.rbegin(); it != run.rend(); ++it) {
    replacement.typed += it->first->text;
    replacement.replacement += it->second->text;
  }
  replacement.count = run.size();
  return replacement;
}

}  // namespace kolvi::layout_fix::history
