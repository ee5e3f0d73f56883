// The live test over real HTTP on 127.0.0.1: pupils join with the code and a
// name, answer, move with the runner's warnings and finish; the results file
// is the runner's, byte for byte; hostile requests are refused and change
// nothing; the journal keeps every answer and a live test resumes from it.
#include "mctest/liveserver.h"
#include "mctest/livetest.h"
#include "mctestfixtures.h"
#include "support/firetimer.h"
#include "support/testseams.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {

// One locale is given both to each LiveTest and to the runner's EndAttempt. The byte-for-byte
// comparison of results files depends on both sides formatting numbers and dates the same way.
const QLocale kLocale(QLocale::English, QLocale::UnitedKingdom);
// This is the default Content-Type for Client::post and for the hand-written requests. A request
// carrying any other type, such as JSON, is expected to get 415.
const QByteArray kForm = "application/x-www-form-urlencoded";

// Holds what Client::send collects from one finished QNetworkReply. The status is 0 when no HTTP
// status came back, for example on a refused connection or a timeout. The json is an empty object
// whenever the body is not a JSON object, so json.value(...) then gives undefined, and toInt() or
// toString() give 0 or "".
struct Reply
{
    int status = 0;
    QByteArray body;
    QJsonObject json;
    QList<QNetworkReply::RawHeaderPair> headers;

    // Header names are compared without regard to case, as HTTP requires, and the first match
    // wins. An absent header gives an empty array, which is what the checks on Set-Cookie rely on.
    QByteArray header(const QByteArray &name) const
    {
        for (const auto &h : headers)
            if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                return h.second;
        return {};
    }
};

// One pupil's browser: its own connection and its own cookies.
class Client
{
public:
    // The base URL uses the numeric loopback address, so cookies are stored for 127.0.0.1.
    // theSessionTokenAloneNamesThePupil looks them up under that same host.
    explicit Client(int port) : m_base(QStringLiteral("http://127.0.0.1:%1").arg(port)) {}

    // Sends no body and an empty type, so send sets no Content-Type header.
    Reply get(const QString &path) { return send("GET", path, {}, {}); }
    // Posts default to the URL-encoded form type. A test passes another type only to see it
    // refused.
    Reply post(const QString &path, const QByteArray &body, const QByteArray &type = kForm)
    {
        return send("POST", path, body, type);
    }
    // Every verb, DELETE included, goes through sendCustomRequest on one path. The Reply is filled
    // in only after the reply has finished or 20 s have passed.
    Reply send(const QByteArray &verb, const QString &path, const QByteArray &body, const QByteArray &type)
    {
        QNetworkRequest request(QUrl(m_base + path));
        if (!type.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader, type);
        if (!acceptLanguage.isEmpty())
            request.setRawHeader("Accept-Language", acceptLanguage);
        // The manager keeps its cookie jar from call to call. The session cookie set by /join
        // therefore goes with every later request from this Client, and from no other Client.
        QNetworkReply *reply = m_nam.sendCustomRequest(request, verb, body);
        QSignalSpy done(reply, &QNetworkReply::finished);
        // The server runs in this same thread, and QSignalSpy::wait spins the event loop that lets
        // it answer. The isFinished check covers a reply that finished before the spy could see
        // the signal.
        if (!reply->isFinished())
            done.wait(20000);
        Reply out;
        // With no HTTP status, for example after a timeout, the attribute is invalid and toInt()
        // gives 0.
        out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        out.body = reply->readAll();
        // A body that is not JSON, such as the HTML page or a picture, gives a null document whose
        // object() is empty.
        out.json = QJsonDocument::fromJson(out.body).object();
        out.headers = reply->rawHeaderPairs();
        // The reply belongs to the manager. It is deleted through the event loop only after its
        // body and headers have been copied out.
        reply->deleteLater();
        return out;
    }
    // Posts the code and name fields through form(), so a name with spaces or slashes is sent
    // percent-encoded.
    Reply join(const QString &code, const QString &name)
    {
        return post(QStringLiteral("/join"),
                    form({{QStringLiteral("code"), code}, {QStringLiteral("name"), name}}));
    }
    // This is the manager's jar. Tests read Ann's cookie from it, and plant a forged one in
    // another Client's jar.
    QNetworkCookieJar *cookies() { return m_nam.cookieJar(); }
    // The languages the browser asks for, when set.
    QByteArray acceptLanguage;

    // Joins fields as key=value pairs with '&' between them, in the given order, and
    // percent-encodes both sides. For example, {code:"1234", name:"Ann Lee"} gives
    // "code=1234&name=Ann%20Lee". The separator is added whenever out already holds something.
    static QByteArray form(const QList<QPair<QString, QString>> &fields)
    {
        QByteArray out;
        for (const auto &f : fields)
            out += (out.isEmpty() ? "" : "&") + QUrl::toPercentEncoding(f.first) + '=' +
                   QUrl::toPercentEncoding(f.second);
        return out;
    }

private:
    // The scheme, host and port, without a trailing slash. Each path given to send starts with
    // '/'.
    QString m_base;
    // One manager per Client gives each simulated browser its own connections and its own cookie
    // jar.
    QNetworkAccessManager m_nam;
};

// The status code of a request written by hand, byte for byte.
int rawStatus(int port, const QByteArray &request)
{
    // The server runs in this thread: the waits keep its event loop going.
    QTcpSocket socket;
    // Both spies exist before connectToHost, so neither signal can be missed.
    QSignalSpy connected(&socket, &QTcpSocket::connected);
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    // Gives -1 when no connection is made within 5 s. serverListensOnlyWhileOpen expects exactly
    // this for a closed port.
    if (!connected.wait(5000))
        return -1;
    socket.write(request);
    QByteArray answer;
    // The spy is made after the write, but no bytes can arrive until wait() runs the event loop.
    // Bytes that come in are read on each pass of the loop below.
    QSignalSpy arrived(&socket, &QTcpSocket::readyRead);
    // Reads until the status line's CRLF is seen, the server closes, or 10 s pass with nothing.
    // Only the status line is needed.
    while (!answer.contains("\r\n") && closed.isEmpty() && arrived.wait(10000))
        answer += socket.readAll();
    // A status line such as "HTTP/1.1 404 Not Found" splits on spaces into words whose second,
    // "404", is the status. When nothing came, the split yields one empty word and the result is
    // -1.
    const QList<QByteArray> words = answer.left(answer.indexOf("\r\n")).split(' ');
    return words.size() >= 2 ? words[1].toInt() : -1;
}

// One connection written by hand, from a loopback address of its own when
// asked (the whole of 127/8 reaches this computer), as a browser on another
// device would come.
class RawConnection
{
public:
    // m_socket is declared before the two spies, so it is already built when they attach to its
    // signals in the initializer list. If the connection fails within 5 s, that shows later
    // through isConnected(), not here.
    explicit RawConnection(int port, const QString &from = QString())
        : m_connected(&m_socket, &QTcpSocket::connected), m_closed(&m_socket, &QTcpSocket::disconnected)
    {
        // Binding to a chosen loopback address makes the server see a separate peer address for
        // each RawConnection. The per-address limits and the lockout are tested this way. An empty
        // address leaves the choice to the system.
        if (!from.isEmpty())
            m_socket.bind(QHostAddress(from));
        m_socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        m_connected.wait(5000);
    }
    // Reads the socket's state at the moment of the call. It turns false once the event loop has
    // processed a close by the server.
    bool isConnected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    // flush pushes the bytes out at once, so a partial request really reaches the server before
    // the test moves its clock.
    void write(const QByteArray &bytes)
    {
        m_socket.write(bytes);
        m_socket.flush();
    }
    // Sends a request and reads its response whole (the body by its
    // Content-Length, none for HEAD). The status, -1 when none came.
    int exchange(const QByteArray &request, bool expectBody = true)
    {
        write(request);
        return readResponse(expectBody);
    }
    // Reads exactly one response from m_buffer. Any bytes beyond it are kept for the next call, so
    // several responses on one kept-alive connection are split correctly.
    int readResponse(bool expectBody = true)
    {
        QSignalSpy arrived(&m_socket, &QTcpSocket::readyRead);
        // Finds the blank line that ends the header block and then needs end + 4 + Content-Length
        // bytes. For example, a header ending at offset 120 with Content-Length 30 needs 154
        // bytes. The body is then mid(124, 30), and those 154 bytes are removed from the buffer.
        auto whole = [&] {
            const qsizetype end = m_buffer.indexOf("\r\n\r\n");
            if (end < 0)
                return false;
            head = m_buffer.left(end);
            // A HEAD response carries the GET's Content-Length but no body, so expectBody false
            // counts its length as 0. A missing Content-Length also counts as 0.
            const qsizetype length = expectBody ? header("Content-Length").toLongLong() : 0;
            if (m_buffer.size() < end + 4 + length)
                return false;
            body = m_buffer.mid(end + 4, length);
            m_buffer.remove(0, end + 4 + length);
            return true;
        };
        // Bytes may have arrived before this spy existed, so whatever is already readable is taken
        // before any waiting.
        m_buffer += m_socket.readAll();
        while (!whole()) {
            // Gives -1 once the server has closed without a complete response, or after 10 s with
            // no new bytes.
            if (!m_closed.isEmpty() || !arrived.wait(10000))
                return -1;
            m_buffer += m_socket.readAll();
        }
        // The status comes from the first line of the last response's header block, split the same
        // way as in rawStatus.
        const QList<QByteArray> words = head.left(head.indexOf("\r\n")).split(' ');
        return words.size() >= 2 ? words[1].toInt() : -1;
    }
    // Splitting on '\n' and trimming removes each line's '\r'. The status line contains no colon,
    // so it never matches. The first header with the given name wins.
    QByteArray header(const QByteArray &name) const
    {
        for (const QByteArray &line : head.split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
                return line.mid(colon + 1).trimmed();
        }
        return {};
    }
    // Whether the server closes the connection (waiting a while for it).
    bool closedByServer() { return !m_closed.isEmpty() || m_closed.wait(5000); }
    // Bytes that came after the last response.
    QByteArray rest()
    {
        // Pulls in any unread bytes, so that something the server sent after a response that
        // closes the connection would show up.
        m_buffer += m_socket.readAll();
        return m_buffer;
    }

