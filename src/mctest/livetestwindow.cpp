/*
 * The teacher's live test window, shown full screen on the projector. It owns a LiveTest and the
 * LiveServer built on it, and shows the page address as text and as a QR code, the join code, the
 * pupils' table and the buttons that start, stop, let a pupil back in, give a new code and close.
 * open or resume builds the test and then the server, listens, records the bound port in the test,
 * and calls begin to fill and show the window. Pupils' changes reach the table only through a
 * refresh timer, so a burst of joins and answers redraws once. end drops the server before the
 * test; the destructor does the same without closing the test, so its journal survives for a later
 * resume.
 */
#include "mctest/livetestwindow.h"

#include "mctest/liveserver.h"
#include "mctest/livetest.h"
#include "mctest/testdialogs.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "widgets/uikit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <qrencode.h>

// Pupils' names are cut to the runner's name window length; if either length changes without the
// other, the build fails here.
static_assert(kCandidateNameMaxLength == GetName2Dialog::kMaxNameLength,
              "pupils' names follow the runner's name window");

namespace {

// The face of every scaled font in the window.
const QString Verdana = QStringLiteral("Verdana");
// The window's size when it opens; everything in it grows with it.
constexpr int kWidthTw = 15000;
// The opening size in tw units; applyScale divides the real size by these. For example, a window
// twice as wide and twice as tall gives a scale of 2, so the 52-point code label becomes 104
// points.
constexpr int kHeightTw = 10000;

} // namespace

// ---------------------------------------------------------------------------
// QR code

QrCodeWidget::QrCodeWidget(QWidget *parent) : QWidget(parent)
{
    // A square minimum keeps the layout from squeezing the code below a usable size.
    setMinimumSize(tw(1500), tw(1500));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void QrCodeWidget::setText(const QString &text)
{
    m_text = text;
    m_width = 0;
    m_dark.clear();
    const QByteArray bytes = text.toUtf8();
    // Version 0 lets the library pick the smallest symbol that fits, at error correction level M,
    // in 8-bit mode and case-sensitive. On a null result m_width stays 0 and paintEvent draws only
    // the white square.
    if (QRcode *code = QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1)) {
        m_width = code->width;
        m_dark.reserve(m_width * m_width);
        // The library gives one byte per module, row by row; its lowest bit means dark.
        for (int i = 0; i < m_width * m_width; ++i)
            m_dark << ((code->data[i] & 1) != 0);
        // The modules are copied out above, so the library's code is freed at once.
        QRcode_free(code);
    }
    update();
}

bool QrCodeWidget::isDark(int x, int y) const
{
    // Any position outside the symbol counts as light, so callers need no bounds checks of their
    // own.
    return x >= 0 && y >= 0 && x < m_width && y < m_width && m_dark[y * m_width + x];
}

void QrCodeWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The code is drawn in the largest square that fits, centred in the widget.
    const int side = qMin(width(), height());
    const QRect square((width() - side) / 2, (height() - side) / 2, side, side);
    p.fillRect(square, Qt::white);
    if (m_width == 0)
        return;
    // Four modules of white all round, whole pixels a module.
    const int total = m_width + 8;
    // Modules are whole pixels so edges stay sharp. Example: a 29-module code in 300 px gives
    // total 37, module 8 and 296 px drawn; offset = (300 − 296) / 2 + 32 = 34.
    const int module = side / total;
    // If the widget is narrower than one pixel per module, only the white square is left, rather
    // than a broken code.
    if (module < 1)
        return;
    const int offset = (side - module * total) / 2 + 4 * module;
    for (int y = 0; y < m_width; ++y)
        for (int x = 0; x < m_width; ++x)
            if (isDark(x, y))
                p.fillRect(square.left() + offset + x * module, square.top() + offset + y * module, module,
                           module, Qt::black);
}

// ---------------------------------------------------------------------------
// The window

