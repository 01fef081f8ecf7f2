#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zandurex {

// The speaker-embedding model, as the core library describes it: one file
// fetched through a download base. Decoded, then validated before every use.
struct SpeakerModelManifest {
  struct File {
    std::string path;
    std::int64_t bytes = 0;
    std::string sha256;

    friend bool operator==(const File&, const File&) = default;
  };

  struct Failure : std::runtime_error {
    enum class Kind {
      invalidIdentifier,    // carries the id, whichever of the three names failed
      invalidRepository,    // the repository
      invalidRevision,      // the revision
      invalidURL,           // the download base, whichever address failed
      invalidFile,          // the file's path
      duplicateFile,        // the file's path
      unexpectedFileCount,  // nothing
    };

    Failure(Kind kind, std::string value);
    friend bool operator==(const Failure& lhs, const Failure& rhs) {
      return lhs.kind == rhs.kind && lhs.value == rhs.value;
    }

    Kind kind;
    std::string value;
  };

  std::string id;
  std::string repository;
  std::string revision;
  std::string cacheFolder;
  std::string modelDirectory;
  std::string license;
  std::string originalURL;
  std::string convertedURL;
  std::string downloadBase;
  std::vector<File> files;

  // Throws the first Failure: names, repository, revision, the three
  // addresses (https; the base ends in "/"), exactly one file, the file.
  void validate() const;

  // All ten keys required, of their JSON types; unknown keys ignored. Throws
  // std::invalid_argument.
  static SpeakerModelManifest decode(std::string_view json);

  friend bool operator==(const SpeakerModelManifest&, const SpeakerModelManifest&) = default;
};

}  // namespace zandurex
