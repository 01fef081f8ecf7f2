#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "usage/InstallProof.h"
#include "usage/UsageEvent.h"
#include "usage/UsageTransport.h"

namespace zandurex {

// Uploads batches of usage events: to the signed-in endpoint through the
// account session while one exists, otherwise (or for an hour after the
// server refused that session) to the anonymous endpoint through a session
// without cookies, signed with the installation proof. Keeps no queue: the
// reporter decides when to send and what follows a failure. Main thread;
// made only as a shared_ptr, because answers arriving late find it gone.
class UsageSender : public std::enable_shared_from_this<UsageSender> {
 public:
  struct Dependencies {
    UsageTransport accountTransport;    // sends the account session's cookies
    UsageTransport anonymousTransport;  // no cookies: nothing ties a batch to the account
    std::function<bool()> hasSession;
    std::function<std::optional<InstallProof>(const std::string& nonce)> proofProvider;
    std::function<std::optional<std::string>()> region;  // of the user's locale
    std::function<double()> now;                         // seconds since 1970
    std::function<void(std::string)> journal;
  };

  static std::shared_ptr<UsageSender> create(Dependencies dependencies);

  // Completion(true) when the server took the batch (2xx, or 400, which it
  // will never take), on the main thread.
  void send(std::vector<UsageEvent> events, std::function<void(bool)> completion);

  // The leading events that fit one request: at most 100, and 28,672 bytes
  // counting 512 for the envelope and 30 per event; the first always fits.
  static std::vector<UsageEvent> fittingBatch(const std::vector<UsageEvent>& queue);

  std::optional<double> namedDoorRefusedUntil() const { return namedDoorRefusedUntil_; }

 private:
  enum class PostAnswer { sent, notSent, sessionRefused };

  explicit UsageSender(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

  void post(const std::vector<UsageEvent>& events, bool signedIn, std::function<void(PostAnswer)> answer);
  std::optional<std::string> countryCode() const;

  Dependencies dependencies_;
  std::optional<double> namedDoorRefusedUntil_;
};

}  // namespace zandurex
