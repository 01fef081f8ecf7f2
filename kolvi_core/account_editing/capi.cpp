#include "account_editing/AccountEditing.h"
#include "account_editing/GoogleAttempt.h"
#include "ffi/CString.h"
#include "kolvi_core.h"

using namespace kolvi;

extern "C" char* kolvi_account_editing(const char* request) {
  return ffi::answer_request(request, account_editing::edit);
}

extern "C" char* kolvi_google_attempt(const char* request) {
  return ffi::answer_request(request, account_editing::google_attempt);
}
