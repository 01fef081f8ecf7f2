#include "layout_fix/lexicon/Lexicon.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>

#include "json/Reader.h"

namespace kolvi::layout_fix::lexicon {

namespace {

struct Registry {
  std::shared_mutex lock;
  std::array<std::shared_ptr<const WordSet>, 3> sets;  // en, ru, uk
};

Registry& registry() {
  static Registry instance;
  return instance;
}

// The read lock is held only to take a reference to the set: a lookup then
// runs on the set it started with, however long it takes, and a load is never
// starved by a stream of lookups.
template <class Query, class Result>
Result with_set(Language language, Result none, Query&& query) {
  if (!is_layout_language(language)) return none;
  auto& r = registry();
  std::shared_ptr<const WordSet> set;
  {
    std::shared_lock reading(r.lock);
    set = r.sets[index(language)];
  }
  return set ? query(*set) : none;
}

}  // namespace

bool load(const char* language_code, const unsigned char* data, std::size_t length) {
  if (language_code == nullptr || data == nullptr || length == 0) return false;
  const std::string_view code(language_code, std::strlen(language_code));
  if (!json::is_valid_utf8(code)) return false;
  const auto language = parse_language(code);
  if (!language || !is_layout_language(*language)) return false;
  auto set = WordSet::from_bytes(std::string(reinterpret_cast<const char*>(data), length));
  if (!set) return false;
  auto shared = std::make_shared<const WordSet>(std::move(*set));
  auto& r = registry();
  std::unique_lock writing(r.lock);
  r.sets[index(*language)].swap(shared);
  writing.unlock();  // the replaced set is released outside the lock
  return true;
}

bool contains(Language language, std::string_view word) {
  return with_set(language, false, [&](const WordSet& set) { return set.contains(word); });
}

bool is_loaded(Language language) {
  return with_set(language, false, [](const WordSet&) { return true; });
}

std::vector<Near> search(Language language, std::u32string_view word) {
  if (word.empty() || word.size() > 24) return {};
  const unsigned bound = word.size() <= 3 ? 1 : word.size() <= 7 ? 2 : 3;
  return with_set(language, std::vector<Near>{}, [&](const WordSet& set) { return set.search(word, bound); });
}

bool near_form(Language language, std::u32string_view word) {
  if (word.size() < 5) return false;
  const auto found = search(language, word);
  return std::any_of(found.begin(), found.end(), [](const Near& n) { return n.distance <= 1; });
}

}  // namespace kolvi::layout_fix::lexicon
