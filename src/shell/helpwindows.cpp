/*
 * Shows the help books in a modal window. HelpWindowBase keeps the current page in the shared
 * state's helpPage. Every move (a topic, Back, Next, opening) writes that number and calls
 * showPage. showPage clamps the number to the window's book, gives the page's lines to the drawn
 * HelpTextArea, and enables Back and Next from helpButtons. HelpDialog and EditorHelpDialog differ
 * only in their book, text placement and topics. addGamesHelpMenu builds a window's Help menu that
 * opens the games' help at a chosen page.
 */
#include "shell/helpwindows.h"

#include "shell/dialogs.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "widgets/accessiblecontrol.h"
#include "widgets/uikit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

HelpTextArea::HelpTextArea(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setFont(pointFont(QStringLiteral("Verdana"), 11.25));
    // The page is drawn: a screen reader reads its words.
    AccessibleControl page;
    // The name is made each time it is read, so it follows the page now shown. The lines "A", ""
    // and "b  c" give "A b c".
    page.name = [this] { return m_lines.join(u' ').simplified(); };
    describeControl(this, page);
    setBackground(this, colours::White);
}

void HelpTextArea::setLines(const QStringList &lines)
{
    m_lines = lines;
    update();
}

QFont HelpTextArea::fittedFont() const
{
    // Where the font in use is wider than the one the pages were written
    // for, the whole page is written a little smaller rather than cut off
    // at the right.
    QFont fitted = font();
    // The loop takes at most 12 steps of 0.25 points, so the text shrinks by no more than 3
    // points, from 11.25 to 8.25. If the text is still too wide at that size, the smallest size is
    // kept and the lines run past the right edge.
    for (int step = 0; step < 12; ++step) {
        const QFontMetricsF metrics(fitted);
        qreal widest = 0;
        for (const QString &line : m_lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        if (widest <= width())
            break;
        fitted.setPointSizeF(fitted.pointSizeF() - 0.25);
    }
    return fitted;
}

void HelpTextArea::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), colours::White);
    const QFont fitted = fittedFont();
    p.setFont(fitted);
    p.setPen(colours::Black);
    const QFontMetrics metrics(fitted);
    // Lines are drawn one font height apart from the top, with no wrapping; each baseline sits the
    // ascent below its line's top. An empty line only moves y down, which gives the blank lines
    // between paragraphs.
    int y = 0;
    for (const QString &line : m_lines) {
        p.drawText(0, y + metrics.ascent(), line);
        y += metrics.height();
    }
}

HelpWindowBase::HelpWindowBase(SharedState &state, HelpBook book, const QString &name,
                               const QString &menuTitle, int textLeftTw, int textWidthTw)
    : SharedDialog(state, name, Qt::Dialog, 7650, 5280, false), m_book(book)
{
    setWindowTitle(tr("Pondera Help"));
    setBackground(this, colours::White);

    // The pages lie on a white area of the window's size, under the menu bar.
    auto *content = new QWidget(this);
    // The content area has a fixed size, and SetFixedSize on the layout makes the window exactly
    // the menu bar plus this area, so the window cannot be resized.
    content->setFixedSize(tw(7650), tw(5280));
    setBackground(content, colours::White);
    menuBar = new QMenuBar(this);
    topicsMenu = menuBar->addMenu(menuTitle);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(content);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    picture1 = new HelpTextArea(content);
    placeTw(picture1, textLeftTw, 120, textWidthTw, 5175);

    auto button = [this](const char *objectName, const QString &text, int left) {
        // The buttons are children of the text area, not of the content, so the top of 4200 is
        // measured within the page area and they sit over its lower part.
        auto *b = new QPushButton(text, picture1);
        b->setObjectName(QString::fromLatin1(objectName));
        placeTw(b, left, 4200, 1455, 615);
        b->setFont(pointFont(QStringLiteral("Verdana"), 12));
        makeTeal(b);
        keepTextWhole(b, b->font(), kSmallestPoints);
        return b;
    };
    backButton = button("ComBack", tr("Back"), 840);
    nextButton = button("ComNext", tr("Next"), 3000);
    closeButton = button("ComClose", tr("Close"), 5160);
    // Back and Next only step the number by one. goTo and showPage clamp the result and disable a
    // button at the end of its chain.
    connect(backButton, &QPushButton::clicked, this, [this] { goTo(page() - 1); });
    connect(nextButton, &QPushButton::clicked, this, [this] { goTo(page() + 1); });
    connect(closeButton, &QPushButton::clicked, this, [this] { finish(); });

    timer1 = makeTimer(this, "Timer1", 20, [this] { onTimer1(); });
}

QAction *HelpWindowBase::addTopic(const QString &text, int topicPage)
{
    QAction *action = topicsMenu->addAction(text);
    connect(action, &QAction::triggered, this, [this, topicPage] { goTo(topicPage); });
    return action;
}

// The page is stored before the window shows. The timer starts before showModal, so the page and
// the focus are set on its tick rather than in this call.
void HelpWindowBase::openAt(int helpPage)
{
    m_state.helpPage = helpPage;
    startTimer1();
    m_state.prompts->showModal(this);
}

