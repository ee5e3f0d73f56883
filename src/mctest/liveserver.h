#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

class LiveHttp;
class LiveTest;
struct LiveRequest;
struct LiveResponse;
class QTcpSocket;
class LiveTcpServer;
struct LiveHttpRequest;

// The first port tried when the teacher chooses none.
inline constexpr int kLiveFirstPort = 8400;
// Connections open at once, and from one address (a browser opens up to six).
inline constexpr int kLiveMaxConnections = 800;
inline constexpr int kLiveConnectionsPerAddress = 8;
// A request's header must arrive within this of its first byte, and the
// whole request within the second.
inline constexpr qint64 kLiveHeaderDeadlineMs = 5 * 1000;
inline constexpr qint64 kLiveRequestDeadlineMs = 10 * 1000;
inline constexpr qint64 kLiveIdleMs = 120 * 1000;
// A request on its way longer than this marks its address as slow.
inline constexpr qint64 kLiveSlowRequestMs = 1000;

// A file of the pupils' page, served from the program's resources.
struct LivePageFile
{
    QByteArray route; // "/", "/live.js"
    QString resource; // ":/live/live.js"
    QByteArray type;  // its Content-Type
    // Puts the page's texts into the language a browser asks for (its
    // Accept-Language header); none serves the file as it is.
    std::function<QByteArray(const QByteArray &page, const QByteArray &acceptLanguage)> speak;
};

// Serves a live test to the pupils' browsers: the page from the program's
// resources, and every other request handed to the LiveTest. It listens only
// between listen() and close(). A request larger than the live test allows is
// cut off as it arrives, before it is held whole; a request must arrive whole
// within seconds of its first byte; an address holds only a few connections,
// and when all are taken the oldest idle or slowest one makes room, so a
// slow or greedy client never shuts a pupil out. A connection that asks to
// be closed (HTTP/1.0, "Connection: close") is closed after its response.
class LiveServer final : public QObject
{
    Q_OBJECT
public:
    explicit LiveServer(LiveTest &test, QObject *parent = nullptr);
    // Serves the given page and hands every other request to `handle`
    // (a class game's rules), with the same guards.
    using Handler = std::function<LiveResponse(const LiveRequest &)>;
    LiveServer(Handler handle, QList<LivePageFile> pages, QObject *parent = nullptr);
    ~LiveServer() override;

    // Listens on the given port, or on the first free one from 8400 when
    // port is 0. False when it cannot.
    bool listen(int port = 0, const QHostAddress &address = QHostAddress::Any);
    void close();
    bool isListening() const;
    int port() const { return m_port; }
    int openConnections() const { return static_cast<int>(m_connections.size()); }

    // This computer's address on the local network (the first private IPv4
    // address of an interface that is up), or 127.0.0.1 when it has none.
    static QHostAddress localAddress();
    // An address as the server tells pupils apart (IPv4 reached over IPv6
    // is the IPv4 address).
    static QString addressName(const QHostAddress &address);
    // The address pupils open.
    QString pageAddress() const;

    // Closes the connections idle too long; run by its timer every 30 s.
    void onIdleSweep();
    QTimer idleSweep;
    // Cuts the requests that have not arrived whole in time; every second.
    void onTimerDeadline();
    QTimer timerDeadline;
    // The clock of the deadlines and the idle sweep, in milliseconds
    // (monotonic by default).
    std::function<qint64()> monotonicMs;

private:
    friend class LiveTcpServer;
    struct Connection
    {
        QPointer<QTcpSocket> socket;
        QString address;
        qint64 received = 0; // since the last response went out
        qint64 discarded = 0;
        bool refused = false;     // too large: the rest is read and thrown away
        qint64 lastActive = 0;    // when a byte last came or went
        qint64 requestStart = -1; // the first byte of the request on its way, or -1
        bool headerWhole = false; // the request on its way has all its header
        QByteArray tail;          // the last bytes of it, to find the header's end
        bool closeAfter = false;  // an HTTP/1.0 request: closed after the response
        bool answered = false;    // a response has gone out on it
    };
    // Makes room for a connection from the address, closing the stalest
    // (idle longest, or slowest with its request); false when the new one
    // is to be refused.
    bool makeRoom(const QString &address);
    void adopt(QTcpSocket *socket, const QString &address);
    // The connection is gone: its place is free.
    void forget(QTcpSocket *socket);
    void onReadyRead(QTcpSocket *socket);
    void respond(const LiveHttpRequest &request);

    Handler m_handle;
    QList<LivePageFile> m_pages;
    std::unique_ptr<LiveHttp> m_http;
    LiveTcpServer *m_tcp = nullptr;
    int m_port = 0;
    QHash<QTcpSocket *, Connection> m_connections;
};
