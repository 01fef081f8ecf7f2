#include "term_encoding/HotwordEncoding.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "json/Fields.h"
#include "text/UnicodeText.h"

namespace kolvi::term_encoding {

namespace {

constexpr std::string_view kWordStart = "\xE2\x96\x81";  // U+2581

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

class TokenSet {
 public:
  explicit TokenSet(const Json& tokens) {
    for (const auto& token : tokens) {
      if (!token.is_string()) continue;
      const auto& text = token.get_ref<const std::string&>();
      longest_ = std::max(longest_, text.size());
      tokens_.insert(text);
    }
  }
  bool contains(std::string_view piece) const { return tokens_.contains(piece); }
  std::size_t longest() const { return longest_; }

 private:
  std::unordered_set<std::string, TextHash, std::equal_to<>> tokens_;
  std::size_t longest_ = 0;
};

// Greedy longest match, one code point shorter at a time; nothing when some
// character has no token.
bool encode_word(std::string_view word, const TokenSet& tokens, std::vector<std::string_view>& pieces) {
  std::vector<std::size_t> ends;  // byte offset after each code point
  for (std::size_t at = 0; at < word.size();) {
    text::next_code_point(word, at);
    ends.push_back(at);
  }
  std::size_t start = 0;
  std::size_t first = 0;  // index into ends of the first code point after start
  while (start < word.size()) {
    // Runs longer than the longest token cannot match; skip trying them.
    std::size_t last = ends.size();
    while (last > first && ends[last - 1] - start > tokens.longest()) --last;
    bool found = false;
    for (std::size_t e = last; e > first; --e) {
      const auto piece = word.substr(start, ends[e - 1] - start);
      if (tokens.contains(piece)) {
        pieces.push_back(piece);
        start = ends[e - 1];
        first = e;
        found = true;
        break;
      }
    }
    if (!found) return false;
  }
  return true;
}

}  // namespace

Json encode_hotwords(const Json& request) {
  const Json& object = json::require_object(request);
  const Json* tokens = json::member(object, "tokens");
  const Json* terms = json::member(object, "terms");
  if (tokens == nullptr || !tokens->is_array() || terms == nullptr || !terms->is_array()) throw RequestRefused{};
  const TokenSet set(*tokens);
  const bool markWords = set.contains(kWordStart);

  Json lines = Json::array();
  Json skipped = Json::array();
  for (const auto& term : *terms) {
    if (!term.is_string()) continue;
    const auto& text = term.get_ref<const std::string&>();
    const auto words = text::split_white_space(text);
    if (words.empty()) continue;
    std::vector<std::string_view> pieces;
    bool encoded = true;
    for (const auto word : words) {
      if (markWords) pieces.push_back(kWordStart);
      encoded = encode_word(word, set, pieces);
      if (!encoded) break;
    }
    if (!encoded) {
      skipped.push_back(text);
      continue;
    }
    std::string line;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (i > 0) line.push_back(' ');
      line.append(pieces[i]);
    }
    lines.push_back(std::move(line));
  }
  return Json{{"lines", std::move(lines)}, {"skipped", std::move(skipped)}};
}

}  // namespace kolvi::term_encoding
