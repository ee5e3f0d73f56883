/*
 * Runs a class game over the quiz's game window. Pupils join through a web page that the live
 * server serves from built-in resources, and every request they make goes to the one ClassGame,
 * which holds the pupils, votes, phase and scores. open() builds the widgets: the lobby, the
 * strip, the vote bars, the board and the podium buttons. It also starts the server and follows
 * the answer area's signals: shown answers open a question, a chosen box locks or overrules, and a
 * shown correct box reveals it and later brings up the board. A 200 ms timer keeps the widgets in
 * step with the game, locks votes when due, and calls the podium once the window stops playing.
 * close() undoes all of this and may run from one of its own buttons.
 */
#include "classgame/classgamewindow.h"

#include "classgame/classgame.h"
#include "mctest/liveserver.h"
#include "mctest/livetestwindow.h"
#include "questions/fileread.h"
#include "questions/questionbank.h"
#include "shell/gamewindowframe.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "widgets/answerarea.h"
#include "widgets/shape.h"
#include "widgets/uikit.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString Verdana = QStringLiteral("Verdana");
const QColor Night(0, 0, 64);
// Alpha 150 of 255, so the answer group under a vote bar stays visible through it.
const QColor VoteBlue(64, 96, 255, 150);
const QColor Gold(255, 200, 40);

// How long the right box shows alone, then the board with it.
constexpr int kBoardDelayMs = 1500;
// The board hides this long after it appears, unless it has turned into the podium by then.
constexpr int kBoardShownMs = 5000;

// Maps each web path a pupil's browser asks for to the built-in resource the server sends and its
// content type.
QList<LivePageFile> classPage()
{
    return {
        {"/", QStringLiteral(":/class/index.html"), "text/html; charset=utf-8", {}},
        {"/class.css", QStringLiteral(":/class/class.css"), "text/css; charset=utf-8", {}},
        {"/class.js", QStringLiteral(":/class/class.js"), "text/javascript; charset=utf-8", {}},
    };
}

// A font of the panel's lettering at the panel's scale.
QFont panelFont(const QWidget *panel, double points, bool bold = false)
{
    // The size follows the panel's scale: 13 points at a scale of 1.5 become 19.5.
    return pointFont(Verdana, points * uiScale(panel), bold);
}

// The object name makes the button findable by name; every class button gets the same teal face.
QPushButton *classButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    setButtonFace(button, colours::Teal);
    return button;
}

} // namespace

// ---------------------------------------------------------------------------
// The votes over the answers

ClassVotesLayer::ClassVotesLayer(QWidget *panel, AnswerArea &area) : QWidget(panel), m_area(area)
{
    setObjectName(QStringLiteral("ClassVotes"));
    // Clicks pass through the layer to the answer boxes beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only the painted bars and tags cover the panel; the rest of the layer shows what lies under
    // it.
    setAttribute(Qt::WA_NoSystemBackground);
}

// Returns without repainting when nothing changed, since showStrip passes the votes on every 200
// ms tick.
void ClassVotesLayer::setVotes(const std::array<int, 4> &votes, const std::array<bool, 4> &available)
{
    if (votes == m_votes && available == m_available)
        return;
    m_votes = votes;
    m_available = available;
    update();
}

void ClassVotesLayer::paintEvent(QPaintEvent *)
{
    // The total counts all four boxes, including any a lifeline has taken off.
    int total = 0;
    for (int v : m_votes)
        total += v;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QWidget *panel = parentWidget();
    p.setFont(panelFont(panel, 13, true));
    for (size_t b = 0; b < 4; ++b) {
        // A box taken off the question, or one whose widgets are missing, gets no bar and no tag.
        if (!m_available[b] || !m_area.bars[b] || !m_area.leftCurves[b] || !m_area.rightCurves[b])
            continue;
        // The whole answer group, from one rounded end to the other.
        const QRect group = m_area.leftCurves[b]->geometry().united(m_area.rightCurves[b]->geometry());
        // The bar area is inset by half the group's height at each end and a sixth at the top and
        // bottom. For a group 60 high, that is 30 at each side and 10 above and below, which
        // leaves a bar 40 high.
        const QRect inner =
            group.adjusted(group.height() / 2, group.height() / 6, -group.height() / 2, -group.height() / 6);
        // With votes {3, 1, 0, 0}, box A's share is 0.75: an inner width of 400 fills 300 and the
        // tag reads "3 · 75%". With no votes, every box shows just "0" and no bar.
        const double share = total > 0 ? double(m_votes[b]) / total : 0.0;
        QRect filled = inner;
        filled.setWidth(static_cast<int>(inner.width() * share));
        if (filled.width() > 0) {
            QPainterPath path;
            path.addRoundedRect(filled, inner.height() / 3.0, inner.height() / 3.0);
            p.fillPath(path, VoteBlue);
        }
        // The count and the share in a dark tag at the group's right end.
        const QString text = total > 0 ? QStringLiteral("%1 · %2%").arg(m_votes[b]).arg(qRound(share * 100))
                                       : QStringLiteral("0");
        // The padding adds the inner height, half on each side of the text. The tag ends half a
        // group height from the right, which is where the inner area ends.
        const int textWidth = p.fontMetrics().horizontalAdvance(text) + inner.height();
        const QRect tag(group.right() - textWidth - group.height() / 2, inner.top(), textWidth,
                        inner.height());
        QPainterPath tagPath;
        tagPath.addRoundedRect(tag, tag.height() / 2.0, tag.height() / 2.0);
        p.fillPath(tagPath, Night);
        p.setPen(Qt::white);
        p.drawText(tag, Qt::AlignCenter, text);
    }
}

