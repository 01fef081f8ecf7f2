#include "update_feed/CanonicalPayload.h"

#include <cstdint>

#include "json/Fields.h"

namespace kolvi::update_feed {

namespace {

constexpr std::size_t kChecksumLength = 64;

const std::string* text_field(const Json& feed, std::string_view key) {
  const Json* value = json::member(feed, key);
  return value != nullptr && value->is_string() ? &value->get_ref<const std::string&>() : nullptr;
}

const std::string* non_empty_field(const Json& feed, std::string_view key) {
  const std::string* text = text_field(feed, key);
  return text != nullptr && !text->empty() ? text : nullptr;
}

std::optional<std::uint64_t> size_field(const Json& feed) {
  const Json* value = json::member(feed, "size");
  if (value == nullptr || !value->is_number_integer()) return std::nullopt;
  if (!value->is_number_unsigned() && value->get<std::int64_t>() < 0) return std::nullopt;
  return value->get<std::uint64_t>();
}

}  // namespace

std::optional<std::string> canonical_payload(const Json& feed) {
  const std::string* version = non_empty_field(feed, "version");
  const std::string* channel = non_empty_field(feed, "channel");
  const std::string* address = non_empty_field(feed, "address");
  const auto size = size_field(feed);
  const std::string* sha256 = text_field(feed, "sha256");
  const std::string* expiresAt = text_field(feed, "expiresAt");
  if (!version || !channel || !address || !size || !sha256 || sha256->size() != kChecksumLength || !expiresAt) {
    return std::nullopt;
  }

  std::string checksum = *sha256;
  for (char& c : checksum) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return *version + '\n' + *channel + '\n' + *address + '\n' + std::to_string(*size) + '\n' + checksum + '\n' +
         *expiresAt;
}

}  // namespace kolvi::update_feed
