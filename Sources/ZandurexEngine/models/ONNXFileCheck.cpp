#include "models/ONNXFileCheck.h"

#include <cstdio>
#include <memory>

namespace zandurex {

namespace {

struct FileClose {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool ONNXFileCheck::looksLikeONNX(const std::filesystem::path& file) {
  const std::unique_ptr<std::FILE, FileClose> in(std::fopen(file.c_str(), "rb"));
  if (!in) return false;
  const int first = std::fgetc(in.get());
  return first == 0x08;
}

}  // namespace zandurex
