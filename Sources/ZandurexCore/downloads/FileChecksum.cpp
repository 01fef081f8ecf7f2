#include "downloads/FileChecksum.h"

#include <sodium.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

namespace zandurex {

namespace {

struct FileClose {
  void operator()(std::FILE* file) const { std::fclose(file); }  // a close error changes nothing read
};

[[noreturn]] void fail(const char* what, const std::filesystem::path& file, int error) {
  throw std::filesystem::filesystem_error(what, file, std::error_code(error, std::generic_category()));
}

}  // namespace

std::string FileChecksum::sha256Hex(const std::filesystem::path& file) {
  const std::unique_ptr<std::FILE, FileClose> in(std::fopen(file.c_str(), "rb"));
  if (!in) fail("open for the checksum", file, errno);
  crypto_hash_sha256_state state;
  crypto_hash_sha256_init(&state);
  std::vector<unsigned char> block(1 << 20);
  for (;;) {
    const std::size_t read = std::fread(block.data(), 1, block.size(), in.get());
    if (read > 0) crypto_hash_sha256_update(&state, block.data(), read);
    if (read < block.size()) {
      if (std::ferror(in.get())) fail("read for the checksum", file, EIO);
      break;
    }
  }
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
  crypto_hash_sha256_final(&state, digest.data());
  std::array<char, crypto_hash_sha256_BYTES * 2 + 1> hex{};
  sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
  return std::string(hex.data(), crypto_hash_sha256_BYTES * 2);
}

}  // namespace zandurex
