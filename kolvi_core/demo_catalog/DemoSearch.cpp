#include "demo_catalog/DemoSearch.h"

#include "demo_catalog/PositionalRecord.h"
#include "demo_catalog/SearchKey.h"
#include "json/Fields.h"

namespace kolvi::demo_catalog {

namespace {

Document read_document(const Json& value) {
  const Json fields = record_fields(value, {"id", "title", "content"});
  return {json::require_string(fields, "id"), json::require_string(fields, "title"),
          json::require_string(fields, "content")};
}

}  // namespace

bool matches(const std::vector<std::string>& queryWords, const Document& document) {
  const std::string text = key(document.title + '\n' + document.content);
  for (const auto& word : queryWords) {
    if (text.find(word) == std::string::npos) return false;
  }
  return true;
}

Json search(const Json& request) {
  const Json fields = record_fields(request, {"query", "documents"});
  const std::string query = json::require_string(fields, "query");
  const Json* list = json::member(fields, "documents");
  if (list == nullptr || !list->is_array()) throw RequestRefused{};
  std::vector<Document> documents;
  documents.reserve(list->size());
  for (const auto& value : *list) documents.push_back(read_document(value));

  const auto queryWords = words(key(query));
  Json ids = Json::array();
  for (const auto& document : documents) {
    if (matches(queryWords, document)) ids.push_back(document.id);
  }
  return Json{{"ids", std::move(ids)}};
}

}  // namespace kolvi::demo_catalog
