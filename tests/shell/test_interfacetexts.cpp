// The shared windows in another language: help pages written with their own
// line breaks, menus found by their translated titles, and texts longer than
// the English kept whole in their boxes.
#include "shell/dialogs.h"
#include "shell/helppages.h"
#include "shell/helpwindows.h"
#include "shell/sharedstate.h"
#include "shell/tipbox.h"
#include "shell/viewmenu.h"
#include "support/scriptedprompts.h"
#include "support/testseams.h"
#include "widgets/uikit.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QtTest>
#include <functional>

namespace {

// A language made up for the test: each text is what `say` makes of it.
class FunctionTranslator final : public QTranslator
{
public:
    using Say = std::function<QString(const QString &context, const QString &source)>;
    explicit FunctionTranslator(Say say) : m_say(std::move(say))
    {
        QCoreApplication::installTranslator(this);
    }
    ~FunctionTranslator() override { QCoreApplication::removeTranslator(this); }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return m_say(QString::fromLatin1(context), QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }

private:
    Say m_say;
};

struct Env
{
    ScriptedRandom random;
    RecordingSoundPlayer sound;
    FixedClock clock{QDateTime(QDate(2026, 3, 1), QTime(9, 0))};
    ScriptedPrompts prompts;
    SharedState state{random, sound, clock};
    Env() { state.prompts = &prompts; }
};

// The text a control shows, and whether it shows whole in the room its box
// leaves it, in the font it is drawn in.
QString shownText(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    return static_cast<QAbstractButton *>(w)->text().remove(u'&');
}

bool showsWhole(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return textFits(label->font(), label->text(), label->contentsRect().size(), label->wordWrap());
    auto *button = static_cast<QAbstractButton *>(w);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement element =
        qobject_cast<QPushButton *>(button) ? QStyle::SE_PushButtonContents : QStyle::SE_CheckBoxContents;
    const QSize room = (button->style()->subElementRect(element, &option, button) & button->rect()).size();
    return textFits(button->font(), shownText(button), room, false);
}

} // namespace

class TestInterfaceTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A page is translated whole and split at the translation's own line
    // breaks; the about pages end with the version line, translated too.
    void helpPagesAreWrittenWithTheirOwnLines()
    {
        const QStringList english = helpPageLines(HelpBook::Games, helppages::General);
        FunctionTranslator translator([](const QString &context, const QString &source) {
            if (context != u"HelpPages")
                return QString();
            if (source == u"Version %1")
                return QStringLiteral("Versi\u00f3n %1");
            return QStringLiteral("Primera l\u00ednea\n\n  segunda, con sangr\u00eda\n") +
                   QString::number(source.count(u'\n') + 1);
        });
        QCOMPARE(
            helpPageLines(HelpBook::Games, helppages::General),
            (QStringList{QStringLiteral("Primera l\u00ednea"), QString(),
                         QStringLiteral("  segunda, con sangr\u00eda"), QString::number(english.size())}));
        const QStringList about = helpPageLines(HelpBook::Editors, helppages::EditorAbout);
        QCOMPARE(about.last(), QStringLiteral("Versi\u00f3n " PONDERA_VERSION));
        QCOMPARE(about.size(), 5);
    }

    // View goes before Help in a window whose Help menu speaks another
    // language.
    void viewGoesBeforeATranslatedHelpMenu()
    {
        FunctionTranslator translator([](const QString &context, const QString &source) {
            if (context == u"HelpMenu" && source == u"&Help")
                return QStringLiteral("&Hilfe");
            if (context == u"ViewMenu" && source == u"&View")
                return QStringLiteral("&Ansicht");
            return QString();
        });
        Env env;
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&Datei"));
        SharedDialogs dialogs(env.state);
        addGamesHelpMenu(window.menuBar(), dialogs, &window);
        addViewMenu(&window, env.state);
        QStringList titles;
        for (QAction *a : window.menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Ansicht"),
                                      QStringLiteral("&Hilfe")}));
    }

    // Every caption and label of the shared windows shows whole in a
    // language that says everything at more than twice the English length:
    // the text is written smaller, down to a floor, rather than cut.
    void longerTextsStayWholeInTheirBoxes()
    {
        FunctionTranslator translator([](const QString &context, const QString &source) {
            if (context == u"HelpPages" || source.contains(u'%'))
                return QString();
            // Words of German length: each word and half of it again.
            QStringList words = source.split(u' ');
            for (QString &word : words)
                word += word.left(word.size() / 2 + 1).toLower();
            return words.join(u' ');
        });
        Env env;
        SharedDialogs dialogs(env.state);
        TipBoxDialog tip(env.state);
        const QList<QWidget *> windows = {&dialogs.messageBox(), &dialogs.messageBox2(), &dialogs.queryStop(),
                                          &dialogs.saveBox(),    &dialogs.getName(),     &dialogs.note(),
                                          &dialogs.help(),       &dialogs.editorHelp(),  &tip};
        for (QWidget *window : windows) {
            QList<QWidget *> controls;
            for (QLabel *label : window->findChildren<QLabel *>())
                controls << label;
            for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
                controls << button;
            for (QWidget *w : controls) {
                if (shownText(w).isEmpty())
                    continue;
                const QString where = window->objectName() + u'.' + w->objectName() + u' ' + shownText(w);
                QVERIFY2(showsWhole(w), qPrintable(where));
                QVERIFY2(w->font().pointSizeF() >= 8, qPrintable(where));
            }
        }
        // The lengthened texts did need the smaller sizes somewhere: the
        // check above is not passed by boxes that were roomy enough anyway.
        QLabel *question = dialogs.messageBox2().findChild<QLabel *>(QStringLiteral("Label1"));
        QVERIFY(question->font().pointSizeF() < 14.25);
    }
};

QTEST_MAIN(TestInterfaceTexts)
#include "test_interfacetexts.moc"
