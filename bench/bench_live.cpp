// A class at a live test: 40 pupils in browsers answering the 26 questions of
// "The Solar System" over loopback, against one server on one thread.
//
//   pondera_bench_live [SAMPLES_FOLDER]
//
// The server runs in this process; the pupils run in a second process (this
// program again, with --pupils), so that the CPU time measured is the
// server's alone. Each pupil comes from a loopback address of its own, as
// each device in a classroom has its own, over one kept-alive connection as
// a browser's. Three rounds:
//   burst  every pupil answers as fast as the server lets them;
//   class  every pupil moves on and answers once a second (a brisk class;
//          a real one takes far longer over each question);
//   slow   the class round while a third process (--slow) holds 800 slow
//          connections from 100 addresses, each sending one header line
//          every 30 s and connecting again as soon as it is cut.
// Each round prints the answer latency (median, 99th percentile, worst) as
// the pupils saw it, and the server's CPU time over the round as a share of
// one core.
#include "mctest/liveserver.h"
#include "mctest/livetest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int kPupils = 40;
constexpr int kSlowConnections = 800;
constexpr int kSlowAddresses = 100;

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// One pupil: joins, then for each question moves to it and answers it, as a
// browser would over one connection kept alive (made again when the server
// has closed it).
class Pupil : public QObject
{
public:
    Pupil(int port, QString code, int index, int questions, int paceMs, std::vector<double> &latencies,
          std::function<void()> done)
        : m_port(port), m_code(std::move(code)), m_index(index), m_questions(questions), m_pace(paceMs),
          m_latencies(latencies), m_done(std::move(done))
    {
    }

    void begin()
    {
        post("/join", "code=" + m_code.toUtf8() + "&name=Pupil%20" + QByteArray::number(m_index),
             [this] { next(); });
    }

private:
    void next()
    {
        if (++m_k > m_questions) {
            m_done();
            return;
        }
        const int wait = m_pace > 0 ? m_pace / 2 + int(QRandomGenerator::global()->bounded(m_pace)) : 0;
        QTimer::singleShot(wait, this, [this] {
            post("/go", "check=0&to=" + QByteArray::number(m_k), [this] {
                QElapsedTimer clock;
                clock.start();
                post("/answer", "q=" + QByteArray::number(m_k) + "&sel=0", [this, clock] {
                    m_latencies.push_back(double(clock.nsecsElapsed()) / 1e6);
                    next();
                });
            });
        });
    }

    void post(const char *path, const QByteArray &body, std::function<void()> then)
    {
        m_request = QByteArray("POST ") + path +
                    " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
                    (m_cookie.isEmpty() ? QByteArray() : "Cookie: " + m_cookie + "\r\n") +
                    "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        m_then = std::move(then);
        m_retried = false;
        send();
    }

    void send()
    {
        if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
            m_socket->write(m_request);
            return;
        }
        if (m_socket)
            m_socket->deleteLater();
        m_in.clear();
        m_socket = new QTcpSocket(this);
        m_socket->bind(QHostAddress(QStringLiteral("127.0.1.%1").arg(m_index)));
        QTcpSocket *socket = m_socket;
        connect(socket, &QTcpSocket::connected, this, [this, socket] { socket->write(m_request); });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Closed with a request unanswered: sent once more, on a new connection.
            if (socket != m_socket || !m_then)
                return;
            if (m_retried) {
                std::fprintf(stderr, "a request was cut off twice: %s\n", qPrintable(socket->errorString()));
                QCoreApplication::exit(1);
                return;
            }
            m_retried = true;
            send();
        });
        m_socket->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(m_port));
    }

    void read(QTcpSocket *socket)
    {
        m_in += socket->readAll();
        const qsizetype end = m_in.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = m_in.left(end);
        qsizetype length = 0;
        for (const QByteArray &line : head.split('\n')) {
            const QByteArray l = line.trimmed();
            if (l.toLower().startsWith("content-length:"))
                length = l.mid(15).trimmed().toLongLong();
            if (l.toLower().startsWith("set-cookie:")) {
                const QByteArray value = l.mid(11).trimmed();
                m_cookie = value.left(value.indexOf(';'));
            }
        }
        if (m_in.size() < end + 4 + length)
            return;
        m_in.remove(0, end + 4 + length);
        const int status = head.mid(9, 3).toInt();
        if (status != 200) {
            std::fprintf(stderr, "a request failed with %d\n", status);
            QCoreApplication::exit(1);
            return;
        }
        auto then = std::move(m_then);
        m_then = nullptr;
        then();
    }

    int m_port;
    QString m_code;
    int m_index;
    int m_questions;
    int m_pace;
    int m_k = 0;
    std::vector<double> &m_latencies;
    std::function<void()> m_done;
    QTcpSocket *m_socket = nullptr;
    QByteArray m_request;
    QByteArray m_in;
    QByteArray m_cookie;
    std::function<void()> m_then;
    bool m_retried = false;
};

