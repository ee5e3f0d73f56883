// The games' and the editors' help windows: pages, Back and Next, topics.
#include "shell/dialogs.h"
#include "shell/helppages.h"
#include "shell/helpwindows.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "support/firetimer.h"
#include "support/scriptedprompts.h"
#include "support/testseams.h"
#include "widgets/uikit.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QtTest>

namespace {

// Besides the seams, this Env also owns the shared dialogs. They are built after state and share
// it, including state.helpPage, which the help windows read and move.
struct Env
{
    ScriptedRandom random;
    RecordingSoundPlayer sound;
    FixedClock clock{QDateTime(QDate(2026, 3, 1), QTime(9, 0))};
    ScriptedPrompts prompts;
    SharedState state{random, sound, clock};
    SharedDialogs dialogs{state};
    Env() { state.prompts = &prompts; }

    // The games book gets help() and any other book gets editorHelp().
    HelpWindowBase &window(HelpBook book)
    {
        if (book == HelpBook::Games)
            return dialogs.help();
        return dialogs.editorHelp();
    }
    // Opens a help window at a page the way a caller does, and leaves it up.
    HelpWindowBase &openAt(HelpBook book, int page)
    {
        // The page is set before the timer starts. The tests read the shown page and the buttons
        // only after Timer1 is fired, so the window loads the page chosen here.
        HelpWindowBase &w = window(book);
        state.helpPage = page;
        w.startTimer1();
        w.show();
        fireTimer(&w, QStringLiteral("Timer1"));
        return w;
    }
};

// Matches a Topics menu action by its exact text; returns nullptr when none matches.
QAction *topic(HelpWindowBase &w, const QString &text)
{
    for (QAction *a : w.topicsMenu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// Separators are listed as "-" so the menu's grouping can be compared as plain text.
QStringList topicTexts(HelpWindowBase &w)
{
    QStringList texts;
    for (QAction *a : w.topicsMenu->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

} // namespace

// Declaring HelpBook as a metatype lets it be used as a QTest data column.
Q_DECLARE_METATYPE(HelpBook)

class TestHelp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buttonsFollowThePage_data();
    void buttonsFollowThePage();
    void backAndNextWalkTheChains();
    void pageTextsAreKeptExactly();
    void everyPageHasItsTitle_data();
    void everyPageHasItsTitle();
    void eachGameHasItsPage();
    void aboutPagesEndWithTheVersion();
    void topicsReplaceThePage();
    void openAndClose();
    void looksAsLaidOut();
};

void TestHelp::buttonsFollowThePage_data()
{
    QTest::addColumn<HelpBook>("book");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("next");
    const HelpBook g = HelpBook::Games;
    const HelpBook e = HelpBook::Editors;
    // The games book is one chain from 0 to 6: page 0 has no Back and page 6 has no Next.
    QTest::newRow("Help 0") << g << 0 << false << true;
    for (int p = 1; p <= 5; ++p)
        QTest::addRow("Help %d", p) << g << p << true << true;
    QTest::newRow("Help 6") << g << 6 << true << false;
    // The editors' pages form the chains 1–2 and 3–7, with page 8 on its own, so 3 has no Back, 2
    // and 7 have no Next, and 8 has neither.
    QTest::newRow("EditorHelp 1") << e << 1 << false << true;
    QTest::newRow("EditorHelp 2") << e << 2 << true << false;
    QTest::newRow("EditorHelp 3") << e << 3 << false << true;
    for (int p = 4; p <= 6; ++p)
        QTest::addRow("EditorHelp %d", p) << e << p << true << true;
    QTest::newRow("EditorHelp 7") << e << 7 << true << false;
    QTest::newRow("EditorHelp 8") << e << 8 << false << false;
}

void TestHelp::buttonsFollowThePage()
{
    QFETCH(HelpBook, book);
    QFETCH(int, page);
    QFETCH(bool, back);
    QFETCH(bool, next);
    Env env;
    HelpWindowBase &w = env.openAt(book, page);
    QVERIFY(!w.timer1->isActive());
    QCOMPARE(w.backButton->isEnabled(), back);
    QCOMPARE(w.nextButton->isEnabled(), next);
    // The page area shows exactly the lines that helpPageLines gives for the chosen book and page.
    QCOMPARE(w.picture1->lines(), helpPageLines(book, page));
    // The focus starts on Next when the page offers it.
    if (next)
        QCOMPARE(w.focusWidget(), w.nextButton);
    else
        QVERIFY(w.focusWidget() != w.nextButton);
}

void TestHelp::backAndNextWalkTheChains()
{
    Env env;
    // Starting at page 0, Next is clicked until it is disabled, and helpPage is recorded after
    // each click.
    HelpWindowBase &help = env.openAt(HelpBook::Games, 0);
    QList<int> pages;
    while (help.nextButton->isEnabled()) {
        QTest::mouseClick(help.nextButton, Qt::LeftButton);
        pages << env.state.helpPage;
    }
    QCOMPARE(pages, (QList<int>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(help.picture1->lines(), helpPageLines(HelpBook::Games, 6));
    pages.clear();
    while (help.backButton->isEnabled()) {
        QTest::mouseClick(help.backButton, Qt::LeftButton);
        pages << env.state.helpPage;
    }
    QCOMPARE(pages, (QList<int>{5, 4, 3, 2, 1, 0}));
    help.hide();

    // The editors' pages form chains that Back and Next do not leave.
    struct Walk
    {
        int from;
        QList<int> forward;
    };
    // From each start, Next runs to the end of its chain and Back runs back. Counting the Back
    // clicks and checking the final page proves Back stops at the start. For example, from 3 Next
    // visits 4 to 7, then four Back clicks return to 3.
    for (const Walk &walk : {Walk{1, {2}}, Walk{3, {4, 5, 6, 7}}, Walk{8, {}}}) {
        HelpWindowBase &w = env.openAt(HelpBook::Editors, walk.from);
        QList<int> seen;
        while (w.nextButton->isEnabled()) {
            w.nextButton->click();
            seen << env.state.helpPage;
        }
        QCOMPARE(seen, walk.forward);
        int back = 0;
        while (w.backButton->isEnabled()) {
            w.backButton->click();
            ++back;
        }
        QCOMPARE(env.state.helpPage, walk.from);
        QCOMPARE(back, walk.forward.size());
        w.hide();
    }
}

// The pages keep their blanks: leading, doubled and trailing.
void TestHelp::pageTextsAreKeptExactly()
{
    // The expected lines are literal, so any change to the blanks inside the page text fails the
    // comparison.
    const QStringList sky = {
        "  \"Vuz Ivu'v aze Zazid\"",
        "",
        "  Double your (pretend) money with each question correctly",
        "  answered.  Keep going until you get one wrong.",
        "",
        "  You are allowed to pass on up to five questions (see \"Options\").",
        "  The time limit can be set to 4, 5 or 6 minutes, or you can opt",
        "  for no time limit (see \"Options\").",
        "",
        "  Is there really no limit to the amount of money you can win?",
        "  You'll have to do pretty well to find out!",
    };
    QCOMPARE(helpPageLines(HelpBook::Games, 5), sky);

    const QStringList gamesEditor = {
        "Games Editor",
        "",
        "Enter a question followed by the correct answer. Then enter three",
        "incorrect answers.  The computer will randomise the order of the",
        "answers each time the games are played.",
        "",
        "You must enter at least five questions in each category - Easy,",
        "Medium and Difficult. The more questions you enter, the more",
        "times the games can be played before questions start to repeat.",
        "",
        "Foreign characters and symbols not available on the keyboard can",
        "be made available by clicking on \"Show Foreign Characters\" or ",
        "\"Show Symbols\".",
    };
    QCOMPARE(helpPageLines(HelpBook::Editors, 1), gamesEditor);

    // value() returns an empty string for an index out of range, so a short page fails the
    // comparison rather than crashing.
    const QStringList millionaire = helpPageLines(HelpBook::Games, 2);
    QCOMPARE(millionaire.value(3),
             QString::fromUtf8("this game offers players the chance to win £1 million (only"));
    QCOMPARE(millionaire.value(6), QString::fromUtf8("sum is guaranteed.  Likewise £32,000."));
    QCOMPARE(millionaire.size(), 12);

    // The same sentence on a Multiple-Choice page has no blank after "or".
    QCOMPARE(helpPageLines(HelpBook::Editors, 5).value(4), QStringLiteral("\"Show Symbols\"."));
    QCOMPARE(helpPageLines(HelpBook::Editors, 5).value(3),
             QStringLiteral("be made available by clicking on \"Show Foreign Characters\" or"));
}

// Each game leads to the page that bears its title, and no two games share one.
void TestHelp::eachGameHasItsPage()
{
    // Each game's expected page title, quotes included, is compared against the page's first line
    // after trimming.
    const std::pair<GameKind, QString> titles[] = {{GameKind::Millionaire, "\"Millionaire\""},
                                                   {GameKind::Connections, "\"Connections\""},
                                                   {GameKind::Races, "\"At the Races\""},
                                                   {GameKind::Snakes, "\"Snakes and Ladders\""},
                                                   {GameKind::Sky, "\"Vuz Ivu'v aze Zazid\""}};
    QSet<int> pages;
    for (const auto &[game, title] : titles) {
        const int page = helppages::gamePage(game);
        // Game pages lie strictly between the general page and the About page.
        QVERIFY(page > helppages::General && page < helppages::About);
        QCOMPARE(helpPageLines(HelpBook::Games, page).value(0).trimmed(), title);
        pages.insert(page);
    }
    // If two games shared a page, the set would hold fewer than kGameCount pages.
    QCOMPARE(pages.size(), kGameCount);
}

void TestHelp::everyPageHasItsTitle_data()
{
    QTest::addColumn<HelpBook>("book");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("last");
    const HelpBook g = HelpBook::Games;
    const HelpBook e = HelpBook::Editors;
    // Each row gives a page's exact first and last lines; the games' page 0 starts straight into
    // its text.
    QTest::newRow("Help 0") << g << 0 << "\"Pondera\" consists of five motivating quiz games, three for"
                            << "Foreign characters, mathematical symbols, etc. are available.";
    QTest::newRow("Help 1") << g << 1 << "\"Connections\""
                            << "play for, and have to answer a question correctly to win it.";
    QTest::newRow("Help 2") << g << 2 << "\"Millionaire\""
                            << "used once.";
    QTest::newRow("Help 3") << g << 3 << "\"At the Races\""
                            << "About five correct answers is normally enough to win a race.";
    QTest::newRow("Help 4") << g << 4 << "\"Snakes and Ladders\""
                            << "game.";
    QTest::newRow("EditorHelp 2") << e << 2 << "Games Editor"
                                  << "and selecting \"Insert File\" to load a second file.";
    QTest::newRow("EditorHelp 3") << e << 3 << "Multiple-Choice Test Editor"
                                  << "candidate should be given immediate feedback.";
    QTest::newRow("EditorHelp 4") << e << 4 << "Multiple-Choice Test Editor"
                                  << "time the test is used.";
    QTest::newRow("EditorHelp 5") << e << 5 << "Multiple-Choice Test Editor"
                                  << "and selecting \"Insert File\" to load a second file.";
    QTest::newRow("EditorHelp 6") << e << 6 << "Multiple-Choice Tests"
                                  << "file, according to the choices you have made under \"Options\".";
    QTest::newRow("EditorHelp 7") << e << 7 << "Multiple-Choice Tests"
                                  << "of all attempts will be kept in the file.";
}

void TestHelp::everyPageHasItsTitle()
{
    QFETCH(HelpBook, book);
    QFETCH(int, page);
    QFETCH(QString, title);
    QFETCH(QString, last);
    const QStringList lines = helpPageLines(book, page);
    QCOMPARE(lines.first(), title);
    QCOMPARE(lines.last(), last);
    // A blank line follows each title except the general page's first line.
    if (!(book == HelpBook::Games && page == 0))
        QCOMPARE(lines.value(1), QString());
}

void TestHelp::aboutPagesEndWithTheVersion()
{
    // The About pages end with "Version " followed by PONDERA_VERSION, which must start with
    // digits, a dot and digits, as in "1.2".
    const QString version = QStringLiteral("Version ") + QStringLiteral(PONDERA_VERSION);
    QCOMPARE(helpPageLines(HelpBook::Games, 6).last(), version);
    QCOMPARE(helpPageLines(HelpBook::Editors, 8).last(), version);
    QVERIFY(QStringLiteral(PONDERA_VERSION).contains(QRegularExpression("^\\d+\\.\\d+")));
}

void TestHelp::topicsReplaceThePage()
{
    Env env;
    HelpWindowBase &help = env.openAt(HelpBook::Games, 0);
    // The games' Topics menu lists the pages grouped by two separators: the general page, the five
    // games, then About.
    QCOMPARE(topicTexts(help),
             (QStringList{"General", "-", "Connections", "Millionaire", "At the Races", "Snakes and Ladders",
                          "Vuz Ivu'v aze Zazid", "-", "About Pondera"}));
    QCOMPARE(help.menuBar->actions().first()->text(), QStringLiteral("Topics"));

    // Topics jump in any order, not along the chain; after each jump, Next is disabled only on
    // page 6 and Back only on page 0.
    const QList<std::pair<QString, int>> topics = {
        {"Millionaire", 2}, {"About Pondera", 6}, {"General", 0}, {"Vuz Ivu'v aze Zazid", 5}};
    for (const auto &[text, page] : topics) {
        topic(help, text)->trigger();
        QCOMPARE(env.state.helpPage, page);
        QCOMPARE(help.picture1->lines(), helpPageLines(HelpBook::Games, page));
        QCOMPARE(help.nextButton->isEnabled(), page != 6);
        QCOMPARE(help.backButton->isEnabled(), page != 0);
    }

    // The editors' window opens at page 2, the end of the Games Editor chain, where Next is
    // disabled.
    HelpWindowBase &editor = env.openAt(HelpBook::Editors, 2);
    QCOMPARE(editor.menuBar->actions().first()->text(), QStringLiteral("Help Topics"));
    QCOMPARE(topicTexts(editor),
             (QStringList{"Games Editor", "Multiple-Choice Test Editor", "About Pondera"}));
    // From the Games Editor's last page, the tests' pages are reached by the menu.
    QVERIFY(!editor.nextButton->isEnabled());
    topic(editor, "Multiple-Choice Test Editor")->trigger();
    QCOMPARE(env.state.helpPage, 3);
    QCOMPARE(editor.picture1->lines(), helpPageLines(HelpBook::Editors, 3));
    QVERIFY(editor.nextButton->isEnabled());
    QVERIFY(!editor.backButton->isEnabled());
    // About is page 8, alone in its chain, so both buttons are disabled there.
    topic(editor, "About Pondera")->trigger();
    QCOMPARE(env.state.helpPage, 8);
    QVERIFY(!editor.nextButton->isEnabled());
    QVERIFY(!editor.backButton->isEnabled());
}

void TestHelp::openAndClose()
{
    Env env;
    bool closedByButton = false;
    // The script checks page 3, moves it to 4 with Next, then closes the window with the Close
    // button.
    env.prompts.onModal = [&](QWidget *shown) {
        fireTimer(shown, "Timer1");
        auto &help = static_cast<HelpWindowBase &>(*shown);
        QCOMPARE(help.picture1->lines(), helpPageLines(HelpBook::Games, 3));
        help.nextButton->click();
        QTest::mouseClick(help.closeButton, Qt::LeftButton);
        closedByButton = !shown->isVisible();
    };
    // openAt shows the games' help modally through the scripted prompts, starting at page 3.
    env.dialogs.help().openAt(3);
    QVERIFY(closedByButton);
    QCOMPARE(env.prompts.log, QStringList{"modal: Help"});
    // The page moved on with Next and stays for the next opening.
    QCOMPARE(env.state.helpPage, 4);

    // Esc closes a help window too; a page out of range shows the nearest page.
    env.prompts.onModal = [&](QWidget *shown) {
        fireTimer(shown, "Timer1");
        QCOMPARE(static_cast<HelpWindowBase *>(shown)->picture1->lines(),
                 helpPageLines(HelpBook::Editors, 1));
        QTest::keyClick(shown, Qt::Key_Escape);
        QVERIFY(!shown->isVisible());
    };
    // Page 0 lies below the editors' first page, so the window shows page 1 and stores 1 in
    // helpPage.
    env.dialogs.editorHelp().openAt(0);
    QCOMPARE(env.state.helpPage, 1);
}

void TestHelp::looksAsLaidOut()
{
    Env env;
    for (HelpBook book : {HelpBook::Games, HelpBook::Editors}) {
        // Each book is opened at its first page: 0 for the games and 1 for the editors.
        HelpWindowBase &w = env.openAt(book, book == HelpBook::Games ? 0 : 1);
        QCOMPARE(w.objectName(),
                 book == HelpBook::Games ? QStringLiteral("Help") : QStringLiteral("EditorHelp"));
        // The page area below the menu bar is the window's size.
        QCOMPARE(w.picture1->parentWidget()->size(), twRect(0, 0, 7650, 5280).size());
        QCOMPARE(w.minimumSize(), w.maximumSize());
        // The window's size is fixed, and it has no close, minimise or maximise buttons.
        QVERIFY(!(w.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
        QCOMPARE(w.picture1->geometry(),
                 book == HelpBook::Games ? twRect(240, 120, 7245, 5175) : twRect(120, 120, 7485, 5175));
        QCOMPARE(w.picture1->font().pointSizeF(), 11.25);
        QCOMPARE(w.picture1->palette().color(QPalette::Window), QColor(255, 255, 255));
        const QList<std::pair<QPushButton *, int>> buttons = {
            {w.backButton, 840}, {w.nextButton, 3000}, {w.closeButton, 5160}};
        for (const auto &[button, left] : buttons) {
            // All three buttons sit inside the page area on the same row, 4200 twips down, with
            // their left edges at 840, 3000 and 5160.
            QCOMPARE(button->parentWidget(), w.picture1);
            QCOMPARE(button->geometry(), twRect(left, 4200, 1455, 615));
            QCOMPARE(button->palette().color(QPalette::Active, QPalette::Button), QColor(0, 192, 192));
            QCOMPARE(button->font().pointSizeF(), 12.0);
        }
        QCOMPARE(w.backButton->text(), QStringLiteral("Back"));
        QCOMPARE(w.nextButton->text(), QStringLiteral("Next"));
        QCOMPARE(w.closeButton->text(), QStringLiteral("Close"));
        // Every page's text stays inside the area, above the buttons.
        for (int page = firstHelpPage(book); page <= lastHelpPage(book); ++page) {
            w.picture1->setLines(helpPageLines(book, page));
            const QFontMetrics metrics(w.picture1->fittedFont());
            QVERIFY(metrics.height() * w.picture1->lines().size() < w.backButton->y());
            QVERIFY(w.picture1->fittedFont().pointSizeF() >= 10);
        }
        w.hide();
    }
}

QTEST_MAIN(TestHelp)
#include "test_help.moc"
