#pragma once
// Settling a word between two non-English layouts by its neighbours.
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "layout_fix/history/History.h"

namespace kolvi::layout_fix::context {

struct Current {
  std::u32string typed;
  std::u32string converted;
  std::string other_layout;
  std::u32string printed;
  Language other_language = Language::En;
  Language typed_language = Language::En;
};

struct ConvertWord {};
struct SwitchLayout {};
using Outcome = std::variant<history::RunReplacement, ConvertWord, SwitchLayout>;

std::optional<Current> current(const std::vector<Key>& keys, std::size_t bare_start, std::size_t bare_end,
                               const std::optional<Boundary>& boundary, const Layout& active,
                               const std::vector<const Layout*>& others);

// (typed characters, converted characters, the reading) of an earlier word.
std::optional<std::tuple<std::u32string, std::u32string, const history::Reading*>> history_word(
    const history::HistoryWord& word, const std::string& layout_id);

// A word of fewer than 3 characters by the short-word list, else by the spell checker.
Answer kind_answer(const KnownTable& known, Language language, std::u32string_view chars);
// The language an earlier word speaks for, or nothing.
std::optional<Language> evidence_of(const Current& current, const history::HistoryWord& word, const KnownTable& known);

std::optional<Outcome> decide(const Current& current, const std::vector<history::HistoryWord>& words,
                              const KnownTable& known);
bool keeps_for_neighbours(const Current& current, const std::vector<history::HistoryWord>& words,
                          const KnownTable& known);

}  // namespace kolvi::layout_fix::context