LiveTestWindow::LiveTestWindow(SharedState &state) : QWidget(nullptr, Qt::Window), m_state(state)
{
    setObjectName(QStringLiteral("LiveTest"));
    setWindowTitle(tr("Live test"));
    setWindowIcon(appIcon());
    setBackground(this, colours::Black);

    // Labels are plain text, so a pupil's name or an address is never read as markup. All are
    // white on the black background.
    auto label = [this](const char *name, Qt::Alignment align) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(align);
        setTextColour(l, colours::White);
        return l;
    };
    titleLabel = label("Title", Qt::AlignLeft | Qt::AlignVCenter);
    countsLabel = label("Counts", Qt::AlignRight | Qt::AlignVCenter);
    addressLabel = label("Address", Qt::AlignHCenter | Qt::AlignVCenter);
    // The teacher can select and copy the address.
    addressLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    codeLabel = label("JoinCode", Qt::AlignHCenter | Qt::AlignVCenter);
    setTextColour(codeLabel, colours::ChosenOrange);
    statusLabel = label("Status", Qt::AlignLeft | Qt::AlignVCenter);
    statusLabel->setWordWrap(true);
    guessingLabel = label("Guessing", Qt::AlignLeft | Qt::AlignVCenter);
    guessingLabel->setText(tr("Someone is guessing the code"));
    setTextColour(guessingLabel, colours::ChosenOrange);
    // Hidden until showPupils finds guessing suspected; newCodeButton shows and hides with it.
    guessingLabel->hide();

    qrCode = new QrCodeWidget(this);
    qrCode->setObjectName(QStringLiteral("QrCode"));

    // Four columns: name, question, finished and an unheaded note column for what the teacher may
    // need to act on.
    pupilsTable = new QTableWidget(0, 4, this);
    pupilsTable->setObjectName(QStringLiteral("Pupils"));
    pupilsTable->setAccessibleName(tr("Pupils"));
    pupilsTable->setHorizontalHeaderLabels({tr("Name"), tr("Question"), tr("Finished"), QString()});
    pupilsTable->verticalHeader()->hide();
    pupilsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A row is chosen to let its pupil back in.
    pupilsTable->setSelectionMode(QAbstractItemView::SingleSelection);
    pupilsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    pupilsTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    pupilsTable->setWordWrap(false);
    pupilsTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    pupilsTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    pupilsTable->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    pupilsTable->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    pupilsTable->verticalHeader()->setMinimumSectionSize(1);
    // Lets eventFilter refit the rows whenever the table is resized.
    pupilsTable->installEventFilter(this);

    feedbackAtOnceBox = new QCheckBox(tr("Show each pupil's feedback as soon as they finish"), this);
    feedbackAtOnceBox->setObjectName(QStringLiteral("FeedbackAtOnce"));
    setTextColour(feedbackAtOnceBox, colours::White);
    // Before a test exists the toggle only changes the box. begin sets the box under a
    // QSignalBlocker, so showing the test's setting does not write it back.
    connect(feedbackAtOnceBox, &QCheckBox::toggled, this, [this](bool on) {
        if (m_live)
            m_live->setFeedbackAtOnce(on);
    });

    auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        setButtonFace(b, colours::Teal);
        b->setAutoDefault(false);
        return b;
    };
    startButton = button("StartLive", tr("Start"));
    stopButton = button("StopLive", tr("Stop"));
    letBackInButton = button("LetBackIn", tr("Let back in"));
    closeButton = button("CloseLive", tr("Close"));
    newCodeButton = button("NewCode", tr("New code"));
    newCodeButton->hide();
    connect(startButton, &QPushButton::clicked, this, [this] { startTest(); });
    connect(stopButton, &QPushButton::clicked, this, [this] { stopTest(); });
    connect(letBackInButton, &QPushButton::clicked, this, [this] { letSelectedBackIn(); });
    connect(closeButton, &QPushButton::clicked, this, [this] { closeTest(); });
    connect(newCodeButton, &QPushButton::clicked, this, [this] { giveNewCode(); });
    // A change of selection may enable or disable Let back in.
    connect(pupilsTable, &QTableWidget::itemSelectionChanged, this, [this] { showButtons(); });

    auto *left = new QVBoxLayout;
    auto *join = label("JoinLabel", Qt::AlignHCenter | Qt::AlignBottom);
    join->setText(tr("Open this address and join with the code:"));
    join->setWordWrap(true);
    left->addWidget(join);
    left->addWidget(addressLabel);
    left->addWidget(qrCode, 1);
    left->addWidget(codeLabel);
    auto *guessing = new QHBoxLayout;
    guessing->addWidget(guessingLabel, 1);
    guessing->addWidget(newCodeButton);
    left->addLayout(guessing);
    left->addWidget(statusLabel);
    left->addWidget(feedbackAtOnceBox);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(startButton);
    buttons->addWidget(stopButton);
    buttons->addWidget(letBackInButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);

    // The counts stand at the top; the pupils take the whole height beside
    // the address and the code.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(tw(240), tw(240), tw(240), tw(240));
    grid->setHorizontalSpacing(tw(360));
    grid->addWidget(titleLabel, 0, 0);
    grid->addWidget(countsLabel, 0, 1);
    grid->addLayout(left, 1, 0);
    grid->addWidget(pupilsTable, 1, 1);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(1, 6);
    grid->setRowStretch(1, 1);

    // Restarted by the test's changed callback and stopped by onTimerRefresh.
    timerRefresh = makeTimer(this, "TimerRefresh", 250, [this] { onTimerRefresh(); });

    // applyScale runs after the resize, so fonts match the opening size. showButtons disables
    // everything but Close, since no test exists yet.
    resize(tw(kWidthTw), tw(kHeightTw));
    applyScale();
    showButtons();
}

