#include "layout_fix/lexicon/WordSet.h"

#include <algorithm>
#include <cstring>

#include "layout_fix/lexicon/Crc32.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::lexicon {

namespace {

constexpr std::size_t kHeader = 16;
constexpr std::size_t kTrailer = 16;
constexpr std::size_t kChecksum = 4;
// Transitions one search may follow: damaged data could branch without end,
// while a search in a sound set of word forms stays far below this.
constexpr std::size_t kSearchBudget = 1u << 21;

template <class Unsigned>
Unsigned little_endian(std::string_view bytes, std::size_t at) {
  Unsigned value = 0;
  for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
    value |= static_cast<Unsigned>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return value;
}

// Reads a varint at `at` below `end`; nothing when it runs past or overflows.
std::optional<std::uint64_t> varint(std::string_view bytes, std::size_t& at, std::size_t end) {
  std::uint64_t value = 0;
  for (unsigned shift = 0; shift < 64; shift += 7) {
    if (at >= end) return std::nullopt;
    const auto byte = static_cast<unsigned char>(bytes[at++]);
    value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return value;
  }
  return std::nullopt;
}

// Bytes a UTF-8 lead byte announces, 0 for a byte that cannot lead.
unsigned sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

struct WordSet::Node {
  bool final = false;
  std::vector<std::pair<unsigned char, std::uint64_t>> transitions;
};

std::optional<WordSet> WordSet::from_bytes(std::string bytes) {
  if (bytes.size() < kHeader + kTrailer + kChecksum) return std::nullopt;
  const auto version = little_endian<std::uint64_t>(bytes, 0);
  if (version < 1 || version > 3) return std::nullopt;
  const bool sealed = version == 3;
  const std::size_t trailer_end = sealed ? bytes.size() - kChecksum : bytes.size();
  // A cut or damaged file would otherwise load and quietly lose its words.
  if (sealed && little_endian<std::uint32_t>(bytes, trailer_end) != crc32(std::string_view(bytes).substr(0, trailer_end))) {
    return std::nullopt;
  }
  const std::size_t data_end = trailer_end - kTrailer;
  const auto root = little_endian<std::uint64_t>(bytes, trailer_end - 8);
  const bool empty_set = sealed && data_end == kHeader && root == 0;
  // Without a checksum a cut file still shows as a root outside the node data.
  if (!empty_set && (root < kHeader || root >= data_end)) return std::nullopt;
  WordSet set;
  set.data_end_ = data_end;
  set.root_ = root;
  set.bytes_ = std::move(bytes);
  return set;
}

std::optional<WordSet::Node> WordSet::node(std::uint64_t address) const {
  if (address < kHeader || address >= data_end_) return std::nullopt;
  auto at = static_cast<std::size_t>(address);
  Node n;
  n.final = (static_cast<unsigned char>(bytes_[at++]) & 1) != 0;
  const auto count = varint(bytes_, at, data_end_);
  if (!count || *count > 256) return std::nullopt;
  n.transitions.reserve(static_cast<std::size_t>(*count));
  for (std::uint64_t i = 0; i < *count; ++i) {
    if (at >= data_end_) return std::nullopt;
    const auto label = static_cast<unsigned char>(bytes_[at++]);
    const auto target = varint(bytes_, at, data_end_);
    if (!target) return std::nullopt;
    n.transitions.emplace_back(label, *target);
  }
  return n;
}

bool WordSet::contains(std::string_view word) const {
  if (root_ == 0) return false;
  std::uint64_t address = root_;
  for (const char c : word) {
    const auto n = node(address);
    if (!n) return false;
    const auto label = static_cast<unsigned char>(c);
    const auto found = std::find_if(n->transitions.begin(), n->transitions.end(),
                                    [&](const auto& t) { return t.first == label; });
    if (found == n->transitions.end()) return false;
    address = found->second;
  }
  const auto last = node(address);
  return last && last->final;
}

namespace {

// Depth-first walk of the set that keeps one row of the edit-distance table
// per whole character of the candidate word.
class Search {
 public:
  Search(std::u32string_view query, unsigned bound) : query_(query), bound_(bound) {}

