#include "models/ModelLoadCheck.h"

#include <algorithm>
#include <system_error>

#include "models/ONNXFileCheck.h"
#include "models/PinnedModelInstaller.h"

namespace zandurex {

namespace {

const PinnedModelFile* findFile(const PinnedModelManifest& manifest, const std::vector<std::string>& names) {
  for (const auto& name : names) {
    const auto found = std::find_if(manifest.files.begin(), manifest.files.end(),
                                    [&](const PinnedModelFile& file) { return file.path == name; });
    if (found != manifest.files.end()) return &*found;
  }
  return nullptr;
}

const PinnedModelFile* firstOnnx(const PinnedModelManifest& manifest) {
  const auto found = std::find_if(manifest.files.begin(), manifest.files.end(),
                                  [](const PinnedModelFile& file) { return file.path.ends_with(".onnx"); });
  return found == manifest.files.end() ? nullptr : &*found;
}

}  // namespace

ModelLoadCheck::ModelLoadCheck(ProcessRunner& runner, std::filesystem::path program, std::chrono::seconds limit)
    : runner_(runner), program_(std::move(program)), limit_(limit) {}

std::filesystem::path ModelLoadCheck::besideThisProgram() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::path() : self.parent_path()) / "zandurex-model-probe";
}

std::optional<std::vector<std::string>> ModelLoadCheck::probeArguments(const PinnedModelManifest& manifest,
                                                                      const std::filesystem::path& folder) {
  std::vector<std::string> arguments;
  const auto add = [&](const PinnedModelFile* file) {
    if (!file) return false;
    arguments.push_back((folder / file->path).string());
    return true;
  };
  if (manifest.id == "parakeet") {
    arguments.push_back("transducer");
    for (const std::string role : {"encoder", "decoder", "joiner"}) {
      if (!add(findFile(manifest, {role + ".int8.onnx", role + ".onnx"}))) return std::vector<std::string>{};
    }
    if (!add(findFile(manifest, {"tokens.txt"}))) return std::vector<std::string>{};
    return arguments;
  }
  if (manifest.id == "silero" || manifest.id == "speaker") {
    arguments.push_back(manifest.id == "silero" ? "vad" : "speaker");
    if (!add(firstOnnx(manifest))) return std::vector<std::string>{};
    return arguments;
  }
  return std::nullopt;
}

void ModelLoadCheck::operator()(const PinnedModelManifest& manifest, const std::filesystem::path& folder,
                                std::stop_token stop) const {
  const auto arguments = probeArguments(manifest, folder);
  if (!arguments) return;
  const auto refuse = [&] { return PinnedModelInstaller::Failure::unusableModel(manifest.modelDirectory); };
  if (arguments->empty()) throw refuse();
  for (const auto& argument : *arguments) {
    if (argument.ends_with(".onnx") && !ONNXFileCheck::looksLikeONNX(argument)) throw refuse();
  }
  if (!runner_.run(program_, *arguments, limit_, stop).succeeded()) throw refuse();
}

}  // namespace zandurex