LiveTestWindow::~LiveTestWindow()
{
    // The program is going without the live test being closed: the journal
    // stays, so that the next start can take the test up again.
    m_server.reset();
    // The server was made from *m_live, so it is dropped first.
    m_live.reset();
}

bool LiveTestWindow::open(const TestAttempt &loaded, int port, QWidget *owner)
{
    // With a test already live, open only brings the window forward and reports success; the given
    // test and port are ignored.
    if (m_live) {
        show();
        raise();
        activateWindow();
        return true;
    }
    // A journal of its own, named by its start: one left by an earlier live
    // test waits, untouched, until it is dealt with.
    m_live = std::make_unique<LiveTest>(loaded, m_state.clock,
                                        newLiveJournalPath(m_state.folders.data, m_state.clock.now()));
    m_server = std::make_unique<LiveServer>(*m_live);
    // A port of 0 or less gets the message about finding no free port; a given port gets one
    // naming it.
    if (!m_server->listen(port)) {
        m_state.prompts->message(owner, port > 0 ? tr("The live test cannot use port %1.").arg(port)
                                                 : tr("The live test cannot find a free port."));
        end();
        return false;
    }
    // The port actually bound, which may differ from the one asked for, goes into the journal so a
    // resume can listen there again.
    m_live->setPort(m_server->port());
    return begin(owner);
}

bool LiveTestWindow::resume(const JournalContents &journal, const TestAttempt &loaded, QWidget *owner)
{
    // Unlike open, a resume is refused while another test is live.
    if (m_live)
        return false;
    // The journal's own path is passed, so the resumed test goes on writing the same journal.
    m_live = LiveTest::resume(journal, loaded, m_state.clock, journal.path);
    if (!m_live)
        return false;
    m_server = std::make_unique<LiveServer>(*m_live);
    // The pages are waiting at the old port; another is taken when it is in use.
    if (!m_server->listen(journal.port) && !m_server->listen(0)) {
        m_state.prompts->message(owner, tr("The live test cannot find a free port."));
        m_server.reset();
        m_live.reset();
        return false;
    }
    m_live->setPort(m_server->port());
    return begin(owner);
}

