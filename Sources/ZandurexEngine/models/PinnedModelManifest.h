#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zandurex {

// One file of a pinned snapshot: where it lies in the model folder, its exact
// size and the SHA-256 of its bytes (64 lowercase hexadecimal digits).
struct PinnedModelFile {
  std::string path;
  std::int64_t bytes = 0;
  std::string sha256;

  friend bool operator==(const PinnedModelFile&, const PinnedModelFile&) = default;
};

// One speech model pinned to one revision of one repository, with every file
// of that snapshot. Nothing is downloaded that a manifest does not list, and a
// decoded manifest is used only after validate() has passed.
struct PinnedModelManifest {
  std::string id;
  std::string repository;  // "owner/name" on the model hub
  std::string revision;    // the commit, 40 lowercase hexadecimal digits
  std::string cacheFolder;
  std::string modelDirectory;
  std::string license;
  std::string originalURL;
  std::string convertedURL;
  std::vector<PinnedModelFile> files;  // in download order
  // When present, files are fetched relative to it instead of the model hub.
  std::optional<std::string> downloadBase;
  std::optional<std::string> modification;
  std::optional<std::map<std::string, std::string>> modifications;

  // The first broken rule, carrying the value named in each case.
  struct Failure : std::runtime_error {
    enum class Kind {
      invalidIdentifier,    // id, cacheFolder or modelDirectory: that value
      invalidRepository,    // the repository
      invalidRevision,      // the revision
      invalidPath,          // the path
      invalidSize,          // the file's path
      invalidChecksum,      // the file's path
      duplicatePath,        // the path
      invalidDownloadBase,  // the download base
    };

    Failure(Kind kind, std::string value);
    friend bool operator==(const Failure& lhs, const Failure& rhs) {
      return lhs.kind == rhs.kind && lhs.value == rhs.value;
    }

    Kind kind;
    std::string value;
  };

  // The model hub's base address (https, host, no path).
  static constexpr std::string_view hubBase = "https://huggingface.co";

  // Throws the first Failure, checking in a fixed order.
  void validate() const;

  // Where to fetch a file from: the hub, the repository, "resolve", the
  // revision and the path, or the path appended to downloadBase. Path
  // segments are percent-encoded, so nothing in a path can leave the base.
  // Throws validate()'s Failure, or invalidPath for the file's path.
  std::string downloadURL(const PinnedModelFile& file) const;

  // The sum of the file sizes; none when it does not fit 64 bits.
  std::optional<std::int64_t> totalBytes() const;

  // For problem reports: the last path component of the download base, else
  // the repository, then " rev " and the revision's first 12 characters.
  std::string reportVersion() const;

  friend bool operator==(const PinnedModelManifest&, const PinnedModelManifest&) = default;
};

// The JSON form: every key required but "downloadBase", "modification" and
// "modifications"; absent optional fields are left out when writing. Decoding
// does not validate. decode throws std::invalid_argument for text that is not
// a manifest.
class PinnedModelManifestJSON {
 public:
  PinnedModelManifestJSON() = delete;

  static PinnedModelManifest decode(std::string_view text);
  static std::string encode(const PinnedModelManifest& manifest);

  // The same for a manifest inside a larger document.
  static PinnedModelManifest fromJSON(const nlohmann::json& object);
  static nlohmann::json toJSON(const PinnedModelManifest& manifest);
};

}  // namespace zandurex
