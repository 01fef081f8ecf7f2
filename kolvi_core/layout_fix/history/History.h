#pragma once
// The words typed before the current one, read in the active layout and in
// every other layout, and the runs of them that convert together.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "layout_fix/keys/Layout.h"
#include "layout_fix/word/WordRequest.h"

namespace kolvi::layout_fix::history {

struct Reading {
  std::u32string chars;
  std::u32string check;
  std::u32string text;  // what the word would occupy retyped, boundary included
};

struct Converted {
  std::vector<Reading> readings;  // whole word first, bare part second
  Language language = Language::En;
};

struct HistoryWord {
  std::u32string text;
  std::u32string bare;
  std::optional<std::u32string> check;
  std::map<std::string, Converted> conversions;
  bool is_protected = false;
  bool first_of_run = false;
};

struct RunReplacement {
  std::u32string typed;
  std::u32string replacement;
  std::size_t count = 0;
};

struct Depth {
  int words = 15;
  bool sentence_only = true;  // the default depth stops at a sentence end
  static Depth from_request(const std::optional<Json>& look_back);
};

// A space followed and the boundary key types ".", "!", "?" or "…".
bool ends_sentence_in(const HistoryItem& item, const Layout& layout);

std::vector<HistoryWord> prepare(const std::vector<HistoryItem>& items, const Layout& active,
                                 const std::vector<const Layout*>& others, const std::set<std::u32string>& never,
                                 Depth depth);

std::vector<std::pair<Language, std::u32string>> check_items(const std::vector<HistoryWord>& words,
                                                            const std::vector<std::string>& layout_ids,
                                                            Language typed);

std::optional<RunReplacement> look_back(const std::vector<HistoryWord>& words, const std::string& target_layout,
                                        Language target, Language typed, const KnownTable& known, bool rescue);

bool rescues(const HistoryWord& word, Language typed, Language target, const KnownTable& known);
bool passes_rescue(Language language, std::u32string_view chars);
bool protected_typed(const HistoryWord& word, Language typed, const KnownTable& known);
bool rare_typed(Language language, std::u32string_view chars);
bool common_target(Language language, std::u32string_view chars);

}  // namespace kolvi::layout_fix::history