bool LiveTestWindow::begin(QWidget *owner)
{
    // The callback only starts the timer. Every change while it runs joins the one redraw that
    // onTimerRefresh does.
    m_live->changed = [this] {
        if (!timerRefresh->isActive())
            timerRefresh->start();
    };
    titleLabel->setText(tr("Live test: %1").arg(m_live->base().test.name));
    const QString address = m_server->pageAddress();
    addressLabel->setText(address);
    qrCode->setText(address);
    {
        // Showing the test's setting must not fire toggled and write it back.
        const QSignalBlocker quiet(feedbackAtOnceBox);
        feedbackAtOnceBox->setChecked(m_live->feedbackAtOnce());
    }
    // The choice means something only for a test that gives immediate feedback.
    feedbackAtOnceBox->setVisible(m_live->base().test.immediateFeedback);
    // Clearing the remembered code makes showCode report the join details even if the code equals
    // an earlier test's.
    m_shownCode.clear();
    showCode();
    showPupils();
    showButtons();
    // The projector's screen: the one the owner stands on.
    if (owner && !isVisible()) {
        if (QScreen *screen = owner->screen())
            setScreen(screen);
        move(owner->geometry().center() - rect().center());
    }
    showFullScreen();
    raise();
    activateWindow();
    return true;
}

void LiveTestWindow::showCode()
{
    if (!m_live || !m_server)
        return;
    const QString code = m_live->joinCode();
    // The label is set on every call. m_joinShown is called only when the code differs from the
    // last one reported, and it receives the label texts, "Code: " prefix included.
    codeLabel->setText(tr("Code: %1").arg(code));
    if (code == m_shownCode)
        return;
    m_shownCode = code;
    if (m_joinShown)
        m_joinShown(addressLabel->text(), codeLabel->text());
}

void LiveTestWindow::letSelectedBackIn()
{
    const QList<QTableWidgetItem *> chosen = pupilsTable->selectedItems();
    if (!m_live || chosen.isEmpty())
        return;
    // Row numbers match pupil positions, because showPupils fills rows in the order of pupils().
    m_live->letBackIn(static_cast<size_t>(chosen.first()->row()));
    showPupils();
    showButtons();
}

void LiveTestWindow::giveNewCode()
{
    if (!m_live)
        return;
    // newCode resets the join guard. The following showPupils then hides the guessing warning and
    // its button.
    m_live->newCode();
    showCode();
    showPupils();
}

void LiveTestWindow::startTest()
{
    if (!m_live)
        return;
    m_live->start();
    showPupils();
    showButtons();
}

bool LiveTestWindow::settleUnfinished()
{
    // Nothing is asked when every pupil has finished. Yes stops the test and records the open
    // attempts, No stops it and drops them, and Cancel returns false so the test runs on.
    const int open = m_live->unfinishedCount();
    if (open == 0)
        return true;
    const QString text = open == 1 ? tr("1 pupil has not finished the test.\n\n"
                                        "Yes: record their answers as they stand.\n"
                                        "No: drop their attempts.\n"
                                        "Cancel: let them go on.")
                                   : tr("%1 pupils have not finished the test.\n\n"
                                        "Yes: record their answers as they stand.\n"
                                        "No: drop their attempts.\n"
                                        "Cancel: let them go on.")
                                         .arg(open);
    switch (m_state.prompts->askYesNoCancel(this, text)) {
    case PromptAnswer::Yes:
        m_live->stop();
        m_live->recordUnfinished();
        return true;
    case PromptAnswer::No:
        m_live->stop();
        m_live->dropUnfinished();
        return true;
    case PromptAnswer::Cancel:
        break;
    }
    return false;
}

bool LiveTestWindow::stopTest()
{
    if (!m_live)
        return true;
    if (!settleUnfinished())
        return false;
    // When no attempts were open, settleUnfinished did not stop the test, so it is stopped here.
    m_live->stop();
    showPupils();
    showButtons();
    return true;
}

bool LiveTestWindow::closeTest()
{
    // With no live test, closing just hides the window and succeeds.
    if (m_live && !settleUnfinished())
        return false;
    // close is reached only once the open attempts are settled; it discards the journal.
    if (m_live)
        m_live->close();
    end();
    hide();
    return true;
}

