#pragma once
// The readings of a typed word in every layout it may belong to, with their
// trigram costs and what the spell checker must be asked.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "json/Json.h"
#include "layout_fix/context/Context.h"
#include "layout_fix/history/History.h"
#include "layout_fix/short_rule/ShortRule.h"
#include "layout_fix/word/WordRequest.h"

namespace kolvi::layout_fix::word {

using CheckPair = std::pair<Language, std::u32string>;

struct WordOption {
  std::u32string typed;
  std::u32string reading;
  std::u32string check;
  std::string layout;
  std::u32string printed;
  std::optional<std::u32string> typed_check;
  std::optional<std::u32string> typo_reading;
  bool has_english = false;
  float english_cost = 0;
  std::size_t length = 0;
  std::size_t end_trim = 0, start_trim = 0;
  std::size_t layout_rank = 0;
  float advantage = 0;
  float reading_cost = 0;
  bool typed_implausible = false;
  bool own_letters = false;
  bool reading_unseen = false;
  bool frequent = false;
  bool term = false;
  Language language = Language::En;
};

struct Analysis {
  std::vector<WordOption> options;
  std::vector<CheckPair> check;
  std::string layout;
  std::u32string typed;
  std::u32string bare;
  std::vector<std::uint16_t> bare_positions;
  std::vector<history::HistoryWord> history;
  std::optional<std::u32string> bare_check;
  std::optional<std::string> judge;
  std::optional<std::string> preferred_cyrillic;
  std::optional<context::Current> context;
  KnownTable known;
  CorrectionTable corrections;
  std::map<CheckPair, std::vector<std::uint16_t>> check_positions;
  short_rule::PositionMap positions_by_char;
  std::optional<std::string> reason;
  bool space_boundary = false;
  bool own_or_slip = true;
  Language language = Language::En;

  static Analysis nothing(std::optional<std::string> reason, const WordRequest& request);
  bool stopped() const { return reason.has_value() || options.empty(); }
};

// Nothing refuses the request: pairs, keys or boundaries that do not parse.
std::optional<Analysis> analyse(const WordRequest& request);

// The letter position map of a layout: codes 0–50, unshifted, letters only.
short_rule::PositionMap letter_positions(const Layout& layout);

}  // namespace kolvi::layout_fix::word