// ---------------------------------------------------------------------------
// The board and the podium

ClassBoardLayer::ClassBoardLayer(QWidget *panel) : QWidget(panel)
{
    setObjectName(QStringLiteral("ClassBoard"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Shows the top lines after a question, as a list under the heading, and puts the layer over the
// other parts of the panel.
void ClassBoardLayer::showBoard(const QString &heading, const QList<Line> &lines)
{
    m_heading = heading;
    m_lines = lines;
    m_podium = false;
    show();
    raise();
    update();
}

// Podium mode keeps the board shown when the board's end timer fires, so it stays until close.
void ClassBoardLayer::showPodium(const QList<Line> &lines)
{
    m_heading = tr("The podium");
    m_lines = lines;
    m_podium = true;
    show();
    raise();
    update();
}

void ClassBoardLayer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QWidget *panel = parentWidget();
    const double s = uiScale(panel);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 18 * s, 18 * s);
    p.fillPath(frame, Night);
    p.setPen(QPen(Gold, 3 * s));
    p.drawPath(frame);

    p.setFont(panelFont(panel, 24, true));
    p.setPen(Gold);
    // The heading takes a band 70 scaled pixels high, 12 below the top edge; rows and the podium
    // start beneath it.
    const int headingHeight = static_cast<int>(70 * s);
    p.drawText(QRect(0, static_cast<int>(12 * s), width(), headingHeight), Qt::AlignCenter, m_heading);
    const int top = static_cast<int>(12 * s) + headingHeight;

    // List mode draws one row of 46 scaled pixels per line, with the first line in gold and the
    // place and name on the left and the points on the right.
    if (!m_podium) {
        const int rowHeight = static_cast<int>(46 * s);
        p.setFont(panelFont(panel, 18));
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            const Line &line = m_lines[i];
            const QRect row(static_cast<int>(40 * s), top + static_cast<int>(i) * rowHeight,
                            width() - static_cast<int>(80 * s), rowHeight);
            p.setPen(i == 0 ? Gold : QColor(Qt::white));
            p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("%1.  %2").arg(line.place).arg(line.name));
            p.drawText(row, Qt::AlignRight | Qt::AlignVCenter, QString::number(line.points));
        }
        return;
    }
    // The podium: second on the left, first in the middle and highest, third
    // on the right.
    const int baseY = height() - static_cast<int>(30 * s);
    const int columnWidth = (width() - static_cast<int>(80 * s)) / 3;
    // This maps a column to a rank: the left column shows rank 1 (second place), the middle shows
    // rank 0 (first), and the right shows rank 2.
    const std::array<int, 3> order = {1, 0, 2};
    // The heights are indexed by rank, as shares of the space between the heading and the base
    // line.
    const std::array<double, 3> heights = {0.42, 0.30, 0.20};
    const std::array<QColor, 3> faces = {Gold, QColor(200, 200, 215), QColor(205, 127, 50)};
    for (size_t c = 0; c < 3; ++c) {
        const int rank = order[c];
        // With 400 pixels between the heading and the base, first place's block is 168 high,
        // second place's 120 and third place's 80.
        const int h = static_cast<int>((baseY - top) * heights[static_cast<size_t>(rank)]);
        const QRect block(static_cast<int>(40 * s) + static_cast<int>(c) * columnWidth +
                              static_cast<int>(8 * s),
                          baseY - h, columnWidth - static_cast<int>(16 * s), h);
        p.fillRect(block, faces[static_cast<size_t>(rank)]);
        p.setPen(Night);
        p.setFont(panelFont(panel, 30, true));
        p.drawText(block, Qt::AlignCenter, QString::number(rank + 1));
        // With fewer than three lines, the empty places still get their numbered block but no name
        // or points.
        if (rank >= m_lines.size())
            continue;
        const Line &line = m_lines[rank];
        // A band 90 scaled pixels high above each block: its upper half holds the name, cut short
        // with an ellipsis to fit the block's width, and its lower half holds the points.
        const QRect label(block.left(), block.top() - static_cast<int>(90 * s), block.width(),
                          static_cast<int>(90 * s));
        p.setPen(Qt::white);
        p.setFont(panelFont(panel, 18, true));
        const QString name = p.fontMetrics().elidedText(line.name, Qt::ElideRight, label.width());
        p.drawText(label.adjusted(0, 0, 0, -label.height() / 2), Qt::AlignHCenter | Qt::AlignBottom, name);
        p.setFont(panelFont(panel, 15));
        p.setPen(Gold);
        p.drawText(label.adjusted(0, label.height() / 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                   line.points == 1 ? tr("1 point") : tr("%1 points").arg(line.points));
    }
}

// ---------------------------------------------------------------------------
// The class game

ClassGameWindow::ClassGameWindow(SharedState &state) : m_state(state) {}

// Stops the server and removes the widgets, as the Close button would.
ClassGameWindow::~ClassGameWindow()
{
    close();
}