void LiveTestWindow::end()
{
    // A pending refresh is cancelled; the server is closed and dropped before the test it refers
    // to.
    timerRefresh->stop();
    if (m_server)
        m_server->close();
    m_server.reset();
    m_live.reset();
    // With no test, Start, Stop and Let back in all end up disabled.
    showButtons();
}

void LiveTestWindow::closeEvent(QCloseEvent *event)
{
    // Closing the window goes through closeTest, so choosing Cancel keeps it open.
    if (closeTest())
        event->accept();
    else
        event->ignore();
}

void LiveTestWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyScale();
}

void LiveTestWindow::applyScale()
{
    // The smaller of the two ratios is used, so text fits in both width and height.
    const double scale = qMin(width() / double(tw(kWidthTw)), height() / double(tw(kHeightTw)));
    titleLabel->setFont(pointFont(Verdana, 20 * scale, true));
    auto sized = [scale](double points, bool bold = false) {
        QFont f = pointFont(Verdana, points * scale, bold);
        return f;
    };
    titleLabel->setFont(sized(20, true));
    countsLabel->setFont(sized(24, true));
    // JoinLabel is a constructor local, found here by its object name.
    findChild<QLabel *>(QStringLiteral("JoinLabel"))->setFont(sized(16));
    addressLabel->setFont(sized(28, true));
    codeLabel->setFont(sized(52, true));
    statusLabel->setFont(sized(14));
    guessingLabel->setFont(sized(16, true));
    feedbackAtOnceBox->setFont(sized(13));
    for (QPushButton *b : {startButton, stopButton, letBackInButton, closeButton, newCodeButton}) {
        b->setFont(sized(16));
        // Button minimums grow with the scale, like the text.
        b->setMinimumHeight(qRound(tw(615) * scale));
        b->setMinimumWidth(qRound(tw(1800) * scale));
    }
    // Row heights depend on the scale as well.
    fitRows();
}

void LiveTestWindow::fitRows()
{
    // Thirty rows and the header share the list's height, no row taller
    // than a comfortable line of the window's own text size.
    const double scale = qMin(width() / double(tw(kWidthTw)), height() / double(tw(kHeightTw)));
    const int largest = qMax(1, qRound(tw(600) * scale));
    const int available = pupilsTable->height() - 2 * pupilsTable->frameWidth();
    // Thirty-one equal parts cover thirty rows and the header. Example: 620 px available gives 20
    // px rows (unless largest is smaller) and an 11 px font. 300 px gives 9, raised to 12, and a
    // font of 6 px, raised to the 8 px floor.
    const int row = qBound(12, available / 31, largest);
    QFont font = pointFont(Verdana, 10);
    font.setPixelSize(qMax(8, row * 11 / 20));
    pupilsTable->setFont(font);
    font.setBold(true);
    pupilsTable->horizontalHeader()->setFont(font);
    // The header is held to the row height, so the thirty-one parts add up.
    pupilsTable->horizontalHeader()->setFixedHeight(row);
    pupilsTable->verticalHeader()->setDefaultSectionSize(row);
}

bool LiveTestWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The event is passed on, so the table still handles its own resize.
    if (watched == pupilsTable && event->type() == QEvent::Resize)
        fitRows();
    return QWidget::eventFilter(watched, event);
}

