#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

class LiveTest;
class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponder;
class QTcpSocket;
class LiveTcpServer;

// The first port tried when the teacher chooses none.
inline constexpr int kLiveFirstPort = 8400;

// Serves a live test to the pupils' browsers: the page from the program's
// resources, and every other request handed to the LiveTest. It listens only
// between listen() and close(). A request larger than the live test allows is
// cut off as it arrives, before it is held whole; at most a fixed number of
// connections are open at once, and one that stays idle is closed.
class LiveServer final : public QObject
{
    Q_OBJECT
public:
    explicit LiveServer(LiveTest &test, QObject *parent = nullptr);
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
    // The address pupils open.
    QString pageAddress() const;

    // Closes the connections idle too long; run by its timer every 30 s.
    void onIdleSweep();
    QTimer idleSweep;

private:
    friend class LiveTcpServer;
    struct Connection
    {
        QPointer<QTcpSocket> socket;
        qint64 received = 0; // since the last response went out
        qint64 discarded = 0;
        bool refused = false; // too large: the rest is read and thrown away
        QElapsedTimer idle;
    };
    void adopt(QTcpSocket *socket);
    void onReadyRead(QTcpSocket *socket);
    void respond(const QHttpServerRequest &request, QHttpServerResponder &&responder);

    LiveTest &m_test;
    std::unique_ptr<QHttpServer> m_http;
    LiveTcpServer *m_tcp = nullptr;
    int m_port = 0;
    QHash<QTcpSocket *, Connection> m_connections;
};
