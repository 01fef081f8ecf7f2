#include "Dictation/DictationInsert.h"

#include <exception>

namespace zandurex {

namespace {

std::string outcomeName(InstantTargetRestorer::Outcome outcome) {
  switch (outcome) {
    case InstantTargetRestorer::Outcome::alreadyThere:
      return "alreadyThere";
    case InstantTargetRestorer::Outcome::restored:
      return "restored";
    case InstantTargetRestorer::Outcome::appOnly:
      return "appOnly";
    case InstantTargetRestorer::Outcome::targetGone:
      return "targetGone";
  }
  return "targetGone";
}

// Every ending closes an offer that is still undecided; a confirmed paste
// has decided it already.
DictationInsert::Done decliningOffer(std::shared_ptr<SpaceVoicePaste> offer, DictationInsert::Done done) {
  return [offer = std::move(offer), done = std::move(done)](DictationInsertion insertion) {
    if (offer) offer->decline(std::nullopt);
    done(insertion);
  };
}

}  // namespace

DictationInsert::DictationInsert(MainQueue& queue, PasteHAL hal, std::shared_ptr<Clipboard> clipboard,
                                 InstantTargetRestorer::Hooks restorerHooks, Log log)
    : hal_(hal),
      inserter_(queue, std::move(hal), std::move(clipboard), {}),
      restorer_(queue, std::move(restorerHooks)),
      log_(std::move(log)) {}

void DictationInsert::insert(Request request, std::stop_token stop, Done done) {
  if (onExternalInsert) onExternalInsert();
  done = decliningOffer(request.spaceVoicePaste, std::move(done));
  if (hal_.isSecureInputEnabled()) {
    log_("надиктовка: в системе включён защищённый ввод — текст не вставлен, оставлен для повторной вставки");
    return done(DictationInsertion::blockedBySecureInput);
  }
  if (!request.restoring || request.targetPid || stop.stop_requested()) {
    return paste(std::move(request), std::move(stop), std::move(done));
  }
  const InstantTargetMemory memory = *request.restoring;
  restorer_.restore(memory, stop,
                    [this, request = std::move(request), stop, done = std::move(done)](
                        InstantTargetRestorer::Outcome outcome) mutable {
                      log_("надиктовка: возврат в поле, где началась запись — " + outcomeName(outcome));
                      paste(std::move(request), std::move(stop), std::move(done));
                    });
}

void DictationInsert::paste(Request request, std::stop_token stop, Done done) {
  auto answered = std::make_shared<bool>(false);
  PasteInserter::Options options;
  options.delay = request.delay;
  options.onPasteSent = std::move(request.onPasteSent);
  std::string failure;
  try {
    inserter_.withOptions(std::move(options))
        .insert(request.text, request.targetPid, std::move(stop), [this, answered, done](TextInsertion answer) {
          *answered = true;
          done(mapped(answer));
        });
    return;
  } catch (const std::exception& error) {
    failure = error.what();
  } catch (...) {
    failure = "неизвестная ошибка";
  }
  if (*answered) return;
  log_("надиктовка: вставка отказала — " + failure + "; в историю не пишем");
  done(DictationInsertion::failed);
}

// The inserter answers a delivered kind for anything that happens after
// the paste went out, so a late refusal counts as pasted here too.
DictationInsertion DictationInsert::mapped(const TextInsertion& answer) const {
  using Kind = TextInsertion::Kind;
  switch (answer.kind) {
    case Kind::inserted:
      return DictationInsertion::pasted;
    case Kind::sentWithoutConfirmation:
      log_("надиктовка: ⌘V отправлено, поле вставку не подтвердило");
      return DictationInsertion::pasted;
    case Kind::insertedBlind:
      log_("надиктовка: Accessibility не назвал поле — вставлено вслепую");
      return DictationInsertion::pasted;
    case Kind::clipboardOnly:
      log_("надиктовка: вставка не состоялась (" + answer.reason + ") — текст в буфере обмена");
      return DictationInsertion::clipboardOnly;
    case Kind::busy:
      log_("надиктовка: вставка не состоялась — " + answer.reason + "; оставлен для повторной вставки");
      return DictationInsertion::blockedBySecureInput;
    case Kind::notPermitted:
      log_("надиктовка: нет разрешения «Универсальный доступ» — ⌘V некуда отправить, текст в буфере обмена");
      return DictationInsertion::clipboardOnly;
  }
  return DictationInsertion::failed;
}

}  // namespace zandurex