// The slow clients' process: each connection sends a request line and then
// one header line every 30 s, never ending its header, and connects again
// as soon as the server cuts it. Runs until killed.
int runSlow(int port)
{
    std::vector<QTcpSocket *> sockets;
    auto open = [port](QTcpSocket *socket, int i) {
        socket->abort();
        socket->bind(QHostAddress(QStringLiteral("127.0.2.%1").arg(1 + i % kSlowAddresses)));
        socket->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        socket->write("POST /join HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    };
    for (int i = 0; i < kSlowConnections; ++i) {
        auto *socket = new QTcpSocket(qApp);
        sockets.push_back(socket);
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, i, open] {
            QTimer::singleShot(0, socket, [socket, i, open] { open(socket, i); });
        });
        open(socket, i);
    }
    QTimer drip;
    QObject::connect(&drip, &QTimer::timeout, [&sockets] {
        for (QTcpSocket *s : sockets)
            if (s->state() == QAbstractSocket::ConnectedState)
                s->write("X-Slow: 1\r\n");
    });
    drip.start(30 * 1000);
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

// The pupils' process: prints "median p99 worst" in milliseconds.
int runPupils(int port, const QString &code, int questions, int paceMs)
{
    std::vector<double> latencies;
    int left = kPupils;
    std::vector<std::unique_ptr<Pupil>> pupils;
    for (int i = 1; i <= kPupils; ++i)
        pupils.push_back(std::make_unique<Pupil>(port, code, i, questions, paceMs, latencies, [&left] {
            if (--left == 0)
                QCoreApplication::quit();
        }));
    for (auto &p : pupils)
        p->begin();
    const int status = QCoreApplication::exec();
    if (status != 0 || latencies.empty())
        return 1;
    std::sort(latencies.begin(), latencies.end());
    auto at = [&](double q) {
        return latencies[std::min(latencies.size() - 1, size_t(q * double(latencies.size())))];
    };
    std::printf("%zu %.2f %.2f %.2f\n", latencies.size(), at(0.5), at(0.99), latencies.back());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 6 && args[1] == QStringLiteral("--pupils"))
        return runPupils(args[2].toInt(), args[3], args[4].toInt(), args[5].toInt());
    if (args.size() == 3 && args[1] == QStringLiteral("--slow"))
        return runSlow(args[2].toInt());

    const QString samples = args.size() > 1 ? args[1] : QStringLiteral(PONDERA_SAMPLES_DIR);
    QTemporaryDir dir;
    for (const QString &name : QDir(samples).entryList({QStringLiteral("The Solar System*")}, QDir::Files))
        QFile::copy(QDir(samples).filePath(name), dir.filePath(name));
    ClockRandom random;
    SystemClock clock;
    TestAttempt loaded;
    if (!loaded.LoadTest(dir.filePath(QStringLiteral("The Solar System.pdt")), random, {}).ok) {
        std::fprintf(stderr, "cannot read The Solar System.pdt in %s\n", qPrintable(samples));
        return 1;
    }

    std::printf("%d pupils, %d questions, one server thread over loopback\n", kPupils,
                loaded.questionCount());
    std::printf("%-6s %8s %10s %10s %10s %12s\n", "round", "answers", "median ms", "p99 ms", "worst ms",
                "server CPU");
    for (const auto &[round, pace] :
         {std::pair{"burst", 0}, std::pair{"class", 1000}, std::pair{"slow", 1000}}) {
        LiveTest live(loaded, clock, dir.filePath(QStringLiteral("Live test %1.journal").arg(round)));
        LiveServer server(live);
        if (!server.listen(0, QHostAddress::LocalHost))
            return 1;
        live.start();
        QProcess slow;
        if (QByteArray(round) == "slow") {
            slow.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--slow"), QString::number(server.port())});
            // The slow connections take their places first.
            if (!slow.waitForReadyRead(30000))
                return 1;
            QElapsedTimer settle;
            settle.start();
            while (settle.elapsed() < 3000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            std::printf("(%d connections open as the class starts)\n", server.openConnections());
        }
        QProcess pupils;
        const double cpu0 = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        pupils.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        pupils.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--pupils"), QString::number(server.port()), live.joinCode(),
                      QString::number(loaded.questionCount()), QString::number(pace)});
        QObject::connect(&pupils, &QProcess::finished, &app, [] { QCoreApplication::quit(); });
        QCoreApplication::exec();
        const double cpu = processCpuSeconds() - cpu0;
        const double seconds = double(wall.nsecsElapsed()) / 1e9;
        if (slow.state() != QProcess::NotRunning) {
            slow.kill();
            slow.waitForFinished(10000);
        }
        const QList<QByteArray> figures = pupils.readAllStandardOutput().trimmed().split(' ');
        if (pupils.exitCode() != 0 || figures.size() != 4) {
            std::fprintf(stderr, "the pupils failed: %s\n", pupils.readAllStandardError().constData());
            return 1;
        }
        std::printf("%-6s %8s %10s %10s %10s %11.1f%%\n", round, figures[0].constData(),
                    figures[1].constData(), figures[2].constData(), figures[3].constData(),
                    100.0 * cpu / seconds);
        // Every answer arrived.
        if (live.pupils().size() != size_t(kPupils))
            return 1;
        for (const LivePupil &p : live.pupils())
            if (p.attempt.FirstUnanswered())
                return 1;
        live.close();
    }
    return 0;
}