    // The header block of the last response, without the blank line. Each readResponse replaces
    // it.
    QByteArray head;
    // The last response's body, cut to its Content-Length. It is empty for HEAD.
    QByteArray body;

private:
    QTcpSocket m_socket;
    QSignalSpy m_connected;
    QSignalSpy m_closed;
    // Bytes already read from the socket but not yet taken as part of a response.
    QByteArray m_buffer;
};

// Builds a complete POST /join by hand, with Content-Length set to the body's byte count. For
// example, code "1234" with name "Cy" gives the 17-byte body "code=1234&name=Cy". Tests cut the
// end off this to send a body that never completes.
QByteArray joinRequest(const QString &code, const QString &name)
{
    const QByteArray body =
        "code=" + QUrl::toPercentEncoding(code) + "&name=" + QUrl::toPercentEncoding(name);
    return "POST /join HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
           "Content-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// Everything in a folder, with its bytes.
QMap<QString, QByteArray> folderContents(const QString &folder)
{
    // Only files directly in the folder are read, keyed by name. Comparing two such maps therefore
    // catches any file added, removed or changed there.
    QMap<QString, QByteArray> out;
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        out.insert(name, fixtures::readBytes(QDir(folder).filePath(name)));
    return out;
}

// The display positions that show the given options of question k.
QList<int> positionsOf(const QJsonObject &state, const QStringList &texts)
{
    // For each wanted text, collects every display position whose option text equals it, then
    // sorts the positions. For example, options ["9","3","15","7"] with texts ["3","9"] give
    // [1,0], sorted to [0,1]. No texts give an empty list.
    QList<int> out;
    const QJsonArray options = state.value(QStringLiteral("options")).toArray();
    for (const QString &t : texts)
        for (qsizetype p = 0; p < options.size(); ++p)
            if (options[p].toString() == t)
                out << static_cast<int>(p);
    std::sort(out.begin(), out.end());
    return out;
}

// Writes positions as a comma-separated list of decimals: [0,2] becomes "0,2", and an empty list
// becomes an empty string. This is the sel value that /answer takes.
QByteArray selection(const QList<int> &positions)
{
    QStringList parts;
    for (int p : positions)
        parts << QString::number(p);
    return parts.join(u',').toUtf8();
}

} // namespace

// The teacher's interface language in a test: every text marked.
class InterfaceTranslator : public QTranslator
{
public:
    // Prefixes every source text with a marker that contains angle brackets. Tests can then tell
    // the teacher's language from the built-in translations, and can check that the marker reaches
    // the page HTML-escaped.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("<interface> ") + QString::fromUtf8(source);
    }
    // A QTranslator with nothing loaded reports itself empty. Overriding this makes the
    // application treat it as holding translations.
    bool isEmpty() const override { return false; }
};

// Each test slot builds its own LiveTest and LiveServer through startLive and talks to them over
// real loopback HTTP. cleanup removes both, along with the results files and the journal, so every
// slot starts with only the test file and its picture. m_loaded is loaded once and shared by all
// the slots.
class LiveServerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The test file written once in initTestCase. Results files and pictures are found through
    // TestFolder of this path.
    QString m_testPath;
    // Loaded once with scripted random numbers, so the option order is the same for every LiveTest
    // built from it and for the runner copy made from it.
    TestAttempt m_loaded;
    // A fixed clock, so the runner and the live test stamp identical times into the results files.
    FixedClock m_clock{QDateTime(QDate(2026, 3, 4), QTime(10, 31, 22))};
    // What the candidate chooses, by option text, question by question.
    const QList<QStringList> m_answers{{QStringLiteral("True")},
                                       {QStringLiteral("Rome")},
                                       {QStringLiteral("3"), QStringLiteral("9")},
                                       {QStringLiteral("2")},
                                       {}};

    // LiveServer is built on a reference to *m_live. The server must therefore always be destroyed
    // first, which startLive and cleanup both do.
    std::unique_ptr<LiveTest> m_live;
    std::unique_ptr<LiveServer> m_server;
    // The fake monotonic time in milliseconds, shared by the live test and the server. Tests move
    // it forward to cross lockouts, pauses and deadlines without really waiting.
    qint64 m_now = 1000;

    // A fixed name in the temporary folder. Every LiveTest of this class journals here, and
    // cleanup deletes the file so the next LiveJournal can be created anew.
    QString journalPath() const { return m_dir.filePath(QStringLiteral("Live test.journal")); }

    void startLive(bool start = true)
    {
        // The old server refers to the old live test, so it goes before m_live is replaced.
        m_server.reset();
        m_live = std::make_unique<LiveTest>(m_loaded, m_clock, journalPath(), kLocale);
        m_live->monotonicMs = [this] { return m_now; };
        m_server = std::make_unique<LiveServer>(*m_live);
        m_server->monotonicMs = [this] { return m_now; };
        // Port 0 leaves the choice of port to the server. serverListensOnlyWhileOpen shows that
        // the chosen port is at or above kLiveFirstPort.
        QVERIFY(m_server->listen(0, QHostAddress::LocalHost));
        // The live test records the port actually used. The journal carries it, and a resume reads
        // it back.
        m_live->setPort(m_server->port());
        // Passing false keeps the test in its waiting phase, so that joining and the refusal of
        // answers before Start can be tested.
        if (start)
            m_live->start();
    }

    // Joins and answers every question as m_answers says, as a browser would.
    void sitOverHttp(Client &client, const QString &name)
    {
        Reply r = client.join(m_live->joinCode(), name);
        QCOMPARE(r.status, 200);
        for (int k = 1; k <= m_answers.size(); ++k) {
            r = client.post(QStringLiteral("/go"),
                            Client::form({{QStringLiteral("to"), QString::number(k)},
                                          {QStringLiteral("check"), QStringLiteral("0")}}));
            QCOMPARE(r.status, 200);
            QCOMPARE(r.json.value(QStringLiteral("question")).toInt(), k);
            // The positions come from the options the server sent for this pupil. For example, if
            // "3" and "9" are shown at positions 2 and 0, the selection is "0,2".
            const QByteArray sel = selection(positionsOf(r.json, m_answers[k - 1]));
            r = client.post(QStringLiteral("/answer"), "q=" + QByteArray::number(k) + "&sel=" + sel);
            QCOMPARE(r.status, 200);
        }
    }

