#include "diagnostics/SystemEventTrail.h"

#include <cmath>
#include <utility>

#include "concurrency/Clocks.h"

namespace zandurex {

namespace {

std::string whole(double value) {
  if (!std::isfinite(value)) return "?";
  return std::to_string(static_cast<long long>(std::trunc(value)));
}

}  // namespace

SystemEventTrail::Clock SystemEventTrail::defaultClock() { return &Clocks::bootSeconds; }

SystemEventTrail::SystemEventTrail(SystemEventSource& source, Report report, Clock now)
    : source_(source), report_(std::move(report)), now_(std::move(now)) {}

SystemEventTrail::~SystemEventTrail() { stop(); }

void SystemEventTrail::start() {
  stop();
  const auto unavailable = source_.start([this](const SystemEventNotice& notice) { handle(notice); });
  std::string names;
  for (const SystemEvent event : unavailable) {
    const std::string name = event == SystemEvent::spaceChanged ? "рабочий стол переключён" : text(event);
    names += (names.empty() ? "" : ", ") + name;
  }
  if (!names.empty()) report_("система: не отслеживается здесь: " + names);
}

void SystemEventTrail::stop() { source_.stop(); }

void SystemEventTrail::handle(const SystemEventNotice& notice) {
  switch (notice.event) {
    case SystemEvent::spaceChanged:
      ++spaceChanges_;
      return;
    case SystemEvent::screensRearranged:
      note(text(notice.event) + ": " + screenList(notice.screens));
      return;
    default:
      note(text(notice.event));
  }
}

void SystemEventTrail::note(std::string text) {
  lastEvent_ = LastEvent{text, now_()};
  report_("система: " + text);
}

std::string SystemEventTrail::text(SystemEvent event) {
  switch (event) {
    case SystemEvent::willSleep:
      return "машина засыпает";
    case SystemEvent::didWake:
      return "машина проснулась";
    case SystemEvent::screensDidSleep:
      return "экраны погасли";
    case SystemEvent::screensDidWake:
      return "экраны зажглись";
    case SystemEvent::sessionResignedActive:
      return "сеанс ушёл в фон";
    case SystemEvent::sessionBecameActive:
      return "сеанс вернулся";
    case SystemEvent::screensRearranged:
      return "экраны переставлены";
    case SystemEvent::spaceChanged:
      return {};
    case SystemEvent::screenLocked:
      return "экран заблокирован";
    case SystemEvent::screenUnlocked:
      return "экран разблокирован";
  }
  return {};
}

std::string SystemEventTrail::screenList(const std::vector<ScreenFrame>& screens) {
  std::string list;
  for (const auto& screen : screens) {
    if (!list.empty()) list += "; ";
    list += whole(screen.left) + "," + whole(screen.bottom) + " " + whole(screen.width) + "×" + whole(screen.height);
  }
  return list;
}

std::string SystemEventTrail::summary(const std::optional<LastEvent>& lastEvent, std::int64_t spaceChanges,
                                      double now) {
  std::string head = "событий системы не было";
  if (lastEvent) {
    head = "последнее событие системы «" + lastEvent->name + "» " + whole(now - lastEvent->at) + " с назад";
  }
  return head + ", рабочий стол переключали " + std::to_string(spaceChanges) + " раз.";
}

}  // namespace zandurex