// Fails without a frame or an answer area. An open game is closed first, so a second open begins
// with a new ClassGame and a new server.
bool ClassGameWindow::open(GameWindowFrame *game, AnswerArea *area, int port)
{
    if (!game || !area)
        return false;
    if (isOpen())
        close();
    m_window = game;
    m_area = area;
    m_panel = game->background;
    m_game = std::make_unique<ClassGame>(m_state.clock, 20);
    // Each request goes to m_game, so the server must stop before m_game goes; close() resets them
    // in that order.
    m_server = std::make_unique<LiveServer>(
        [this](const LiveRequest &request) { return m_game->handle(request); }, classPage());
    // A port of zero or less asks the server to find one, so the failure message tells a busy
    // given port apart from finding no free port.
    if (!m_server->listen(port)) {
        m_state.prompts->message(game, port > 0 ? tr("The class game cannot listen on port %1.").arg(port)
                                                : tr("The class game cannot find a free port."));
        // On failure both objects go and no widgets have been built yet, so isOpen-style checks
        // see nothing left open.
        m_server.reset();
        m_game.reset();
        return false;
    }
    // Set only after listening works. It refreshes the pupil list whenever the game changes, as
    // long as the list exists.
    m_game->changed = [this] {
        if (pupilsList)
            showPupils();
    };
    build();
    // Only the links to the answer area are kept, to be cut in close(); the links to the panel's
    // own widgets end when the widgets are deleted.
    m_links << connect(area, &AnswerArea::answersShown, this, [this] { onAnswersShown(); });
    m_links << connect(area, &AnswerArea::answerChosen, this, [this](int box) { onAnswerChosen(box); });
    m_links << connect(area, &AnswerArea::correctShown, this, [this](int box) { onCorrectShown(box); });
    // The panel's resizes reach eventFilter, which lays the parts out again.
    m_panel->installEventFilter(this);
    // No play has been seen yet, so the end of play cannot close the game before it starts.
    m_sawPlaying = false;
    m_tablePath.clear();
    place();
    showLobby();
    // m_shownCode is empty after close(), so this first showing always reports the address and
    // code to m_joinShown.
    showCode();
    timerClass->start();
    return true;
}

// Safe to call more than once: each step checks for what it removes, and pointers are nulled
// afterwards.
void ClassGameWindow::close()
{
    // Cutting these first stops answer-area signals from reaching a half-removed game.
    for (const auto &link : std::as_const(m_links))
        disconnect(link);
    m_links.clear();
    if (m_panel) {
        m_panel->removeEventFilter(this);
        // Later, as Close may be the button being pressed.
        for (QWidget *part : {lobby, strip, static_cast<QWidget *>(votesLayer),
                              static_cast<QWidget *>(boardLayer), podiumButtons}) {
            if (part) {
                part->hide();
                part->deleteLater();
            }
        }
    }
    // Nulling these makes the guards in showLobby, showPupils and the changed callback return
    // early.
    lobby = strip = podiumButtons = nullptr;
    votesLayer = nullptr;
    boardLayer = nullptr;
    pupilsList = nullptr;
    // Timers are deleted later for the same reason as the widgets: a timer's own slot may be what
    // led here.
    for (QTimer *timer : {timerClass, timerBoard, timerBoardEnd}) {
        if (timer) {
            timer->stop();
            timer->deleteLater();
        }
    }
    timerClass = timerBoard = timerBoardEnd = nullptr;
    // The server stops before m_game is reset, because its request handler calls m_game.
    if (m_server)
        m_server->close();
    m_server.reset();
    m_game.reset();
    m_panel = nullptr;
    m_shownCode.clear();
}

// Shares are offered only while the question is open for votes; in any other phase, or with no
// game, there are none.
std::optional<std::array<int, 4>> ClassGameWindow::surveyShares() const
{
    if (!m_game || m_game->phase() != ClassPhase::Open)
        return std::nullopt;
    return m_game->shares();
}

