/*
 * Entry point: picks the kind of Qt application the arguments need, installs the interface
 * language, then parses the options. The commands that print and quit are tried in a fixed order
 * (--check, --results, --print-pdf, --import, --export, --prepare); the first one set runs alone
 * and returns its exit code, 2 for a wrong command line. Otherwise the port, --live and --class
 * are checked before any window exists. An Application then resumes a live test, starts a live
 * test or class game, opens the file given, or shows the start window, and the event loop runs.
 */
#include "app/application.h"
#include "app/checkcommand.h"
#include "app/importcommand.h"
#include "app/preparecommand.h"
#include "app/printcommand.h"
#include "app/resultscommand.h"
#include "questions/exchangeformats.h"
#include "questions/questionimport.h"
#include "shell/language.h"
#include "shell/userfolders.h"
#include "widgets/uikit.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <memory>
#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// The command line's messages to people; what it prints for programs (the
// JSON of --check, the CSV of --results) is never translated.
struct CommandLine
{
    // Gives the struct a tr() under the CommandLine context, the same context the command code
    // passes to translate().
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// --help, --version, --check, --results, --prepare, --import and --export
// print and quit: they need no display.
bool printsAndQuits(int argc, char *argv[])
{
    // Any argument in any position counts, and these options match only when written exactly.
    for (int i = 1; i < argc; ++i) {
        for (const char *option :
             {"--check", "--results", "--prepare", "--help", "-h", "--help-all", "-?", "--version", "-v"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
        // These two take a value, so the "--import=SOURCE" form is matched as well as the bare
        // option.
        for (const char *option : {"--import", "--export"})
            if (std::strcmp(argv[i], option) == 0 ||
                (std::strncmp(argv[i], option, std::strlen(option)) == 0 &&
                 argv[i][std::strlen(option)] == '='))
                return true;
    }
    return false;
}

// --print-pdf draws with fonts, so it needs the GUI library, but no display.
bool printsPdf(int argc, char *argv[])
{
    // 12 is the length of "--print-pdf=", so the form carrying its value matches too.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--print-pdf") == 0 || std::strncmp(argv[i], "--print-pdf=", 12) == 0)
            return true;
    return false;
}

// What a command gives: its bytes on standard output exactly as they are
// (CR LF kept), or its error on standard error. Output that cannot be
// written (a full disk behind a redirection) is an error too, never a
// success with a short file.
int giveOutput(int exitCode, const QString &error, const QByteArray &bytes)
{
    // A failed command writes only its error; not one byte reaches standard output.
    if (exitCode != 0) {
        QTextStream(stderr) << error << '\n';
        return exitCode;
    }
#ifdef Q_OS_WIN
    // Binary mode keeps the Windows C runtime from turning each LF into CR LF, which would add a
    // second CR to lines already ending in CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const size_t written = std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    // A short write and a failing flush both count, since a redirected output may only report its
    // failure on flush.
    if (std::fflush(stdout) != 0 || written != static_cast<size_t>(bytes.size())) {
        QTextStream(stderr) << "pondera: " << CommandLine::tr("the output could not be written") << '\n';
        return 1;
    }
    return 0;
}

// The one file a command works on; false, having said what the command
// needs, when there is not exactly one.
bool oneFile(const QCommandLineParser &parser, const QString &needs, QString &file)
{
    const QStringList files = parser.positionalArguments();
    // Zero files and two or more are both refused.
    if (files.size() != 1) {
        QTextStream(stderr) << "pondera: " << needs << '\n';
        return false;
    }
    file = files.first();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    std::unique_ptr<QCoreApplication> app;
    // --print-pdf is looked for first, so it gets a QGuiApplication even beside other options; a
    // command that only prints gets a QCoreApplication, and anything that may open windows gets a
    // QApplication.
    if (printsPdf(argc, argv)) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
        // Without a display, the fonts are had from the system all the same.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else if (printsAndQuits(argc, argv))
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pondera"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PONDERA_VERSION));
    // The interface speaks the user's chosen language, or the system's, from
    // the first text on: the command line's messages too.
    installInterfaceLanguage(interfaceLanguageFor(chosenInterfaceLanguage(UserLocations::standard().config)));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        CommandLine::tr("Pondera: quiz games and multiple-choice tests for the classroom."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption check(
        QStringLiteral("check"), CommandLine::tr("Check the given files as the program reads them and print "
                                                 "one line of JSON for each."));
    parser.addOption(check);
    const QCommandLineOption tests(
        QStringLiteral("tests"),
        CommandLine::tr("Open the file in the test runner, even a game question file."));
    parser.addOption(tests);
    const QCommandLineOption live(
        QStringLiteral("live"),
        CommandLine::tr("Open the test in the test runner with its live test: the class "
                        "sits it in their browsers."));
    parser.addOption(live);
    const QCommandLineOption classGame(
        QStringLiteral("class"),
        CommandLine::tr("Open the game question file in the game given by --game with the class's lobby: "
                        "the class plays together from their own devices."));
    parser.addOption(classGame);
    const QCommandLineOption gameName(QStringLiteral("game"),
                                      CommandLine::tr("The game the class plays: millionaire or vuz."),
                                      QStringLiteral("GAME"));
    parser.addOption(gameName);
    const QCommandLineOption port(
        QStringLiteral("port"),
        CommandLine::tr("The port of the live test or the class game (the first free from 8400 when not "
                        "given)."),
        QStringLiteral("N"));
    parser.addOption(port);
    const QCommandLineOption results(QStringLiteral("results"),
                                     CommandLine::tr("Print the class's results at the given test as CSV."));
    parser.addOption(results);
    const QCommandLineOption printPdf(
        QStringLiteral("print-pdf"),
        CommandLine::tr(
            "Print the given game question file or test, as the editors print it, to a PDF file."),
        QStringLiteral("OUT.pdf"));
    parser.addOption(printPdf);
    const QCommandLineOption prepare(
        QStringLiteral("prepare"),
        CommandLine::tr("Make this user's settings file, Data folder and copy of the "
                        "samples as a start would, print where they are, and quit."));
    parser.addOption(prepare);
    const QCommandLineOption importOption(
        QStringLiteral("import"),
        CommandLine::tr("Import the questions of a %1 file into a new game question file (OUT.pdg) or test "
                        "(OUT.pdt), given after it; print what was left out and why.")
            .arg(importFormatNames()),
        QStringLiteral("SOURCE"));
    parser.addOption(importOption);
    const QCommandLineOption closestLetters(
        QStringLiteral("closest-letters"),
        CommandLine::tr("With --import: replace what a Pondera file cannot store with the closest letter, "
                        "instead of leaving the question out."));
    parser.addOption(closestLetters);
    const QCommandLineOption levelOption(
        QStringLiteral("level"),
        CommandLine::tr("With --import into a game question file: the level (easy, medium or difficult) of "
                        "the questions whose file gives none; easy when not given."),
        QStringLiteral("LEVEL"));
    parser.addOption(levelOption);
    const QCommandLineOption exportOption(
        QStringLiteral("export"),
        CommandLine::tr("Write the given game question file or test to standard output as %1.")
            .arg(exportCommandHelp()),
        QStringLiteral("FORMAT"));
    parser.addOption(exportOption);
    parser.addPositionalArgument(QStringLiteral("files"),
                                 CommandLine::tr("A file to open, or the files to check."),
                                 QStringLiteral("[FILE...]"));
    // process() prints help or the version and quits by itself, and stops with an error on an
    // unknown option.
    parser.process(*app);

    // With --check set, every other command option is ignored; the exit code is 2 with no file, 1
    // when any file did not open, and 0 when all did.
    if (parser.isSet(check)) {
        const QStringList files = parser.positionalArguments();
        if (files.isEmpty()) {
            QTextStream(stderr) << "pondera: " << CommandLine::tr("--check needs at least one file") << '\n';
            return 2;
        }
        const CheckReport report = checkFiles(files);
        QTextStream out(stdout);
        for (const QString &line : report.lines)
            out << line << '\n';
        return report.allOpened ? 0 : 1;
    }

    QString file;
    // Each command below runs only when no earlier one is set, and each takes exactly one
    // positional file.
    if (parser.isSet(results)) {
        if (!oneFile(parser, CommandLine::tr("--results needs one test file"), file))
            return 2;
        const ResultsCommandOutput output = resultsCommand(file);
        return giveOutput(output.exitCode, output.error, output.csv);
    }

    if (parser.isSet(printPdf)) {
        if (!oneFile(parser, CommandLine::tr("--print-pdf needs one game question file or test"), file))
            return 2;
        registerFontSubstitutes();
        const PrintCommandResult printed = printPdfCommand(parser.value(printPdf), file);
        // Standard error is written only on failure; a PDF written without trouble prints nothing.
        if (printed.exitCode != 0)
            QTextStream(stderr) << printed.error << '\n';
        return printed.exitCode;
    }

    if (parser.isSet(importOption)) {
        // The one positional file here is OUT; SOURCE is the value of --import itself.
        if (!oneFile(parser, CommandLine::tr("--import needs a source file and one OUT.pdg or OUT.pdt"),
                     file))
            return 2;
        Category level = Category::Easy;
        if (parser.isSet(levelOption)) {
            const std::optional<Category> named = LevelFromCategory(parser.value(levelOption));
            // A value containing a slash is refused even when LevelFromCategory accepts it;
            // without --level the level stays easy.
            if (!named || parser.value(levelOption).contains(u'/')) {
                QTextStream(stderr) << "pondera: "
                                    << CommandLine::tr("--level takes easy, medium or difficult, not \"%1\"")
                                           .arg(parser.value(levelOption))
                                    << '\n';
                return 2;
            }
            level = *named;
        }
        const ImportCommandOutput output =
            importCommand(parser.value(importOption), file, parser.isSet(closestLetters), level);
        QTextStream out(stdout);
        for (const QString &line : output.report)
            out << line << '\n';
        // The report is flushed before the error is written, so on one terminal the report lines
        // come before the error.
        out.flush();
        if (!output.error.isEmpty())
            QTextStream(stderr) << output.error << '\n';
        return output.exitCode;
    }

    if (parser.isSet(exportOption)) {
        if (!oneFile(parser, CommandLine::tr("--export needs one game question file or test"), file))
            return 2;
        const ExportCommandOutput output = exportCommand(parser.value(exportOption), file);
        return giveOutput(output.exitCode, output.error, output.bytes);
    }

    if (parser.isSet(prepare)) {
        // The report line is printed either way, but the exit code is 1 when the settings file is
        // not ready.
        const PrepareReport report =
            prepareUserFiles(QCoreApplication::applicationDirPath(), UserLocations::standard());
        QTextStream(stdout) << report.line << '\n';
        return report.settingsReady ? 0 : 1;
    }

    // 0 stays the default and means the first free port from 8400; a given port must be from 1 to
    // 65535, so 0 cannot be asked for.
    int livePort = 0;
    if (parser.isSet(port)) {
        bool ok = false;
        livePort = parser.value(port).toInt(&ok);
        if (!ok || livePort < 1 || livePort > 65535) {
            QTextStream(stderr) << "pondera: " << CommandLine::tr("--port needs a number from 1 to 65535")
                                << '\n';
            return 2;
        }
    }
    // --live needs exactly one file; when --live and --class are both set, --live is started below
    // and --class is not.
    if (parser.isSet(live) && !oneFile(parser, CommandLine::tr("--live needs one test file"), file))
        return 2;
    GameKind classKind = GameKind::Millionaire;
    if (parser.isSet(classGame)) {
        if (!oneFile(parser, CommandLine::tr("--class needs one game question file"), file))
            return 2;
        // There is no default game: without --game the value is empty and refused. The name is
        // compared in lower case, and "vuz" chooses GameKind::Sky.
        const QString which = parser.value(gameName).toLower();
        if (which == QStringLiteral("vuz")) {
            classKind = GameKind::Sky;
        } else if (which != QStringLiteral("millionaire")) {
            QTextStream(stderr) << "pondera: "
                                << CommandLine::tr("--class needs --game millionaire or --game vuz") << '\n';
            return 2;
        }
    }

    // The Application is made only after every command-line check has passed, so a wrong option
    // never opens a window.
    Application pondera(QCoreApplication::applicationDirPath());
    // A live test left open when the program stopped comes first.
    if (pondera.OfferLiveResume())
        return app->exec();
    // When a live test was resumed above, --live, --class and any file given are all passed over.
    if (parser.isSet(live)) {
        pondera.StartWithLiveTest(file, livePort);
        return app->exec();
    }
    if (parser.isSet(classGame)) {
        pondera.StartWithClassGame(file, classKind, livePort);
        return app->exec();
    }
    // A test file on the command line opens straight in the test runner, a
    // game question file in the games menu (in the runner with --tests).
    if (const QStringList files = parser.positionalArguments(); files.isEmpty())
        pondera.RunStartup();
    else if (parser.isSet(tests) || files.first().endsWith(QStringLiteral(".pdt"), Qt::CaseInsensitive))
        pondera.StartWithTestFile(files.first());
    else
        pondera.StartWithGameFile(files.first());
    // Every path that opens windows ends here in the event loop; only the first positional file
    // was opened.
    return app->exec();
}
