#include "ffi/CString.h"
#include "kolvi_core.h"
#include "network_policy/Admission.h"
#include "network_policy/EntryStep.h"
#include "network_policy/Outcome.h"
#include "network_policy/Purposes.h"
#include "network_policy/RefusalFields.h"

using namespace kolvi;

extern "C" char* kolvi_network_policy(const char* request) {
  return ffi::answer_request(request, network_policy::policy);
}

extern "C" char* kolvi_network_purposes(void) { return ffi::answer_constant(network_policy::purposes); }

extern "C" char* kolvi_network_admission(const char* request) {
  return ffi::answer_request(request, network_policy::admission);
}

extern "C" char* kolvi_network_outcome(const char* request) {
  return ffi::answer_request(request, network_policy::account_outcome);
}

extern "C" char* kolvi_sign_up_outcome(const char* request) {
  return ffi::answer_request(request, network_policy::sign_up);
}

extern "C" char* kolvi_account_entry_step(const char* request) {
  return ffi::answer_request(request, network_policy::entry_step);
}

extern "C" char* kolvi_refusal_fields(const char* request) {
  return ffi::answer_request(request, network_policy::refusal_fields);
}
