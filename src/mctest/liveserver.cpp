#include "mctest/liveserver.h"

#include "mctest/livehttp.h"
#include "mctest/livetest.h"

#include <QFile>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <chrono>

namespace {

// Headers and a body the live test would take, with room to spare; beyond
// this a connection's request is refused as it arrives.
constexpr qint64 kMaxRequestBytes = kLiveMaxBody + 16 * 1024;
// What is read and thrown away of a refused request before the connection goes.
constexpr qint64 kMaxDiscardedBytes = 8 * 1024 * 1024;
constexpr int kPortsTried = 100;

QList<LivePageFile> liveTestPage()
{
    return {
        {"/", QStringLiteral(":/live/index.html"), "text/html; charset=utf-8", {}},
        {"/live.css", QStringLiteral(":/live/live.css"), "text/css; charset=utf-8", {}},
        {"/live.js", QStringLiteral(":/live/live.js"), "text/javascript; charset=utf-8", {}},
    };
}

const char *reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 413:
        return "Payload Too Large";
    case 415:
        return "Unsupported Media Type";
    case 429:
        return "Too Many Requests";
    case 503:
        return "Service Unavailable";
    default:
        return "Error";
    }
}

bool isPrivate(const QHostAddress &a)
{
    return a.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8) ||
           a.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12) ||
           a.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16);
}

// Whether the connection asks to be closed after this response.
bool asksToClose(const QByteArray &connectionHeader)
{
    for (const QByteArray &word : connectionHeader.split(','))
        if (word.trimmed().compare("close", Qt::CaseInsensitive) == 0)
            return true;
    return false;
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
        const QString address = LiveServer::addressName(socket->peerAddress());
        if (!m_owner.makeRoom(address)) {
            socket->abort();
            socket->deleteLater();
            // Every place is held and none can be given: the next waits in
            // the system's queue until one is free, rather than being turned
            // away over and over as fast as it can come back.
            if (m_owner.m_connections.size() >= kLiveMaxConnections)
                pauseAccepting();
            return;
        }
        m_owner.adopt(socket, address);
        addPendingConnection(socket);
    }

private:
    LiveServer &m_owner;
};

LiveServer::LiveServer(LiveTest &test, QObject *parent)
    : LiveServer([&test](const LiveRequest &request) { return test.handle(request); }, liveTestPage(), parent)
{
    for (LivePageFile &page : m_pages)
        if (page.route == "/")
            page.speak = [&test](const QByteArray &body, const QByteArray &acceptLanguage) {
                const PageLanguages &languages = test.pageLanguages();
                return FillLivePage(body, languages.speech(languages.choose(acceptLanguage)));
            };
}

LiveServer::LiveServer(Handler handle, QList<LivePageFile> pages, QObject *parent)
    : QObject(parent), m_handle(std::move(handle)), m_pages(std::move(pages))
{
    // Children, so that they can be found by name.
    idleSweep.setParent(this);
    timerDeadline.setParent(this);
    idleSweep.setObjectName(QStringLiteral("IdleSweep"));
    idleSweep.setInterval(30 * 1000);
    connect(&idleSweep, &QTimer::timeout, this, &LiveServer::onIdleSweep);
    timerDeadline.setObjectName(QStringLiteral("TimerDeadline"));
    timerDeadline.setInterval(1000);
    connect(&timerDeadline, &QTimer::timeout, this, &LiveServer::onTimerDeadline);
    monotonicMs = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
}

LiveServer::~LiveServer()
{
    close();
}

bool LiveServer::listen(int port, const QHostAddress &address)
{
    close();
    m_http = std::make_unique<LiveHttp>([this](const LiveHttpRequest &request) { respond(request); });
    m_tcp = new LiveTcpServer(*this, m_http->owner());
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
    m_http->bind(m_tcp);
    idleSweep.start();
    timerDeadline.start();
    return true;
}

