#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <functional>
#include <memory>

class QHttpServer;
class QObject;
class QTcpServer;
class QTcpSocket;

// One request as the HTTP parser read it.
struct LiveHttpRequest
{
    QByteArray method; // "GET", "POST", "HEAD", or "OTHER"
    QByteArray path;   // percent-encoded, without the query
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QHostAddress remote;
    QTcpSocket *socket = nullptr; // the connection it came on; the reply is written there

    QByteArray header(const QByteArray &name) const;
};

// The one place that speaks to Qt HTTP Server, whose interface is still
// changing: it parses the requests on the connections a QTcpServer takes
// and hands each one over; the replies are written to the socket by the
// caller, byte for byte, so that nothing else here depends on the server.
class LiveHttp
{
public:
    using Handler = std::function<void(const LiveHttpRequest &)>;

    explicit LiveHttp(Handler handler);
    // Answers nothing more and goes once the request it may be inside is over.
    ~LiveHttp();
    LiveHttp(const LiveHttp &) = delete;
    LiveHttp &operator=(const LiveHttp &) = delete;

    // Serves the connections the server takes; the server goes with this.
    void bind(QTcpServer *server);
    // What a QTcpServer given to bind() should have as its parent.
    QObject *owner() const;

private:
    QHttpServer *m_server = nullptr;
};
