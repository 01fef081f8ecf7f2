#include "layout_fix/word/Candidates.h"

#include <algorithm>

#include "layout_fix/filters/Filters.h"
#include "layout_fix/keys/Keys.h"
#include "layout_fix/text/Unicode.h"
#include "layout_fix/word/FileName.h"
#include "layout_fix/word/Symbols.h"

namespace kolvi::layout_fix::word {

namespace {

Json check_request(Language language, const std::u32string& word, bool close) {
  Json item{{"language", code(language)}, {"word", text::utf8(word)}};
  if (close) item["close"] = true;
  return item;
}

}  // namespace

Answer cand_answer(const Analysis& analysis, const WordOption& option) {
  const Answer answer = lookup(analysis.known, option.language, option.check);
  if (option.language == Language::En && answer != Answer::Unasked && !keys::english_apostrophe_plausible(option.check)) {
    return Answer::No;
  }
  return answer;
}

Json candidates(const Json& value) {
  const auto request = WordRequest::read(value);
  if (const auto token = file_name::token(request)) {
    Json check = Json::array();
    for (const auto& [language, word] : token->checks) check.push_back(check_request(language, word, false));
    return Json{{"skip", nullptr}, {"check", std::move(check)}};
  }
  if (const auto token = symbols::token(request); token && !token->reading.in_other_layout) {
    Json check = Json::array();
    if (token->reading.core.size() >= 3) {
      check.push_back(check_request(token->reading.language, filters::check_text(token->reading.core), false));
    }
    return Json{{"skip", nullptr}, {"check", std::move(check)}};
  }
  const auto analysis = analyse(request);
  if (!analysis) throw RequestRefused{};
  const Analysis& a = *analysis;
  std::vector<CheckPair> list;
  const auto add = [&](const CheckPair& pair) {
    if (std::find(list.begin(), list.end(), pair) == list.end()) list.push_back(pair);
  };
  const bool examined = !a.reason.has_value();
  if (examined && !a.options.empty()) {
    for (const auto& pair : a.check) {
      if (pair.second.size() >= 3) add(pair);
    }
    for (const auto& option : a.options) {
      if (option.check.size() >= 3) add({option.language, option.check});
    }
    std::vector<std::string> ids;
    for (const auto& option : a.options) {
      if (std::find(ids.begin(), ids.end(), option.layout) == ids.end()) ids.push_back(option.layout);
    }
    for (const auto& pair : history::check_items(a.history, ids, a.language)) add(pair);
  }
  if (examined && a.context) {
    const auto& c = *a.context;
    const auto ask = [&](std::u32string_view typed, std::u32string_view converted) {
      const auto one = [&](Language language, std::u32string_view chars) {
        if (chars.size() > 2) add({language, filters::check_text(chars)});
      };
      if (typed == converted) {
        one(Language::Ru, typed);
        one(Language::Uk, converted);
      } else {
        one(c.typed_language, typed);
        one(c.other_language, converted);
      }
    };
    ask(c.typed, c.converted);
    for (const auto& word : a.history) {
      if (const auto pair = context::history_word(word, c.other_layout)) ask(std::get<0>(*pair), std::get<1>(*pair));
    }
  }
  Json check = Json::array();
  for (const auto& pair : list) {
    const bool close = !a.options.empty() && pair.first == a.language &&
                       std::find(a.check.begin(), a.check.end(), pair) != a.check.end() &&
                       (pair.second.size() == 3 || pair.second.size() == 4);
    check.push_back(check_request(pair.first, pair.second, close));
  }
  return Json{{"skip", a.reason ? Json(*a.reason) : Json(nullptr)}, {"check", std::move(check)}};
}

}  // namespace kolvi::layout_fix::word
