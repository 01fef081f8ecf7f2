#include "update_feed/FeedVerify.h"

#include <optional>
#include <vector>

#include "json/Fields.h"
#include "update_feed/CanonicalPayload.h"
#include "update_feed/FeedSignature.h"
#include "update_feed/FeedTime.h"
#include "update_feed/Versions.h"
#include "update_feed/Versions.h"

namespace kolvi::update_feed {

namespace {

Json refused(std::string_view reason) { return Json{{"ok", false}, {"reason", reason}}; }

// Every element must be a valid key: one bad key spoils the whole list.
std::optional<std::vector<PublicKey>> decode_keys(const Json& keys) {
  if (keys.empty()) return std::nullopt;
  std::vector<PublicKey> decoded;
  for (const auto& element : keys) {
    if (!element.is_string()) return std::nullopt;
    const auto key = decode_public_key(element.get_ref<const std::string&>());
    if (!key) return std::nullopt;
    decoded.push_back(*key);
  }
  return decoded;
}

bool signed_by_any(const std::string& payload, const Signature& signature, const std::vector<PublicKey>& keys) {
  for (const auto& key : keys) {
    if (signature_verifies(payload, signature, key)) return true;
  }
  return false;
}

}  // namespace

Json verify(const Json& request) {
  const Json& object = json::require_object(request);
  const Json* feed = json::member(object, "feed");
  const Json* keys = json::member(object, "publicKeys");
  const Json* now = json::member(object, "now");
  if (feed == nullptr || !feed->is_object() || keys == nullptr || !keys->is_array() || now == nullptr) {
    throw RequestRefused{};
  }
  const auto currentText = json::require_string(object, "currentVersion");

  const auto payload = canonical_payload(*feed);
  if (!payload) return refused("malformed");
  const Json* signatureText = json::member(*feed, "signature");
  const auto signature = signatureText != nullptr && signatureText->is_string()
                             ? decode_signature(signatureText->get_ref<const std::string&>())
                             : std::nullopt;
  if (!signature) return refused("malformed");
  const auto publicKeys = decode_keys(*keys);
  if (!publicKeys) return refused("malformed");
  if (!signed_by_any(*payload, *signature, *publicKeys)) return refused("badSignature");

  // The payload holds "expiresAt" and "version" as texts; a lookup that still
  // failed would be a broken invariant, and refuses.
  const Json* expiresText = json::member(*feed, "expiresAt");
  if (expiresText == nullptr) throw RequestRefused{};
  const auto expiresAt = seconds_from_value(*expiresText);
  const auto current = seconds_from_value(*now);
  if (!expiresAt || !current) return refused("malformed");
  if (*current >= *expiresAt) return refused("expired");

  const auto offeredText = json::require_string(*feed, "version");
  const auto offered = parse_version(offeredText);
  const auto running = parse_version(currentText);
  if (!offered || !running) return refused("malformed");
  if (compare_versions(*offered, *running) <= 0) return refused("notNewer");
  return Json{{"ok", true}, {"version", offeredText}};
}

}  // namespace kolvi::update_feed