void ClassGameWindow::build()
{
    // Sizes, margins and fonts below all scale with uiScale, so the lobby keeps its shape on large
    // displays.
    QWidget *panel = m_panel;
    const double s = uiScale(panel);

    // The lobby covers the panel.
    lobby = new QWidget(panel);
    lobby->setObjectName(QStringLiteral("ClassLobby"));
    lobby->setAutoFillBackground(true);
    setBackground(lobby, Night);
    auto *columns = new QHBoxLayout(lobby);
    columns->setContentsMargins(int(24 * s), int(18 * s), int(24 * s), int(18 * s));
    columns->setSpacing(int(24 * s));

    auto *joinSide = new QVBoxLayout;
    auto *title = new QLabel(tr("Play with the class"), lobby);
    title->setObjectName(QStringLiteral("ClassTitle"));
    title->setFont(panelFont(panel, 22, true));
    joinSide->addWidget(title);
    auto *openText = new QLabel(tr("Open this address on your phone or computer:"), lobby);
    openText->setFont(panelFont(panel, 13));
    openText->setWordWrap(true);
    joinSide->addWidget(openText);
    addressLabel = new QLabel(lobby);
    addressLabel->setObjectName(QStringLiteral("ClassAddress"));
    addressLabel->setTextFormat(Qt::PlainText);
    addressLabel->setFont(panelFont(panel, 20, true));
    addressLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    joinSide->addWidget(addressLabel);
    qrCode = new QrCodeWidget(lobby);
    qrCode->setObjectName(QStringLiteral("ClassQrCode"));
    qrCode->setMinimumSize(int(200 * s), int(200 * s));
    joinSide->addWidget(qrCode, 1);
    auto *codeText = new QLabel(tr("Code:"), lobby);
    codeText->setFont(panelFont(panel, 16));
    codeLabel = new QLabel(lobby);
    codeLabel->setObjectName(QStringLiteral("ClassCode"));
    codeLabel->setTextFormat(Qt::PlainText);
    codeLabel->setFont(panelFont(panel, 44, true));
    setTextColour(codeLabel, Gold);
    codeLabel->setAccessibleName(tr("Join code"));
    auto *codeRow = new QHBoxLayout;
    codeRow->addWidget(codeText);
    codeRow->addWidget(codeLabel, 1);
    joinSide->addLayout(codeRow);
    // Stretch factors 5 and 6 split the lobby's width between the join column and the pupils
    // column.
    columns->addLayout(joinSide, 5);

    auto *pupilSide = new QVBoxLayout;
    countLabel = new QLabel(lobby);
    countLabel->setObjectName(QStringLiteral("ClassCount"));
    countLabel->setFont(panelFont(panel, 16, true));
    pupilSide->addWidget(countLabel);
    pupilsList = new QListWidget(lobby);
    pupilsList->setObjectName(QStringLiteral("ClassPupils"));
    pupilsList->setAccessibleName(tr("Pupils"));
    pupilsList->setFont(panelFont(panel, 13));
    // Names run top to bottom and wrap into new columns, so a large class fills the width before
    // it needs scrolling.
    pupilsList->setFlow(QListView::TopToBottom);
    pupilsList->setWrapping(true);
    pupilsList->setResizeMode(QListView::Adjust);
    pupilsList->setUniformItemSizes(true);
    QPalette listColours = pupilsList->palette();
    listColours.setColor(QPalette::Base, QColor(16, 16, 96));
    listColours.setColor(QPalette::Text, Qt::white);
    listColours.setColor(QPalette::Highlight, Gold);
    listColours.setColor(QPalette::HighlightedText, Night);
    pupilsList->setPalette(listColours);
    pupilSide->addWidget(pupilsList, 1);
    auto *timeRow = new QHBoxLayout;
    auto *timeText = new QLabel(tr("Each question stays open:"), lobby);
    timeText->setFont(panelFont(panel, 12));
    openTimeBox = new QComboBox(lobby);
    openTimeBox->setObjectName(QStringLiteral("ClassOpenTime"));
    openTimeBox->setFont(panelFont(panel, 12));
    // This colours every label made so far white except the gold code. The strip's labels come
    // later and get their colours separately.
    for (QLabel *label : lobby->findChildren<QLabel *>())
        if (label != codeLabel)
            setTextColour(label, Qt::white);
    // Each item keeps its seconds as data. A value of zero or less means the question stays open
    // until the teacher locks it.
    for (int seconds : kClassOpenSeconds)
        openTimeBox->addItem(seconds > 0 ? tr("%1 seconds").arg(seconds) : tr("until I lock it"), seconds);
    // The second choice is the starting duration.
    openTimeBox->setCurrentIndex(1);
    timeText->setBuddy(openTimeBox);
    // A change while the game runs reaches the game at once; startGame also passes the choice on
    // when the game starts.
    connect(openTimeBox, &QComboBox::currentIndexChanged, this, [this] {
        if (m_game)
            m_game->setOpenSeconds(openTimeBox->currentData().toInt());
    });
    timeRow->addWidget(timeText);
    timeRow->addWidget(openTimeBox, 1);
    pupilSide->addLayout(timeRow);
    auto *buttons = new QHBoxLayout;
    removeButton = classButton(lobby, "ClassRemove", tr("Remove name"));
    backInButton = classButton(lobby, "ClassLetBackIn", tr("Let back in"));
    newCodeButton = classButton(lobby, "ClassNewCode", tr("New code"));
    startButton = classButton(lobby, "ClassStart", tr("Start"));
    closeButton = classButton(lobby, "ClassClose", tr("Close"));
    for (QPushButton *b : {removeButton, backInButton, newCodeButton, startButton, closeButton}) {
        b->setFont(panelFont(panel, 12));
        b->setMinimumHeight(int(40 * s));
        buttons->addWidget(b);
    }
    pupilSide->addLayout(buttons);
    columns->addLayout(pupilSide, 6);
    connect(removeButton, &QPushButton::clicked, this, [this] { removeSelected(); });
    connect(backInButton, &QPushButton::clicked, this, [this] { letSelectedBackIn(); });
    connect(newCodeButton, &QPushButton::clicked, this, [this] { giveNewCode(); });
    connect(startButton, &QPushButton::clicked, this, [this] { startGame(); });
    connect(closeButton, &QPushButton::clicked, this, [this] { close(); });
    // A change of selection runs showPupils again, which turns Remove and Let back in on or off.
    connect(pupilsList, &QListWidget::currentRowChanged, this, [this] { showPupils(); });

    // The strip over the top of the panel while the game runs.
    strip = new QWidget(panel);
    strip->setObjectName(QStringLiteral("ClassStrip"));
    strip->setAutoFillBackground(true);
    setBackground(strip, Night);
    auto *stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(int(12 * s), int(4 * s), int(12 * s), int(4 * s));
    answeredLabel = new QLabel(strip);
    answeredLabel->setObjectName(QStringLiteral("ClassAnswered"));
    answeredLabel->setFont(panelFont(panel, 15, true));
    secondsLabel = new QLabel(strip);
    secondsLabel->setObjectName(QStringLiteral("ClassSeconds"));
    secondsLabel->setFont(panelFont(panel, 20, true));
    setTextColour(secondsLabel, Gold);
    lockButton = classButton(strip, "ClassLock", tr("Lock"));
    pupilsButton = classButton(strip, "ClassShowPupils", tr("Pupils"));
    for (QPushButton *b : {lockButton, pupilsButton})
        b->setFont(panelFont(panel, 12));
    setTextColour(answeredLabel, Qt::white);
    stripRow->addWidget(answeredLabel, 1);
    stripRow->addWidget(secondsLabel);
    stripRow->addSpacing(int(12 * s));
    stripRow->addWidget(lockButton);
    stripRow->addWidget(pupilsButton);
    connect(lockButton, &QPushButton::clicked, this, [this] { lockVotes(); });
    connect(pupilsButton, &QPushButton::clicked, this, [this] { showLobby(); });

    // The layer keeps a reference to the answer area to measure the answer groups each time it
    // paints.
    votesLayer = new ClassVotesLayer(panel, *m_area);
    boardLayer = new ClassBoardLayer(panel);

    podiumButtons = new QWidget(panel);
    podiumButtons->setObjectName(QStringLiteral("ClassPodium"));
    auto *podiumRow = new QHBoxLayout(podiumButtons);
    podiumRow->setContentsMargins(0, 0, 0, 0);
    tableButton = classButton(podiumButtons, "ClassTable", tr("The class's table…"));
    endButton = classButton(podiumButtons, "ClassEnd", tr("Close"));
    for (QPushButton *b : {tableButton, endButton}) {
        b->setFont(panelFont(panel, 13));
        b->setMinimumHeight(int(40 * s));
        podiumRow->addWidget(b);
    }
    connect(tableButton, &QPushButton::clicked, this, [this] { showTable(); });
    connect(endButton, &QPushButton::clicked, this, [this] { close(); });

    // Everything starts hidden; open() then shows the lobby alone.
    for (QWidget *part : {lobby, strip, static_cast<QWidget *>(votesLayer),
                          static_cast<QWidget *>(boardLayer), podiumButtons})
        part->hide();

    // The 200 ms timer drives onTimerClass. The two board handlers stop their own timers, so each
    // fires once per start.
    timerClass = makeTimer(this, "TimerClass", 200, [this] { onTimerClass(); });
    timerBoard = makeTimer(this, "TimerBoard", kBoardDelayMs, [this] { onTimerBoard(); });
    timerBoardEnd = makeTimer(this, "TimerBoardEnd", kBoardShownMs, [this] { onTimerBoardEnd(); });
}

