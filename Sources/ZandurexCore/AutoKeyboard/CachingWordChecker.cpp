#include "AutoKeyboard/CachingWordChecker.h"

#include <algorithm>
#include <set>

namespace zandurex {

CachingWordChecker::CachingWordChecker(WordChecking& base) : base_(base) {}

std::optional<bool> CachingWordChecker::isKnown(const std::string& word, const std::string& language) {
  const Key key{language, word};
  if (const auto stored = known_.find(key); stored != known_.end()) return stored->second;
  const auto answer = base_.isKnown(word, language);
  if (!answer) return std::nullopt;
  known_[key] = *answer;
  remember(key);
  return answer;
}

std::optional<std::string> CachingWordChecker::correction(const std::string& word, const std::string& language) {
  const Key key{language, word};
  if (const auto stored = corrections_.find(key); stored != corrections_.end()) return stored->second;
  auto answer = base_.correction(word, language);
  corrections_[key] = answer;
  remember(key);
  return answer;
}

std::vector<std::string> CachingWordChecker::guesses(const std::string& word, const std::string& language) {
  const Key key{language, word};
  if (const auto stored = guessLists_.find(key); stored != guessLists_.end()) return stored->second;
  auto answer = base_.guesses(word, language);
  guessLists_[key] = answer;
  remember(key);
  return answer;
}

void CachingWordChecker::prewarm(const std::vector<std::string>& languages) { base_.prewarm(languages); }

void CachingWordChecker::keepOnly(const std::vector<LayoutFixCheck>& checks) {
  std::set<Key> wanted;
  for (const auto& check : checks) wanted.insert(Key{check.language, check.word});
  std::erase_if(order_, [&](const Key& key) { return !wanted.contains(key); });
  const auto unwanted = [&](const auto& entry) { return !wanted.contains(entry.first); };
  std::erase_if(known_, unwanted);
  std::erase_if(corrections_, unwanted);
  std::erase_if(guessLists_, unwanted);
}

void CachingWordChecker::clear() {
  known_.clear();
  corrections_.clear();
  guessLists_.clear();
  order_.clear();
  variants_.clear();
  variantOrder_.clear();
}

void CachingWordChecker::remember(const Key& key) {
  if (std::find(order_.begin(), order_.end(), key) == order_.end()) order_.push_back(key);
  while (order_.size() > wordLimit) {
    forget(order_.front());
    order_.pop_front();
  }
}

void CachingWordChecker::forget(const Key& key) {
  known_.erase(key);
  corrections_.erase(key);
  guessLists_.erase(key);
}

}  // namespace zandurex