void LiveTestWindow::keyPressEvent(QKeyEvent *event)
{
    // F11 leaves full screen, and comes back to it.
    if (event->key() == Qt::Key_F11) {
        if (isFullScreen()) {
            showNormal();
        } else {
            showFullScreen();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void LiveTestWindow::onTimerRefresh()
{
    // The timer is stopped first, so the next change starts it again.
    timerRefresh->stop();
    showPupils();
}

void LiveTestWindow::showPupils()
{
    // With no test, the table and every status text are emptied.
    if (!m_live) {
        pupilsTable->setRowCount(0);
        statusLabel->clear();
        countsLabel->clear();
        guessingLabel->hide();
        newCodeButton->hide();
        return;
    }
    const auto &pupils = m_live->pupils();
    const bool feedback = m_live->base().test.immediateFeedback;
    const int count = m_live->base().questionCount();
    pupilsTable->setRowCount(static_cast<int>(pupils.size()));
    int finished = 0;
    for (int row = 0; row < static_cast<int>(pupils.size()); ++row) {
        const LivePupil &p = pupils[static_cast<size_t>(row)];
        QString where = tr("%1 of %2").arg(p.attempt.current).arg(count);
        QString done;
        // Dropped is checked before finished. Neither a dropped nor a finished pupil shows a
        // question number.
        if (p.dropped) {
            done = tr("Dropped");
            where.clear();
        } else if (p.finished) {
            ++finished;
            where.clear();
            // The score is shown only when the test gives immediate feedback; otherwise just Yes.
            done = feedback ? tr("%1 out of %2").arg(p.mark.score).arg(p.mark.maximum) : tr("Yes");
            // A results message means the results file could not be written for this pupil.
            if (!p.resultsMessage.isEmpty())
                done += tr(" (not recorded)");
        }
        // What the teacher may need to act on: someone else asked for the
        // name (the pupil may have lost the session), or the pupil may join again.
        QString note;
        // A let-back-in note wins over refused names. Refusals are not shown for a dropped pupil.
        if (p.letBackIn)
            note = tr("May join again");
        else if (p.nameRefusals > 0 && !p.dropped)
            note = tr("Name refused: in use");
        const QStringList cells{p.name, where, done, note};
        for (int c = 0; c < 4; ++c) {
            // Items are reused between refreshes; only new rows get new items.
            auto *item = pupilsTable->item(row, c);
            if (!item) {
                item = new QTableWidgetItem;
                pupilsTable->setItem(row, c, item);
            }
            item->setText(cells[c]);
            // The note is green when the pupil may join again, and orange when it warns.
            if (c == 3)
                item->setForeground(p.letBackIn ? colours::CorrectGreen : colours::ChosenOrange);
        }
    }
    const int joined = static_cast<int>(pupils.size());
    countsLabel->setText(tr("%1 joined, %2 finished").arg(joined).arg(finished));
    QString status;
    switch (m_live->phase()) {
    case LivePhase::Waiting:
        status = tr("Press Start when the class is ready.");
        break;
    case LivePhase::Running:
        status = tr("The class is answering.");
        break;
    case LivePhase::Stopped:
        status = tr("Stopped.");
        break;
    }
    // The warning is added to whatever phase text is shown.
    if (m_live->journalFailed())
        status += tr(" The journal in the Data folder cannot be written.");
    statusLabel->setText(status);
    guessingLabel->setVisible(m_live->guessingSuspected());
    newCodeButton->setVisible(m_live->guessingSuspected());
    // Each refresh passes any new join code on to the label and the callback.
    showCode();
    showButtons();
}

void LiveTestWindow::showButtons()
{
    // With no test, the buttons behave as if the test were stopped.
    const LivePhase phase = m_live ? m_live->phase() : LivePhase::Stopped;
    startButton->setEnabled(m_live && phase == LivePhase::Waiting);
    stopButton->setEnabled(m_live && phase != LivePhase::Stopped);
    bool canLetIn = false;
    if (m_live && phase != LivePhase::Stopped) {
        const QList<QTableWidgetItem *> chosen = pupilsTable->selectedItems();
        const int row = chosen.isEmpty() ? -1 : chosen.first()->row();
        // Let back in needs a live, unstopped test and a selected row in range whose pupil is
        // neither dropped nor already let back in.
        canLetIn = row >= 0 && row < static_cast<int>(m_live->pupils().size()) &&
                   !m_live->pupils()[static_cast<size_t>(row)].dropped &&
                   !m_live->pupils()[static_cast<size_t>(row)].letBackIn;
    }
    letBackInButton->setEnabled(canLetIn);
    // Close stays available at all times, even with no test.
    closeButton->setEnabled(true);
}

// The module's entry point: the program makes its live test window here.
extern "C" Q_DECL_EXPORT LiveTestPanel *pondera_make_live_test(SharedState &state)
{
    // The window is made without a parent, so Qt never deletes it for the caller.
    return new LiveTestWindow(state);
}