// Does nothing before build() has given the game a panel.
void ClassGameWindow::place()
{
    if (!m_panel)
        return;
    const QRect all = m_panel->rect();
    const double s = uiScale(m_panel);
    lobby->setGeometry(all);
    votesLayer->setGeometry(all);
    // The strip stands just above the question bar, clear of the lifelines
    // and the ladder; the board between it and the answers.
    const int barTop =
        m_area && m_area->questionLeft ? m_area->questionLeft->geometry().top() : all.height() / 2;
    const int stripHeight = int(52 * s);
    const int stripLeft = m_area && m_area->questionLeft ? m_area->questionLeft->geometry().left() : 0;
    // The strip runs from the bar's left edge to 62% of the panel's width: on a panel 1000 wide
    // with the bar at 100, it is 520 wide.
    const int stripWidth = all.width() * 62 / 100 - stripLeft;
    strip->setGeometry(stripLeft, barTop - stripHeight - int(10 * s), stripWidth, stripHeight);
    const int boardWidth = all.width() * 3 / 5;
    const int boardTop = int(20 * s);
    // The board is three fifths of the panel's width and centred. Its height runs from 20 scaled
    // pixels down past the bar's top, but is at least 200 scaled pixels. At a scale of 1 with the
    // bar at 500, it is 518 high and ends at 538.
    const int boardHeight = qMax(int(200 * s), barTop - int(14 * s) - boardTop + stripHeight);
    boardLayer->setGeometry((all.width() - boardWidth) / 2, boardTop, boardWidth, boardHeight);
    // The Table and Close buttons sit 10 scaled pixels below the board, across its full width.
    podiumButtons->setGeometry(boardLayer->geometry().left(), boardLayer->geometry().bottom() + int(10 * s),
                               boardWidth, int(44 * s));
}

bool ClassGameWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only the panel's resizes are handled here. The event still goes on as usual, so the panel
    // lays itself out too.
    if (watched == m_panel && event->type() == QEvent::Resize)
        place();
    return QObject::eventFilter(watched, event);
}

QString ClassGameWindow::pupilsText(int n) const
{
    return n == 1 ? tr("1 pupil") : tr("%1 pupils").arg(n);
}

// The address label and QR code are set every time, but m_joinShown is called only when the code
// differs from the one last reported.
void ClassGameWindow::showCode()
{
    if (!m_game || !m_server)
        return;
    const QString address = m_server->pageAddress();
    addressLabel->setText(address);
    qrCode->setText(address);
    codeLabel->setText(m_game->joinCode());
    if (m_shownCode != m_game->joinCode()) {
        m_shownCode = m_game->joinCode();
        if (m_joinShown)
            m_joinShown(address, m_shownCode);
    }
}

