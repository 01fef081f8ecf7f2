#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zandurex {

// Pure text functions over the journal's contents.
class DebugLog {
 public:
  DebugLog() = delete;

  struct Page {
    std::vector<std::string> lines;  // newest first
    bool hasMore = false;
  };

  struct LoadResult {
    enum class Kind { text, empty, failed };
    Kind kind;
    std::string text;  // the non-empty text to show, for Kind::text
    friend bool operator==(const LoadResult&, const LoadResult&) = default;
  };

  // The text cut to its last maxLines lines, keeping a final line feed.
  static std::string tail(std::string_view text, long maxLines);

  static Page newestFirstPage(std::string_view text, long count);

  // read answers the journal's text, nothing when there is none, or throws.
  static LoadResult load(long maxLines, const std::function<std::optional<std::string>()>& read,
                         const std::function<void(std::exception_ptr)>& onError);
};

}  // namespace zandurex
