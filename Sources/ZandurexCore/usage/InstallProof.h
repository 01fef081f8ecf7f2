#pragma once

#include <string>

namespace zandurex {

// The installation's proof for anonymous requests, made by the account
// service for one nonce.
struct InstallProof {
  std::string installPublicKeyPEM;
  std::string deviceId;  // derived from the key
  std::string proof;     // the signature
  std::string nonce;     // the nonce it was made for
};

}  // namespace zandurex
