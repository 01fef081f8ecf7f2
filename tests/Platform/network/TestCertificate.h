#pragma once

#include <filesystem>

namespace zandurex::test {

// A self-signed certificate for 127.0.0.1 (key and certificate as PEM files
// in a fresh folder), made at run time so no key is ever committed.
struct TestCertificate {
    std::filesystem::path folder;
    std::filesystem::path certificate;
    std::filesystem::path key;

    // Throws std::runtime_error when OpenSSL cannot make one.
    static TestCertificate make();
};

} // namespace zandurex::test
