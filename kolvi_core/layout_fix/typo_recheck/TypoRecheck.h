#pragma once
// A second look at an automatic typo fix once the user has typed on: keep it,
// ask the judge among the other corrections, or put the judge's choice in.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "json/Json.h"
#include "layout_fix/keys/Layout.h"

namespace kolvi::layout_fix::typo_recheck {

struct SegmentWord {
  std::vector<std::string> keys;
  std::string boundary;
  bool space_after = false;
  std::optional<std::string> text;
};

// The separator a boundary key leaves on screen.
struct Tail {
  std::u32string text;
  bool ends_sentence = false;
  bool enter_or_tab = false;
};

struct OnScreen {
  std::u32string text;
  Tail tail;
};

struct Invalid {};
struct Unreadable {};

std::optional<Tail> tail(const std::string& boundary, bool space_after, const Layout& layout);
std::variant<OnScreen, Unreadable, Invalid> on_screen(const SegmentWord& word, const Layout& layout);
// The words before, nearest first, written in reading order; stops at a
// sentence end, a line break or a word that cannot be read.
std::u32string judge_before(const std::vector<SegmentWord>& words, std::size_t limit, const Layout& layout);
std::size_t utf16(std::u32string_view text);

Json typo_recheck(const Json& request);

}  // namespace kolvi::layout_fix::typo_recheck
