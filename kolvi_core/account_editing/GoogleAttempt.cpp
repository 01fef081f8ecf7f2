#include "account_editing/GoogleAttempt.h"

#include <array>
#include <cstdint>
#include <string>

#include "crypto/Sodium.h"
#include "json/Fields.h"

namespace kolvi::account_editing {

namespace {

constexpr std::size_t kSecretBytes = 32;

std::array<unsigned char, kSecretBytes> read_bytes(const Json& object) {
  const Json* bytes = json::member(object, "bytes");
  if (bytes == nullptr || !bytes->is_array() || bytes->size() != kSecretBytes) throw RequestRefused{};
  std::array<unsigned char, kSecretBytes> read{};
  for (std::size_t i = 0; i < kSecretBytes; ++i) {
    const Json& element = (*bytes)[i];
    const bool negative =
        element.is_number_integer() && !element.is_number_unsigned() && element.get<std::int64_t>() < 0;
    if (!element.is_number_integer() || negative) throw RequestRefused{};
    const auto value = element.get<std::uint64_t>();
    if (value > 255) throw RequestRefused{};
    read[i] = static_cast<unsigned char>(value);
  }
  return read;
}

template <std::size_t N>
std::string lower_hex(const std::array<unsigned char, N>& bytes) {
  std::string hex(2 * N + 1, '\0');  // sodium_bin2hex writes a terminating NUL
  sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
  hex.pop_back();
  return hex;
}

}  // namespace

Json google_attempt(const Json& request) {
  crypto::require_sodium();
  const std::string secret = lower_hex(read_bytes(json::require_object(request)));

  std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
  crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size());
  return Json{{"secret", secret}, {"secretHash", lower_hex(digest)}};
}

}  // namespace kolvi::account_editing