private Q_SLOTS:
    // Builds a five-question test: two true/false questions and three choice questions, with a
    // picture saved for question 2 only. Loading it with ScriptedRandom fixes the shuffled option
    // order that every slot and the runner copy then share.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        using namespace fixtures;
        TestFile test = testOf(
            {trueFalse(QStringLiteral("Paris is in France."), true),
             choice(QStringLiteral("The capital of Italy?"),
                    {QStringLiteral("Rome"), QStringLiteral("Paris"), QStringLiteral("Berlin")}, 1, true,
                    true),
             choice(QStringLiteral("Which are prime?"),
                    {QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("9"), QStringLiteral("15")}, 2,
                    true),
             choice(QStringLiteral("Which are even?"),
                    {QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("5")}, 2, false),
             trueFalse(QStringLiteral("The sea is dry."), false)},
            MarkingScheme::MarkEachCorrect, true, true);
        m_testPath = m_dir.filePath(QStringLiteral("Quiz.pdt"));
        // The test file must be written before the picture and the load, both of which find things
        // through its path.
        QCOMPARE(WriteTestFile(test, m_testPath).status, WriteStatus::Ok);
        // Saved as BMP. picturesAreServedByQuestionNumber expects image/bmp for question 2 and 404
        // for question 1.
        QVERIFY(picture(Qt::red).save(PicturePath(TestFolder(m_testPath), QStringLiteral("Quiz"), 2), "BMP"));
        ScriptedRandom random({0.7, 0.2, 0.9, 0.4, 0.1, 0.55});
        QVERIFY(m_loaded.LoadTest(m_testPath, random, {}).ok);
    }

    // Runs after every slot. The server goes before the live test it refers to. The results lock
    // wait is restored after the journal slot set it to 0. Every results .txt and the journal are
    // deleted, because LiveJournal::create refuses a file that already exists and the results
    // checks need a fresh start.
    void cleanup()
    {
        m_server.reset();
        m_live.reset();
        m_loaded.resultsLockWaitMs = TestAttempt().resultsLockWaitMs;
        for (const QString &name : QDir(m_dir.path()).entryList({QStringLiteral("*.txt")}, QDir::Files))
            QFile::remove(m_dir.filePath(name));
        QFile::remove(journalPath());
    }

    // The page must reference /live.js, and its Content-Security-Policy must start from
    // default-src 'self'. Both the script and the stylesheet must then be served by this same
    // server.
    void thePageComesFromTheProgram()
    {
        startLive();
        Client client(m_server->port());
        const Reply page = client.get(QStringLiteral("/"));
        QCOMPARE(page.status, 200);
        QVERIFY(page.header("Content-Type").startsWith("text/html"));
        QVERIFY(page.body.contains("/live.js"));
        QVERIFY(page.header("Content-Security-Policy").contains("default-src 'self'"));
        QCOMPARE(client.get(QStringLiteral("/live.js")).status, 200);
        QCOMPARE(client.get(QStringLiteral("/live.css")).status, 200);
    }

    // Every text of the page is one the translations know, and a filled
    // page holds no marks of its own.
    void everyTextOfThePageIsTranslatable()
    {
        // Reads the page from the Qt resources, the same copy the server fills.
        QFile file(QStringLiteral(":/live/index.html"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(file.readAll());
        const QStringList known = LivePageTexts();
        // Matches {{text}} or {{text|...}}, and capture 1 is the text before any '|'. For example,
        // "{{Join the test}}" gives "Join the test".
        static const QRegularExpression mark(QStringLiteral("\\{\\{([^}|]*)(\\|[^}]*)?\\}\\}"));
        int marks = 0;
        for (auto it = mark.globalMatch(page); it.hasNext(); ++marks) {
            const QString text = it.next().captured(1);
            // @lang is filled with the language code, as in <html lang="en">, and is not a text to
            // translate.
            if (text != QStringLiteral("@lang"))
                QVERIFY2(known.contains(text), qPrintable(text));
        }
        // Requiring more than 15 marks keeps the loop from passing when the expression matches
        // nothing at all.
        QVERIFY(marks > 15);
        const QByteArray filled = FillLivePage(page.toUtf8(), Speech::english());
        QVERIFY(!filled.contains("{{") && !filled.contains("}}"));
        QVERIFY(filled.contains("<html lang=\"en\">"));
        QVERIFY(filled.contains("<h1>Hello, <span id=\"waitName\"></span>.</h1>"));
        // What a translation says is text, never markup.
        InterfaceTranslator teacher;
        QVERIFY(QCoreApplication::installTranslator(&teacher));
        // With a default-constructed Speech the texts come from the installed translator, here the
        // marking one. The check below then shows that its angle brackets are escaped rather than
        // left as markup.
        const QByteArray marked = FillLivePage(page.toUtf8(), Speech());
        // Removed straight away, because the translator is a local object and must not affect
        // later slots.
        QCoreApplication::removeTranslator(&teacher);
        QVERIFY(marked.contains("<h1>&lt;interface&gt; Join the test</h1>"));
        QVERIFY(!marked.contains("<interface>"));
    }

    // The page and everything the server tells a pupil come in the language
    // the pupil's browser asks for when the program has it, else in the
    // teacher's; the data the page's script reads stays as it is.
    void thePageSpeaksThePupilsLanguage()
    {
        // The page and the join errors are checked while the test is still waiting. Start comes
        // only after the Spanish join.
        startLive(false);
        // PONDERA_TEST_I18N names the folder of translations available to the page.
        m_live->setPageLanguages(PageLanguages(QStringLiteral(PONDERA_TEST_I18N)));
        // Any four-digit code known to differ from the real one will do for the wrong-code
        // replies.
        const QString wrong =
            m_live->joinCode() == QStringLiteral("1234") ? QStringLiteral("4321") : QStringLiteral("1234");

        Client spanish(m_server->port());
        spanish.acceptLanguage = "es-ES,es;q=0.9";
        Reply r = spanish.get(QStringLiteral("/"));
        QCOMPARE(r.status, 200);
        // The page depends on Accept-Language, so the server says so in Vary.
        QCOMPARE(r.header("Vary"), QByteArray("Accept-Language"));
        QVERIFY(r.body.contains("<html lang=\"es\">"));
        QVERIFY(r.body.contains("<h1>Unirse a la prueba</h1>"));
        QVERIFY(r.body.contains(
            QStringLiteral("<label for=\"code\">C\u00f3digo de la pizarra</label>").toUtf8()));
        // The script's template keeps its %1 and %2 placeholders, translated around them.
        QVERIFY(r.body.contains("data-question-of=\"Pregunta %1 de %2\""));
        QVERIFY(!r.body.contains("Join the test"));
        r = spanish.join(wrong, QStringLiteral("Ana"));
        QCOMPARE(r.status, 403);
        QCOMPARE(r.json.value(QStringLiteral("error")).toString(),
                 QStringLiteral("Ese no es el c\u00f3digo de la pizarra. Int\u00e9ntalo de nuevo."));

        Client english(m_server->port());
        english.acceptLanguage = "en";
        r = english.get(QStringLiteral("/"));
        QVERIFY(r.body.contains("<html lang=\"en\">"));
        QVERIFY(r.body.contains("<h1>Join the test</h1>"));
        r = english.join(wrong, QStringLiteral("Ben"));
        QCOMPARE(r.json.value(QStringLiteral("error")).toString(),
                 QStringLiteral("That is not the code on the board. Please try again."));

        // Italian is not among the translations: the teacher's language.
        InterfaceTranslator teacher;
        QVERIFY(QCoreApplication::installTranslator(&teacher));
        Client italian(m_server->port());
        italian.acceptLanguage = "it-IT,it;q=0.9";
        r = italian.get(QStringLiteral("/"));
        // The page is built at request time, so the translator needs to be installed only for the
        // one GET.
        QCoreApplication::removeTranslator(&teacher);
        QVERIFY(r.body.contains("<h1>&lt;interface&gt; Join the test</h1>"));

        // During the test: the answers of a true or false question, the note
        // under check boxes and the warnings, in Spanish; the phase, the
        // numbers and the question's own text as they are.
        QCOMPARE(spanish.join(m_live->joinCode(), QStringLiteral("Ana")).status, 200);
        m_live->start();
        r = spanish.get(QStringLiteral("/state"));
        QCOMPARE(r.json.value(QStringLiteral("phase")).toString(), QStringLiteral("running"));
        QCOMPARE(r.json.value(QStringLiteral("text")).toString(), QStringLiteral("Paris is in France."));
        QCOMPARE(r.json.value(QStringLiteral("options")).toArray(),
                 QJsonArray({QStringLiteral("Verdadero"), QStringLiteral("Falso")}));
        // Question 3 has several correct answers, so its reply carries the note telling how many
        // are correct, in Spanish.
        r = spanish.post(QStringLiteral("/go"), "check=0&to=3");
        QCOMPARE(r.json.value(QStringLiteral("panel")).toString(), QStringLiteral("several"));
        QCOMPARE(r.json.value(QStringLiteral("note")).toString(),
                 QStringLiteral("Hay 2 respuestas correctas."));
        // Finishing with question 5 still unanswered gives the unanswered warning, in Spanish,
        // instead of finishing.
        r = spanish.post(QStringLiteral("/finish"), "passed=1");
        QCOMPARE(r.json.value(QStringLiteral("warning")).toString(),
                 QStringLiteral("\u00a1Tienes una o m\u00e1s preguntas sin responder!"));
        QCOMPARE(r.json.value(QStringLiteral("passed")).toInt(), 2);
    }

    void joiningNeedsTheCodeAndGivesASessionCookie()
    {
        startLive(false);
        Client client(m_server->port());
        // Without a session cookie, the state is refused with 401.
        QCOMPARE(client.get(QStringLiteral("/state")).status, 401);

        const QString wrong =
            m_live->joinCode() == QStringLiteral("1234") ? QStringLiteral("4321") : QStringLiteral("1234");
        Reply r = client.join(wrong, QStringLiteral("Ann"));
        QCOMPARE(r.status, 403);
        // A refused join sets no cookie and adds no pupil.
        QVERIFY(r.header("Set-Cookie").isEmpty());
        QVERIFY(m_live->pupils().empty());

        // Trailing blanks are trimmed from the stored name.
        r = client.join(m_live->joinCode(), QStringLiteral("Ann  "));
        QCOMPARE(r.status, 200);
        const QByteArray cookie = r.header("Set-Cookie");
        QVERIFY(cookie.startsWith("pondera_live="));
        QVERIFY(cookie.contains("HttpOnly"));
        QVERIFY(cookie.contains("SameSite=Strict"));
        // 256 random bits, in hex.
        QCOMPARE(cookie.mid(13, cookie.indexOf(';') - 13).size(), 64);
        QCOMPARE(r.json.value(QStringLiteral("phase")).toString(), QStringLiteral("waiting"));
        QCOMPARE(m_live->pupils().front().name, QStringLiteral("Ann"));

        // Answers wait for Start; then the first question is shown.
        QCOMPARE(client.post(QStringLiteral("/answer"), "q=1&sel=0").status, 409);
        m_live->start();
        r = client.get(QStringLiteral("/state"));
        QCOMPARE(r.json.value(QStringLiteral("phase")).toString(), QStringLiteral("running"));
        QCOMPARE(r.json.value(QStringLiteral("question")).toInt(), 1);
        QCOMPARE(r.json.value(QStringLiteral("count")).toInt(), 5);

        // A name in use, in whatever capitals, asks for another.
        Client other(m_server->port());
        // The name clash is found regardless of capitals. The reply carries an error text and no
        // new pupil is added, while a different name is accepted.
        r = other.join(m_live->joinCode(), QStringLiteral("ANN"));
        QCOMPARE(r.status, 409);
        QVERIFY(!r.json.value(QStringLiteral("error")).toString().isEmpty());
        QCOMPARE(other.join(m_live->joinCode(), QStringLiteral("Bob")).status, 200);
        QCOMPARE(m_live->pupils().size(), size_t(2));
    }

    void fiveWrongCodesLockAnAddressOutForAMinute()
    {
        startLive();
        Client client(m_server->port());
        const QString wrong =
            m_live->joinCode() == QStringLiteral("1111") ? QStringLiteral("2222") : QStringLiteral("1111");
        // The first four wrong codes each get 403. The fifth gets 429 and locks the address.
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(client.join(wrong, QStringLiteral("Eve")).status, 403);
        QCOMPARE(client.join(wrong, QStringLiteral("Eve")).status, 429);
        // Locked: even the right code is refused, from any browser at that address.
        QCOMPARE(client.join(m_live->joinCode(), QStringLiteral("Eve")).status, 429);
        QCOMPARE(Client(m_server->port()).join(m_live->joinCode(), QStringLiteral("Eve")).status, 429);
        // At 59 s the lock still holds.
        m_now += 59 * 1000;
        QCOMPARE(client.join(m_live->joinCode(), QStringLiteral("Eve")).status, 429);
        // At 61 s after the fifth wrong code the lock has ended, and the right code joins. None of
        // the refused tries added a pupil.
        m_now += 2 * 1000;
        QCOMPARE(client.join(m_live->joinCode(), QStringLiteral("Eve")).status, 200);
        QCOMPARE(m_live->pupils().size(), size_t(1));
    }

    void theSessionTokenAloneNamesThePupil()
    {
        startLive();
        Client ann(m_server->port());
        QCOMPARE(ann.join(m_live->joinCode(), QStringLiteral("Ann")).status, 200);
        const QList<QNetworkCookie> annCookies =
            ann.cookies()->cookiesForUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_server->port())));
        // One join sets exactly one cookie.
        QCOMPARE(annCookies.size(), 1);

        // Another browser without the cookie, or with a made-up one, is nobody.
        Client eve(m_server->port());
        // Without a cookie, an answer is 401.
        QCOMPARE(eve.post(QStringLiteral("/answer"), "q=1&sel=1").status, 401);
        QNetworkCookie forged = annCookies.first();
        // A forged value of the same length and shape is also 401, and question 1 stays
        // unanswered.
        forged.setValue(QByteArray(64, 'a'));
        eve.cookies()->insertCookie(forged);
        QCOMPARE(eve.post(QStringLiteral("/answer"), "q=1&sel=1").status, 401);
        QVERIFY(!m_live->pupils().front().attempt.isAnswered(1));

        // Ann's phone moves to another network: a new address, the same
        // session, and she goes on.
        RawConnection moved(m_server->port(), QStringLiteral("127.0.0.77"));
        QVERIFY(moved.isConnected());
        const QByteArray body = "q=1&sel=1";
        // The cookie is written by hand into a raw request from the new address.
        QCOMPARE(moved.exchange("POST /answer HTTP/1.1\r\nHost: x\r\nContent-Type: " + kForm +
                                "\r\nCookie: pondera_live=" + annCookies.first().value() +
                                "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body),
                 200);
        QVERIFY(m_live->pupils().front().attempt.isSelected(1, 1));
        // The original browser still works, and its answer replaces the one sent from the moved
        // address.
        QCOMPARE(ann.post(QStringLiteral("/answer"), "q=1&sel=0").status, 200);
        QVERIFY(m_live->pupils().front().attempt.isSelected(1, 0));
    }

    void finishingWritesTheRunnersResultsFileByteForByte()
    {
        // The runner: the same test, the same order, the same answers.
        TestAttempt runner = m_loaded;
        runner.StartAttempt(QStringLiteral("Pupil One"));
        for (int k = 1; k <= m_answers.size(); ++k) {
            runner.GoTo(k);
            const TestQuestion &q = *runner.currentQuestion();
            for (const QString &t : m_answers[k - 1]) {
                // True and False always sit at positions 0 and 1. For a choice question the
                // option's index is looked up and mapped through positionOf to its display
                // position. For example, if "Rome" is option 0 and positionOf[0] is 2, position 2
                // is selected. The inner loop does nothing for a true/false question.
                int position = t == QStringLiteral("True") ? 0 : (t == QStringLiteral("False") ? 1 : -1);
                for (int i = 0; i < q.optionCount && !q.isTrueFalse(); ++i)
                    if (q.options[static_cast<size_t>(i)] == t)
                        position = runner.state(k)->positionOf[static_cast<size_t>(i)];
                runner.setSelected(position, true);
            }
        }
        // Writes the runner's results file. The results, path and feedback it gives are what the
        // live side must match.
        const AttemptEnd byRunner = runner.EndAttempt(m_clock, kLocale);
        QVERIFY(byRunner.results && byRunner.results->status == ResultsStatus::Ok);
        const QString resultsPath = byRunner.results->path;
        // Twice, so that the second attempt is appended to the first.
        runner.StartAttempt(QStringLiteral("Pupil One"));
        QVERIFY(runner.EndAttempt(m_clock, kLocale).results->status == ResultsStatus::Ok);
        const QByteArray expected = fixtures::readBytes(resultsPath);
        QVERIFY(expected.contains("Score:"));
        // The file is deleted so that the live test writes it from nothing.
        QVERIFY(QFile::remove(resultsPath));

        // The same two attempts through the browser.
        startLive();
        Client client(m_server->port());
        sitOverHttp(client, QStringLiteral("Pupil One"));
        Reply r = client.post(QStringLiteral("/finish"), "passed=2");
        QCOMPARE(r.status, 200);
        QCOMPARE(r.json.value(QStringLiteral("phase")).toString(), QStringLiteral("finished"));
        QVERIFY(m_live->pupils().front().recorded);
        // The runner's feedback, once the teacher stops the test.
        m_live->stop();
        QCOMPARE(client.get(QStringLiteral("/state")).json.value(QStringLiteral("feedback")).toString(),
                 byRunner.feedback);
        QCOMPARE(m_live->pupils().front().mark.score, byRunner.mark.score);
        // A finished pupil answers no more.
        QCOMPARE(client.post(QStringLiteral("/answer"), "q=1&sel=1").status, 409);
        m_live->recordUnfinished();

        // A new live test with the same journal path and the same test. The same name can join
        // again because it belongs to a new test.
        startLive();
        Client again(m_server->port());
        QCOMPARE(again.join(m_live->joinCode(), QStringLiteral("Pupil One")).status, 200);
        QCOMPARE(again.post(QStringLiteral("/finish"), "passed=2").status, 200);
        // The two live attempts together give exactly the bytes of the two runner attempts.
        QCOMPARE(fixtures::readBytes(resultsPath), expected);
    }

    void thePageNeverLearnsTheCorrectAnswers()
    {
        startLive();
        Client client(m_server->port());
        QCOMPARE(client.join(m_live->joinCode(), QStringLiteral("Ann")).status, 200);
        // The only keys a question reply may have. None of them carries which options are correct.
        const QStringList allowed{
            QStringLiteral("name"),     QStringLiteral("test"),    QStringLiteral("phase"),
            QStringLiteral("question"), QStringLiteral("count"),   QStringLiteral("text"),
            QStringLiteral("panel"),    QStringLiteral("options"), QStringLiteral("selected"),
            QStringLiteral("note"),     QStringLiteral("picture"), QStringLiteral("fit")};
        QStringList panels;
        for (int k = 1; k <= 5; ++k) {
            const Reply r = client.post(QStringLiteral("/go"), "check=0&to=" + QByteArray::number(k));
            for (const QString &key : r.json.keys())
                QVERIFY2(allowed.contains(key), qPrintable(key));
            panels << r.json.value(QStringLiteral("panel")).toString();
            // The options come in the order the runner shows them.
            const TestQuestion &q = *m_loaded.test.question(k);
            const QJsonArray options = r.json.value(QStringLiteral("options")).toArray();
            // Each option must appear at the display position the runner's positionOf gives it.
            // True/false questions are skipped, as their two options come translated.
            for (int i = 0; i < q.optionCount && !q.isTrueFalse(); ++i)
                QCOMPARE(options[m_loaded.state(k)->positionOf[static_cast<size_t>(i)]].toString(),
                         q.options[static_cast<size_t>(i)]);
        }
        QCOMPARE(panels, (QStringList{QStringLiteral("truefalse"), QStringLiteral("single"),
                                      QStringLiteral("several"), QStringLiteral("several"),
                                      QStringLiteral("truefalse")}));
        // Question 3 tells how many answers are correct, while question 4 only says that more than
        // one may be chosen.
        const Reply told = client.post(QStringLiteral("/go"), "check=0&to=3");
        QCOMPARE(told.json.value(QStringLiteral("note")).toString(),
                 QStringLiteral("2 answers are correct."));
        const Reply notTold = client.post(QStringLiteral("/go"), "check=0&to=4");
        QCOMPARE(notTold.json.value(QStringLiteral("note")).toString(),
                 QStringLiteral("You may select more than one answer."));
    }

    void theRunnersWarningsComeBeforeMovingAndFinishing()
    {
        startLive();
        Client client(m_server->port());
        QCOMPARE(client.join(m_live->joinCode(), QStringLiteral("Ann")).status, 200);
        // Question 3: two answers are correct; three selected.
        QCOMPARE(client.post(QStringLiteral("/go"), "check=0&to=3").status, 200);
        // Question 3 has two correct answers, and three are selected.
        QCOMPARE(client.post(QStringLiteral("/answer"), "q=3&sel=0,1,2").status, 200);
        // With check=1, the move is answered with the runner's too-many warning, and the pupil
        // stays on question 3.
        Reply r = client.post(QStringLiteral("/go"), "check=1&to=4");
        QCOMPARE(r.json.value(QStringLiteral("warning")).toString(), messages::tooManyAnswers);
        QCOMPARE(m_live->pupils().front().attempt.current, 3); // "Go back" stays
        QCOMPARE(client.post(QStringLiteral("/answer"), "q=3&sel=1").status, 200);
        r = client.post(QStringLiteral("/go"), "check=1&to=4");
        QCOMPARE(r.json.value(QStringLiteral("warning")).toString(), messages::tooFewAnswers(2));
        // With check=0, the move goes through whatever the selection.
        r = client.post(QStringLiteral("/go"), "check=0&to=4"); // "Ignore"
        QCOMPARE(r.json.value(QStringLiteral("question")).toInt(), 4);

        // Finish: question 1 is the first unanswered.
        r = client.post(QStringLiteral("/finish"), "passed=0");
        QCOMPARE(r.json.value(QStringLiteral("warning")).toString(), messages::questionsUnanswered);
        QCOMPARE(r.json.value(QStringLiteral("unanswered")).toInt(), 1);
        QVERIFY(!m_live->pupils().front().finished);
        // passed=2 finishes with question 1 still unanswered.
        r = client.post(QStringLiteral("/finish"), "passed=2");
        QCOMPARE(r.json.value(QStringLiteral("phase")).toString(), QStringLiteral("finished"));
    }

    void picturesAreServedByQuestionNumber()
    {
        startLive();
        Client client(m_server->port());
        // Pictures need a session, like every other route that concerns a pupil.
        QCOMPARE(client.get(QStringLiteral("/picture/2")).status, 401);
        QCOMPARE(client.join(m_live->joinCode(), QStringLiteral("Ann")).status, 200);
        const Reply r = client.get(QStringLiteral("/picture/2"));
        QCOMPARE(r.status, 200);
        QCOMPARE(r.header("Content-Type"), QByteArray("image/bmp"));
        // The bytes served are exactly those of the picture file saved in initTestCase.
        QCOMPARE(r.body, fixtures::readBytes(PicturePath(TestFolder(m_testPath), QStringLiteral("Quiz"), 2)));
        QCOMPARE(client.get(QStringLiteral("/picture/1")).status, 404); // no picture
        QCOMPARE(client.get(QStringLiteral("/picture/6")).status, 404); // no such question
    }

    void hostileRequestsAreRefusedAndChangeNothing()
    {
        startLive();
        Client ann(m_server->port());
        QCOMPARE(ann.join(m_live->joinCode(), QStringLiteral("Ann")).status, 200);
        QCOMPARE(ann.post(QStringLiteral("/answer"), "q=1&sel=0").status, 200);
        // Taken after the one good answer, so any file that changes afterwards was changed by a
        // refused request.
        const QMap<QString, QByteArray> before = folderContents(m_dir.path());
        const QByteArray code = m_live->joinCode().toUtf8();
        const int port = m_server->port();

        // One refused request: its label, verb, path, body, Content-Type, and the status it must
        // get.
        struct Case
        {
            const char *what;
            QByteArray verb;
            QString path;
            QByteArray body;
            QByteArray type;
            int status;
        };
        const QList<Case> cases{
            {"a body over 16 KB", "POST", "/answer", "q=1&sel=1&x=" + QByteArray(20 * 1024, 'x'), kForm, 413},
            {"a body of a megabyte", "POST", "/answer", QByteArray(1024 * 1024, 'x'), kForm, 413},
            {"a broken escape", "POST", "/answer", "q=1&sel=%zz", kForm, 400},
            {"text that is not UTF-8", "POST", "/answer", "q=1&sel=%ff%fe", kForm, 400},
            {"a field twice", "POST", "/answer", "q=1&q=2&sel=1", kForm, 400},
            {"a field without a value", "POST", "/answer", "q&sel=1", kForm, 400},
            {"a position beyond the options", "POST", "/answer", "q=1&sel=2", kForm, 400},
            {"two answers to a true/false question", "POST", "/answer", "q=1&sel=0,1", kForm, 400},
            {"a question that is not there", "POST", "/answer", "q=99&sel=0", kForm, 400},
            {"a form of another kind", "POST", "/answer", "{\"q\":1}", "application/json", 415},
            {"an unknown route", "GET", "/admin", {}, {}, 404},
            {"a file by path", "GET", "/Quiz.pdt", {}, {}, 404},
            {"a picture by name", "GET", "/picture/QuizPicture%202.bmp", {}, {}, 404},
            {"picture 0", "GET", "/picture/0", {}, {}, 404},
            {"a GET where a POST belongs", "GET", "/answer", {}, {}, 405},
            {"a DELETE", "DELETE", "/state", {}, {}, 405},
            {"a name with a path", "POST", "/join", "code=" + code + "&name=..%2F..%2Fetc", kForm, 400},
            {"a name with a separator", "POST", "/join", "code=" + code + "&name=a%2Fb", kForm, 400},
            {"a name with a drive", "POST", "/join", "code=" + code + "&name=C%3A%5CWindows", kForm, 400},
            {"a name with a line end", "POST", "/join", "code=" + code + "&name=Ann%0D%0ABob", kForm, 400},
            {"a name too long", "POST", "/join", "code=" + code + "&name=" + QByteArray(61, 'a'), kForm, 400},
            {"an empty name", "POST", "/join", "code=" + code + "&name=%20%20", kForm, 400},
        };
        for (const Case &c : cases) {
            // A new Client per case. The join cases use it, so a refused name cannot touch the
            // first pupil's session. All the other cases carry that pupil's cookie, so they get
            // past the 401 to the check being tested.
            Client eve(port);
            Client &client = c.path == QStringLiteral("/join") ? eve : ann;
            const Reply r = client.send(c.verb, c.path, c.body, c.type);
            QVERIFY2(r.status == c.status,
                     qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(c.what)).arg(r.status)));
        }
        // Paths written by hand, as no browser would send them.
        const QList<QByteArray> rawPaths{"/../Quiz.pdt", "/picture/../../Quiz.pdt",
                                         "/%2e%2e/%2e%2e/etc/passwd", "/picture/2/../1", "//state"};
        for (const QByteArray &path : rawPaths) {
            const int status = rawStatus(port, "GET " + path + " HTTP/1.1\r\nHost: x\r\n\r\n");
            QVERIFY2(status == 404, qPrintable(path + ' ' + QByteArray::number(status)));
        }

        // One pupil remains, and question 1 still holds only position 0.
        QCOMPARE(m_live->pupils().size(), size_t(1));
        QVERIFY(m_live->pupils().front().attempt.isSelected(1, 0));
        QVERIFY(!m_live->pupils().front().attempt.isSelected(1, 1));
        // Nothing was written but the journal.
        QMap<QString, QByteArray> after = folderContents(m_dir.path());
        after.remove(QStringLiteral("Live test.journal"));
        QMap<QString, QByteArray> expected = before;
        expected.remove(QStringLiteral("Live test.journal"));
        QCOMPARE(after, expected);
        // And the server still serves.
        QCOMPARE(ann.get(QStringLiteral("/state")).status, 200);
    }

    void atMostTwoHundredPupilsJoin()
    {
        startLive();
        Client client(m_server->port());
        int joined = 0;
        int full = 0;
        // One Client tries 250 different names.
        for (int i = 1; i <= 250; ++i) {
            const Reply r = client.join(m_live->joinCode(), QStringLiteral("Pupil %1").arg(i));
            joined += r.status == 200;
            full += r.status == 503;
        }
        // kLiveMaxPupils joins succeed and the other 50 get 503. So the 250 tries split as 200 and
        // 50.
        QCOMPARE(joined, kLiveMaxPupils);
        QCOMPARE(full, 50);
        QCOMPARE(m_live->pupils().size(), size_t(kLiveMaxPupils));
    }

    void stoppingRecordsOrDropsTheAttemptsLeft()
    {
        // Runs twice, recording the unfinished attempts and then dropping them. cleanup at the end
        // of each pass removes the results and the journal.
        for (const bool record : {true, false}) {
            startLive();
            Client ann(m_server->port());
            Client bob(m_server->port());
            QCOMPARE(ann.join(m_live->joinCode(), QStringLiteral("Ann")).status, 200);
            QCOMPARE(bob.join(m_live->joinCode(), QStringLiteral("Bob")).status, 200);
            QCOMPARE(ann.post(QStringLiteral("/answer"), "q=1&sel=0").status, 200);
            QCOMPARE(bob.post(QStringLiteral("/finish"), "passed=2").status, 200);
            // Only the first pupil is unfinished, since the second has finished.
            QCOMPARE(m_live->unfinishedCount(), 1);
            m_live->stop();
            // After stop(), answers and new joins both get 409.
            QCOMPARE(ann.post(QStringLiteral("/answer"), "q=2&sel=0").status, 409);
            QCOMPARE(Client(m_server->port()).join(m_live->joinCode(), QStringLiteral("Cy")).status, 409);
            if (record)
                m_live->recordUnfinished();
            else
                m_live->dropUnfinished();
            QCOMPARE(m_live->unfinishedCount(), 0);
            const QString annFile =
                ResultsFilePath(TestFolder(m_testPath), QStringLiteral("Ann"), QStringLiteral("Quiz"));
            // The first pupil's results file exists only if the unfinished attempts were recorded.
            QCOMPARE(QFile::exists(annFile), record);
            if (record)
                QVERIFY(fixtures::readBytes(annFile).contains("Score:  1  out of  7 "));
            // The second pupil finished before the stop, so that file exists either way.
            QVERIFY(QFile::exists(
                ResultsFilePath(TestFolder(m_testPath), QStringLiteral("Bob"), QStringLiteral("Quiz"))));
            cleanup();
        }
    }

    void theJournalKeepsEveryAnswerAndTheTestResumesFromIt()
    {
        // Dee's results file is held elsewhere when she finishes: no waiting.
        m_loaded.resultsLockWaitMs = 0;
        startLive();
        Client ann(m_server->port());
        sitOverHttp(ann, QStringLiteral("Ann"));
        Client bob(m_server->port());
        QCOMPARE(bob.join(m_live->joinCode(), QStringLiteral("Bob")).status, 200);
        QCOMPARE(bob.post(QStringLiteral("/finish"), "passed=2").status, 200);
        // Cy answers every question and finishes: marked, with feedback.
        Client cy(m_server->port());
        sitOverHttp(cy, QStringLiteral("Cy"));
        QCOMPARE(cy.post(QStringLiteral("/finish"), "passed=2").status, 200);
        // A copy, taken before the live test is destroyed, for comparison after resuming.
        const LivePupil cyBefore = m_live->pupils()[2];
        QVERIFY(cyBefore.finished && cyBefore.recorded);
        QVERIFY(cyBefore.mark.score > 0);
        QVERIFY(!cyBefore.feedback.isEmpty());
        Client dee(m_server->port());
        QCOMPARE(dee.join(m_live->joinCode(), QStringLiteral("Dee")).status, 200);
        {
            // Held only inside this block. The fourth pupil finishes while another holder keeps
            // the results file locked.
            QLockFile elsewhere(
                ResultsFilePath(TestFolder(m_testPath), QStringLiteral("Dee"), QStringLiteral("Quiz")) +
                QStringLiteral(".lock"));
            QVERIFY(elsewhere.tryLock(0));
            QCOMPARE(dee.post(QStringLiteral("/finish"), "passed=2").status, 200);
        }
        // The fourth pupil is finished but not recorded.
        QVERIFY(!m_live->pupils()[3].recorded);
        const int port = m_server->port();
        const QString code = m_live->joinCode();
        // While this program writes the journal, no other takes it up.
        QVERIFY(!LiveTest::resume(ReadJournalFile(journalPath()), m_loaded, m_clock, journalPath(), kLocale));

        // The program stops without closing the live test.
        m_server.reset();
        const TestAttempt annBefore = m_live->pupils().front().attempt;
        m_live.reset();
        QByteArray bytes = fixtures::readBytes(journalPath());
        // A crash in the middle of a line leaves it cut short.
        QVERIFY(fixtures::writeBytes(journalPath(), bytes + "answer 12"));
        const JournalContents journal = ReadJournalFile(journalPath());
        QVERIFY(journal.valid);
        QCOMPARE(journal.path, journalPath());
        QCOMPARE(journal.port, port);
        QCOMPARE(journal.pupils.size(), 4);
        QCOMPARE(journal.unfinishedCount(), 1);

        // Resumed from the journal, the test is running again on the same port with the same code.
        m_live = LiveTest::resume(journal, m_loaded, m_clock, journalPath(), kLocale);
        QVERIFY(m_live);
        QCOMPARE(m_live->phase(), LivePhase::Running);
        QCOMPARE(m_live->port(), port);
        // The pupils still to join were given this code.
        QCOMPARE(m_live->joinCode(), code);
        const LivePupil &annAfter = m_live->pupils().front();
        QCOMPARE(annAfter.name, QStringLiteral("Ann"));
        QCOMPARE(annAfter.attempt.current, annBefore.current);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(annAfter.attempt.state(k)->selected, annBefore.state(k)->selected);
        QVERIFY(m_live->pupils()[1].finished);
        // Those who had finished keep their marks, their feedback and
        // whether their results were written.
        const LivePupil &cyAfter = m_live->pupils()[2];
        QVERIFY(cyAfter.finished && cyAfter.recorded);
        QCOMPARE(cyAfter.mark.score, cyBefore.mark.score);
        QCOMPARE(cyAfter.mark.maximum, cyBefore.mark.maximum);
        QCOMPARE(cyAfter.mark.questionsWith(QuestionOutcome::Wrong),
                 cyBefore.mark.questionsWith(QuestionOutcome::Wrong));
        QCOMPARE(cyAfter.feedback, cyBefore.feedback);
        const LivePupil &deeAfter = m_live->pupils()[3];
        QVERIFY(deeAfter.finished && !deeAfter.recorded);
        // The failed write is remembered with its message.
        QCOMPARE(deeAfter.resultsMessage, messages::cannotWrite);

        // Ann's browser comes back with its cookie and goes on; Cy's shows
        // the finished page again, its feedback waiting for the stop.
        m_server = std::make_unique<LiveServer>(*m_live);
        QVERIFY(m_server->listen(port, QHostAddress::LocalHost));
        const Reply cyState = cy.get(QStringLiteral("/state"));
        QCOMPARE(cyState.json.value(QStringLiteral("phase")).toString(), QStringLiteral("finished"));
        QVERIFY(!cyState.json.contains(QStringLiteral("feedback")));
        QVERIFY(cyState.json.value(QStringLiteral("feedbackLater")).toBool());
        Reply r = ann.get(QStringLiteral("/state"));
        QCOMPARE(r.status, 200);
        // sitOverHttp last moved to question 5, and the resumed attempt is still there.
        QCOMPARE(r.json.value(QStringLiteral("question")).toInt(), 5);
        QCOMPARE(ann.post(QStringLiteral("/answer"), "q=5&sel=1").status, 200);
        // selected is indexed from zero, so entry 4 is question 5, and its new answer at position
        // 1 is already in the journal.
        QCOMPARE(ReadJournalFile(journalPath()).pupils.front().selected[4],
                 (std::array<bool, 5>{false, true}));

        // A journal whose order does not fit the test is not resumed.
        JournalContents other = journal;
        // Order entry 1 is replaced with one that repeats position 0.
        other.order[1] = {0, 0, 1, -1, -1};
        QVERIFY(!LiveTest::resume(other, m_loaded, m_clock, QString(), kLocale));

        // Closed cleanly, the journal goes, and its claim with it.
        m_live->close();
        QVERIFY(!QFile::exists(journalPath()));
        QVERIFY(!QFile::exists(journalLockPath(journalPath())));
    }

    // Each line reaches the system as it comes, and the disk within a
    // second: one sync for however many lines came meanwhile, none when
    // none came.
    void theJournalReachesTheDiskWithinASecond()
    {
        const QString path = m_dir.filePath(QStringLiteral("Synced.journal"));
        LiveJournal journal;
        QVERIFY(journal.create(path));
        // The sync timer is found by its object name, which is also how fireTimer triggers it.
        auto *timerSync = journal.findChild<QTimer *>(QStringLiteral("TimerSync"));
        QVERIFY(timerSync);
        QCOMPARE(timerSync->interval(), LiveJournal::kSyncIntervalMs);
        // Nothing has been written yet, so no sync is due.
        QVERIFY(!timerSync->isActive());
        journal.append("pondera-live 1");
        journal.append("start");
        // Each append is in the file at once, with its own newline.
        QCOMPARE(fixtures::readBytes(path), QByteArray("pondera-live 1\nstart\n"));
        QCOMPARE(journal.syncCount(), 0);
        QVERIFY(timerSync->isActive());
        // Firing the timer makes one sync and stops the timer.
        QVERIFY(fireTimer(&journal, QStringLiteral("TimerSync")));
        QCOMPARE(journal.syncCount(), 1);
        QVERIFY(!timerSync->isActive());
        // With nothing new, firing again makes no sync.
        QVERIFY(fireTimer(&journal, QStringLiteral("TimerSync")));
        QCOMPARE(journal.syncCount(), 1);
        // Forty lines are covered by one sync.
        for (int i = 0; i < 40; ++i)
            journal.append("at " + QByteArray(64, 'a') + ' ' + QByteArray::number(i % 5 + 1));
        QVERIFY(fireTimer(&journal, QStringLiteral("TimerSync")));
        QCOMPARE(journal.syncCount(), 2);
        QVERIFY(!journal.failed());
        // The "start" line reads back as started.
        QCOMPARE(ReadJournalFile(path).started, true);

        // remove() stops the timer and deletes both the file and its lock.
        journal.remove();
        QVERIFY(!timerSync->isActive());
        QVERIFY(!QFile::exists(path));
        QVERIFY(!QFile::exists(journalLockPath(path)));
    }

    // A journal is only ever made new: a file already there, or one that
    // another running program claims, is left as it is.
    void aJournalIsNeverWrittenOver()
    {
        const QString path = m_dir.filePath(QStringLiteral("Kept.journal"));
        QVERIFY(fixtures::writeBytes(path, "pondera-live 1\njoin kept\n"));
        LiveJournal journal;
        // create refuses a file that already exists and marks the journal failed. Nothing appended
        // afterwards reaches the file.
        QVERIFY(!journal.create(path));
        QVERIFY(journal.failed());
        journal.append("start");
        QCOMPARE(fixtures::readBytes(path), QByteArray("pondera-live 1\njoin kept\n"));
        QVERIFY(QFile::remove(path));

        LiveJournal writing;
        QVERIFY(writing.create(path));
        // While one LiveJournal holds the path, it cannot be claimed and a second create is
        // refused. After remove() it can be claimed again.
        QVERIFY(!claimJournal(path));
        LiveJournal second;
        QVERIFY(!second.create(path));
        QVERIFY(QFile::exists(path));
        writing.remove();
        QVERIFY(claimJournal(path));
    }

    void journalsAreNamedByTheirStartAndListedOldestFirst()
    {
        QTemporaryDir data;
        // A UTC start of 10:31:22 and 5 ms on 4 March 2026.
        const QDateTime start(QDate(2026, 3, 4), QTime(10, 31, 22, 5), QTimeZone::utc());
        const QString first = newLiveJournalPath(data.path(), start);
        // The name is live-YYYYMMDD-HHMMSS-mmm.journal from that moment: 2026-03-04 10:31:22.005
        // gives live-20260304-103122-005.journal.
        QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("live-20260304-103122-005.journal"));
        QCOMPARE(QFileInfo(first).absolutePath(), QFileInfo(data.path()).absoluteFilePath());
        QCOMPARE(liveJournalStart(first), start);
        // The name in local time is the same journal's.
        QCOMPARE(newLiveJournalPath(data.path(), start.toLocalTime()), first);
        QVERIFY(fixtures::writeBytes(first, "pondera-live 1\n"));
        // Another live test in the same millisecond: the next free one.
        const QString second = newLiveJournalPath(data.path(), start);
        QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("live-20260304-103122-006.journal"));
        QVERIFY(fixtures::writeBytes(second, "pondera-live 1\n"));
        const QString later = QDir(data.path()).filePath(QStringLiteral("live-20260310-080000-000.journal"));
        QVERIFY(fixtures::writeBytes(later, "pondera-live 1\n"));
        // Listed first as the oldest, though no start time can be read from its name.
        const QString earlier = QDir(data.path()).filePath(QStringLiteral("Live test.journal"));
        QVERIFY(fixtures::writeBytes(earlier, "pondera-live 1\n"));
        // Neither of these is a live test's journal.
        for (const char *name : {"live-notes.journal", "live-20260304-103122-005.journal.20260305-101010",
                                 "live-20261304-103122-005.journal"})
            QVERIFY(fixtures::writeBytes(QDir(data.path()).filePath(QString::fromLatin1(name)), "x"));
        // The listing runs from the oldest start to the latest, after the journal that has no
        // start in its name.
        QCOMPARE(liveJournals(data.path()), (QStringList{earlier, first, second, later}));
        QVERIFY(!liveJournalStart(earlier).isValid());
    }

    void aPupilLetBackInGoesOnWithTheAnswersGiven()
    {
        startLive();
        const int port = m_server->port();
        Client ann(port);
        QCOMPARE(ann.join(m_live->joinCode(), QStringLiteral("Ann")).status, 200);
        QCOMPARE(ann.post(QStringLiteral("/answer"), "q=1&sel=1").status, 200);
        QCOMPARE(ann.post(QStringLiteral("/go"), "check=0&to=2").status, 200);
        QCOMPARE(ann.post(QStringLiteral("/answer"), "q=2&sel=2").status, 200);

        // Her browser is closed and the cookie goes: on another device the
        // name is still hers, and the teacher sees it asked for.
        Client borrowed(port);
        // The name is still held, so the join gets 409, and the refusal is counted for the teacher
        // to see.
        QCOMPARE(borrowed.join(m_live->joinCode(), QStringLiteral("Ann")).status, 409);
        QCOMPARE(m_live->pupils().front().nameRefusals, 1);

        // Pupils are addressed by their index, and 0 is the first.
        m_live->letBackIn(0);
        const QString wrong =
            m_live->joinCode() == QStringLiteral("1111") ? QStringLiteral("2222") : QStringLiteral("1111");
        // Being let back in does not lift the code check.
        QCOMPARE(borrowed.join(wrong, QStringLiteral("Ann")).status, 403);
        // The name matches regardless of capitals and takes over the existing attempt.
        Reply r = borrowed.join(m_live->joinCode(), QStringLiteral("ann"));
        QCOMPARE(r.status, 200);
        QVERIFY(r.header("Set-Cookie").startsWith("pondera_live="));
        // Her place and her answers, in the one attempt.
        QCOMPARE(m_live->pupils().size(), size_t(1));
        // The reply puts the pupil back on question 2 with position 2 selected, so no second
        // attempt was made.
        QCOMPARE(r.json.value(QStringLiteral("question")).toInt(), 2);
        QCOMPARE(r.json.value(QStringLiteral("selected")).toArray()[2].toBool(), true);
        QVERIFY(m_live->pupils().front().attempt.isSelected(1, 1));
        // The permission is used up by the join.
        QVERIFY(!m_live->pupils().front().letBackIn);

        // The lost session opens nothing now, and the name is hers alone again.
        QCOMPARE(ann.get(QStringLiteral("/state")).status, 401);
        QCOMPARE(Client(port).join(m_live->joinCode(), QStringLiteral("Ann")).status, 409);

        // She finishes on the new device; the journal follows her there.
        QCOMPARE(borrowed.post(QStringLiteral("/answer"), "q=3&sel=0").status, 200);
        QCOMPARE(borrowed.post(QStringLiteral("/finish"), "passed=2").status, 200);
        const LivePupil &p = m_live->pupils().front();
        QVERIFY(p.finished && p.recorded);
        const JournalContents journal = ReadJournalFile(journalPath());
        QCOMPARE(journal.pupils.size(), 1);
        // The journal follows the new session's token hash, and it holds the answers from both
        // devices.
        QCOMPARE(journal.pupils.front().tokenHash, p.tokenHash);
        QVERIFY(journal.pupils.front().finished);
        // selected[0] is question 1, position 1. selected[2] is question 3, position 0.
        QCOMPARE(journal.pupils.front().selected[0], (std::array<bool, 5>{false, true}));
        QCOMPARE(journal.pupils.front().selected[2], (std::array<bool, 5>{true}));
    }

    void namesThatLookTheSameAreOneName()
    {
        startLive();
        const int port = m_server->port();
        Client first(port);
        // Blanks are trimmed at both ends, and a no-break space with a space collapses to one
        // space, giving "Ann Lee".
        QCOMPARE(first.join(m_live->joinCode(), QStringLiteral("  Ann\u00A0 Lee ")).status, 200);
        QCOMPARE(m_live->pupils().front().name, QStringLiteral("Ann Lee"));
        // Each of these normalizes to the same name and must get 409.
        const QStringList lookalikes{
            QStringLiteral("Ann Lee"),       QStringLiteral("Ann  Lee"),
            QStringLiteral(" Ann Lee"),      QStringLiteral("Ann\u00A0Lee"),
            QStringLiteral("\uFF21nn Lee"),  // a full-width capital
            QStringLiteral("ANN LEE\u2003"), // an em space
            QStringLiteral("Ann\u202FLee"),  // a narrow no-break space
        };
        for (const QString &name : lookalikes) {
            Client c(port);
            QVERIFY2(c.join(m_live->joinCode(), name).status == 409, qPrintable(name));
        }
        QCOMPARE(m_live->pupils().size(), size_t(1));
        // Blanks inside a name stay one; other characters are not blanks.
        QCOMPARE(acceptedPupilName(QStringLiteral("\tAnn")), QString());
        // Two no-break spaces become one space, and the trailing blanks are trimmed.
        QCOMPARE(acceptedPupilName(QStringLiteral("Jo\u00A0\u00A0Smith  ")), QStringLiteral("Jo Smith"));

        // The name is looked at only after the code: a bad name with a
        // wrong code is a wrong code, and with the right one says nothing
        // of the code.
        Client eve(port);
        const QString wrong =
            m_live->joinCode() == QStringLiteral("1111") ? QStringLiteral("2222") : QStringLiteral("1111");
        // A wrong code is answered as a wrong code whatever the name.
        QCOMPARE(eve.join(wrong, QStringLiteral("a/b")).status, 403);
        // With the right code the bad name gets 400, and its error never mentions the code.
        const Reply bad = eve.join(m_live->joinCode(), QStringLiteral("a/b"));
        QCOMPARE(bad.status, 400);
        QVERIFY(!bad.json.value(QStringLiteral("error")).toString().contains(QStringLiteral("code")));
    }

    void feedbackWaitsForTheStopUnlessTheTeacherSaysSo()
    {
        startLive();
        Client ann(m_server->port());
        sitOverHttp(ann, QStringLiteral("Ann"));
        Reply r = ann.post(QStringLiteral("/finish"), "passed=2");
        QCOMPARE(r.json.value(QStringLiteral("phase")).toString(), QStringLiteral("finished"));
        // The finishing reply holds back the feedback and says that it will come later.
        QVERIFY(!r.json.contains(QStringLiteral("feedback")));
        QVERIFY(r.json.value(QStringLiteral("feedbackLater")).toBool());
        const QString feedback = m_live->pupils().front().feedback;
        QVERIFY(!feedback.isEmpty());
        QVERIFY(!ann.get(QStringLiteral("/state")).json.contains(QStringLiteral("feedback")));

        // Stop: her page, asking again, gets it.
        m_live->stop();
        r = ann.get(QStringLiteral("/state"));
        QCOMPARE(r.json.value(QStringLiteral("feedback")).toString(), feedback);
        QVERIFY(!r.json.contains(QStringLiteral("feedbackLater")));

        // With the box ticked, each pupil has it on finishing, and a resumed
        // test keeps the choice.
        m_live->close();
        startLive();
        // Feedback at once is turned on before anyone finishes, and the journal keeps the choice.
        m_live->setFeedbackAtOnce(true);
        Client bob(m_server->port());
        sitOverHttp(bob, QStringLiteral("Bob"));
        r = bob.post(QStringLiteral("/finish"), "passed=2");
        QCOMPARE(r.json.value(QStringLiteral("feedback")).toString(), m_live->pupils().front().feedback);
        QVERIFY(ReadJournalFile(journalPath()).feedbackAtOnce);
    }

    void wrongCodesFromManyAddressesPauseJoining()
    {
        startLive();
        const int port = m_server->port();
        const QString wrong =
            m_live->joinCode() == QStringLiteral("1111") ? QStringLiteral("2222") : QStringLiteral("1111");
        // Counts guesses so that each one gets an address of its own.
        int next = 0;
        // Each guess from an address of its own, as a guesser with many would.
        auto joinFrom = [&](const QString &code, const QString &name) {
            ++next;
            RawConnection c(port, QStringLiteral("127.0.%1.%2").arg(1 + next / 200).arg(2 + next % 200));
            return c.exchange(joinRequest(code, name));
        };
        // A minute's budget spread over more than a minute pauses nothing.
        for (int i = 0; i < kLiveWrongCodesPerMinute; ++i)
            QCOMPARE(joinFrom(wrong, QStringLiteral("Eve")), 403);
        // The 61 s gap puts the second batch in a new minute, so the limit is not passed.
        m_now += 61 * 1000;
        for (int i = 0; i < kLiveWrongCodesPerMinute; ++i)
            QCOMPARE(joinFrom(wrong, QStringLiteral("Eve")), 403);
        QVERIFY(!m_live->guessingSuspected());
        // One more within the minute: joining pauses for everyone, the right
        // code too, so that no guess is answered.
        QCOMPARE(joinFrom(wrong, QStringLiteral("Eve")), 429);
        QVERIFY(m_live->guessingSuspected());
        QVERIFY(m_live->joiningPaused());
        // During the pause even the right code gets 429, and nobody joins.
        QCOMPARE(joinFrom(m_live->joinCode(), QStringLiteral("Ann")), 429);
        QVERIFY(m_live->pupils().empty());
        // One millisecond past the pause, joining works again.
        m_now += kLiveGuessPauseMs + 1;
        QVERIFY(!m_live->joiningPaused());
        QCOMPARE(joinFrom(m_live->joinCode(), QStringLiteral("Ann")), 200);
        // The teacher is told until a new code is given; the old one is done.
        QVERIFY(m_live->guessingSuspected());
        const QString old = m_live->joinCode();
        m_live->newCode();
        QVERIFY(!m_live->guessingSuspected());
        QVERIFY(m_live->joinCode() != old);
        // The old code now gets 403 like any wrong code.
        QCOMPARE(joinFrom(old, QStringLiteral("Bob")), 403);
        QCOMPARE(joinFrom(m_live->joinCode(), QStringLiteral("Bob")), 200);
        // The journal records the new code, so a resumed test keeps it.
        QCOMPARE(ReadJournalFile(journalPath()).code, m_live->joinCode());
    }

    void aSlowClientIsCutAtItsDeadlineWhileAnotherJoins()
    {
        startLive();
        const int port = m_server->port();
        // One header line, and then nothing.
        RawConnection slow(port, QStringLiteral("127.0.0.20"));
        // The header is never finished.
        slow.write("POST /join HTTP/1.1\r\nHost: x\r\n");
        // A whole header, and a body that trickles.
        RawConnection trickle(port, QStringLiteral("127.0.0.21"));
        // The last six bytes of the body are left off.
        trickle.write(joinRequest(m_live->joinCode(), QStringLiteral("Cy")).chopped(6));
        // Waits until the server has registered both connections.
        QTRY_COMPARE(m_server->openConnections(), 2);

        // Meanwhile a pupil joins and answers.
        Client ann(port);
        QCOMPARE(ann.join(m_live->joinCode(), QStringLiteral("Ann")).status, 200);

        // One millisecond past the header deadline: the connection whose header is unfinished is
        // cut.
        m_now += kLiveHeaderDeadlineMs + 1;
        QVERIFY(fireTimer(m_server.get(), QStringLiteral("TimerDeadline")));
        QVERIFY(slow.closedByServer());
        // The whole header came in time: the body has longer.
        QVERIFY(trickle.isConnected());
        // The clock is now one millisecond past the whole-request deadline, so the trickling body
        // is cut too, and that pupil never joined.
        m_now += kLiveRequestDeadlineMs - kLiveHeaderDeadlineMs;
        QVERIFY(fireTimer(m_server.get(), QStringLiteral("TimerDeadline")));
        QVERIFY(trickle.closedByServer());
        QCOMPARE(m_live->pupils().size(), size_t(1));
        QCOMPARE(ann.post(QStringLiteral("/answer"), "q=1&sel=0").status, 200);

        // A request that comes whole in time is answered.
        RawConnection prompt(port, QStringLiteral("127.0.0.22"));
        QCOMPARE(prompt.exchange(joinRequest(m_live->joinCode(), QStringLiteral("Dee"))), 200);
    }

    void anAddressHoldsOnlyAFewConnections()
    {
        startLive();
        const int port = m_server->port();
        // A greedy address fills its share with requests it never ends: one
        // more from it is turned away.
        std::vector<std::unique_ptr<RawConnection>> greedy;
        for (int i = 0; i < kLiveConnectionsPerAddress; ++i) {
            greedy.push_back(std::make_unique<RawConnection>(port, QStringLiteral("127.0.0.30")));
            // A request line without its end, so each connection stays open.
            greedy.back()->write("GET / HTTP/1.1\r\n");
        }
        // Waits until every one of them has been accepted.
        QTRY_COMPARE(m_server->openConnections(), kLiveConnectionsPerAddress);
        // One more from the same address is closed at once, and the count stays at the limit.
        RawConnection more(port, QStringLiteral("127.0.0.30"));
        QVERIFY(more.closedByServer());
        QCOMPARE(m_server->openConnections(), kLiveConnectionsPerAddress);

        // A browser's kept-alive connections, idle, make room for its new
        // one: the one idle longest goes.
        std::vector<std::unique_ptr<RawConnection>> browser;
        for (int i = 0; i < kLiveConnectionsPerAddress; ++i) {
            browser.push_back(std::make_unique<RawConnection>(port, QStringLiteral("127.0.0.31")));
            // Each connection completes a request and then sits idle.
            QCOMPARE(browser.back()->exchange("GET /live.css HTTP/1.1\r\nHost: x\r\n\r\n"), 200);
            // Each connection goes idle 100 ms after the one before it, so the first has been idle
            // the longest.
            m_now += 100;
        }
        RawConnection next(port, QStringLiteral("127.0.0.31"));
        // A new connection from this full address is served, and the longest-idle one is closed to
        // make room.
        QCOMPARE(next.exchange("GET /live.js HTTP/1.1\r\nHost: x\r\n\r\n"), 200);
        QVERIFY(browser.front()->closedByServer());
        for (size_t i = 1; i < browser.size(); ++i)
            QVERIFY(browser[i]->isConnected());

        // Other addresses come in as before.
        Client ann(port);
        QCOMPARE(ann.join(m_live->joinCode(), QStringLiteral("Ann")).status, 200);
    }

    void aPupilGetsInWhenEveryPlaceIsHeld()
    {
        startLive();
        const int port = m_server->port();
        // Slow clients from many addresses hold every place, each with a
        // request it never ends.
        std::vector<std::unique_ptr<RawConnection>> slow;
        for (int i = 0; i < kLiveMaxConnections; ++i) {
            const int a = i / kLiveConnectionsPerAddress;
            slow.push_back(std::make_unique<RawConnection>(port, QStringLiteral("127.0.3.%1").arg(1 + a)));
            slow.back()->write("POST /join HTTP/1.1\r\n");
        }
        QTRY_COMPARE(m_server->openConnections(), kLiveMaxConnections);
        // After two seconds every held connection counts as slow.
        m_now += 2000;

        // A pupil still gets in: the slowest gives way.
        Client ann(port);
        // The new pupil is served, and exactly one slow connection is cut for it.
        QCOMPARE(ann.join(m_live->joinCode(), QStringLiteral("Ann")).status, 200);
        const auto cut = [&slow] {
            return std::count_if(slow.begin(), slow.end(), [](const auto &c) { return !c->isConnected(); });
        };
        QTRY_COMPARE(cut(), 1);
        QCOMPARE(m_server->openConnections(), kLiveMaxConnections);

        // A slow address asking for more pushes nobody out: it is turned
        // away, and the next waits in the system's queue until the
        // deadline frees places.
        RawConnection again(port, QStringLiteral("127.0.3.1"));
        // This address already holds its share, so the new connection is closed and nobody is
        // pushed out.
        QVERIFY(again.closedByServer());
        RawConnection later(port, QStringLiteral("127.0.3.1"));
        // This connection waits in the listen queue with its request already sent.
        later.write("GET /live.css HTTP/1.1\r\nHost: x\r\n\r\n");
        // Passing the header deadline cuts the unfinished connections. The queued connection then
        // gets in, and its response is read without writing again.
        m_now += kLiveHeaderDeadlineMs;
        QVERIFY(fireTimer(m_server.get(), QStringLiteral("TimerDeadline")));
        QCOMPARE(later.readResponse(), 200);
        // Ann's connection, answered, was never the one to go.
        QCOMPARE(ann.post(QStringLiteral("/answer"), "q=1&sel=0").status, 200);
    }

    void aConnectionIsClosedWhenAskedAndHeadHasNoBody()
    {
        startLive();
        const int port = m_server->port();
        RawConnection page(port);
        QCOMPARE(page.exchange("GET / HTTP/1.1\r\nHost: x\r\n\r\n"), 200);
        const QByteArray length = page.header("Content-Length");
        QVERIFY(length.toInt() > 0);
        // HEAD: the same headers, no body; the connection goes on to the next.
        QCOMPARE(page.exchange("HEAD / HTTP/1.1\r\nHost: x\r\n\r\n", false), 200);
        QCOMPARE(page.header("Content-Length"), length);
        QVERIFY(page.header("Content-Type").startsWith("text/html"));
        QCOMPARE(page.exchange("GET /live.css HTTP/1.1\r\nHost: x\r\n\r\n"), 200);
        QVERIFY(page.body.contains("{"));

        // An explicit close in either case, or HTTP/1.0 with no Connection header, must all end
        // the connection.
        const QList<QByteArray> closing{
            "GET /live.css HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
            "GET /live.css HTTP/1.0\r\n\r\n",
            "GET /state HTTP/1.1\r\nHost: x\r\nConnection: Close\r\n\r\n",
        };
        for (const QByteArray &request : closing) {
            RawConnection c(port);
            // Any status will do. /state without a cookie is 401.
            QVERIFY(c.exchange(request) > 0);
            QCOMPARE(c.header("Connection"), QByteArray("close"));
            QVERIFY2(c.closedByServer(), request.constData());
            // Nothing follows the response before the close.
            QVERIFY(c.rest().isEmpty());
        }
        // Only the first RawConnection of this slot is left open.
        QTRY_COMPARE(m_server->openConnections(), 1);
    }

    void serverListensOnlyWhileOpen()
    {
        startLive();
        const int port = m_server->port();
        QVERIFY(port >= kLiveFirstPort);
        // The next server finds the next free port.
        LiveServer second(*m_live);
        // Started while the first server still holds its port, so it takes a later free port.
        QVERIFY(second.listen(0, QHostAddress::LocalHost));
        QVERIFY(second.port() > port);
        second.close();
        m_server->close();
        QVERIFY(!m_server->isListening());
        // Once closed, nothing listens on the port, and the connection fails with -1.
        QCOMPARE(rawStatus(port, "GET / HTTP/1.1\r\nHost: x\r\n\r\n"), -1);
    }
};

QTEST_MAIN(LiveServerTest)
#include "test_liveserver.moc"
