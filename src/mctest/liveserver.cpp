#include "mctest/liveserver.h"

#include "mctest/livetest.h"

#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// Headers and a body the live test would take, with room to spare; beyond
// this a connection's request is refused as it arrives.
constexpr qint64 kMaxRequestBytes = kLiveMaxBody + 16 * 1024;
// What is read and thrown away of a refused request before the connection goes.
constexpr qint64 kMaxDiscardedBytes = 8 * 1024 * 1024;
constexpr int kMaxConnections = 800;
constexpr qint64 kIdleMs = 120 * 1000;
constexpr int kPortsTried = 100;

struct PageFile
{
    const char *route;
    const char *resource;
    const char *type;
};
constexpr PageFile kPageFiles[] = {
    {"/", ":/live/index.html", "text/html; charset=utf-8"},
    {"/live.css", ":/live/live.css", "text/css; charset=utf-8"},
    {"/live.js", ":/live/live.js", "text/javascript; charset=utf-8"},
};

QByteArray header(const QHttpServerRequest &request, const QByteArray &name)
{
    for (const auto &h : request.headers())
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    default:
        return "OTHER";
    }
}

bool isPrivate(const QHostAddress &a)
{
    return a.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8) ||
           a.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12) ||
           a.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16);
}

} // namespace

// Takes each connection before the HTTP server sees it, so that the
// server's guard reads every byte first.
class LiveTcpServer final : public QTcpServer
{
public:
    LiveTcpServer(LiveServer &owner, QObject *parent) : QTcpServer(parent), m_owner(owner) {}

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        if (m_owner.m_connections.size() >= kMaxConnections) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        m_owner.adopt(socket);
        addPendingConnection(socket);
    }

private:
    LiveServer &m_owner;
};

LiveServer::LiveServer(LiveTest &test, QObject *parent) : QObject(parent), m_test(test)
{
    idleSweep.setObjectName(QStringLiteral("IdleSweep"));
    idleSweep.setInterval(30 * 1000);
    connect(&idleSweep, &QTimer::timeout, this, &LiveServer::onIdleSweep);
}

LiveServer::~LiveServer()
{
    close();
}

bool LiveServer::listen(int port, const QHostAddress &address)
{
    close();
    m_http = std::make_unique<QHttpServer>();
    m_tcp = new LiveTcpServer(*this, m_http.get());
    const int first = port > 0 ? port : kLiveFirstPort;
    const int last = port > 0 ? port : kLiveFirstPort + kPortsTried - 1;
    for (int p = first; p <= last && !m_tcp->isListening(); ++p)
        m_tcp->listen(address, static_cast<quint16>(p));
    if (!m_tcp->isListening()) {
        m_http.reset();
        m_tcp = nullptr;
        return false;
    }
    m_port = m_tcp->serverPort();
    m_http->setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        respond(request, std::move(responder));
    });
    m_http->bind(m_tcp);
    idleSweep.start();
    return true;
}

void LiveServer::close()
{
    idleSweep.stop();
    if (!m_http)
        return;
    m_tcp->close();
    const auto connections = m_connections;
    m_connections.clear();
    for (const Connection &c : connections)
        if (c.socket)
            c.socket->abort();
    // The server may be inside one of its own handlers: it goes once that is
    // over, and answers nothing more meanwhile.
    m_http->setMissingHandler([](const QHttpServerRequest &, QHttpServerResponder &&) {});
    m_http.release()->deleteLater();
    m_tcp = nullptr;
}

bool LiveServer::isListening() const
{
    return m_tcp && m_tcp->isListening();
}

QHostAddress LiveServer::localAddress()
{
    QHostAddress fallback;
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        const auto flags = iface.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
            (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            const QHostAddress a = entry.ip();
            if (a.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            if (isPrivate(a))
                return a;
            if (fallback.isNull())
                fallback = a;
        }
    }
    return fallback.isNull() ? QHostAddress(QHostAddress::LocalHost) : fallback;
}

QString LiveServer::pageAddress() const
{
    return QStringLiteral("http://%1:%2").arg(localAddress().toString()).arg(m_port);
}

void LiveServer::adopt(QTcpSocket *socket)
{
    Connection c;
    c.socket = socket;
    c.idle.start();
    m_connections.insert(socket, c);
    // Connected before the HTTP server connects its own reader: this one
    // sees every byte first.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
        if (auto it = m_connections.find(socket); it != m_connections.end()) {
            it->received = 0;
            it->idle.restart();
        }
    });
    connect(socket, &QObject::destroyed, this, [this, socket] { m_connections.remove(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { m_connections.remove(socket); });
}

void LiveServer::onReadyRead(QTcpSocket *socket)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    it->idle.restart();
    if (!it->refused) {
        it->received += socket->bytesAvailable();
        if (it->received <= kMaxRequestBytes)
            return;
        it->refused = true;
        const QByteArray body = R"({"error":"The request is too large."})";
        socket->write("HTTP/1.1 413 Payload Too Large\r\nContent-Type: application/json\r\n"
                      "Connection: close\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }
    // The rest of a refused request never reaches the HTTP server.
    it->discarded += socket->readAll().size();
    if (it->discarded > kMaxDiscardedBytes)
        socket->disconnectFromHost();
}

void LiveServer::onIdleSweep()
{
    const auto connections = m_connections;
    for (const Connection &c : connections)
        if (c.socket && c.idle.elapsed() > kIdleMs)
            c.socket->disconnectFromHost();
}

void LiveServer::respond(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    QTcpSocket *socket = responder.socket();
    if (auto it = m_connections.find(socket); it != m_connections.end() && it->refused)
        return;
    const QByteArray path = request.url().path(QUrl::FullyEncoded).toUtf8();
    const QByteArray method = methodName(request.method());

    LiveResponse reply;
    bool served = false;
    for (const PageFile &page : kPageFiles) {
        if (path != page.route)
            continue;
        served = true;
        if (method != "GET") {
            reply.status = 405;
            reply.body = R"({"error":"The request could not be understood."})";
            reply.headers << qMakePair(QByteArray("Allow"), QByteArray("GET"));
            break;
        }
        QFile file(QString::fromLatin1(page.resource));
        file.open(QIODevice::ReadOnly);
        reply.contentType = page.type;
        reply.body = file.readAll();
        break;
    }
    if (!served) {
        LiveRequest live;
        live.method = method;
        live.path = path;
        live.body = request.body();
        live.cookie = header(request, "Cookie");
        live.contentType = header(request, "Content-Type");
        QHostAddress from = request.remoteAddress();
        // An IPv4 pupil reached over the dual-stack socket is the same pupil.
        bool isV4 = false;
        const quint32 v4 = from.toIPv4Address(&isV4);
        if (isV4)
            from = QHostAddress(v4);
        live.address = from.toString();
        reply = m_test.handle(live);
    }

    QHttpServerResponse response(reply.contentType, reply.body,
                                 static_cast<QHttpServerResponse::StatusCode>(reply.status));
    for (const auto &h : reply.headers)
        response.addHeader(h.first, h.second);
    response.addHeader("Cache-Control", "no-store");
    response.addHeader("X-Content-Type-Options", "nosniff");
    response.addHeader("Referrer-Policy", "no-referrer");
    response.addHeader("Content-Security-Policy",
                       "default-src 'self'; img-src 'self'; style-src 'self'; script-src 'self'; "
                       "frame-ancestors 'none'; form-action 'self'");
    response.write(std::move(responder));
}
