// A class at a live test: 40 pupils in browsers answering the 26 questions of
// "The Solar System" over loopback, against one server on one thread.
//
//   pondera_bench_live [SAMPLES_FOLDER]
//
// The server runs in this process; the pupils run in a second process (this
// program again, with --pupils), so that the CPU time measured is the
// server's alone. Two rounds:
//   burst  every pupil answers as fast as the server lets them;
//   class  every pupil moves on and answers once a second (a brisk class;
//          a real one takes far longer over each question).
// Each round prints the answer latency (median, 99th percentile, worst) as
// the pupils saw it, and the server's CPU time over the round as a share of
// one core.
#include "mctest/liveserver.h"
#include "mctest/livetest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int kPupils = 40;

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// One pupil: joins, then for each question moves to it and answers it.
class Pupil : public QObject
{
public:
    Pupil(QString base, QString code, int index, int questions, int paceMs, std::vector<double> &latencies,
          std::function<void()> done)
        : m_base(std::move(base)), m_code(std::move(code)), m_index(index), m_questions(questions),
          m_pace(paceMs), m_latencies(latencies), m_done(std::move(done))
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
        QNetworkRequest request(QUrl(m_base + QString::fromLatin1(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArray("application/x-www-form-urlencoded"));
        QNetworkReply *reply = m_nam.post(request, body);
        QObject::connect(reply, &QNetworkReply::finished, this, [reply, then = std::move(then)] {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            reply->deleteLater();
            if (status != 200) {
                std::fprintf(stderr, "a request failed with %d\n", status);
                QCoreApplication::exit(1);
                return;
            }
            then();
        });
    }

    QNetworkAccessManager m_nam;
    QString m_base;
    QString m_code;
    int m_index;
    int m_questions;
    int m_pace;
    int m_k = 0;
    std::vector<double> &m_latencies;
    std::function<void()> m_done;
};

// The pupils' process: prints "median p99 worst" in milliseconds.
int runPupils(int port, const QString &code, int questions, int paceMs)
{
    std::vector<double> latencies;
    int left = kPupils;
    std::vector<std::unique_ptr<Pupil>> pupils;
    for (int i = 1; i <= kPupils; ++i)
        pupils.push_back(std::make_unique<Pupil>(QStringLiteral("http://127.0.0.1:%1").arg(port), code, i,
                                                 questions, paceMs, latencies, [&left] {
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
    for (const auto &[round, pace] : {std::pair{"burst", 0}, std::pair{"class", 1000}}) {
        LiveTest live(loaded, clock, dir.filePath(QStringLiteral("Live test %1.journal").arg(round)));
        LiveServer server(live);
        if (!server.listen(0, QHostAddress::LocalHost))
            return 1;
        live.start();
        QProcess pupils;
        const double cpu0 = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        pupils.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--pupils"), QString::number(server.port()), live.joinCode(),
                      QString::number(loaded.questionCount()), QString::number(pace)});
        QObject::connect(&pupils, &QProcess::finished, &app, [] { QCoreApplication::quit(); });
        QCoreApplication::exec();
        const double cpu = processCpuSeconds() - cpu0;
        const double seconds = double(wall.nsecsElapsed()) / 1e9;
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
