#pragma once

#include <compare>
#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "AutoKeyboard/LayoutFixCheck.h"
#include "AutoKeyboard/WordChecking.h"

namespace zandurex {

// Answers repeated questions about the words of one sentence from memory. The
// answer maps hold at most `wordLimit` words and drop the first stored ones
// first (a hit does not refresh a word). A second store keeps the known-ness
// of typo candidate variants, which the typo road fills and bounds itself.
// One thread only (the corrector's main thread); nothing is written to disk.
class CachingWordChecker final : public WordChecking {
 public:
  struct Key {
    std::string language;
    std::string word;

    friend auto operator<=>(const Key&, const Key&) = default;
  };

  static constexpr std::size_t wordLimit = 256;

  explicit CachingWordChecker(WordChecking& base);

  // A language the base cannot check is answered none and not stored.
  std::optional<bool> isKnown(const std::string& word, const std::string& language) override;
  // An absent correction is stored too and not asked again.
  std::optional<std::string> correction(const std::string& word, const std::string& language) override;
  std::vector<std::string> guesses(const std::string& word, const std::string& language) override;
  void prewarm(const std::vector<std::string>& languages) override;

  // Keeps only the answers about the words of `checks`, in their stored order;
  // leaves the variant store alone.
  void keepOnly(const std::vector<LayoutFixCheck>& checks);
  // Empties every store, the variant store included.
  void clear();

  std::map<Key, bool>& variants() { return variants_; }
  std::deque<Key>& variantOrder() { return variantOrder_; }
  // The stored word keys in the order they were first stored.
  const std::deque<Key>& order() const { return order_; }

 private:
  void remember(const Key& key);
  void forget(const Key& key);

  WordChecking& base_;
  std::map<Key, bool> known_;
  std::map<Key, std::optional<std::string>> corrections_;
  std::map<Key, std::vector<std::string>> guessLists_;
  std::deque<Key> order_;
  std::map<Key, bool> variants_;
  std::deque<Key> variantOrder_;
};

}  // namespace zandurex
