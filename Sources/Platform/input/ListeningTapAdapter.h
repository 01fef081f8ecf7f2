#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "concurrency/KolviMutex.h"
#include "input/X11KeyboardTap.h"
#include "triggers/ModifierEventDecoder.h"
#include "triggers/TriggerAdapter.h"

namespace zandurex {

// The trigger adapter for keys that cannot be grabbed and must be read from
// the raw keyboard state: single modifiers, modifier sets, Caps Lock and
// allowed bare keys. It watches the whole desktop through a listen-only
// keyboard tap and never withholds a key; our own posted keys are ignored,
// keys replayed for the user are decoded like the user's.
class ListeningTapAdapter final : public TriggerAdapter {
 public:
  using Warning = std::function<void(const std::string&)>;

  ListeningTapAdapter(const std::vector<TriggerBinding>& bindings, const std::optional<TriggerKeyID>& sendKey,
                      std::function<double()> clock, Warning logWarning);
  ~ListeningTapAdapter() override;

  std::string name() const override { return "listening"; }
  std::vector<TriggerRegistrationRow> registrationRows() const override { return rows_; }
  // Throws SystemFailure: busy when started, notAvailable when the tap cannot start.
  void start(Sink sink) override;
  void stop() override;
  void discardPending() override {}
  void deliver(Replay) override {}
  void resumeHeldPresses(const std::vector<TriggerPress>& presses) override;
  void forgetHeldPress(const TriggerPress& press) override;

 private:
  using DecoderBox = KolviMutex<std::optional<ModifierEventDecoder>>;
  struct Registration {
    std::shared_ptr<DecoderBox> decoder;
    std::unique_ptr<X11KeyboardTap> tap;
  };

  static std::optional<ModifierEventDecoder::Decoded> decode(ModifierEventDecoder& decoder,
                                                             const KeyboardTapEvent& event, double now);

  std::vector<TriggerRegistrationRow> rows_;
  std::vector<TriggerKeyID> keys_;
  std::function<double()> clock_;
  Warning logWarning_;
  KolviMutex<std::optional<Registration>> registration_;
};

}  // namespace zandurex
