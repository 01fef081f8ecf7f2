#include "models/ModelDescriptor.h"

namespace zandurex {

std::string ModelDescriptor::reportVersion() const {
  std::string source = repository;
  if (downloadBase) {
    std::string base = *downloadBase;
    while (!base.empty() && base.back() == '/') base.pop_back();
    source = base.substr(base.rfind('/') + 1);
  }
  return source + " rev " + revision.substr(0, 12);
}

}  // namespace zandurex
