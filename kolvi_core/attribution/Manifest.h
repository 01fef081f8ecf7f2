#pragma once
// A local translation model's manifest, as far as its credit needs it.
#include <string>
#include <vector>

#include "json/Json.h"

namespace kolvi::attribution {

struct Manifest {
  std::string id;
  std::string license;
  std::string sourceURL;
  std::string sourceRevision;

  // An object holding the four strings; anything else refuses the request.
  static Manifest from(const Json& value);

  // The repository name the source address ends in, else the id.
  std::string display_name() const;
  // The source address pinned to the revision in use.
  std::string pinned_source_url() const;
};

// Absent or null: none; an array: one manifest per element, in order; any
// other value or a bad element refuses the request.
std::vector<Manifest> manifests_from(const Json* value);

// Lower-cased (full Unicode) and stripped of everything that is neither
// alphabetic nor numeric, so "CC BY 4.0" and "CC-BY-4.0" both give "ccby40".
std::string normalized_license(std::string_view license);

}  // namespace kolvi::attribution
