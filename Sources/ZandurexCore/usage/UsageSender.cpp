#include "usage/UsageSender.h"

#include <cctype>
#include <cstdio>
#include <random>
#include <utility>

#include "network/NetworkPolicy.h"

namespace zandurex {

namespace {

using namespace std::chrono_literals;

constexpr std::size_t kMaximumBatchEvents = 100;
constexpr std::size_t kMaximumBatchBytes = 28'672;
constexpr std::size_t kEnvelopeBytes = 512;
constexpr std::size_t kEventOverheadBytes = 30;
constexpr double kRefusedSessionSeconds = 3600;

// A random UUID in its canonical upper-case form.
std::string randomUuid() {
  std::random_device entropy;
  std::uniform_int_distribution<int> byte(0, 255);
  unsigned char bytes[16];
  for (auto& value : bytes) value = static_cast<unsigned char>(byte(entropy));
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
  char text[37];
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", bytes[0],
                bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
  return text;
}

std::size_t encodedSize(const UsageEvent& event) {
  try {
    return event.dictionary().serialized().size();
  } catch (const std::exception&) {
    return 0;
  }
}

std::string counted(std::size_t events) { return "счётчики: " + std::to_string(events) + " шт."; }

}  // namespace

std::shared_ptr<UsageSender> UsageSender::create(Dependencies dependencies) {
  return std::shared_ptr<UsageSender>(new UsageSender(std::move(dependencies)));
}

std::vector<UsageEvent> UsageSender::fittingBatch(const std::vector<UsageEvent>& queue) {
  std::vector<UsageEvent> batch;
  std::size_t used = kEnvelopeBytes;
  for (const auto& event : queue) {
    if (batch.size() == kMaximumBatchEvents) break;
    const std::size_t size = encodedSize(event);
    if (!batch.empty() && used + size > kMaximumBatchBytes) break;
    batch.push_back(event);
    used += size + kEventOverheadBytes;
  }
  return batch;
}

std::optional<std::string> UsageSender::countryCode() const {
  const auto region = dependencies_.region ? dependencies_.region() : std::nullopt;
  if (!region || region->size() != 2) return std::nullopt;
  for (const char letter : *region) {
    if (!std::isalpha(static_cast<unsigned char>(letter)) || static_cast<unsigned char>(letter) > 127) {
      return std::nullopt;
    }
  }
  return region;
}

void UsageSender::send(std::vector<UsageEvent> events, std::function<void(bool)> completion) {
  const auto refusedUntil = namedDoorRefusedUntil_;
  const bool signedIn = dependencies_.hasSession() && (!refusedUntil || *refusedUntil <= dependencies_.now());
  const std::weak_ptr<UsageSender> weak = weak_from_this();
  post(events, signedIn, [weak, signedIn, events, completion = std::move(completion)](PostAnswer answer) mutable {
    const auto sender = weak.lock();
    if (!sender) return;
    if (!signedIn) return completion(answer == PostAnswer::sent);
    if (answer == PostAnswer::sent) {
      sender->namedDoorRefusedUntil_.reset();
      return completion(true);
    }
    if (answer == PostAnswer::notSent) return completion(false);
    sender->namedDoorRefusedUntil_ = sender->dependencies_.now() + kRefusedSessionSeconds;
    sender->dependencies_.journal("счётчики: сессия на сервере не жива, шлём без аккаунта");
    sender->post(events, false, [completion = std::move(completion)](PostAnswer anonymous) {
      completion(anonymous == PostAnswer::sent);
    });
  });
}

void UsageSender::post(const std::vector<UsageEvent>& events, bool signedIn, std::function<void(PostAnswer)> answer) {
  const std::size_t n = events.size();
  const auto region = countryCode();
  JSONValue::Array objects;
  for (const auto& event : events) {
    auto object = event.dictionary().json();
    if (region) object["props"]["region"] = *region;  // on the wire only
    objects.emplace_back(std::move(object));
  }
  JSONValue::Object body{{"events", JSONValue(objects)}};

  std::optional<NetworkPolicy::Endpoint> endpoint;
  UsageTransport* transport = nullptr;
  if (signedIn) {
    endpoint = NetworkPolicy::endpoint("usageSignedIn");
    body["accountLinkConsent"] = true;
    transport = &dependencies_.accountTransport;
  } else {
    const std::string nonce = randomUuid();
    const auto proof = dependencies_.proofProvider ? dependencies_.proofProvider(nonce) : std::nullopt;
    if (!proof) {
      dependencies_.journal(counted(n) + " ждут, подписать нечем");
      return answer(PostAnswer::notSent);
    }
    endpoint = NetworkPolicy::endpoint("usageAnonymous");
    body["installPublicKey"] = proof->installPublicKeyPEM;
    body["deviceId"] = proof->deviceId;
    body["proof"] = proof->proof;
    body["nonce"] = proof->nonce;
    transport = &dependencies_.anonymousTransport;
  }
  std::string encoded;
  try {
    encoded = JSONValue(body).serialized();
  } catch (const std::exception&) {
  }
  if (encoded.empty() || !endpoint || !*transport) return answer(PostAnswer::notSent);

  HttpSessionRequest request{.method = "POST",
                      .url = NetworkPolicy::url(*endpoint),
                      .headers = {{"Content-Type", "application/json"}},
                      .body = std::move(encoded),
                      .timeout = 60s};
  const std::weak_ptr<UsageSender> weak = weak_from_this();
  (*transport)(std::move(request), [weak, n, signedIn, answer = std::move(answer)](HttpResult result) {
    const auto sender = weak.lock();
    if (!sender) return;
    if (!result.response) {
      sender->dependencies_.journal(counted(n) + " не ушли, сети нет");
      return answer(PostAnswer::notSent);
    }
    const int status = result.response->status;
    const bool accepted = (status >= 200 && status <= 299) || status == 400;
    sender->dependencies_.journal(counted(n) + ", ответ " + std::to_string(status) +
                                  (accepted ? "" : ", остаются в очереди"));
    if (accepted) return answer(PostAnswer::sent);
    answer(signedIn && status == 401 ? PostAnswer::sessionRefused : PostAnswer::notSent);
  });
}

}  // namespace zandurex
