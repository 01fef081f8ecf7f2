#pragma once
// What the engines need to know of one pinned model snapshot. The model
// store's own manifests (with sizes and digests) stand behind it; the
// installer turns a descriptor into an installed folder.
#include <optional>
#include <string>
#include <vector>

namespace zandurex {

struct ModelDescriptor {
  std::string id;
  std::string repository;  // owner and name on the model hub
  std::string revision;
  std::string cacheFolder;     // the installed folder is <cache root>/<cacheFolder>/<modelDirectory>
  std::string modelDirectory;
  std::optional<std::string> downloadBase;
  std::vector<std::string> files;  // paths inside the installed folder
  bool operator==(const ModelDescriptor&) const = default;

  // For problem reports: the last path component of the download base, else
  // the repository, then " rev " and the revision's first 12 characters.
  std::string reportVersion() const;
};

}  // namespace zandurex
