#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>

namespace zandurex {

// Why a prompt or rewrite gave no text.
enum class RewriteRefusal { failed, unsupportedDevice, disabledBySystem, modelDownloading, refusedContent, timedOut,
                            paused, tooLong };

struct RewriteResult {
  std::optional<std::string> rewritten;
  RewriteRefusal refusal = RewriteRefusal::failed;
  std::string failureText;  // for `failed`

  static RewriteResult text(std::string value) { return {std::move(value), RewriteRefusal::failed, {}}; }
  static RewriteResult refused(RewriteRefusal refusal, std::string failureText = {}) {
    return {std::nullopt, refusal, std::move(failureText)};
  }
};

// The refusal as the journal names it ("timedOut", "failed(…)").
std::string printed(const RewriteResult& result);

// Executes a dictated prompt with a language model. Main thread; `done` runs
// once on the main thread. Until the model hosts arrive every prompt is
// refused as unsupported on this device.
class PromptExecutor {
 public:
  using Done = std::function<void(RewriteResult)>;
  using Execute = std::function<void(const std::string& prompt, std::stop_token, Done)>;

  explicit PromptExecutor(Execute execute = unavailable()) : execute_(std::move(execute)) {}

  void execute(const std::string& prompt, std::stop_token stop, Done done) const {
    execute_(prompt, std::move(stop), std::move(done));
  }

  static Execute unavailable() {
    return [](const std::string&, std::stop_token, Done done) {
      done(RewriteResult::refused(RewriteRefusal::unsupportedDevice));
    };
  }

 private:
  Execute execute_;
};

}  // namespace zandurex