void LiveServer::close()
{
    idleSweep.stop();
    timerDeadline.stop();
    if (!m_http)
        return;
    m_tcp->close();
    const auto connections = m_connections;
    m_connections.clear();
    for (const Connection &c : connections)
        if (c.socket)
            c.socket->abort();
    m_http.reset();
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

QString LiveServer::addressName(const QHostAddress &address)
{
    // An IPv4 pupil reached over the dual-stack socket is the same pupil.
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : address.toString();
}

QString LiveServer::pageAddress() const
{
    return QStringLiteral("http://%1:%2").arg(localAddress().toString()).arg(m_port);
}

bool LiveServer::makeRoom(const QString &address)
{
    const qint64 now = monotonicMs();
    // How long a connection has kept its place without use: idle since its
    // last byte, or waiting for the rest of its request. One that has never
    // had a response goes before any that has (a pupil's browser between
    // two answers).
    auto staleness = [now](const Connection &c) {
        const qint64 unused = now - (c.requestStart >= 0 ? c.requestStart : c.lastActive);
        return c.answered ? unused : unused + (qint64(1) << 40);
    };
    auto closeStalest = [&](auto &&may) {
        const Connection *stalest = nullptr;
        for (const Connection &c : std::as_const(m_connections))
            if (c.socket && may(c) && (!stalest || staleness(c) > staleness(*stalest)))
                stalest = &c;
        if (!stalest)
            return false;
        QTcpSocket *socket = stalest->socket;
        m_connections.remove(socket);
        socket->abort();
        return true;
    };
    int fromAddress = 0;
    bool addressIsSlow = false; // it holds a request that has been on its way a while
    for (const Connection &c : std::as_const(m_connections)) {
        if (c.address != address)
            continue;
        ++fromAddress;
        addressIsSlow = addressIsSlow || (c.requestStart >= 0 && now - c.requestStart > kLiveSlowRequestMs);
    }
    // An address at its share makes room only from its own idle
    // connections that have been answered (a browser's kept-alive ones);
    // one whose connections hang on requests, or never asked, gets no more.
    if (fromAddress >= kLiveConnectionsPerAddress && !closeStalest([&](const Connection &c) {
            return c.address == address && c.answered && c.requestStart < 0;
        }))
        return false;
    // All places taken: the stalest gives way, but not to an address that
    // is itself slow, so that clients cut and connecting again only ever
    // wait their turn.
    if (m_connections.size() >= kLiveMaxConnections &&
        (addressIsSlow || !closeStalest([](const Connection &) { return true; })))
        return false;
    return true;
}

void LiveServer::adopt(QTcpSocket *socket, const QString &address)
{
    Connection c;
    c.socket = socket;
    c.address = address;
    c.lastActive = monotonicMs();
    m_connections.insert(socket, c);
    // Connected before the HTTP server connects its own reader: this one
    // sees every byte first.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
        if (auto it = m_connections.find(socket); it != m_connections.end()) {
            // The response is going out: the request came whole.
            it->answered = true;
            it->received = 0;
            it->requestStart = -1;
            it->headerWhole = false;
            it->tail.clear();
            it->lastActive = monotonicMs();
        }
    });
    connect(socket, &QObject::destroyed, this, [this, socket] { forget(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { forget(socket); });
}

void LiveServer::forget(QTcpSocket *socket)
{
    m_connections.remove(socket);
    if (m_tcp && m_tcp->isListening() && m_connections.size() < kLiveMaxConnections)
        m_tcp->resumeAccepting();
}

void LiveServer::onReadyRead(QTcpSocket *socket)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    const qint64 now = monotonicMs();
    it->lastActive = now;
    if (!it->refused) {
        const qint64 available = socket->bytesAvailable();
        const QByteArray bytes = socket->peek(qMin<qint64>(available, kMaxRequestBytes + 1));
        if (it->requestStart < 0 && !bytes.isEmpty()) {
            it->requestStart = now;
            // An HTTP/1.0 client expects the connection to close.
            const qsizetype lineEnd = bytes.indexOf("\r\n");
            it->closeAfter = lineEnd > 0 && bytes.left(lineEnd).endsWith(" HTTP/1.0");
        }
        if (!it->headerWhole) {
            const QByteArray seen = it->tail + bytes;
            it->headerWhole = seen.contains("\r\n\r\n");
            it->tail = seen.right(3);
        }
        it->received += available;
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
    const qint64 now = monotonicMs();
    const auto connections = m_connections;
    for (const Connection &c : connections)
        if (c.socket && c.requestStart < 0 && now - c.lastActive > kLiveIdleMs)
            c.socket->disconnectFromHost();
}

void LiveServer::onTimerDeadline()
{
    const qint64 now = monotonicMs();
    const auto connections = m_connections;
    for (const Connection &c : connections) {
        if (!c.socket || c.requestStart < 0 || c.refused)
            continue;
        const qint64 age = now - c.requestStart;
        if (age > kLiveRequestDeadlineMs || (!c.headerWhole && age > kLiveHeaderDeadlineMs)) {
            QTcpSocket *socket = c.socket;
            forget(socket);
            socket->abort();
        }
    }
}

void LiveServer::respond(const LiveHttpRequest &request)
{
    QTcpSocket *socket = request.socket;
    const auto connection = m_connections.constFind(socket);
    if (connection != m_connections.cend() && connection->refused)
        return;
    const bool head = request.method == "HEAD";
    const bool closeAfter = asksToClose(request.header("Connection")) ||
                            (connection != m_connections.cend() && connection->closeAfter);

    LiveResponse reply;
    bool served = false;
    for (const LivePageFile &page : std::as_const(m_pages)) {
        if (request.path != page.route)
            continue;
        served = true;
        // HEAD is answered as GET, without the body.
        if (request.method != "GET" && !head) {
            reply.status = 405;
            reply.body = R"({"error":"The request could not be understood."})";
            reply.headers << qMakePair(QByteArray("Allow"), QByteArray("GET, HEAD"));
            break;
        }
        QFile file(page.resource);
        file.open(QIODevice::ReadOnly);
        reply.contentType = page.type;
        reply.body = file.readAll();
        // The page speaks the language of the pupil's browser.
        if (page.speak) {
            reply.body = page.speak(reply.body, request.header("Accept-Language"));
            reply.headers << qMakePair(QByteArray("Vary"), QByteArray("Accept-Language"));
        }
        break;
    }
    if (!served) {
        LiveRequest live;
        live.method = request.method;
        live.path = request.path;
        live.body = request.body;
        live.cookie = request.header("Cookie");
        live.contentType = request.header("Content-Type");
        live.acceptLanguage = request.header("Accept-Language");
        live.address = addressName(request.remote);
        reply = m_handle(live);
    }

    QByteArray out =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    auto addHeader = [&out](const QByteArray &name, const QByteArray &value) {
        out += name + ": " + value + "\r\n";
    };
    addHeader("Content-Type", reply.contentType);
    addHeader("Content-Length", QByteArray::number(reply.body.size()));
    for (const auto &h : reply.headers)
        addHeader(h.first, h.second);
    addHeader("Cache-Control", "no-store");
    addHeader("X-Content-Type-Options", "nosniff");
    addHeader("Referrer-Policy", "no-referrer");
    addHeader("Content-Security-Policy",
              "default-src 'self'; img-src 'self'; style-src 'self'; script-src 'self'; "
              "frame-ancestors 'none'; form-action 'self'");
    if (closeAfter)
        addHeader("Connection", "close");
    out += "\r\n";
    if (!head)
        out += reply.body;
    socket->write(out);
    if (closeAfter) {
        // Gone once the response has been written.
        forget(socket);
        socket->disconnectFromHost();
    }
}