// The selection is remembered by the pupil's index in the game, not by its row. Removed pupils are
// skipped, so rows can move while indices stay the same.
void ClassGameWindow::showPupils()
{
    if (!m_game || !pupilsList)
        return;
    const auto &pupils = m_game->pupils();
    const int selected = pupilsList->currentRow();
    const QVariant selectedIndex =
        selected >= 0 ? pupilsList->item(selected)->data(Qt::UserRole) : QVariant();
    QStringList names;
    QList<size_t> indices;
    for (size_t i = 0; i < pupils.size(); ++i) {
        if (pupils[i].removed)
            continue;
        QString line = pupils[i].name;
        // Points appear only once the game has left the lobby; a pupil let back in is marked.
        if (m_game->phase() != ClassPhase::Lobby)
            line += QStringLiteral("  (%1)").arg(pupils[i].points);
        if (pupils[i].letBackIn)
            line += QStringLiteral("  ") + tr("[may join again]");
        names << line;
        indices << i;
    }
    // The list is rebuilt only when a text or an index has changed, so the 200 ms refresh does not
    // reset the selection or the scroll position each time.
    bool same = pupilsList->count() == names.size();
    for (int r = 0; same && r < names.size(); ++r)
        same = pupilsList->item(r)->text() == names[r] &&
               pupilsList->item(r)->data(Qt::UserRole).toULongLong() == indices[r];
    if (!same) {
        // With signals blocked, clearing and reselecting the list does not call showPupils again
        // through currentRowChanged.
        QSignalBlocker block(pupilsList);
        pupilsList->clear();
        for (int r = 0; r < names.size(); ++r) {
            auto *item = new QListWidgetItem(names[r]);
            item->setData(Qt::UserRole, qulonglong(indices[r]));
            pupilsList->addItem(item);
            if (selectedIndex.isValid() && selectedIndex.toULongLong() == indices[r])
                pupilsList->setCurrentRow(r);
        }
    }
    countLabel->setText(pupilsText(static_cast<int>(names.size())));
    // If the selected pupil has left the list, no row is selected and both buttons turn off.
    const bool chosen = pupilsList->currentRow() >= 0;
    removeButton->setEnabled(chosen);
    backInButton->setEnabled(chosen);
}

void ClassGameWindow::showLobby()
{
    if (!lobby)
        return;
    // Once the game has started, the lobby is only a view of the names, and Start becomes a way
    // back to the strip.
    m_lobbyOverGame = m_game && m_game->phase() != ClassPhase::Lobby;
    // During the game the lobby is for the names: Start goes back to the game.
    startButton->setText(m_lobbyOverGame ? tr("Back to the game") : tr("Start"));
    // Before the game, Start works only when a game file is open.
    startButton->setEnabled(m_lobbyOverGame || m_state.gameFileOpen());
    openTimeBox->setEnabled(true);
    showPupils();
    lobby->show();
    lobby->raise();
}

void ClassGameWindow::startGame()
{
    if (!m_game || !m_window)
        return;
    lobby->hide();
    // Coming back from the names view only hides the lobby and restores the strip; the game is not
    // started again.
    if (m_lobbyOverGame) {
        m_lobbyOverGame = false;
        showStrip();
        return;
    }
    // The duration chosen in the box is passed on before start(), so the first question uses it.
    m_game->setOpenSeconds(openTimeBox->currentData().toInt());
    m_game->start();
    showStrip();
    // As the teacher's press of the game's Start.
    if (m_window->startButton && m_window->startButton->isEnabled())
        m_window->startButton->click();
}

// Brings every strip part in line with the game's phase; called on every tick and after each game
// event.
void ClassGameWindow::showStrip()
{
    if (!m_game)
        return;
    const bool open = m_game->phase() == ClassPhase::Open;
    // The board, while it shows, takes the strip's place.
    strip->setVisible(m_game->phase() != ClassPhase::Lobby && m_game->phase() != ClassPhase::Over &&
                      !boardLayer->isVisible());
    strip->raise();
    // Vote bars show while votes can come in and after they are locked, until the correct box is
    // shown.
    votesLayer->setVisible(open || m_game->phase() == ClassPhase::Locked);
    if (votesLayer->isVisible())
        votesLayer->raise();
    votesLayer->setVotes(m_game->votes(), m_game->available());
    const int playing = m_game->playingCount();
    const int voted = m_game->votedCount();
    switch (m_game->phase()) {
    case ClassPhase::Open:
    case ClassPhase::Locked:
    case ClassPhase::Shown:
        answeredLabel->setText(
            tr("Question %1: %2 of %3 answered").arg(m_game->question()).arg(voted).arg(playing));
        break;
    default:
        // Between questions, the strip shows how many are playing, or the board's size when that
        // count is zero.
        answeredLabel->setText(pupilsText(playing > 0 ? playing : static_cast<int>(m_game->board().size())));
        break;
    }
    // The remaining time is rounded up to whole seconds: 1200 ms left shows 2 and 1000 shows 1.
    if (open && m_game->openSeconds() > 0)
        secondsLabel->setText(QString::number((m_game->msLeft() + 999) / 1000));
    else if (m_game->phase() == ClassPhase::Locked && !m_game->chosen())
        secondsLabel->setText(tr("No votes: choose an answer"));
    else
        secondsLabel->clear();
    // Lock works only on an open question that has at least one vote.
    lockButton->setEnabled(open && voted > 0);
}

