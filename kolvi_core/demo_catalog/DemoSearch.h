#pragma once
#include <string>
#include <vector>

#include "json/Json.h"

namespace kolvi::demo_catalog {

// One visible page as the lessons window sends it; only title and content are searched.
struct Document {
  std::string id;
  std::string title;
  std::string content;
};

// True when every word of the query's key occurs in the key of title, line
// feed, content. A query without words matches everything.
bool matches(const std::vector<std::string>& queryWords, const Document& document);

// {"query", "documents"} → {"ids"}: the matching ids in request order.
Json search(const Json& request);

}  // namespace kolvi::demo_catalog
