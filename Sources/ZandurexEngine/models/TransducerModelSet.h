#pragma once
#include <string>

#include "onnx/SherpaRecognizer.h"

namespace zandurex {

// The loaded transducer the shared recogniser keeps, with the revision of the
// snapshot it came from: the two change together.
struct TransducerModelSet {
  SherpaRecognizer recognizer;
  std::string revision;
};

}  // namespace zandurex
