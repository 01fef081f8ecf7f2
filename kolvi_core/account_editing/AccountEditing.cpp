#include "account_editing/AccountEditing.h"

#include "account_editing/FormChecks.h"
#include "account_editing/Refusals.h"
#include "account_editing/ServiceResponse.h"
#include "json/Fields.h"

namespace kolvi::account_editing {

Json edit(const Json& request) {
  const Json& object = json::require_object(request);
  const auto action = json::require_string(object, "action");
  if (action == "message") return message(object);
  if (action == "name") return name(object);
  if (action == "password") return password(object);
  if (action == "response") return response(object);
  throw RequestRefused{};
}

}  // namespace kolvi::account_editing
