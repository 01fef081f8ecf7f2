#include "AutoKeyboard/AbbreviationEdits.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <set>

namespace zandurex {
namespace {

// Canonically equivalent words share one composed form.
std::string composed(const std::string& word) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return word;
  const icu::UnicodeString normalized = nfc->normalize(icu::UnicodeString::fromUTF8(word), status);
  if (U_FAILURE(status)) return word;
  std::string result;
  normalized.toUTF8String(result);
  return result;
}

const std::vector<std::string>& listOf(const AbbreviationEdits::Lists& lists, std::string_view language) {
  static const std::vector<std::string> none;
  const auto found = lists.find(std::string(language));
  return found == lists.end() ? none : found->second;
}

bool holds(const std::vector<std::string>& list, const std::string& word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

void eraseWhereListed(AbbreviationEdits::Lists& lists, const std::string& language, const std::string& word) {
  if (const auto found = lists.find(language); found != lists.end()) std::erase(found->second, word);
}

void appendOnce(AbbreviationEdits::Lists& lists, const std::string& language, const std::string& word) {
  auto& list = lists[language];
  if (!holds(list, word)) list.push_back(word);
}

template <class Json>
void writeEdits(Json& json, const AbbreviationEdits& edits) {
  json = Json::object();
  json["added"] = edits.added;
  json["removed"] = edits.removed;
}

}  // namespace

const std::vector<std::string>& AbbreviationEdits::languages() {
  static const std::vector<std::string> codes{"en", "ru", "uk"};
  return codes;
}

const AbbreviationEdits& AbbreviationEdits::empty() {
  static const AbbreviationEdits edits = [] {
    AbbreviationEdits made;
    for (const auto& language : languages()) {
      made.added[language];
      made.removed[language];
    }
    return made;
  }();
  return edits;
}

std::vector<std::string> AbbreviationEdits::effective(std::string_view language,
                                                      const std::vector<std::string>& builtIn) const {
  std::set<std::string> hidden;
  for (const auto& word : listOf(removed, language)) hidden.insert(composed(word));
  std::set<std::string> shown;  // composed forms, in scalar (UTF-8 byte) order
  for (const auto& word : builtIn) {
    auto form = composed(word);
    if (!hidden.contains(form)) shown.insert(std::move(form));
  }
  for (const auto& word : listOf(added, language)) shown.insert(composed(word));
  return {shown.begin(), shown.end()};
}

void AbbreviationEdits::add(const std::string& word, const std::string& language,
                            const std::vector<std::string>& builtIn) {
  if (holds(builtIn, word)) {
    eraseWhereListed(removed, language, word);
    eraseWhereListed(added, language, word);
  } else {
    appendOnce(added, language, word);
  }
}

void AbbreviationEdits::remove(const std::string& word, const std::string& language,
                               const std::vector<std::string>& builtIn) {
  eraseWhereListed(added, language, word);
  if (holds(builtIn, word)) appendOnce(removed, language, word);
}

void AbbreviationEdits::reset(const std::string& language) {
  added[language].clear();
  removed[language].clear();
}

void to_json(nlohmann::json& json, const AbbreviationEdits& edits) { writeEdits(json, edits); }
void to_json(nlohmann::ordered_json& json, const AbbreviationEdits& edits) { writeEdits(json, edits); }

void from_json(const nlohmann::json& json, AbbreviationEdits& edits) {
  const auto& members = json.get_ref<const nlohmann::json::object_t&>();  // throws for any other value
  AbbreviationEdits read;
  if (const auto added = members.find("added"); added != members.end()) added->second.get_to(read.added);
  if (const auto removed = members.find("removed"); removed != members.end()) removed->second.get_to(read.removed);
  edits = std::move(read);
}

}  // namespace zandurex
