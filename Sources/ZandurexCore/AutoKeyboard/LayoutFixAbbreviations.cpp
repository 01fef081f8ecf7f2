#include "AutoKeyboard/LayoutFixAbbreviations.h"

#include <utility>

#include "AutoKeyboard/LayoutFixJSON.h"
#include "AutoKeyboard/RawNames.h"
#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {
namespace {

using Reason = AbbreviationCheck::Reason;

constexpr RawNames<Reason, 4> kReasons{
    {{Reason::form, "form"}, {Reason::duplicate, "duplicate"}, {Reason::clash, "clash"}, {Reason::word, "word"}}};

struct Request {
  std::string language;
  std::string word;
  std::vector<LayoutFixLayout> layouts;
  AbbreviationEdits abbreviations;
  std::optional<std::string> replacing;  // left out when absent
};

void to_json(nlohmann::ordered_json& json, const Request& request) {
  json = nlohmann::ordered_json::object();
  json["language"] = request.language;
  json["word"] = request.word;
  json["layouts"] = request.layouts;
  json["abbreviations"] = request.abbreviations;
  putPresent(json, "replacing", request.replacing);
}

struct Answer {
  bool ok = false;
  std::optional<std::string> word;
  std::optional<std::string> reason;
  std::optional<std::string> language;
  std::optional<std::string> reading;
};

void from_json(const nlohmann::json& json, Answer& answer) {
  answer.ok = json.at("ok").get<bool>();
  getPresent(json, "word", answer.word);
  getPresent(json, "reason", answer.reason);
  getPresent(json, "language", answer.language);
  getPresent(json, "reading", answer.reading);
}

AbbreviationCheck verdict(const Answer& answer) {
  if (answer.ok) {
    if (answer.word && !answer.word->empty()) return AbbreviationCheck::ok(*answer.word);
    return AbbreviationCheck::refused(Reason::form);
  }
  const auto reason = answer.reason ? abbreviationReasonNamed(*answer.reason) : std::nullopt;
  if (!reason) return AbbreviationCheck::refused(Reason::form);
  return AbbreviationCheck::refused(*reason, answer.language, answer.reading);
}

}  // namespace

std::string_view rawValue(Reason reason) { return rawNameOf(kReasons, reason); }

std::optional<Reason> abbreviationReasonNamed(std::string_view raw) { return caseNamed(kReasons, raw); }

std::map<std::string, std::vector<std::string>> LayoutFixAbbreviations::builtInLists() {
  std::map<std::string, std::vector<std::string>> lists;
  for (const auto& language : AbbreviationEdits::languages()) lists[language];
  try {
    auto answer = CoreBridge::decode<std::map<std::string, std::vector<std::string>>>(
        CoreBridge::call(kolvi_layout_fix_abbreviation_lists, "{}"));
    for (auto& [language, words] : answer) lists[language] = std::move(words);
  } catch (const std::exception&) {
    // The empty lists stand.
  }
  return lists;
}

AbbreviationCheck LayoutFixAbbreviations::check(const std::string& language, const std::string& word,
                                                const std::vector<LayoutFixLayout>& layouts,
                                                const AbbreviationEdits& edits,
                                                const std::optional<std::string>& replacing) {
  try {
    return verdict(CoreBridge::call<Answer>(kolvi_layout_fix_abbreviation_check,
                                            Request{language, word, layouts, edits, replacing}));
  } catch (const std::exception&) {
    return AbbreviationCheck::refused(Reason::form);
  }
}

}  // namespace zandurex
