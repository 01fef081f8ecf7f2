#include "update_feed/FeedSignature.h"

#include <algorithm>

#include "crypto/Sodium.h"

namespace kolvi::update_feed {

namespace {

std::optional<unsigned char> hex_digit(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned char>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<unsigned char>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<unsigned char>(c - 'A' + 10);
  return std::nullopt;
}

template <std::size_t N>
std::optional<std::array<unsigned char, N>> decode_exactly(std::string_view text) {
  if (text.size() != 2 * N) return std::nullopt;
  const auto bytes = decode_hex(text);
  if (!bytes) return std::nullopt;
  std::array<unsigned char, N> fixed{};
  std::copy(bytes->begin(), bytes->end(), fixed.begin());
  return fixed;
}

}  // namespace

std::optional<std::vector<unsigned char>> decode_hex(std::string_view text) {
  if (text.empty() || text.size() % 2 != 0) return std::nullopt;
  std::vector<unsigned char> bytes;
  bytes.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const auto high = hex_digit(text[i]);
    const auto low = hex_digit(text[i + 1]);
    if (!high || !low) return std::nullopt;
    bytes.push_back(static_cast<unsigned char>(*high << 4 | *low));
  }
  return bytes;
}

std::optional<Signature> decode_signature(std::string_view text) { return decode_exactly<crypto_sign_BYTES>(text); }

std::optional<PublicKey> decode_public_key(std::string_view text) {
  crypto::require_sodium();
  auto key = decode_exactly<crypto_sign_PUBLICKEYBYTES>(text);
  if (!key || crypto_core_ed25519_is_valid_point(key->data()) != 1) return std::nullopt;
  return key;
}

bool signature_verifies(std::string_view message, const Signature& signature, const PublicKey& key) {
  crypto::require_sodium();
  return crypto_sign_verify_detached(signature.data(), reinterpret_cast<const unsigned char*>(message.data()),
                                     message.size(), key.data()) == 0;
}

}  // namespace kolvi::update_feed
