#include "process/SingleInstance.h"

#include <QLocalSocket>

#include <unistd.h>

#include "app/AppIdentity.h"
#include "logging/SystemLog.h"

namespace zandurex {

namespace {

constexpr int connectMilliseconds = 500;
constexpr int writeMilliseconds = 2000;

}  // namespace

QString SingleInstance::socketName() {
  return QString::fromUtf8(AppIdentity::bundleIdentifier) + QStringLiteral(".") + QString::number(::getuid());
}

bool SingleInstance::forwardToRunning(const QStringList& arguments, const QString& name) {
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(connectMilliseconds)) return false;
  socket.write(arguments.join(QChar('\n')).toUtf8());
  socket.flush();
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(writeMilliseconds);
  return true;
}

SingleInstance::SingleInstance(Handler handler, const QString& name) : handler_(std::move(handler)) {
  QLocalServer::removeServer(name);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_.listen(name)) {
    SystemLog::write("app", LogLevel::warning, "single instance: " + server_.errorString().toStdString());
    return;
  }
  QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
    while (QLocalSocket* client = server_.nextPendingConnection()) {
      QObject::connect(client, &QLocalSocket::disconnected, client, [this, client] {
        const QString text = QString::fromUtf8(client->readAll());
        client->deleteLater();
        handler_(text.isEmpty() ? QStringList() : text.split(QChar('\n')));
      });
    }
  });
}

}  // namespace zandurex
