#include "diagnostics/DebugLog.h"

#include <algorithm>

namespace zandurex {

namespace {

struct Lines {
  std::vector<std::string_view> pieces;
  bool endedWithLineFeed = false;
};

// The pieces between line feeds, without the empty one after a final feed.
Lines split(std::string_view text) {
  Lines lines;
  if (text.empty()) return lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.pieces.push_back(text.substr(start));
      break;
    }
    lines.pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (lines.pieces.back().empty()) {
    lines.pieces.pop_back();
    lines.endedWithLineFeed = true;
  }
  return lines;
}

}  // namespace

std::string DebugLog::tail(std::string_view text, long maxLines) {
  if (maxLines < 1) return {};
  if (text.empty()) return {};
  const Lines lines = split(text);
  const auto count = static_cast<long>(lines.pieces.size());
  if (maxLines >= count) return std::string(text);
  std::string cut;
  const long first = count - maxLines;
  for (long i = first; i < count; ++i) {
    if (i > first) cut += '\n';
    cut += lines.pieces[static_cast<size_t>(i)];
  }
  if (lines.endedWithLineFeed) cut += '\n';
  return cut;
}

DebugLog::Page DebugLog::newestFirstPage(std::string_view text, long count) {
  const Lines lines = split(text);
  const auto total = static_cast<long>(lines.pieces.size());
  if (count <= 0) return {{}, total > 0};
  Page page;
  const long taken = std::min(count, total);
  for (long i = total - 1; i >= total - taken; --i) page.lines.emplace_back(lines.pieces[static_cast<size_t>(i)]);
  page.hasMore = count < total;
  return page;
}

DebugLog::LoadResult DebugLog::load(long maxLines, const std::function<std::optional<std::string>()>& read,
                                    const std::function<void(std::exception_ptr)>& onError) {
  std::optional<std::string> text;
  try {
    text = read();
  } catch (...) {
    if (onError) onError(std::current_exception());
    return {LoadResult::Kind::failed, {}};
  }
  if (!text) return {LoadResult::Kind::empty, {}};
  std::string cut = tail(*text, maxLines);
  if (cut.empty()) return {LoadResult::Kind::empty, {}};
  return {LoadResult::Kind::text, std::move(cut)};
}

}  // namespace zandurex