void HelpWindowBase::startTimer1()
{
    timer1->start();
}

int HelpWindowBase::page() const
{
    // The stored number may lie outside this book, so it is clamped on each read; 8 reads as 6 in
    // the games' book.
    return validHelpPage(m_book, m_state.helpPage);
}

void HelpWindowBase::showPage()
{
    // Writing the clamped number back keeps the stored page in range for the next Back or Next.
    m_state.helpPage = page();
    picture1->setLines(helpPageLines(m_book, m_state.helpPage));
    const HelpButtons buttons = helpButtons(m_book, m_state.helpPage);
    backButton->setEnabled(buttons.back);
    nextButton->setEnabled(buttons.next);
}

void HelpWindowBase::goTo(int helpPage)
{
    m_state.helpPage = helpPage;
    showPage();
}

void HelpWindowBase::onTimer1()
{
    // Stopping the timer on its first tick makes each start act once.
    timer1->stop();
    showPage();
    // Focus goes to Next only when Next is enabled. On the games' About page (6), Next is off and
    // the focus stays where it was.
    if (nextButton->isEnabled())
        nextButton->setFocus();
}

// Escape and other rejections end through finish, as Close does, instead of through the dialog's
// default rejection.
void HelpWindowBase::reject()
{
    finish();
}

void HelpWindowBase::closeEvent(QCloseEvent *event)
{
    finish();
    event->accept();
}

HelpDialog::HelpDialog(SharedState &state)
    : HelpWindowBase(state, HelpBook::Games, QStringLiteral("Help"), tr("Topics"), 240, 7245)
{
    addTopic(tr("General"), helppages::General);
    topicsMenu->addSeparator();
    addTopic(tr("Connections"), helppages::gamePage(GameKind::Connections));
    addTopic(tr("Millionaire"), helppages::gamePage(GameKind::Millionaire));
    addTopic(tr("At the Races"), helppages::gamePage(GameKind::Races));
    addTopic(tr("Snakes and Ladders"), helppages::gamePage(GameKind::Snakes));
    addTopic(tr("Vuz Ivu'v aze Zazid"), helppages::gamePage(GameKind::Sky));
    topicsMenu->addSeparator();
    addTopic(tr("About Pondera"), helppages::About);
}

EditorHelpDialog::EditorHelpDialog(SharedState &state)
    : HelpWindowBase(state, HelpBook::Editors, QStringLiteral("EditorHelp"), tr("Help Topics"), 120, 7485)
{
    // Each topic opens the first page of one chain. Back and Next never leave a chain, so the
    // topics are the only way from one chain to another.
    addTopic(tr("Games Editor"), helppages::GamesEditor);
    addTopic(tr("Multiple-Choice Test Editor"), helppages::TestEditor);
    addTopic(tr("About Pondera"), helppages::EditorAbout);
}

QString helpMenuTitle()
{
    return QCoreApplication::translate("HelpMenu", "&Help");
}

QMenu *addGamesHelpMenu(QMenuBar *bar, SharedDialogs &dialogs, QWidget *owner,
                        std::array<QAction *, 7> *pageItems)
{
    QMenu *menu = bar->addMenu(helpMenuTitle());
    // A pair with no text stands for a separator; its page of -1 is never used as an index.
    const std::pair<int, const char *> items[] = {
        {helppages::General, QT_TRANSLATE_NOOP("HelpMenu", "&General")},
        {-1, nullptr},
        {helppages::gamePage(GameKind::Connections), QT_TRANSLATE_NOOP("HelpMenu", "&Connections")},
        {helppages::gamePage(GameKind::Millionaire), QT_TRANSLATE_NOOP("HelpMenu", "&Millionaire")},
        {helppages::gamePage(GameKind::Races), QT_TRANSLATE_NOOP("HelpMenu", "&At the races")},
        {helppages::gamePage(GameKind::Snakes), QT_TRANSLATE_NOOP("HelpMenu", "&Snakes and Ladders")},
        {helppages::gamePage(GameKind::Sky), QT_TRANSLATE_NOOP("HelpMenu", "&Vuz Ivu'v aze Zazid")},
        {-1, nullptr},
        {helppages::About, QT_TRANSLATE_NOOP("HelpMenu", "About &Pondera")}};
    for (const auto &[page, text] : items) {
        if (!text) {
            menu->addSeparator();
            continue;
        }
        // The text is translated here in the same "HelpMenu" context as the marks above. The slot
        // uses owner as its context, so it stops when the owner goes. On each click it fetches the
        // help window from dialogs, which is held by reference and must outlive the menu.
        QAction *action = menu->addAction(QCoreApplication::translate("HelpMenu", text), owner,
                                          [&dialogs, owner, p = page] {
                                              HelpDialog &help = dialogs.help();
                                              help.centreOn(owner);
                                              help.openAt(p);
                                          });
        // When pageItems is given, it receives each page's item at that page number; its 7 slots
        // match pages 0 to 6 of the games' book.
        if (pageItems)
            (*pageItems)[static_cast<size_t>(page)] = action;
    }
    return menu;
}