void ClassGameWindow::onTimerClass()
{
    if (!m_game || !m_window || !m_area)
        return;
    if (m_game->phase() == ClassPhase::Open) {
        // A lifeline may have taken boxes off the question.
        std::array<bool, 4> available{};
        for (size_t b = 0; b < 4; ++b)
            available[b] = m_area->answerBoxes[b] && !m_area->answerBoxes[b]->isHidden();
        m_game->setAvailable(available);
        // When the open time runs out, the votes are locked just as the Lock button would lock
        // them.
        if (m_game->lockDue())
            lockVotes();
    }
    const ClassPhase phase = m_game->phase();
    // The game ends when the window stops playing after play has been seen during a question, not
    // before the first question.
    if (phase != ClassPhase::Lobby && phase != ClassPhase::Over) {
        if (m_window->isPlaying())
            m_sawPlaying = true;
        else if (m_sawPlaying)
            finishGame();
    }
    // The phase is read again, because finishGame above may have just ended the game.
    if (m_game && m_game->phase() != ClassPhase::Lobby && m_game->phase() != ClassPhase::Over)
        showStrip();
    if (m_game && lobby->isVisible())
        showPupils();
    if (m_game && m_shownCode != m_game->joinCode())
        showCode();
}

void ClassGameWindow::onAnswersShown()
{
    if (!m_game || !m_area || m_game->phase() == ClassPhase::Lobby || m_game->phase() == ClassPhase::Over)
        return;
    // order[b] is the index in answers of the answer shown in box b: with order {2, 0, 3, 1}, box
    // A shows answers[2]. An index outside 0 to 3 leaves that box's text empty.
    const CurrentQuestion &q = m_area->round().current();
    std::array<QString, 4> answers;
    std::array<bool, 4> available{};
    for (size_t b = 0; b < 4; ++b) {
        const int k = q.order[b];
        answers[b] = k >= 0 && k < 4 ? q.answers[static_cast<size_t>(k)] : QString();
        available[b] = m_area->answerBoxes[b] && !m_area->answerBoxes[b]->isHidden();
    }
    // A board still waiting or showing from the last question is cancelled, so it cannot cover the
    // new one.
    timerBoard->stop();
    timerBoardEnd->stop();
    boardLayer->hide();
    m_game->openQuestion(answers, available);
    m_sawPlaying = true;
    showStrip();
}

void ClassGameWindow::lockVotes()
{
    if (!m_game || !m_area || m_game->phase() != ClassPhase::Open)
        return;
    // lock() gives the box the class chose, if any; the phase changes whether or not there is one.
    const std::optional<int> box = m_game->lock();
    showStrip();
    if (!box)
        return; // nobody voted: the teacher chooses on the board
    // m_giving marks the choice as the class's own, so onAnswerChosen does not treat it as the
    // teacher overruling.
    m_giving = true;
    m_area->chooseAnswer(*box);
    m_giving = false;
}

void ClassGameWindow::onAnswerChosen(int box)
{
    // A box pressed by the teacher while the class votes overrules them.
    if (!m_giving && m_game && m_game->phase() == ClassPhase::Open)
        m_game->overrule(box);
    if (m_game)
        showStrip();
}

// Only a question that was open or locked is revealed, so a repeated signal after the reveal
// changes nothing.
void ClassGameWindow::onCorrectShown(int box)
{
    if (!m_game)
        return;
    const ClassPhase phase = m_game->phase();
    if (phase != ClassPhase::Open && phase != ClassPhase::Locked)
        return;
    m_game->reveal(box);
    votesLayer->hide();
    showStrip();
    // The correct box shows alone for kBoardDelayMs before the board appears.
    timerBoard->start();
}

// Shows up to five lines in board order, with each pupil's place from placeOf.
void ClassGameWindow::onTimerBoard()
{
    timerBoard->stop();
    if (!m_game || m_game->phase() != ClassPhase::Shown)
        return;
    QList<ClassBoardLayer::Line> lines;
    for (size_t i : m_game->board()) {
        if (lines.size() == 5)
            break;
        const ClassPupil &p = m_game->pupils()[i];
        lines << ClassBoardLayer::Line{m_game->placeOf(i), p.name, p.points};
    }
    const int correct = m_game->correctBox();
    // The letter is counted from 'A', so a correct box of 2 gives "C". The index into answers is
    // clamped to 0 to 3.
    const QString heading = tr("The answer was %1: %2")
                                .arg(QChar(u'A' + correct))
                                .arg(m_game->answers()[static_cast<size_t>(qBound(0, correct, 3))]);
    boardLayer->showBoard(heading, lines);
    timerBoardEnd->start();
}

// The podium stays up; only the board after a question hides.
void ClassGameWindow::onTimerBoardEnd()
{
    timerBoardEnd->stop();
    if (boardLayer && !boardLayer->isPodium())
        boardLayer->hide();
}

// Runs once: an ended game returns at once. It hides the play parts and shows the top three on the
// podium, then saves the table.
void ClassGameWindow::finishGame()
{
    if (!m_game || m_game->phase() == ClassPhase::Over)
        return;
    m_game->finish();
    timerBoard->stop();
    timerBoardEnd->stop();
    strip->hide();
    votesLayer->hide();
    QList<ClassBoardLayer::Line> lines;
    for (size_t i : m_game->board()) {
        if (lines.size() == 3)
            break;
        const ClassPupil &p = m_game->pupils()[i];
        lines << ClassBoardLayer::Line{m_game->placeOf(i), p.name, p.points};
    }
    boardLayer->showPodium(lines);
    podiumButtons->show();
    podiumButtons->raise();
    saveTable();
}

