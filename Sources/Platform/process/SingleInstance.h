#pragma once

#include <QLocalServer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace zandurex {

// One running program per user and display. The first start listens on a
// local socket; a later start hands its arguments to it and should exit.
// Main thread.
class SingleInstance {
 public:
  using Handler = std::function<void(const QStringList& arguments)>;

  // The socket name of this user's instance.
  static QString socketName();

  // True when a running instance took the arguments: the caller exits.
  static bool forwardToRunning(const QStringList& arguments, const QString& name = socketName());

  // Starts listening; arguments forwarded later reach the handler. A stale
  // socket of a crashed run is removed first.
  SingleInstance(Handler handler, const QString& name = socketName());

 private:
  Handler handler_;
  QLocalServer server_;
};

}  // namespace zandurex