  template <class NodeAt>
  bool run(std::uint64_t root, NodeAt&& node_at, std::vector<Near>& found) {
    std::vector<unsigned> first(query_.size() + 1);
    for (std::size_t j = 0; j <= query_.size(); ++j) first[j] = static_cast<unsigned>(j);
    rows_.push_back(first);
    return walk(root, node_at, found, 0);
  }

 private:
  template <class NodeAt>
  bool walk(std::uint64_t address, NodeAt& node_at, std::vector<Near>& found, unsigned pending) {
    const auto n = node_at(address);
    if (!n) return true;  // a damaged branch holds no word
    steps_ += n->transitions.size() + 1;
    if (steps_ > kSearchBudget) return false;
    if (pending == 0 && n->final && rows_.back().back() <= bound_) {
      found.push_back({word_, static_cast<std::uint8_t>(rows_.back().back())});
    }
    for (const auto& [label, target] : n->transitions) {
      word_.push_back(static_cast<char>(label));
      unsigned next_pending;
      if (pending == 0) {
        const unsigned length = sequence_length(label);
        next_pending = length == 0 ? 0 : length - 1;
        if (length == 0) {
          word_.pop_back();
          continue;  // not UTF-8: no word below
        }
      } else {
        if ((label & 0xC0) != 0x80) {
          word_.pop_back();
          continue;
        }
        next_pending = pending - 1;
      }
      bool descend = true;
      if (next_pending == 0) {
        const char32_t c = text::utf32(std::string_view(word_).substr(word_.size() - char_bytes())).front();
        descend = push_row(c);
      }
      const bool ok = !descend || walk(target, node_at, found, next_pending);
      if (next_pending == 0 && descend) {
        rows_.pop_back();
        chars_.pop_back();
      }
      word_.pop_back();
      if (!ok) return false;
    }
    return true;
  }

  // Bytes of the character that ends the word so far.
  std::size_t char_bytes() const {
    std::size_t n = 1;
    while (n < word_.size() && (static_cast<unsigned char>(word_[word_.size() - n]) & 0xC0) == 0x80) ++n;
    return n;
  }

  // Adds the row for one more candidate character; false when every entry of
  // it is beyond the bound (no word below can come back within it).
  bool push_row(char32_t c) {
    const auto& previous = rows_.back();
    std::vector<unsigned> row(query_.size() + 1);
    row[0] = previous[0] + 1;
    unsigned best = row[0];
    for (std::size_t j = 1; j <= query_.size(); ++j) {
      const unsigned substitution = previous[j - 1] + (query_[j - 1] == c ? 0 : 1);
      row[j] = std::min({previous[j] + 1, row[j - 1] + 1, substitution});
      if (j >= 2 && rows_.size() >= 2 && !chars_.empty() && c == query_[j - 2] && chars_.back() == query_[j - 1]) {
        row[j] = std::min(row[j], rows_[rows_.size() - 2][j - 2] + 1);
      }
      best = std::min(best, row[j]);
    }
    if (best > bound_) return false;
    rows_.push_back(std::move(row));
    chars_.push_back(c);
    return true;
  }

  std::u32string_view query_;
  unsigned bound_;
  std::vector<std::vector<unsigned>> rows_;
  std::u32string chars_;
  std::string word_;
  std::size_t steps_ = 0;
};

}  // namespace

std::vector<Near> WordSet::search(std::u32string_view word, unsigned bound) const {
  std::vector<Near> found;
  if (root_ == 0) return found;
  Search search(word, bound);
  if (!search.run(root_, [this](std::uint64_t address) { return node(address); }, found)) return {};
  return found;
}

}  // namespace kolvi::layout_fix::lexicon
