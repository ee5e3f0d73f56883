// Renders the program's windows, in the states worth seeing, to PNG files.
// Usage: QT_QPA_PLATFORM=offscreen snapshot OUTPUT_FOLDER [--app APP_FOLDER] [NAME...]
// Without names every window is rendered; the names are listed by --list.
#include "app/dialogs.h"
#include "app/menuwindow.h"
#include "app/prompts.h"
#include "app/sharedstate.h"
#include "app/startup.h"
#include "app/startwindow.h"
#include "app/tipbox.h"
#include "app/uikit.h"
#include "questions/seams.h"
#include "widgets/answerarea.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <map>

namespace {

struct Environment
{
    ScriptedRandom random{{0.1, 0.6, 0.3, 0.8, 0.5}};
    RecordingSoundPlayer sound;
    FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(10, 30, 0))};
    ScriptedPrompts prompts;
    SharedState state{random, sound, clock};
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

bool save(QWidget *window, const QString &folder, const QString &name)
{
    window->show();
    settle();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    const bool ok = window->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

using Shot = std::function<bool(Environment &, const QString &)>;

std::map<QString, Shot> shots()
{
    std::map<QString, Shot> all;
    all[QStringLiteral("start")] = [](Environment &env, const QString &out) {
        TipBoxDialog tip(env.state);
        StartWindow start(env.state, tip);
        return save(&start, out, QStringLiteral("start"));
    };
    all[QStringLiteral("start-choosing")] = [](Environment &env, const QString &out) {
        TipBoxDialog tip(env.state);
        StartWindow start(env.state, tip);
        start.chooseHyperLabel(0);
        return save(&start, out, QStringLiteral("start-choosing"));
    };
    all[QStringLiteral("tip")] = [](Environment &env, const QString &out) {
        TipBoxDialog tip(env.state);
        tip.startTimer1();
        fireTimer(&tip, QStringLiteral("Timer1"));
        return save(&tip, out, QStringLiteral("tip"));
    };
    // The shared dialogs, each as a caller shows it.
    auto dialog = [&all](const char *name, std::function<QWidget *(SharedDialogs &)> prepare) {
        all[QString::fromLatin1(name)] = [name, prepare](Environment &env, const QString &out) {
            SharedDialogs dialogs(env.state);
            QWidget *window = prepare(dialogs);
            fireTimer(window, QStringLiteral("Timer1"));
            return save(window, out, QString::fromLatin1(name));
        };
    };
    dialog("dialog-messagebox", [](SharedDialogs &d) {
        d.messageBox.startFocusTimer();
        return &d.messageBox;
    });
    dialog("dialog-messagebox2", [](SharedDialogs &d) {
        d.messageBox2.startFocusTimer();
        return &d.messageBox2;
    });
    dialog("dialog-querystop", [](SharedDialogs &d) {
        d.queryStop.startFocusTimer();
        return &d.queryStop;
    });
    dialog("dialog-savebox", [](SharedDialogs &d) { return &d.saveBox; });
    dialog("dialog-wingame", [](SharedDialogs &d) {
        d.winGame.setResult(QStringLiteral("Blue Team wins."));
        return &d.winGame;
    });
    dialog("dialog-wingame2", [](SharedDialogs &d) {
        d.winGame2.setLines(QStringLiteral("Well done!"), QString::fromUtf8("You've won £32,000."));
        return &d.winGame2;
    });
    dialog("dialog-getname", [](SharedDialogs &d) {
        d.getName.clearName();
        d.getName.text1->setText(QStringLiteral("Blue Team"));
        d.getName.startFocusTimer();
        return &d.getName;
    });
    dialog("dialog-note", [](SharedDialogs &d) { return &d.note; });
    // The games menu as it first appears, and with the Editor button shown (Ctrl-E).
    all[QStringLiteral("menu")] = [](Environment &env, const QString &out) {
        SharedDialogs dialogs(env.state);
        MenuWindow menu(env.state, dialogs);
        menu.startTimer1();
        fireTimer(&menu, QStringLiteral("Timer1"));
        return save(&menu, out, QStringLiteral("menu"));
    };
    // As players see it once the games are connected: every button enabled.
    all[QStringLiteral("menu-connected")] = [](Environment &env, const QString &out) {
        SharedDialogs dialogs(env.state);
        MenuWindow menu(env.state, dialogs);
        for (int game = 0; game < MenuWindow::kGameCount; ++game)
            menu.connectGame(game, [](QWidget *) {});
        menu.selectButtons[MenuWindow::Connections]->setFocus();
        return save(&menu, out, QStringLiteral("menu-connected"));
    };
    all[QStringLiteral("menu-editor")] = [](Environment &env, const QString &out) {
        SharedDialogs dialogs(env.state);
        MenuWindow menu(env.state, dialogs);
        menu.connectEditor([](QWidget *) {});
        menu.editorButton->show();
        menu.editorButton->setFocus();
        return save(&menu, out, QStringLiteral("menu-editor"));
    };
    // Every help page, as the topics menus and Back and Next show them.
    for (int page = 0; page <= 6; ++page) {
        all[QStringLiteral("help-%1").arg(page)] = [page](Environment &env, const QString &out) {
            SharedDialogs dialogs(env.state);
            env.state.helpPage = page;
            dialogs.help.startTimer1();
            fireTimer(&dialogs.help, QStringLiteral("Timer1"));
            return save(&dialogs.help, out, QStringLiteral("help-%1").arg(page));
        };
    }
    for (int page = 1; page <= 8; ++page) {
        all[QStringLiteral("editorhelp-%1").arg(page)] = [page](Environment &env, const QString &out) {
            SharedDialogs dialogs(env.state);
            env.state.helpPage = page;
            dialogs.editorHelp.startTimer1();
            fireTimer(&dialogs.editorHelp, QStringLiteral("Timer1"));
            return save(&dialogs.editorHelp, out, QStringLiteral("editorhelp-%1").arg(page));
        };
    }
    return all;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    registerFontSubstitutes();
    QStringList args = app.arguments().mid(1);
    const auto registry = shots();
    if (args.contains(QStringLiteral("--list"))) {
        for (const auto &entry : registry)
            std::printf("%s\n", qPrintable(entry.first));
        return 0;
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: snapshot OUTPUT_FOLDER [--app APP_FOLDER] [NAME...]\n");
        return 2;
    }
    const QString out = args.takeFirst();
    QString appFolder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../Pondera"));
    if (const qsizetype i = args.indexOf(QStringLiteral("--app")); i >= 0 && i + 1 < args.size()) {
        appFolder = args[i + 1];
        args.remove(i, 2);
    }
    QDir().mkpath(out);
    bool ok = true;
    for (const auto &[name, shot] : registry) {
        if (!args.isEmpty() && !args.contains(name))
            continue;
        Environment env;
        env.state.prompts = &env.prompts;
        env.state.folders = AppFolders::under(appFolder);
        ok = shot(env, out) && ok;
    }
    return ok ? 0 : 1;
}
