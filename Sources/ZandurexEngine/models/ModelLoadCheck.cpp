#include "models/ModelLoadCheck.h"

#include <algorithm>
#include <system_error>

#include "models/ModelProbeProgram.h"
#include "models/ONNXFileCheck.h"
#include "models/PinnedModelInstaller.h"
#include "onnx/SherpaDecoding.h"
#include "onnx/SherpaModelFiles.h"
#include "onnx/WhisperModelFiles.h"

namespace zandurex {
namespace {

std::optional<std::string> findFile(const PinnedModelManifest& manifest, const std::filesystem::path& folder,
                                    const std::vector<std::string>& names) {
  for (const auto& name : names) {
    const auto found = std::find_if(manifest.files.begin(), manifest.files.end(),
                                    [&](const PinnedModelFile& file) { return file.path == name; });
    if (found != manifest.files.end()) return (folder / found->path).string();
  }
  return std::nullopt;
}

std::optional<std::string> firstOnnx(const PinnedModelManifest& manifest, const std::filesystem::path& folder) {
  const auto found = std::find_if(manifest.files.begin(), manifest.files.end(),
                                  [](const PinnedModelFile& file) { return file.path.ends_with(".onnx"); });
  if (found == manifest.files.end()) return std::nullopt;
  return (folder / found->path).string();
}

std::string describe(const ProcessOutcome& outcome) {
  switch (outcome.ending) {
    case ProcessOutcome::Ending::exited:
      return "код выхода " + std::to_string(outcome.code);
    case ProcessOutcome::Ending::signalled:
      return "сигнал " + std::to_string(outcome.code);
    case ProcessOutcome::Ending::timedOut:
      break;
  }
  return "время проверки истекло";
}

}  // namespace

ModelLoadRequest ModelLoadRequest::forRecognizer(const SherpaModelFiles& files, int threads,
                                                 const SherpaDecoding& decoding, const std::string& language) {
  ModelLoadRequest request;
  if (const auto* transducer = std::get_if<SherpaTransducerFiles>(&files.kind)) {
    request.arguments = {"transducer", transducer->encoder, transducer->decoder, transducer->joiner};
  } else {
    const auto& canary = std::get<SherpaCanaryFiles>(files.kind);
    request.arguments = {"canary", canary.encoder, canary.decoder};
  }
  request.arguments.insert(request.arguments.end(), {files.tokens, std::to_string(threads), decoding.method,
                                                     decoding.hotwordsFile.value_or(""),
                                                     std::to_string(decoding.hotwordsScore), language});
  request.subject = std::filesystem::path(files.tokens).parent_path().string();
  return request;
}

ModelLoadRequest ModelLoadRequest::forWhisper(const WhisperModelFiles& files, int threads) {
  return {{"whisper", files.encoder, files.decoder, files.tokens, std::to_string(threads)},
          std::filesystem::path(files.tokens).parent_path().string()};
}

std::optional<ModelLoadRequest> ModelLoadRequest::forSnapshot(const PinnedModelManifest& manifest,
                                                              const std::filesystem::path& folder) {
  const ModelLoadRequest incomplete{{}, folder.string()};
  if (manifest.id == "parakeet") {
    std::vector<std::string> roles;
    for (const std::string role : {"encoder", "decoder", "joiner"}) {
      const auto file = findFile(manifest, folder, {role + ".int8.onnx", role + ".onnx"});
      if (!file) return incomplete;
      roles.push_back(*file);
    }
    const auto tokens = findFile(manifest, folder, {"tokens.txt"});
    if (!tokens) return incomplete;
    const SherpaModelFiles files{SherpaTransducerFiles{roles[0], roles[1], roles[2]}, *tokens};
    ModelLoadRequest request = forRecognizer(files, 1, SherpaDecoding::greedy(), "");
    request.subject = folder.string();
    return request;
  }
  if (manifest.id == "silero" || manifest.id == "speaker") {
    const auto model = firstOnnx(manifest, folder);
    if (!model) return incomplete;
    return ModelLoadRequest{{manifest.id == "silero" ? "vad" : "speaker", *model}, folder.string()};
  }
  return std::nullopt;
}

ModelLoadCheck::ModelLoadCheck(ProcessRunner& runner, std::filesystem::path program, std::chrono::seconds limit)
    : runner_(runner), program_(std::move(program)), limit_(limit) {}

std::filesystem::path ModelLoadCheck::besideThisProgram() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::path() : self.parent_path()) / "zandurex-model-probe";
}

ModelLoadCheck::Verdict ModelLoadCheck::verify(const ModelLoadRequest& request, std::stop_token stop) const {
  ProcessOutcome outcome;
  try {
    outcome = runner_.run(program_, request.arguments, limit_, std::move(stop));
  } catch (const std::system_error& error) {
    throw ModelCheckFailure(request.subject, "проверка не запустилась (" + std::string(error.what()) + ")");
  }
  if (outcome.ending == ProcessOutcome::Ending::exited) {
    if (outcome.code == ModelProbeProgram::kLoaded) return Verdict::loaded;
    if (outcome.code == ModelProbeProgram::kRefused) return Verdict::refused;
  }
  throw ModelCheckFailure(request.subject, describe(outcome));
}

void ModelLoadCheck::operator()(const PinnedModelManifest& manifest, const std::filesystem::path& folder,
                                std::stop_token stop) const {
  const auto request = ModelLoadRequest::forSnapshot(manifest, folder);
  if (!request) return;
  const auto refuse = [&] { return PinnedModelInstaller::Failure::unusableModel(manifest.modelDirectory); };
  if (request->arguments.empty()) throw refuse();
  for (const auto& argument : request->arguments) {
    if (argument.ends_with(".onnx") && !ONNXFileCheck::looksLikeONNX(argument)) throw refuse();
  }
  try {
    if (verify(*request, std::move(stop)) != Verdict::loaded) throw refuse();
  } catch (const ModelCheckFailure&) {
    throw refuse();
  }
}

}  // namespace zandurex
