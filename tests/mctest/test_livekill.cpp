// A live test outlives the death of its program: the serving process is
// killed in the middle of a pupil's test, started again from its journal,
// and the pupil's browser (the same cookies) goes on where it was and
// finishes, with every answer given before the kill counted.
#include "mctest/livejournal.h"
#include "mctest/livetest.h"
#include "mctestfixtures.h"

#include <QFileSystemWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Reply
{
    int status = 0;
    QJsonObject json;
};

class Browser
{
public:
    void setPort(int port) { m_base = QStringLiteral("http://127.0.0.1:%1").arg(port); }
    Reply post(const QString &path, const QByteArray &body)
    {
        QNetworkRequest request(QUrl(m_base + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArray("application/x-www-form-urlencoded"));
        return wait(m_nam.post(request, body));
    }
    Reply get(const QString &path) { return wait(m_nam.get(QNetworkRequest(QUrl(m_base + path)))); }

private:
    Reply wait(QNetworkReply *reply)
    {
        QSignalSpy done(reply, &QNetworkReply::finished);
        if (!reply->isFinished())
            done.wait(20000);
        Reply out;
        out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        out.json = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return out;
    }
    QString m_base;
    QNetworkAccessManager m_nam;
};

struct Host
{
    int port = 0;
    QString code;
};

// Starts the serving process and waits for its "ready" line.
Host startHost(QProcess &process, const QStringList &args)
{
    process.start(QStringLiteral(LIVE_HOST), args);
    if (!process.waitForStarted(10000))
        return {};
    QSignalSpy ready(&process, &QProcess::readyReadStandardOutput);
    while (!process.canReadLine() && ready.wait(20000)) {
    }
    const QList<QByteArray> words = process.readLine().trimmed().split(' ');
    if (words.size() != 3 || words[0] != "ready")
        return {};
    return {words[1].toInt(), QString::fromLatin1(words[2])};
}

// Starts the program's own start in a process and reads what it says up to
// its "ready" (the port and join code) or "none" line; the questions it
// asked go into asked.
// Waits for the process to end; it may have ended already, while its output
// was being read.
bool ended(QProcess &process)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(10000);
}

Host startApp(QProcess &process, const QStringList &args, QStringList &asked)
{
    process.start(QStringLiteral(LIVE_APP_HOST), args);
    if (!process.waitForStarted(10000))
        return {};
    QSignalSpy output(&process, &QProcess::readyReadStandardOutput);
    for (;;) {
        while (!process.canReadLine())
            if (!output.wait(30000))
                return {};
        const QString line = QString::fromUtf8(process.readLine().trimmed());
        if (line.startsWith(QStringLiteral("asked: ")))
            asked << line.mid(7);
        else if (line == QStringLiteral("none"))
            return {};
        else if (const QStringList words = line.split(u' '); words.size() == 3 && words[0] == "ready")
            return {words[1].toInt(), words[2]};
    }
}

} // namespace

class LiveKillTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aKilledLiveTestIsTakenUpWhereItWas()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString testPath = dir.filePath(QStringLiteral("Quiz.pdt"));
        QCOMPARE(WriteTestFile(fixtures::numberedTest(6), testPath).status, WriteStatus::Ok);
        const QString journal = dir.filePath(QStringLiteral("Live test.journal"));

        QProcess first;
        const Host before = startHost(first, {testPath, journal, QStringLiteral("0"), QStringLiteral("new")});
        QVERIFY(before.port > 0);
        Browser browser;
        browser.setPort(before.port);
        QCOMPARE(browser.post(QStringLiteral("/join"), "code=" + before.code.toUtf8() + "&name=Ann").status,
                 200);
        // Questions 1 to 3 answered with the first option shown; now on 4.
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(browser.post(QStringLiteral("/go"), "check=0&to=" + QByteArray::number(k)).status, 200);
            QCOMPARE(browser.post(QStringLiteral("/answer"), "sel=0&q=" + QByteArray::number(k)).status, 200);
        }
        QCOMPARE(browser.post(QStringLiteral("/go"), "check=0&to=4").status, 200);

        first.kill();
        QVERIFY(ended(first));
        QCOMPARE(first.exitStatus(), QProcess::CrashExit);

        QProcess second;
        const Host after =
            startHost(second, {testPath, journal, QString::number(before.port), QStringLiteral("resume")});
        QCOMPARE(after.port, before.port);
        Reply r = browser.get(QStringLiteral("/state"));
        QCOMPARE(r.status, 200);
        QCOMPARE(r.json.value(QStringLiteral("name")).toString(), QStringLiteral("Ann"));
        QCOMPARE(r.json.value(QStringLiteral("question")).toInt(), 4);
        for (int k = 1; k <= 3; ++k) {
            r = browser.post(QStringLiteral("/go"), "check=0&to=" + QByteArray::number(k));
            QCOMPARE(r.json.value(QStringLiteral("selected")).toArray().first().toBool(), true);
        }
        // The pupil goes on and finishes.
        for (int k = 4; k <= 6; ++k) {
            QCOMPARE(browser.post(QStringLiteral("/go"), "check=0&to=" + QByteArray::number(k)).status, 200);
            QCOMPARE(browser.post(QStringLiteral("/answer"), "sel=0&q=" + QByteArray::number(k)).status, 200);
        }
        r = browser.post(QStringLiteral("/finish"), "passed=0");
        QCOMPARE(r.json.value(QStringLiteral("phase")).toString(), QStringLiteral("finished"));
        second.kill();
        second.waitForFinished(10000);

        const QByteArray results = fixtures::readBytes(
            ResultsFilePath(TestFolder(testPath), QStringLiteral("Ann"), QStringLiteral("Quiz")));
        QVERIFY(results.contains("Score: "));
        QVERIFY(!results.contains("unanswered"));
    }

    // The same through the program's own start: the live test opened as
    // "pondera --live" opens it, the program killed while a pupil is in the
    // middle, and the next start asks about it. Yes takes it up (the pupil
    // goes on and finishes); No records the answers as they stand; Cancel
    // keeps the journal for the start after.
    void theNextStartAsksAboutAKilledLiveTest_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("yes: take it up") << QStringLiteral("yes");
        QTest::newRow("no: record as they stand") << QStringLiteral("no");
        QTest::newRow("cancel: ask again next time") << QStringLiteral("cancel");
    }

    void theNextStartAsksAboutAKilledLiveTest()
    {
        QFETCH(QString, answer);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString testPath = dir.filePath(QStringLiteral("Quiz.pdt"));
        QCOMPARE(WriteTestFile(fixtures::numberedTest(6), testPath).status, WriteStatus::Ok);
        const QString results =
            ResultsFilePath(TestFolder(testPath), QStringLiteral("Ann"), QStringLiteral("Quiz"));
        const QString data = dir.filePath(QStringLiteral("Data"));

        QProcess first;
        QStringList asked;
        const Host before = startApp(first, {dir.path(), QStringLiteral("-"), testPath}, asked);
        QVERIFY(before.port > 0);
        QVERIFY(asked.isEmpty());
        Browser browser;
        browser.setPort(before.port);
        QCOMPARE(browser.post(QStringLiteral("/join"), "code=" + before.code.toUtf8() + "&name=Ann").status,
                 200);
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(browser.post(QStringLiteral("/go"), "check=0&to=" + QByteArray::number(k)).status, 200);
            QCOMPARE(browser.post(QStringLiteral("/answer"), "sel=0&q=" + QByteArray::number(k)).status, 200);
        }
        first.kill();
        QVERIFY(ended(first));
        QCOMPARE(liveJournals(data).size(), 1);
        QVERIFY(!QFile::exists(results));

        QProcess second;
        const Host after = startApp(second, {dir.path(), answer}, asked);
        QCOMPARE(
            asked,
            QStringList{QStringLiteral(
                "The live test of \"Quiz\" was left open when Pondera stopped; 1 pupil had not finished.")});
        if (answer == QStringLiteral("yes")) {
            QCOMPARE(after.port, before.port);
            Reply r = browser.get(QStringLiteral("/state"));
            QCOMPARE(r.json.value(QStringLiteral("name")).toString(), QStringLiteral("Ann"));
            QCOMPARE(r.json.value(QStringLiteral("question")).toInt(), 3);
            for (int k = 4; k <= 6; ++k) {
                QCOMPARE(browser.post(QStringLiteral("/go"), "check=0&to=" + QByteArray::number(k)).status,
                         200);
                QCOMPARE(browser.post(QStringLiteral("/answer"), "sel=0&q=" + QByteArray::number(k)).status,
                         200);
            }
            r = browser.post(QStringLiteral("/finish"), "passed=0");
            QCOMPARE(r.json.value(QStringLiteral("phase")).toString(), QStringLiteral("finished"));
            second.kill();
            second.waitForFinished(10000);
            QVERIFY(!fixtures::readBytes(results).contains("unanswered"));
        } else {
            // Nothing is served: the program went on to its usual start.
            QCOMPARE(after.port, 0);
            QVERIFY(ended(second));
            QCOMPARE(second.exitStatus(), QProcess::NormalExit);
            QCOMPARE(second.exitCode(), 0);
            QCOMPARE(liveJournals(data).size(), answer == QStringLiteral("cancel") ? 1 : 0);
            QCOMPARE(QFile::exists(results), answer == QStringLiteral("no"));
            if (answer == QStringLiteral("no"))
                QVERIFY(fixtures::readBytes(results).contains("unanswered"));
        }
    }

    // A second Pondera started while a live test is being served leaves it
    // alone: it asks nothing, records nothing, and the pupil goes on.
    void aSecondStartLeavesARunningLiveTestAlone()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString testPath = dir.filePath(QStringLiteral("Quiz.pdt"));
        QCOMPARE(WriteTestFile(fixtures::numberedTest(4), testPath).status, WriteStatus::Ok);
        const QString results =
            ResultsFilePath(TestFolder(testPath), QStringLiteral("Ann"), QStringLiteral("Quiz"));
        const QString data = dir.filePath(QStringLiteral("Data"));

        QProcess first;
        QStringList asked;
        const Host serving = startApp(first, {dir.path(), QStringLiteral("-"), testPath}, asked);
        QVERIFY(serving.port > 0);
        Browser browser;
        browser.setPort(serving.port);
        QCOMPARE(browser.post(QStringLiteral("/join"), "code=" + serving.code.toUtf8() + "&name=Ann").status,
                 200);
        QCOMPARE(browser.post(QStringLiteral("/answer"), "sel=0&q=1").status, 200);

        QProcess second;
        const Host other = startApp(second, {dir.path(), QStringLiteral("no")}, asked);
        QCOMPARE(other.port, 0);
        QVERIFY(asked.isEmpty());
        QVERIFY(ended(second));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(!QFile::exists(results));
        QCOMPARE(liveJournals(data).size(), 1);

        for (int k = 2; k <= 4; ++k) {
            QCOMPARE(browser.post(QStringLiteral("/go"), "check=0&to=" + QByteArray::number(k)).status, 200);
            QCOMPARE(browser.post(QStringLiteral("/answer"), "sel=0&q=" + QByteArray::number(k)).status, 200);
        }
        const Reply r = browser.post(QStringLiteral("/finish"), "passed=0");
        QCOMPARE(r.json.value(QStringLiteral("phase")).toString(), QStringLiteral("finished"));
        first.kill();
        QVERIFY(ended(first));
        QCOMPARE(fixtures::readBytes(results).count("Date: "), 1);
    }

    // Cancel at the question, then a new live test: the journal of the first
    // is kept, untouched, and the start after asks about it again (the new
    // one, which nobody joined, leaves nothing to ask about).
    void aJournalPutOffOutlivesANewLiveTest()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString testPath = dir.filePath(QStringLiteral("Quiz.pdt"));
        QCOMPARE(WriteTestFile(fixtures::numberedTest(6), testPath).status, WriteStatus::Ok);
        const QString data = dir.filePath(QStringLiteral("Data"));
        const QString annAsked = QStringLiteral(
            "The live test of \"Quiz\" was left open when Pondera stopped; 1 pupil had not finished.");

        QProcess first;
        QStringList asked;
        const Host before = startApp(first, {dir.path(), QStringLiteral("-"), testPath}, asked);
        QVERIFY(before.port > 0);
        Browser browser;
        browser.setPort(before.port);
        QCOMPARE(browser.post(QStringLiteral("/join"), "code=" + before.code.toUtf8() + "&name=Ann").status,
                 200);
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(browser.post(QStringLiteral("/go"), "check=0&to=" + QByteArray::number(k)).status, 200);
            QCOMPARE(browser.post(QStringLiteral("/answer"), "sel=0&q=" + QByteArray::number(k)).status, 200);
        }
        first.kill();
        QVERIFY(ended(first));
        const QStringList left = liveJournals(data);
        QCOMPARE(left.size(), 1);
        const QByteArray annJournal = fixtures::readBytes(left.first());

        // "pondera --live Quiz.pdt": asked, Cancel, and a new live test served.
        QProcess second;
        const Host next = startApp(second, {dir.path(), QStringLiteral("cancel"), testPath}, asked);
        QVERIFY(next.port > 0);
        QCOMPARE(asked, QStringList{annAsked});
        second.kill();
        QVERIFY(ended(second));
        QCOMPARE(fixtures::readBytes(left.first()), annJournal);

        asked.clear();
        QProcess third;
        QCOMPARE(startApp(third, {dir.path(), QStringLiteral("cancel")}, asked).port, 0);
        QCOMPARE(asked, QStringList{annAsked});
        QVERIFY(ended(third));
        QCOMPARE(liveJournals(data), left);
        QCOMPARE(fixtures::readBytes(left.first()), annJournal);
    }

    // The program itself: "pondera --live" loads the live test from its
    // module beside the program and serves the pupils' page.
    void theProgramServesALiveTestFromItsModule()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A copy of the program in a folder of its own keeps its Data folder there.
        for (const QString &file : {QStringLiteral("pondera"), QStringLiteral("libpondera_live.so")})
            QVERIFY(QFile::copy(QStringLiteral(PONDERA_APP_DIR "/") + file, dir.filePath(file)));
        QFile(dir.filePath(QStringLiteral("pondera"))).setPermissions(QFile::ExeOwner | QFile::ReadOwner);
        const QString testPath = dir.filePath(QStringLiteral("Quiz.pdt"));
        QCOMPARE(WriteTestFile(fixtures::numberedTest(3), testPath).status, WriteStatus::Ok);
        const QString data = dir.filePath(QStringLiteral("Data"));
        QVERIFY(QDir().mkpath(data));
        int port = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            port = probe.serverPort();
        }

        // The journal gives the port once the server listens.
        QFileSystemWatcher watcher({data});
        QProcess program;
        program.start(dir.filePath(QStringLiteral("pondera")),
                      {QStringLiteral("--live"), testPath, QStringLiteral("--port"), QString::number(port)});
        QVERIFY(program.waitForStarted(10000));
        const auto listening = [&] {
            const QString journal = liveJournals(data).value(0);
            if (!journal.isEmpty() && watcher.files().isEmpty())
                watcher.addPath(journal);
            return !journal.isEmpty() &&
                   fixtures::readBytes(journal).contains("\nport " + QByteArray::number(port) + '\n');
        };
        for (int turn = 0; !listening() && turn < 60; ++turn) {
            QEventLoop wait;
            connect(&watcher, &QFileSystemWatcher::directoryChanged, &wait, &QEventLoop::quit);
            connect(&watcher, &QFileSystemWatcher::fileChanged, &wait, &QEventLoop::quit);
            connect(&program, &QProcess::finished, &wait, &QEventLoop::quit);
            QTimer::singleShot(500, &wait, &QEventLoop::quit);
            wait.exec();
            QVERIFY2(program.state() == QProcess::Running, program.readAllStandardError().constData());
        }
        QVERIFY(listening());

        // The address pupils open and the code, printed as the window shows them.
        QByteArray printed = program.readAllStandardOutput();
        while (printed.count('\n') < 2 && program.waitForReadyRead(20000))
            printed += program.readAllStandardOutput();
        const QList<QByteArray> lines = printed.split('\n');
        QVERIFY2(lines.size() >= 3, printed.constData());
        QVERIFY(lines[0].startsWith("http://"));
        QVERIFY(lines[0].endsWith(':' + QByteArray::number(port)));
        const QString code = ReadJournalFile(liveJournals(data).value(0)).code;
        QCOMPARE(code.size(), 4);
        QCOMPARE(lines[1], "Code: " + code.toLatin1());

        QNetworkAccessManager nam;
        QNetworkReply *page =
            nam.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port))));
        QSignalSpy done(page, &QNetworkReply::finished);
        QVERIFY(page->isFinished() || done.wait(20000));
        QCOMPARE(page->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QVERIFY(page->readAll().contains("<html"));
        delete page;
        program.kill();
        program.waitForFinished(10000);
    }
};

QTEST_GUILESS_MAIN(LiveKillTest)
#include "test_livekill.moc"
