#include "onboarding/TryoutReadiness.h"

#include <optional>
#include <string>
#include <vector>

#include "downloads/DownloadState.h"
#include "json/Fields.h"
#include "onboarding/OnboardingSteps.h"
#include "onboarding/TryoutStage.h"

namespace kolvi::onboarding::tryout_wait {

namespace {

using downloads::StateKind;

enum class ResourceClass { Done, Pending, Opening, Broken };

// A resource nobody has reported on yet is still being checked.
StateKind reported_kind(const Json* state) {
  const Json* kind = state == nullptr ? nullptr : json::member(*state, "kind");
  if (kind == nullptr || !kind->is_string()) return StateKind::Checking;
  // An unknown kind is treated like a failure: the tryout cannot rely on it.
  return downloads::state_kind(kind->get_ref<const std::string&>()).value_or(StateKind::Failed);
}

ResourceClass classify(StateKind kind) {
  switch (kind) {
    case StateKind::Ready: return ResourceClass::Done;
    case StateKind::Checking:
    case StateKind::Queued:
    case StateKind::Downloading: return ResourceClass::Pending;
    case StateKind::Opening: return ResourceClass::Opening;
    default: return ResourceClass::Broken;
  }
}

// "resources" when it is an array (of strings only), else the tryout's own list.
std::vector<std::string> needed_resources(const Json& object) {
  const Json* list = json::member(object, "resources");
  if (list == nullptr || !list->is_array()) return {kTryoutResources.begin(), kTryoutResources.end()};
  auto strings = json::optional_string_array(object, "resources");
  if (!strings) throw RequestRefused{};
  return std::move(*strings);
}

Json stage_answer(std::string_view kind, TryoutStage stage) { return Json{{"kind", kind}, {"stage", name(stage)}}; }

}  // namespace

Json readiness(const Json& request) {
  const Json& object = json::require_object(request);
  const Json* states = json::member(object, "states");
  if (states == nullptr || !states->is_object()) throw RequestRefused{};

  bool pending = false;
  bool opening = false;
  std::optional<double> progress;
  for (const auto& id : needed_resources(object)) {
    const Json* state = json::member(*states, id);
    const StateKind kind = reported_kind(state);
    switch (classify(kind)) {
      case ResourceClass::Broken: return stage_answer("unavailable", TryoutStage::Unavailable);
      case ResourceClass::Pending: {
        pending = true;
        const Json* reported = kind == StateKind::Downloading ? json::member(*state, "progress") : nullptr;
        if (reported != nullptr && reported->is_number()) {
          const double value = reported->get<double>();
          if (!progress || value < *progress) progress = value;
        }
        break;
      }
      case ResourceClass::Opening: opening = true; break;
      case ResourceClass::Done: break;
    }
  }
  if (pending || opening) {
    Json answer = stage_answer("downloading", pending ? TryoutStage::Downloading : TryoutStage::Opening);
    answer["progress"] = pending && progress ? Json(*progress) : Json(nullptr);
    return answer;
  }
  return stage_answer("ready", TryoutStage::Ready);
}

Json exit_choice(const Json& request) {
  const Json& object = json::require_object(request);
  const TryoutStage stage = require_stage(object, "stage");
  const bool warmingUp = json::require_flag(object, "dictationWarmingUp");
  std::string_view choice = name(stage);
  if (stage == TryoutStage::Opening || (stage == TryoutStage::Ready && warmingUp)) choice = "warming";
  return Json{{"choice", choice}};
}

}  // namespace kolvi::onboarding::tryout_wait
