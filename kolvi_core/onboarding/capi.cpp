#include "ffi/CString.h"
#include "kolvi_core.h"
#include "onboarding/AboutQuestions.h"
#include "onboarding/DictionariesGate.h"
#include "onboarding/OnboardingSteps.h"
#include "onboarding/PreselectedLanguages.h"
#include "onboarding/TryoutReadiness.h"

using namespace kolvi;

extern "C" char* kolvi_onboarding_constants(void) { return ffi::answer_constant(onboarding::constants); }

extern "C" char* kolvi_onboarding_progress(const char* request) {
  return ffi::answer_request(request, onboarding::progress);
}

extern "C" char* kolvi_onboarding_about_answers(const char* request) {
  return ffi::answer_request(request, onboarding::about_answers);
}

extern "C" char* kolvi_onboarding_dictionaries_gate(const char* request) {
  return ffi::answer_request(request, onboarding::dictionaries_gate);
}

extern "C" char* kolvi_onboarding_preselected_languages(const char* request) {
  return ffi::answer_request(request, onboarding::preselected_languages);
}

extern "C" char* kolvi_tryout_readiness(const char* request) {
  return ffi::answer_request(request, onboarding::tryout_wait::readiness);
}

extern "C" char* kolvi_tryout_exit_choice(const char* request) {
  return ffi::answer_request(request, onboarding::tryout_wait::exit_choice);
}
