#pragma once
#include <sodium.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kolvi::update_feed {

using PublicKey = std::array<unsigned char, crypto_sign_PUBLICKEYBYTES>;
using Signature = std::array<unsigned char, crypto_sign_BYTES>;

// An even, non-zero number of hexadecimal digits (either case), high digit first.
std::optional<std::vector<unsigned char>> decode_hex(std::string_view text);

// 64 bytes in hexadecimal.
std::optional<Signature> decode_signature(std::string_view text);

// 32 bytes in hexadecimal that encode a valid Ed25519 point; small-order and
// non-canonical encodings are refused.
std::optional<PublicKey> decode_public_key(std::string_view text);

// Ed25519 (RFC 8032) verification of `signature` over `message`.
bool signature_verifies(std::string_view message, const Signature& signature, const PublicKey& key);

}  // namespace kolvi::update_feed
