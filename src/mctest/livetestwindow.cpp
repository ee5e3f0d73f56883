#include "mctest/livetestwindow.h"

#include "mctest/liveserver.h"
#include "mctest/livetest.h"
#include "mctest/testdialogs.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "widgets/uikit.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <qrencode.h>

static_assert(kCandidateNameMaxLength == GetName2Dialog::kMaxNameLength,
              "pupils' names follow the runner's name window");

namespace {

const QString Verdana = QStringLiteral("Verdana");
// The window's size when it opens; everything in it grows with it.
constexpr int kWidthTw = 15000;
constexpr int kHeightTw = 10000;

QString pupilsText(int n)
{
    return n == 1 ? QStringLiteral("1 pupil") : QStringLiteral("%1 pupils").arg(n);
}

} // namespace

// ---------------------------------------------------------------------------
// QR code

QrCodeWidget::QrCodeWidget(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(tw(1500), tw(1500));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void QrCodeWidget::setText(const QString &text)
{
    m_text = text;
    m_width = 0;
    m_dark.clear();
    const QByteArray bytes = text.toUtf8();
    if (QRcode *code = QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1)) {
        m_width = code->width;
        m_dark.reserve(m_width * m_width);
        for (int i = 0; i < m_width * m_width; ++i)
            m_dark << ((code->data[i] & 1) != 0);
        QRcode_free(code);
    }
    update();
}

bool QrCodeWidget::isDark(int x, int y) const
{
    return x >= 0 && y >= 0 && x < m_width && y < m_width && m_dark[y * m_width + x];
}

void QrCodeWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int side = qMin(width(), height());
    const QRect square((width() - side) / 2, (height() - side) / 2, side, side);
    p.fillRect(square, Qt::white);
    if (m_width == 0)
        return;
    // Four modules of white all round, whole pixels a module.
    const int total = m_width + 8;
    const int module = side / total;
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
    setWindowTitle(QStringLiteral("Live test"));
    setWindowIcon(appIcon());
    setBackground(this, colours::Black);

    auto label = [this](const char *name, Qt::Alignment align) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(align);
        setTextColour(l, colours::White);
        return l;
    };
    titleLabel = label("Title", Qt::AlignLeft | Qt::AlignVCenter);
    addressLabel = label("Address", Qt::AlignHCenter | Qt::AlignVCenter);
    addressLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    codeLabel = label("JoinCode", Qt::AlignHCenter | Qt::AlignVCenter);
    setTextColour(codeLabel, colours::ChosenOrange);
    statusLabel = label("Status", Qt::AlignLeft | Qt::AlignVCenter);
    statusLabel->setWordWrap(true);

    qrCode = new QrCodeWidget(this);
    qrCode->setObjectName(QStringLiteral("QrCode"));

    pupilsTable = new QTableWidget(0, 3, this);
    pupilsTable->setObjectName(QStringLiteral("Pupils"));
    pupilsTable->setHorizontalHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Question"), QStringLiteral("Finished")});
    pupilsTable->verticalHeader()->hide();
    pupilsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pupilsTable->setSelectionMode(QAbstractItemView::NoSelection);
    pupilsTable->setFocusPolicy(Qt::NoFocus);
    pupilsTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    pupilsTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    pupilsTable->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);

    auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        setButtonFace(b, colours::Teal);
        b->setAutoDefault(false);
        return b;
    };
    startButton = button("StartLive", QStringLiteral("Start"));
    stopButton = button("StopLive", QStringLiteral("Stop"));
    closeButton = button("CloseLive", QStringLiteral("Close"));
    connect(startButton, &QPushButton::clicked, this, [this] { startTest(); });
    connect(stopButton, &QPushButton::clicked, this, [this] { stopTest(); });
    connect(closeButton, &QPushButton::clicked, this, [this] { closeTest(); });

    auto *left = new QVBoxLayout;
    auto *join = label("JoinLabel", Qt::AlignHCenter | Qt::AlignBottom);
    join->setText(QStringLiteral("Open this address and join with the code:"));
    join->setWordWrap(true);
    left->addWidget(join);
    left->addWidget(addressLabel);
    left->addWidget(qrCode, 1);
    left->addWidget(codeLabel);

    auto *right = new QVBoxLayout;
    right->addWidget(statusLabel);
    right->addWidget(pupilsTable, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(startButton);
    buttons->addWidget(stopButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(tw(240), tw(240), tw(240), tw(240));
    grid->setHorizontalSpacing(tw(360));
    grid->addWidget(titleLabel, 0, 0, 1, 2);
    grid->addLayout(left, 1, 0);
    grid->addLayout(right, 1, 1);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(1, 6);

    timerRefresh = makeTimer(this, "TimerRefresh", 250, [this] { onTimerRefresh(); });

    resize(tw(kWidthTw), tw(kHeightTw));
    applyScale();
    showButtons();
}

LiveTestWindow::~LiveTestWindow()
{
    // The program is going without the live test being closed: the journal
    // stays, so that the next start can take the test up again.
    m_server.reset();
    m_live.reset();
}

bool LiveTestWindow::open(const TestAttempt &loaded, int port, QWidget *owner)
{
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
    if (!m_server->listen(port)) {
        m_state.prompts->message(owner, port > 0
                                            ? QStringLiteral("The live test cannot use port %1.").arg(port)
                                            : QStringLiteral("The live test cannot find a free port."));
        end();
        return false;
    }
    m_live->setPort(m_server->port());
    return begin(owner);
}

bool LiveTestWindow::resume(const JournalContents &journal, const TestAttempt &loaded, QWidget *owner)
{
    if (m_live)
        return false;
    m_live = LiveTest::resume(journal, loaded, m_state.clock, journal.path);
    if (!m_live)
        return false;
    m_server = std::make_unique<LiveServer>(*m_live);
    // The pages are waiting at the old port; another is taken when it is in use.
    if (!m_server->listen(journal.port) && !m_server->listen(0)) {
        m_state.prompts->message(owner, QStringLiteral("The live test cannot find a free port."));
        m_server.reset();
        m_live.reset();
        return false;
    }
    m_live->setPort(m_server->port());
    return begin(owner);
}

bool LiveTestWindow::begin(QWidget *owner)
{
    m_live->changed = [this] {
        if (!timerRefresh->isActive())
            timerRefresh->start();
    };
    titleLabel->setText(QStringLiteral("Live test: ") + m_live->base().test.name);
    const QString address = m_server->pageAddress();
    addressLabel->setText(address);
    qrCode->setText(address);
    codeLabel->setText(QStringLiteral("Code: ") + m_live->joinCode());
    showPupils();
    showButtons();
    if (owner && !isVisible())
        move(owner->geometry().center() - rect().center());
    show();
    raise();
    activateWindow();
    return true;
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
    const int open = m_live->unfinishedCount();
    if (open == 0)
        return true;
    const QString text =
        QStringLiteral("%1 not finished the test.\n\n"
                       "Yes: record their answers as they stand.\n"
                       "No: drop their attempts.\n"
                       "Cancel: let them go on.")
            .arg(open == 1 ? QStringLiteral("1 pupil has") : pupilsText(open) + QStringLiteral(" have"));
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
    m_live->stop();
    showPupils();
    showButtons();
    return true;
}

bool LiveTestWindow::closeTest()
{
    if (m_live && !settleUnfinished())
        return false;
    if (m_live)
        m_live->close();
    end();
    hide();
    return true;
}

void LiveTestWindow::end()
{
    timerRefresh->stop();
    if (m_server)
        m_server->close();
    m_server.reset();
    m_live.reset();
    showButtons();
}

void LiveTestWindow::closeEvent(QCloseEvent *event)
{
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
    const double scale = qMin(width() / double(tw(kWidthTw)), height() / double(tw(kHeightTw)));
    auto sized = [scale](double points, bool bold = false) {
        QFont f = pointFont(Verdana, points * scale, bold);
        return f;
    };
    titleLabel->setFont(sized(20, true));
    findChild<QLabel *>(QStringLiteral("JoinLabel"))->setFont(sized(16));
    addressLabel->setFont(sized(26, true));
    codeLabel->setFont(sized(44, true));
    statusLabel->setFont(sized(16));
    pupilsTable->setFont(sized(15));
    pupilsTable->horizontalHeader()->setFont(sized(14, true));
    for (QPushButton *b : {startButton, stopButton, closeButton}) {
        b->setFont(sized(16));
        b->setMinimumHeight(qRound(tw(615) * scale));
        b->setMinimumWidth(qRound(tw(1800) * scale));
    }
}

void LiveTestWindow::onTimerRefresh()
{
    timerRefresh->stop();
    showPupils();
}

void LiveTestWindow::showPupils()
{
    if (!m_live) {
        pupilsTable->setRowCount(0);
        statusLabel->clear();
        return;
    }
    const auto &pupils = m_live->pupils();
    const bool feedback = m_live->base().test.immediateFeedback;
    const int count = m_live->base().questionCount();
    pupilsTable->setRowCount(static_cast<int>(pupils.size()));
    int finished = 0;
    for (int row = 0; row < static_cast<int>(pupils.size()); ++row) {
        const LivePupil &p = pupils[static_cast<size_t>(row)];
        QString where = QStringLiteral("%1 of %2").arg(p.attempt.current).arg(count);
        QString done;
        if (p.dropped) {
            done = QStringLiteral("Dropped");
            where.clear();
        } else if (p.finished) {
            ++finished;
            where.clear();
            done = feedback ? QStringLiteral("%1 out of %2").arg(p.mark.score).arg(p.mark.maximum)
                            : QStringLiteral("Yes");
            if (!p.resultsMessage.isEmpty())
                done += QStringLiteral(" (not recorded)");
        }
        const QStringList cells{p.name, where, done};
        for (int c = 0; c < 3; ++c) {
            auto *item = pupilsTable->item(row, c);
            if (!item) {
                item = new QTableWidgetItem;
                pupilsTable->setItem(row, c, item);
            }
            item->setText(cells[c]);
        }
    }
    QString status;
    switch (m_live->phase()) {
    case LivePhase::Waiting:
        status = QStringLiteral("%1 joined. Press Start when the class is ready.")
                     .arg(pupilsText(int(pupils.size())));
        break;
    case LivePhase::Running:
        status = QStringLiteral("%1 joined, %2 finished.").arg(pupilsText(int(pupils.size()))).arg(finished);
        break;
    case LivePhase::Stopped:
        status = QStringLiteral("Stopped: %1 finished.").arg(pupilsText(finished));
        break;
    }
    if (m_live->journalFailed())
        status += QStringLiteral(" The journal in the Data folder cannot be written.");
    statusLabel->setText(status);
}

void LiveTestWindow::showButtons()
{
    const LivePhase phase = m_live ? m_live->phase() : LivePhase::Stopped;
    startButton->setEnabled(m_live && phase == LivePhase::Waiting);
    stopButton->setEnabled(m_live && phase != LivePhase::Stopped);
    closeButton->setEnabled(true);
}

// The module's entry point: the program makes its live test window here.
extern "C" Q_DECL_EXPORT LiveTestPanel *pondera_make_live_test(SharedState &state)
{
    return new LiveTestWindow(state);
}