// The table is written to "<quiz base name> class <yyyy-MM-dd HHmm>.csv" in the quiz's folder.
void ClassGameWindow::saveTable()
{
    // Beside the quiz, as the runner keeps a test's results beside the test.
    const QFileInfo quiz(m_state.bank.path);
    const QString folder = quiz.absolutePath();
    const QString name =
        QStringLiteral("%1 class %2.csv")
            .arg(quiz.completeBaseName(), m_state.clock.now().toString(QStringLiteral("yyyy-MM-dd HHmm")));
    const QString path = QDir(folder).filePath(name);
    // With no quiz path, or a failed write, the teacher is told and asked for another place;
    // cancelling leaves no path, which showTable reports.
    if (!m_state.bank.path.isEmpty() && writeWholeFile(path, m_game->tableCsv())) {
        m_tablePath = path;
        return;
    }
    m_tablePath.clear();
    m_state.prompts->message(m_window, messages::cannotWrite);
    const QString chosen = m_state.prompts->saveFile(m_window, tr("Save the class's table"),
                                                     tr("CSV files (*.csv)"), folder, name);
    if (!chosen.isEmpty() && writeWholeFile(chosen, m_game->tableCsv()))
        m_tablePath = chosen;
}

// The grid and the print text are built in the same loop from the same cells, so the printout
// matches the window. Every cell is HTML-escaped first.
void ClassGameWindow::showTable()
{
    if (!m_game)
        return;
    QDialog table(m_window);
    table.setObjectName(QStringLiteral("ClassTableWindow"));
    table.setWindowTitle(tr("The class's table"));
    auto *layout = new QVBoxLayout(&table);
    auto *grid = new QTableWidget(&table);
    grid->setObjectName(QStringLiteral("ClassTableGrid"));
    grid->setColumnCount(4);
    grid->setHorizontalHeaderLabels({tr("Place"), tr("Name"), tr("Right answers"), tr("Points")});
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const std::vector<size_t> order = m_game->board();
    grid->setRowCount(static_cast<int>(order.size()));
    QString html = QStringLiteral("<h2>%1</h2><table border=1 cellspacing=0 cellpadding=4><tr>")
                       .arg(tr("The class's table").toHtmlEscaped());
    for (const QString &h : {tr("Place"), tr("Name"), tr("Right answers"), tr("Points")})
        html += QStringLiteral("<th>%1</th>").arg(h.toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (int r = 0; r < static_cast<int>(order.size()); ++r) {
        const ClassPupil &p = m_game->pupils()[order[static_cast<size_t>(r)]];
        const QStringList cells = {QString::number(m_game->placeOf(order[static_cast<size_t>(r)])), p.name,
                                   QString::number(p.right), QString::number(p.points)};
        html += QStringLiteral("<tr>");
        for (int c = 0; c < 4; ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            if (c != 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(r, c, item);
            html += QStringLiteral("<td>%1</td>").arg(cells[c].toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(grid);
    auto *where =
        new QLabel(m_tablePath.isEmpty() ? tr("The table could not be saved.")
                                         : tr("Saved as %1").arg(QDir::toNativeSeparators(m_tablePath)),
                   &table);
    where->setTextFormat(Qt::PlainText);
    where->setWordWrap(true);
    layout->addWidget(where);
    auto *row = new QHBoxLayout;
    auto *print = new QPushButton(tr("Print…"), &table);
    print->setObjectName(QStringLiteral("ClassTablePrint"));
    auto *ok = new QPushButton(tr("Close"), &table);
    ok->setObjectName(QStringLiteral("ClassTableClose"));
    row->addStretch(1);
    row->addWidget(print);
    row->addWidget(ok);
    layout->addLayout(row);
    connect(ok, &QPushButton::clicked, &table, &QDialog::accept);
    // The HTML is captured by value. The dialog is captured by reference, which holds because it
    // is shown modally and lives until this method returns.
    connect(print, &QPushButton::clicked, &table, [this, &table, html] {
        m_state.prompts->showPrintPreview(&table, [html](QPrinter &printer) {
            QTextDocument document;
            document.setHtml(html);
            document.print(&printer);
        });
    });
    table.resize(tw(9000), tw(8000));
    m_state.prompts->showModal(&table);
}

// The pupil is found by the index stored with the row, not by the row number, which skips removed
// pupils.
void ClassGameWindow::removeSelected()
{
    if (!m_game || !pupilsList || pupilsList->currentRow() < 0)
        return;
    const auto index = static_cast<size_t>(pupilsList->currentItem()->data(Qt::UserRole).toULongLong());
    m_game->remove(index);
    showPupils();
}

void ClassGameWindow::letSelectedBackIn()
{
    if (!m_game || !pupilsList || pupilsList->currentRow() < 0)
        return;
    m_game->letBackIn(static_cast<size_t>(pupilsList->currentItem()->data(Qt::UserRole).toULongLong()));
    showPupils();
}

// After the game makes a new code, showCode puts it on screen and reports it if it differs from
// the last one shown.
void ClassGameWindow::giveNewCode()
{
    if (!m_game)
        return;
    m_game->newCode();
    showCode();
}

// The module's entry point for a class game.
extern "C" Q_DECL_EXPORT ClassGamePanel *pondera_make_class_game(SharedState &state)
{
    // The name matches kMakeClassGamePanel, and extern "C" keeps it unmangled so the program can
    // find it by that text.
    return new ClassGameWindow(state);
}
