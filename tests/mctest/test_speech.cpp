// The language a text is said in: the interface's, English, or the one a
// pupil's browser asks for, when the program has a translation into it.
#include "mctest/speech.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace {

// The folder holds a Spanish translation (pondera_es.qm) and no other.
const QString kTranslations = QStringLiteral(PONDERA_TEST_I18N);

// The interface's language in a test: every text marked, so that it shows.
class MarkingTranslator : public QTranslator
{
public:
    // Ignores the context and the disambiguation and puts a marker before the source text, so any
    // text said through the application's installed translators can be told apart in a comparison.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("<interface> ") + QString::fromUtf8(source);
    }
    // QCoreApplication::installTranslator returns false for a translator that reports itself
    // empty, and the test checks that return value, so this one always claims to have content.
    bool isEmpty() const override { return false; }
};

} // namespace

// Checks two things: which language code PageLanguages picks from an Accept-Language header, and
// how each Speech says a text.
class SpeechTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a header with the code expected back; an empty QString stands for the
    // teacher's language. For example, "en;q=0.5, es;q=0.8" gives "es" because 0.8 is the higher
    // weight, although English comes first.
    void theBrowsersLanguageWhenThereIsATranslation_data()
    {
        QTest::addColumn<QByteArray>("acceptLanguage");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Spanish of Spain") << QByteArray("es-ES,es;q=0.9") << QStringLiteral("es");
        QTest::newRow("Mexican, with an underscore") << QByteArray("es_MX") << QStringLiteral("es");
        QTest::newRow("capitals") << QByteArray("ES") << QStringLiteral("es");
        QTest::newRow("English") << QByteArray("en") << QStringLiteral("en");
        QTest::newRow("British English") << QByteArray("en-GB,en;q=0.9") << QStringLiteral("en");
        QTest::newRow("the weights decide, not the order")
            << QByteArray("en;q=0.5, es;q=0.8") << QStringLiteral("es");
        QTest::newRow("a language without a translation is passed over")
            << QByteArray("fr-FR,fr;q=0.9,es;q=0.7") << QStringLiteral("es");
        QTest::newRow("a weight of 0 is a language not wanted")
            << QByteArray("es;q=0, en") << QStringLiteral("en");
        QTest::newRow("only languages without a translation: the teacher's")
            << QByteArray("fr-FR,it;q=0.5") << QString();
        QTest::newRow("any language: the teacher's") << QByteArray("*") << QString();
        QTest::newRow("no header: the teacher's") << QByteArray() << QString();
        // A weight that does not read as a number leaves Spanish unwanted, and nothing else is
        // asked for, so the teacher's language is chosen.
        QTest::newRow("a bad weight counts as not wanted") << QByteArray("es;q=x") << QString();
        // Tags with path characters never match the Spanish translation file, even though they end
        // in "es".
        QTest::newRow("a path is no language") << QByteArray("../es, ./es") << QString();
    }
    void theBrowsersLanguageWhenThereIsATranslation()
    {
        QFETCH(QByteArray, acceptLanguage);
        QFETCH(QString, chosen);
        // Each row builds a fresh PageLanguages from the folder, so no choice carries over from
        // one row to the next.
        QCOMPARE(PageLanguages(kTranslations).choose(acceptLanguage), chosen);
    }

    void eachSpeechSaysTheTextsItsOwnWay()
    {
        const PageLanguages languages(kTranslations);
        MarkingTranslator interface;
        // The marking translator stands in for the interface's language; only the speeches that
        // follow the application's translators should show its marker.
        QVERIFY(QCoreApplication::installTranslator(&interface));
        const auto say = [](const Speech &speech) { return speech.translate("LivePage", "Join the test"); };
        // The Spanish speech takes its text from the translation file and is not affected by the
        // installed marking translator.
        QCOMPARE(say(languages.speech(QStringLiteral("es"))), QStringLiteral("Unirse a la prueba"));
        QCOMPARE(say(languages.speech(QStringLiteral("en"))), QStringLiteral("Join the test"));
        QCOMPARE(say(Speech::english()), QStringLiteral("Join the test"));
        // The teacher's language: the translations the application has.
        QCOMPARE(say(languages.speech(QString())), QStringLiteral("<interface> Join the test"));
        // A default-built Speech says texts through the application's translators, as the
        // empty-language speech does.
        QCOMPARE(say(Speech()), QStringLiteral("<interface> Join the test"));
        QCoreApplication::removeTranslator(&interface);
        // With the marking translator removed and no other installed, the default speech gives the
        // source text unchanged.
        QCOMPARE(say(Speech()), QStringLiteral("Join the test"));

        // A text the translation lacks is said in English, never left empty.
        QCOMPARE(languages.speech(QStringLiteral("es")).translate("LivePage", "No such text"),
                 QStringLiteral("No such text"));
        // The third argument is the disambiguation; the Spanish translation turns the source "en"
        // into "es", so a page can state its own language code through translation.
        QCOMPARE(languages.speech(QStringLiteral("es"))
                     .translate("LivePage", "en", "the code of the page's language: fr, de, es"),
                 QStringLiteral("es"));
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, which installTranslator needs.
QTEST_GUILESS_MAIN(SpeechTest)
#include "test_speech.moc"
