// The interface's language: which one is spoken, the user's choice kept in
// the user's own settings, and the translations built with the program.
#include "shell/language.h"
#include "shell/sharedstate.h"
#include "shell/viewsettings.h"
#include "support/scriptedprompts.h"
#include "support/testseams.h"

#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Reads a file's bytes whole; a file that cannot be opened reads as empty, so the comparison that
// follows fails instead of the test stopping here.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces a file's contents. QVERIFY returns only from this helper, so a failed open records a
// failure while the calling test goes on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a stored choice and a system locale with the expected language. The fallback
    // order is the choice if it is offered, then the system's language, then English.
    void theLanguageSpoken_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("the user's choice") << "fr"
                                           << "en_GB"
                                           << "fr";
        // An empty choice means never chosen. de_AT gives de, so only the language part of the
        // locale counts.
        QTest::newRow("the system's, whatever its country") << ""
                                                            << "de_AT"
                                                            << "de";
        QTest::newRow("a choice Pondera lacks: the system's") << "it"
                                                              << "es_MX"
                                                              << "es";
        QTest::newRow("a system language Pondera lacks: English") << ""
                                                                  << "ja_JP"
                                                                  << "en";
        // A choice of English wins even over a system language that is offered.
        QTest::newRow("English chosen on a French system") << "en"
                                                           << "fr_FR"
                                                           << "en";
    }
    void theLanguageSpoken()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, system);
        QFETCH(QString, spoken);
        QCOMPARE(interfaceLanguageFor(chosen, QLocale(system)), spoken);
    }

    void theChoiceIsKeptInTheUsersOwnFile()
    {
        QTemporaryDir dir;
        ViewSettings view;
        // The settings file sits in a temporary folder, so the real user file is never touched.
        view.file = viewSettingsFile(dir.path());
        // Never chosen: the file is as it always was.
        QVERIFY(WriteViewSettings(view));
        // With no language set, no language line is written at all.
        QCOMPARE(readAll(view.file), QByteArray("fullScreen=0\n"));
        view.language = QStringLiteral("de");
        QVERIFY(WriteViewSettings(view));
        QCOMPARE(readAll(view.file), QByteArray("fullScreen=0\nlanguage=de\n"));
        QCOMPARE(chosenInterfaceLanguage(dir.path()), QStringLiteral("de"));
        // Anything but a few letters is not a language.
        writeAll(view.file, "fullScreen=1\nlanguage=../../etc\n");
        // The whole value is refused and nothing is returned, even though the rest of the file
        // reads fine.
        QCOMPARE(chosenInterfaceLanguage(dir.path()), QString());
        writeAll(view.file, "language=ES\r\n");
        // The trailing carriage return is ignored and the code is lowercased, so ES becomes es.
        QCOMPARE(chosenInterfaceLanguage(dir.path()), QStringLiteral("es"));
    }

    void theMenuTicksTheLanguageAndKeepsAChoice()
    {
        QTemporaryDir dir;
        ScriptedRandom random{{0.5}};
        RecordingSoundPlayer sound;
        FixedClock clock{QDateTime(QDate(2026, 12, 14), QTime(9, 0))};
        SharedState state(random, sound, clock);
        ScriptedPrompts prompts;
        state.prompts = &prompts;
        // The file does not exist yet; the check after choosing French again relies on this to
        // show that nothing was written.
        state.view.file = viewSettingsFile(dir.path());
        state.view.language = QStringLiteral("fr");
        QMainWindow window;
        QMenu *options = window.menuBar()->addMenu(QStringLiteral("&Options"));
        QMenu *menu = addLanguageMenu(options, state, &window);
        QStringList names, ticked;
        for (QAction *a : menu->actions()) {
            names << a->text();
            if (a->isChecked())
                ticked << a->text();
        }
        // The order is fixed, English first, and each language is named in its own tongue; the
        // indexes triggered below depend on it.
        QCOMPARE(names, (QStringList{QStringLiteral("English"), QStringLiteral("Fran\u00e7ais"),
                                     QStringLiteral("Deutsch"), QStringLiteral("Espa\u00f1ol")}));
        QCOMPARE(ticked, QStringList{QStringLiteral("Fran\u00e7ais")});
        // The language ticked is the one spoken: choosing it again changes nothing.
        menu->actions().at(1)->trigger();
        QVERIFY(prompts.messages.isEmpty());
        QVERIFY(!QFile::exists(state.view.file));
        // Index 2 is Deutsch, a real change from the French already spoken.
        menu->actions().at(2)->trigger();
        QCOMPARE(state.view.language, QStringLiteral("de"));
        // The choice is saved at once, in the same two-line form WriteViewSettings produced above.
        QCOMPARE(readAll(state.view.file), QByteArray("fullScreen=0\nlanguage=de\n"));
        // Exactly one message follows a change, where a repeated choice gave none.
        QCOMPARE(prompts.messages.size(), 1);
    }

    // The translations compiled with the program say the program's texts in
    // their languages.
    void theTranslationsAreBuilt_data()
    {
        // Each row gives a code and the expected translation of "&Language" in the Language
        // context.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("language");
        QTest::newRow("fr") << "fr"
                            << "&Langue";
        QTest::newRow("de") << "de"
                            << "&Sprache";
        QTest::newRow("es") << "es"
                            << "&Idioma";
    }
    void theTranslationsAreBuilt()
    {
        QFETCH(QString, code);
        QFETCH(QString, language);
        QTranslator translator;
        // Loading fails if pondera_<code>.qm is absent from the build's folder, so a missing file
        // fails here instead of showing up as an empty translation.
        QVERIFY(translator.load(QStringLiteral(PONDERA_QM_DIR "/pondera_") + code + QStringLiteral(".qm")));
        QCOMPARE(translator.translate("Language", "&Language"), language);
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestLanguage)
#include "test_language.moc"
