/*
 * The runner window where a candidate sits a loaded multiple-choice test. The constructor lays out
 * every control at twip positions on a fixed Background panel, which is kept centred in the
 * client. It also builds three answer panels (true/false, one answer, several answers), and
 * showQuestion shows one of them at a time. Clicks on buttons, rows and check boxes go through
 * chooseRow, toggleRow or setSelected into m_attempt. m_filling is raised while the window fills
 * the controls itself, so the handlers ignore those changes. A test comes in through arriveFrom
 * and Timer1 to loadTestAt, the attempt through startAttempt, the moves and finish, and each path
 * that would drop an attempt in progress asks confirmStop first.
 */
#include "mctest/mctestwindow.h"

#include "mctest/classresultswindow.h"
#include "mctest/marking.h"
#include "mctest/testdialogs.h"
#include "shell/dialogs.h"
#include "shell/helppages.h"
#include "shell/language.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "widgets/accessiblecontrol.h"
#include "widgets/answerarea.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <utility>

namespace {

// The font of the teal buttons, the info boxes and the note line.
const QString Verdana = QStringLiteral("Verdana");

// Places inside the panel, in twips.
constexpr int kQuestionLeft = 3480;
// The question band's top edge inside Background; showQuestion centres the question on a band
// kQuestionBand twips tall from here.
constexpr int kQuestionBandTop = 3960;
constexpr int kQuestionWidth = 11295;
constexpr int kQuestionBand = 480;
// The distance from one answer row's top to the next in both answer panels.
constexpr int kRowPitch = 600;
// The height within a row that an answer label is centred on; rows are drawn 495 or 525 twips
// tall.
constexpr int kRowBand = 420;

QColor buttonFace()
{
    // Read from the application palette at each call, so it follows the current palette.
    return QApplication::palette().color(QPalette::Button);
}

QFont qfontOf(const DisplayFont &font)
{
    return pointFont(font.name, font.size, font.bold, font.italic);
}

void makeTealButton(QPushButton *button)
{
    setButtonFace(button, colours::Teal);
    button->setFont(pointFont(Verdana, 14.25));
}

// A label that shows its text as it is (no markup, no access keys).
QLabel *plainLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // Plain text, so a question or answer containing "<" or "&" shows as typed.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A palette whose every colour counts as set, so that a child does not take
// its parent's colours in their place.
QPalette ownPalette(QPalette palette)
{
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            // Setting each colour to its own value leaves the colours unchanged and only marks
            // them as set.
            palette.setColor(g, r, palette.color(g, r));
        }
    return palette;
}

// The text of the option shown at a display position.
QString optionText(const TestQuestion &q, const QuestionState &s, int position)
{
    const int option = s.optionAt(position);
    // An unmapped position gives -1, and an index outside the options gives empty text, so the
    // label is just blank.
    return option >= 0 && option < kMaxOptions ? q.options[static_cast<size_t>(option)] : QString();
}

void uncheckAll(QButtonGroup *group)
{
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while clearing and then restored.
    group->setExclusive(false);
    for (QAbstractButton *b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

} // namespace

// ---------------------------------------------------------------------------
// The picture frame

PictureFrame::PictureFrame(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Image1"));
}

void PictureFrame::setPicture(const QImage &image, bool fit)
{
    m_image = image;
    // fit decides in pictureRect whether the picture fills the frame or keeps its own size.
    m_fit = fit;
    update();
}

void PictureFrame::clear()
{
    m_image = QImage();
    update();
}

QRect PictureFrame::pictureRect() const
{
    if (m_image.isNull())
        return {};
    // Fitting stretches the picture to the whole frame, whatever its proportions.
    if (m_fit)
        return rect();
    // A picture at its own size is shown at the window's scale.
    const QSize size = m_image.size() * uiScale(this);
    // A smaller picture is centred; a larger one starts at the edge and is cut off by the clip in
    // paintEvent. Example: frame 200 px wide and picture 150 px gives x = 25.
    const int x = size.width() < width() ? (width() - size.width()) / 2 : 0;
    const int y = size.height() < height() ? (height() - size.height()) / 2 : 0;
    return QRect(QPoint(x, y), size);
}

void PictureFrame::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    // Keeps a picture larger than the frame from drawing outside it.
    painter.setClipRect(rect());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), m_image);
}

// ---------------------------------------------------------------------------
// Building the window

McTestWindow::McTestWindow(SharedState &state, SharedDialogs &dialogs, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_dialogs(dialogs), m_fontInUse(state.bank.font)
{
    setObjectName(QStringLiteral("McTest"));
    setWindowTitle(tr("Multiple-Choice Test"));
    setBackground(this, colours::Black);
    // A replaceable hook; exitApplication and closeEvent both quit through it.
    quitApplication = [] { QApplication::quit(); };

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("McTestClient"));
    setBackground(m_client, colours::Black);
    setCentralWidget(m_client);
    // eventFilter re-centres Background whenever the client is resized.
    m_client->installEventFilter(this);

    background = new QWidget(m_client);
    background->setObjectName(QStringLiteral("Background"));
    // Background is a fixed 18000 by 13155 twips; the window and client are sized to match further
    // down.
    background->resize(tw(18000), tw(13155));
    setBackground(background, colours::Black);

    // Builds the two grey boxes at the top left, which differ only in name and top.
    auto infoBox = [this](const QString &name, int top) {
        QLabel *label = plainLabel(background, name);
        placeTw(label, 480, top, 3255, 495);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(pointFont(Verdana, 15.75));
        setBackground(label, buttonFace());
        setTextColour(label, colours::Black);
        return label;
    };
    fileNameBox = infoBox(QStringLiteral("FileNameBox"), 360);
    numberBox = infoBox(QStringLiteral("NumberBox"), 1080);

    picture1 = new QFrame(background);
    picture1->setObjectName(QStringLiteral("Picture1"));
    placeTw(picture1, 7320, 960, 3255, 2295);
    picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture1->setLineWidth(1);
    setBackground(picture1, buttonFace());
    image1 = new PictureFrame(picture1);
    // Set 1 pixel in from the sunken frame's border, and 30 twips smaller each way.
    image1->setGeometry(1, 1, tw(3225), tw(2265));

    // The band and the box share one place. The band stays fixed as the grey strip, while
    // showQuestion moves and resizes the box for long questions.
    questionBand = plainLabel(background, QStringLiteral("AnswerFrame(0)"));
    placeTw(questionBand, kQuestionLeft, kQuestionBandTop, kQuestionWidth, 495);
    setBackground(questionBand, buttonFace());
    questionBox = plainLabel(background, QStringLiteral("QuestionBox"));
    placeTw(questionBox, kQuestionLeft, kQuestionBandTop, kQuestionWidth, 495);
    questionBox->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    questionBox->setWordWrap(true);
    setBackground(questionBox, buttonFace());
    setTextColour(questionBox, colours::Black);

    buildPanels();

    // Each entry gives the member to fill, the object name, the untranslated caption and the left
    // edge in twips; tr translates the caption when the button is made.
    const std::array<std::tuple<QPushButton **, const char *, const char *, int>, 5> buttons{{
        {&firstButton, "ComFirst", QT_TR_NOOP("First"), 2355},
        {&backButton, "ComBack", QT_TR_NOOP("Back"), 5280},
        {&startButton, "ComStart", QT_TR_NOOP("Start"), 8205},
        {&nextButton, "ComNext", QT_TR_NOOP("Next"), 11130},
        {&finishButton, "ComFinish", QT_TR_NOOP("Finish"), 14040},
    }};
    for (const auto &[member, name, text, left] : buttons) {
        auto *button = new QPushButton(tr(text), background);
        button->setObjectName(QString::fromLatin1(name));
        placeTw(button, left, 9960, 1575, 615);
        makeTealButton(button);
        *member = button;
    }
    connect(firstButton, &QPushButton::clicked, this, [this] { goFirst(); });
    connect(backButton, &QPushButton::clicked, this, [this] { goBack(); });
    connect(startButton, &QPushButton::clicked, this, [this] { startAttempt(); });
    connect(nextButton, &QPushButton::clicked, this, [this] { goNext(); });
    connect(finishButton, &QPushButton::clicked, this, [this] { finish(); });

    editorButton = new QPushButton(tr("Editor"), background);
    editorButton->setObjectName(QStringLiteral("Command2"));
    placeTw(editorButton, 8160, 9000, 1575, 615);
    makeTealButton(editorButton);
    // Enabled by connectEditor. Hidden until Ctrl+E shows it.
    editorButton->setEnabled(false); // until the editor is connected
    editorButton->hide();
    connect(editorButton, &QPushButton::clicked, this, [this] { openEditor(); });

    // The class sits the loaded test in their browsers.
    liveButton = new QPushButton(tr("Live test\u2026"), background);
    liveButton->setObjectName(QStringLiteral("LiveTest"));
    placeTw(liveButton, 14265, 360, 3255, 615);
    makeTealButton(liveButton);
    // Enabled by the updateLive lambda in buildMenus and by connectLiveTest, only while a test is
    // loaded and a live-test handler is set.
    liveButton->setEnabled(false);
    connect(liveButton, &QPushButton::clicked, this, [this] {
        // Checked again at the click, since the loaded test may have gone.
        if (m_showLive && m_attempt.isLoaded())
            m_showLive(this);
    });

    // Stopped again as soon as it fires, so onTimer1 runs once after each start in arriveFrom.
    timer1 = makeTimer(this, "Timer1", 20, [this] { onTimer1(); });

    // Must follow the buttons: buildMenus' updateLive enables liveButton, which has to exist by
    // then.
    buildMenus();
    // The menus keep the system's colours on the black window.
    menuBar()->setPalette(ownPalette(QApplication::palette()));
    menuBar()->setAutoFillBackground(true);

    // The menu bar's height is added so that the client keeps the whole panel.
    resize(tw(18000), tw(13155) + menuBar()->sizeHint().height());
    m_client->resize(tw(18000), tw(13155));
    centrePanel(m_client, background);

    // Every key passes the window first, whatever control has the focus.
    installEventFilter(this);
    // Only the children that exist now get the filter. This lets a click on an answer row's frame
    // or label, and Ctrl+E from any control, reach eventFilter.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);

    // Passes the current wait on to m_attempt through the cap below.
    setResultsLockWait(m_resultsWaitMs);
    clearQuestionDisplay();
    disableAllButtons();
}

McTestWindow::~McTestWindow() = default;

void McTestWindow::setResultsLockWait(int ms)
{
    m_resultsWaitMs = ms;
    // Each write waits only a moment; a longer wait is made of many tries.
    m_attempt.resultsLockWaitMs = std::min(ms, WaitResultsDialog::kTryWaitMs);
}

WaitResultsDialog &McTestWindow::waitResults()
{
    // Made on first use and kept for later calls; getName2 and feedbackForm do the same.
    if (!m_waitResults)
        m_waitResults = std::make_unique<WaitResultsDialog>(m_state);
    return *m_waitResults;
}

GetName2Dialog &McTestWindow::getName2()
{
    if (!m_getName2)
        m_getName2 = std::make_unique<GetName2Dialog>(m_state);
    return *m_getName2;
}

FeedBackFormDialog &McTestWindow::feedbackForm()
{
    if (!m_feedback)
        m_feedback = std::make_unique<FeedBackFormDialog>(m_state);
    return *m_feedback;
}

void McTestWindow::buildPanels()
{
    const QColor face = buttonFace();

    // True / false.
    type1 = new QWidget(background);
    type1->setObjectName(QStringLiteral("Type1"));
    placeTw(type1, 8160, 6360, 1815, 1215);
    setBackground(type1, colours::Black);
    m_trueFalseGroup = new QButtonGroup(this);
    // The leading spaces set the caption apart from the large ring.
    const char *texts[2] = {QT_TR_NOOP("  True"), QT_TR_NOOP("  False")};
    for (int i = 0; i < 2; ++i) {
        auto *option = new QRadioButton(tr(texts[i]), type1);
        option->setObjectName(QStringLiteral("TrueFalseOption(%1)").arg(i));
        placeTw(option, 0, 600 * i, 1695, 495);
        // The caption in the button-face colour; the round button keeps its own.
        QPalette p = option->palette();
        p.setColor(QPalette::WindowText, face);
        p.setColor(QPalette::ButtonText, face);
        option->setPalette(p);
        // On the black panel the round button is drawn as a large ring that
        // fills when chosen, so that the choice is plain to see.
        option->setStyleSheet(
            QStringLiteral("QRadioButton { color: %1; }"
                           "QRadioButton::indicator { width: 14px; height: 14px; border: 3px solid white;"
                           " border-radius: 10px; background: black; }"
                           "QRadioButton::indicator:checked { background: white; }")
                .arg(face.name()));
        m_trueFalseGroup->addButton(option, i);
        // Clicks made while the window fills the controls are ignored; chooseRow records the
        // choice in the attempt.
        connect(option, &QRadioButton::clicked, this, [this, i] {
            if (!m_filling)
                chooseRow(i);
        });
        trueFalseOptions[static_cast<size_t>(i)] = option;
    }

    // One answer: option buttons on clickable rows.
    type2a = new QWidget(background);
    type2a->setObjectName(QStringLiteral("Type2a"));
    placeTw(type2a, 5040, 5040, 8295, 3135);
    setBackground(type2a, colours::Black);
    m_singleGroup = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        // The frames are made before the buttons and labels, so the buttons and labels, as later
        // siblings, are drawn on top of them.
        QLabel *frame = plainLabel(type2a, QStringLiteral("AnswerFrame(%1)").arg(i + 1));
        placeTw(frame, 0, kRowPitch * i, 8295, 495);
        setBackground(frame, face);
        answerFrames[static_cast<size_t>(i)] = frame;
    }
    for (int i = 0; i < 5; ++i) {
        auto *button = new QRadioButton(type2a);
        button->setObjectName(QStringLiteral("Options(%1)").arg(i + 1));
        placeTw(button, 120, 60 + kRowPitch * i, 255, 375);
        m_singleGroup->addButton(button, i);
        // Position i is a display position; chooseRow maps it to the attempt's selection.
        connect(button, &QRadioButton::clicked, this, [this, i] {
            if (!m_filling)
                chooseRow(i);
        });
        optionButtons[static_cast<size_t>(i)] = button;

        QLabel *label = plainLabel(type2a, QStringLiteral("AnswerOption(%1)").arg(i + 1));
        placeTw(label, 600, kRowPitch * i, 7575, 495);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setTextColour(label, colours::Black);
        answerOptions[static_cast<size_t>(i)] = label;
    }

    // Several answers: check boxes on clickable rows, and the note line.
    type2b = new QWidget(background);
    type2b->setObjectName(QStringLiteral("Type2b"));
    placeTw(type2b, 5400, 5040, 7575, 3855);
    setBackground(type2b, colours::Black);
    for (int i = 0; i < 5; ++i) {
        auto *row = new QFrame(type2b);
        row->setObjectName(QStringLiteral("AnswerFrameB(%1)").arg(i + 1));
        placeTw(row, 0, kRowPitch * i, 7455, 525);
        setBackground(row, face);
        answerFramesB[static_cast<size_t>(i)] = row;

        auto *check = new QCheckBox(row);
        check->setObjectName(QStringLiteral("Check1(%1)").arg(i + 1));
        placeTw(check, 120, 60, 375, 375);
        // toggled fires for changes made in code too, not just clicks. m_filling keeps
        // showQuestion and clearQuestionDisplay from writing their own changes back into the
        // attempt.
        connect(check, &QCheckBox::toggled, this, [this, i](bool on) {
            if (!m_filling)
                m_attempt.setSelected(i, on);
        });
        checkBoxes[static_cast<size_t>(i)] = check;

        QLabel *label = plainLabel(row, QStringLiteral("AnswerOptionB(%1)").arg(i + 1));
        placeTw(label, 720, 0, 6735, 495);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setTextColour(label, colours::Black);
        answerOptionsB[static_cast<size_t>(i)] = label;
    }
    noteLine = plainLabel(type2b, QStringLiteral("Label2"));
    placeTw(noteLine, 600, 3240, 6135, 555);
    noteLine->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    noteLine->setFont(pointFont(Verdana, 14.25));
    // The default text; showQuestion replaces it for each question with noteLineFor.
    noteLine->setText(QCoreApplication::translate("TestAttempt", "You may select more than one answer."));
    setTextColour(noteLine, face);

    // All three stay hidden until showQuestion shows the one the question needs.
    type1->hide();
    type2a->hide();
    type2b->hide();
}

void McTestWindow::buildMenus()
{
    fileMenu = menuBar()->addMenu(tr("&File"));
    loadAction = fileMenu->addAction(tr("&Load test"), this, [this] { loadTest(); });
    closeAction = fileMenu->addAction(tr("&Close test"), this, [this] { closeTest(); });
    // Enabled exactly while a test is loaded, so updateResults, updateLive and connectLiveTest
    // treat it as the "test loaded" flag.
    closeAction->setEnabled(false);
    // The class's results, for the teacher: while a test is loaded, and not
    // while a candidate is sitting it.
    resultsAction = fileMenu->addAction(tr("Class &results\u2026"), this, [this] { showClassResults(); });
    const auto updateResults = [this] {
        // gameFile and inProgress change without a signal, so the lambda is also run each time the
        // File menu opens.
        resultsAction->setEnabled(closeAction->isEnabled() && !m_attempt.gameFile && !m_attempt.inProgress);
    };
    updateResults();
    connect(closeAction, &QAction::changed, this, updateResults);
    connect(fileMenu, &QMenu::aboutToShow, this, updateResults);
    liveAction = fileMenu->addAction(tr("Li&ve test\u2026"), this, [this] {
        if (m_showLive && m_attempt.isLoaded())
            m_showLive(this);
    });
    // Offered while a test is loaded.
    const auto updateLive = [this] {
        const bool can = m_showLive && closeAction->isEnabled();
        liveAction->setEnabled(can);
        liveButton->setEnabled(can);
    };
    updateLive();
    // Live test depends only on the loaded flag and the handler, so it follows closeAction alone.
    connect(closeAction, &QAction::changed, this, updateLive);
    gamesAction = fileMenu->addAction(tr("&Pondera Games"), this, [this] { goToGames(); });
    // Enabled by connectGames once a handler is set.
    gamesAction->setEnabled(false); // until the games menu is connected
    fileMenu->addSeparator();
    exitAction = fileMenu->addAction(tr("&Exit"), this, [this] { exitApplication(); });

    optionsMenu = menuBar()->addMenu(tr("&Options"));
    addLanguageMenu(optionsMenu, m_state, this);

    helpMenu = menuBar()->addMenu(tr("&Help"));
    aboutAction = helpMenu->addAction(tr("&About Pondera"), this, [this] { showAbout(); });
}

// ---------------------------------------------------------------------------
// Arriving and leaving

void McTestWindow::arriveFrom(QWidget *from, const QString &testPath)
{
    // Kept until onTimer1 loads it.
    m_pendingPath = testPath;
    // Centred on the screen only the first time; after that the window stays where the user left
    // it.
    if (!m_placed) {
        centreOnScreen(this);
        m_placed = true;
    }
    // The load waits for the timer, so it happens after handOver has brought this window up.
    timer1->start();
    handOver(from, this);
}

void McTestWindow::onTimer1()
{
    timer1->stop();
    // Whoever brought the runner here, no attempt goes on where it was left.
    if (m_attempt.inProgress)
        endWithoutMarking();
    disableAllButtons();
    fileNameBox->clear();
    if (!m_pendingPath.isEmpty())
        loadTestAt(std::exchange(m_pendingPath, QString()));
}

void McTestWindow::connectGames(std::function<void(QWidget *)> show)
{
    m_showGames = std::move(show);
    // An empty function leaves Games disabled.
    gamesAction->setEnabled(static_cast<bool>(m_showGames));
}

void McTestWindow::connectEditor(std::function<void(QWidget *)> show)
{
    m_showEditor = std::move(show);
    editorButton->setEnabled(static_cast<bool>(m_showEditor));
}

void McTestWindow::connectLiveTest(std::function<void(McTestWindow *)> show)
{
    m_showLive = std::move(show);
    // The same rule as updateLive in buildMenus.
    const bool can = m_showLive && closeAction->isEnabled();
    liveAction->setEnabled(can);
    liveButton->setEnabled(can);
}

void McTestWindow::goToGames()
{
    if (!m_showGames)
        return;
    // If the candidate declines to stop, the window stays as it is and Games is not shown.
    if (m_attempt.inProgress) {
        if (!confirmStop())
            return;
        endWithoutMarking();
    }
    m_showGames(this);
}

void McTestWindow::showEditorButtonToggle()
{
    // Each call flips the button between shown and hidden, and focuses it when shown.
    editorButton->setVisible(editorButton->isHidden());
    if (!editorButton->isHidden())
        editorButton->setFocus(Qt::OtherFocusReason);
}

void McTestWindow::openEditor()
{
    if (!m_showEditor)
        return;
    // A candidate's answers are never put away without a word.
    if (m_attempt.inProgress && !confirmStop())
        return;
    clearQuestionDisplay();
    disableAllButtons();
    fileNameBox->clear();
    // The test is closed before the editor is shown, so the runner keeps nothing loaded.
    m_attempt.CloseTest();
    closeAction->setEnabled(false);
    editorButton->hide();
    m_showEditor(this);
}

void McTestWindow::exitApplication()
{
    // Shared state can veto quitting, before any question to the candidate.
    if (!m_state.mayQuit())
        return;
    if (m_attempt.inProgress) {
        if (!confirmStop())
            return;
        // The candidate chose "End": the quit that follows closes this window
        // too, and finds nothing left to ask about.
        endWithoutMarking();
    }
    quitApplication();
}

void McTestWindow::closeEvent(QCloseEvent *event)
{
    // The same checks as exitApplication, but a refusal ignores the close event so the window
    // stays open.
    if (!m_state.mayQuit()) {
        event->ignore();
        return;
    }
    if (m_attempt.inProgress) {
        if (!confirmStop()) {
            event->ignore();
            return;
        }
        endWithoutMarking();
    }
    event->accept();
    // Closing this window quits the whole application.
    quitApplication();
}

void McTestWindow::showAbout()
{
    m_dialogs.editorHelp().centreOn(this);
    m_dialogs.editorHelp().openAt(helppages::EditorAbout);
}

void McTestWindow::showClassResults()
{
    // The same rule that enables resultsAction, checked again because it can be called while the
    // action is stale.
    if (!m_attempt.isLoaded() || m_attempt.gameFile || m_attempt.inProgress)
        return;
    if (!m_classResults)
        m_classResults = std::make_unique<ClassResultsWindow>(m_state, this);
    // As large as the runner draws its own panel when it fills a projector.
    m_classResults->drawAtScale(std::max(1.0, uiScale(this)));
    // The results are judged against MaximumMark, the one maximum every attempt at this test is
    // marked out of.
    m_classResults->showResults(m_attempt.path, m_attempt.questionCount(), MaximumMark(m_attempt.test));
    // A laptop's screen may be smaller than the window: it opens whole on it.
    centreOnScreen(m_classResults.get());
    m_state.prompts->showModal(m_classResults.get());
}

// ---------------------------------------------------------------------------
// Loading and closing

void McTestWindow::loadTest()
{
    if (m_attempt.inProgress && !confirmStop())
        return;
    // Cleared before the open dialog, so the loadTestAt call below finds no attempt in progress
    // and does not ask again.
    m_attempt.inProgress = false;
    clearQuestionDisplay();
    disableAllButtons();
    fileNameBox->clear();
    closeAction->setEnabled(false);
    const QString path =
        m_state.prompts->openFile(this, tr("Open"),
                                  tr("Multi-Choice Test Files") + QStringLiteral(" (*.pdt);;") +
                                      tr("Pondera Files") + QStringLiteral(" (*.pdg)"),
                                  m_state.folders.documents);
    // Cancelling the dialog closes the test that was loaded too, instead of keeping it.
    if (path.isEmpty()) {
        m_attempt.CloseTest();
        return;
    }
    loadTestAt(path);
}

void McTestWindow::loadTestAt(const QString &path)
{
    if (m_attempt.inProgress && !confirmStop())
        return;
    m_attempt.inProgress = false;
    clearQuestionDisplay();
    disableAllButtons();
    fileNameBox->clear();
    closeAction->setEnabled(false);

    // Receives the font in use. After a successful load, the test's own font becomes the one in
    // use and is passed to the next load.
    const TestReadResult read = m_attempt.LoadTest(path, m_state.random, m_fontInUse);
    if (!read.message.isEmpty())
        m_state.prompts->message(this, read.message);
    // Start and Close stay disabled, as set above, when nothing loaded.
    if (!m_attempt.isLoaded())
        return; // not one question could be read
    m_fontInUse = m_attempt.test.font;
    applyDisplayFont();
    // A space is put before the name.
    fileNameBox->setText(u' ' + m_attempt.test.name);
    startButton->setEnabled(true);
    closeAction->setEnabled(true);
    startButton->setFocus(Qt::OtherFocusReason);
}

void McTestWindow::closeTest()
{
    if (m_attempt.inProgress && !confirmStop())
        return;
    clearQuestionDisplay();
    disableAllButtons();
    fileNameBox->clear();
    m_attempt.CloseTest();
    closeAction->setEnabled(false);
}

void McTestWindow::applyDisplayFont()
{
    const QFont font = qfontOf(m_attempt.test.font);
    questionBox->setFont(font);
    for (QLabel *label : answerOptions)
        label->setFont(font);
    // A game file returns early, so the true/false options and several-answer labels keep their
    // earlier font.
    if (m_attempt.gameFile)
        return; // a game file only ever uses the question box and one-answer rows
    for (QLabel *label : answerOptionsB)
        label->setFont(font);
    for (int i = 0; i < 2; ++i) {
        QRadioButton *option = trueFalseOptions[static_cast<size_t>(i)];
        option->setFont(font);
        // A large font keeps its words whole.
        option->resize(qMax(twAt(option, 1695), option->sizeHint().width()),
                       qMax(twAt(option, 495), option->sizeHint().height()));
        option->move(0, twAt(option, 600 * i));
    }
    // The panel grows to hold the second option: its width, and its bottom edge plus one.
    type1->resize(qMax(twAt(type1, 1815), trueFalseOptions[1]->width()),
                  qMax(twAt(type1, 1215), trueFalseOptions[1]->geometry().bottom() + 1));
}

// ---------------------------------------------------------------------------
// The attempt

void McTestWindow::startAttempt()
{
    if (!m_attempt.isLoaded() || m_attempt.inProgress)
        return;
    GetName2Dialog &nameWindow = getName2();
    nameWindow.prepare();
    nameWindow.centreOn(this);
    nameWindow.startFocusTimer();
    m_state.prompts->showModal(&nameWindow);
    // Cancelling the name window leaves the test loaded and Start enabled.
    if (!nameWindow.accepted())
        return;
    m_attempt.StartAttempt(nameWindow.name());
    startButton->setEnabled(false);
    finishButton->setEnabled(true);
    showQuestion();
    showNavigation();
}

bool McTestWindow::askGoOn(FocusTimerDialog &dialog)
{
    dialog.centreOn(this);
    dialog.startFocusTimer();
    // Only Accepted counts as going on; any other result means stay.
    return m_state.prompts->showModal(&dialog) == QDialog::Accepted;
}

bool McTestWindow::warn(const QString &message)
{
    m_dialogs.messageBox().setMessage(message);
    return askGoOn(m_dialogs.messageBox());
}

bool McTestWindow::confirmLeaving()
{
    const auto message = m_attempt.CheckAnswerCount();
    // No message means the move is free; otherwise the candidate's answer to the warning decides.
    return !message || warn(*message);
}

bool McTestWindow::confirmStop()
{
    return askGoOn(m_dialogs.queryStop());
}

void McTestWindow::endWithoutMarking()
{
    m_attempt.inProgress = false;
    // The answers are cleared, never marked. Start comes back only if a test is still loaded.
    m_attempt.clearSelections();
    clearQuestionDisplay();
    disableAllButtons();
    startButton->setEnabled(m_attempt.isLoaded());
}

void McTestWindow::moveTo(int k)
{
    // Outside an attempt, or when the candidate declines the answer-count warning, nothing moves.
    // The buttons that call this are enabled by showNavigation only where a move is possible.
    if (!m_attempt.inProgress || !confirmLeaving())
        return;
    m_attempt.GoTo(k);
    showQuestion();
    showNavigation();
}

void McTestWindow::goFirst()
{
    moveTo(1);
}

void McTestWindow::goBack()
{
    moveTo(m_attempt.current - 1);
}

void McTestWindow::goNext()
{
    moveTo(m_attempt.current + 1);
}

void McTestWindow::finish()
{
    if (!m_attempt.inProgress || !confirmLeaving())
        return;
    // If questions are unanswered and the candidate declines the warning, the window jumps to the
    // first unanswered question instead of finishing.
    if (const auto unanswered = m_attempt.FirstUnanswered()) {
        if (!warn(messages::shown(messages::questionsUnanswered))) {
            m_attempt.GoTo(*unanswered);
            showQuestion();
            showNavigation();
            return;
        }
    }
    // The attempt is marked here. end.results is read only when results are still pending.
    const AttemptEnd end = m_attempt.EndAttempt(m_state.clock);
    // On false, settlePendingResults has already resumed the attempt, so the question display is
    // left as it is.
    if (m_attempt.resultsPending() && !settlePendingResults(*end.results))
        return;
    clearQuestionDisplay();
    if (end.showFeedback) {
        FeedBackFormDialog &feedback = feedbackForm();
        feedback.setFeedback(end.feedback, qfontOf(m_attempt.test.font));
        feedback.centreOn(this);
        m_state.prompts->showModal(&feedback);
    }
    disableAllButtons();
    startButton->setEnabled(true);
    startButton->setFocus(Qt::OtherFocusReason);
}

bool McTestWindow::settlePendingResults(ResultsWrite last)
{
    // Keeps asking until the results are written, saved in another file or knowingly dropped. Any
    // answer other than the three choices resumes the attempt and returns false.
    const QString name = m_attempt.candidateName;
    const QString meantFor = m_attempt.pendingResultsPath();
    // The candidate's own results file, to be saved in another folder.
    const QString fileName = meantFor.isEmpty() ? QString() : QFileInfo(meantFor).fileName();
    // Falls back to the test's own folder when no documents folder is set.
    const QString folder =
        m_state.folders.documents.isEmpty() ? m_attempt.test.folder : m_state.folders.documents;
    // The write tried last, to be tried again while its file's lock is held.
    std::function<ResultsWrite()> again = [this] { return m_attempt.RetryResults(); };
    // A wait follows only a write just tried that found the lock held. After a cancelled save, the
    // choice is asked again straight away without waiting.
    bool justTried = true;
    for (;;) {
        if (justTried && last.status == ResultsStatus::LockHeld) {
            // Returns the held write unchanged when the wait is too short for a single try.
            last = waitForResults(last, again);
            if (last.status == ResultsStatus::Ok)
                return true;
        }
        justTried = false;
        const int choice = m_state.prompts->choose(
            this, messages::resultsNotRecorded(name, last.path, last.heldBy),
            {messages::shown(messages::tryAgain), messages::shown(messages::saveElsewhere),
             messages::shown(messages::dontRecord)});
        switch (choice) {
        case 0:
            // Reset here because an earlier round may have left it saving to another path.
            again = [this] { return m_attempt.RetryResults(); };
            last = again();
            if (last.status == ResultsStatus::Ok)
                return true;
            justTried = true;
            break;
        case 1: {
            const QString path = m_state.prompts->saveFile(
                this, tr("Save results"), tr("Text Files") + QStringLiteral(" (*.txt)"), folder, fileName);
            if (path.isEmpty())
                break;
            again = [this, path] { return m_attempt.SaveResultsAs(path); };
            last = again();
            if (last.status == ResultsStatus::Ok)
                return true;
            justTried = true;
            break;
        }
        case 2:
            // A second question guards dropping the results; "Keep them" leads back to the three
            // choices.
            if (m_state.prompts->choose(
                    this, messages::dropResults(name),
                    {messages::shown(messages::dropThem), messages::shown(messages::keepThem)}) == 0) {
                m_attempt.DropResults();
                return true;
            }
            break;
        default:
            m_attempt.ResumeAttempt();
            return false;
        }
    }
}

ResultsWrite McTestWindow::waitForResults(const ResultsWrite &held,
                                          const std::function<ResultsWrite()> &tryAgain)
{
    // The total wait split into try cycles. With 3000 ms in all and a cycle of 600 ms, the dialog
    // makes 5 tries.
    const int tries = m_resultsWaitMs / (WaitResultsDialog::kTryIntervalMs + WaitResultsDialog::kTryWaitMs);
    // With no try possible, no dialog is shown and the caller goes straight to the choices.
    if (tries <= 0)
        return held;
    WaitResultsDialog &wait = waitResults();
    wait.prepare(held, tries, tryAgain);
    wait.centreOn(this);
    // The lock timer runs only while the dialog is open.
    wait.timerLock->start();
    m_state.prompts->showModal(&wait);
    wait.timerLock->stop();
    return wait.lastWrite();
}

void McTestWindow::chooseRow(int position)
{
    if (!m_attempt.inProgress)
        return;
    // The buttons below are set from what the attempt now holds, not from the click itself.
    m_attempt.choose(position);
    const TestQuestion *q = m_attempt.currentQuestion();
    if (!q)
        return;
    // Guards the clicked handlers while the checks are set in code.
    m_filling = true;
    if (q->isTrueFalse()) {
        uncheckAll(m_trueFalseGroup);
        for (int i = 0; i < 2; ++i)
            if (m_attempt.isSelected(m_attempt.current, i))
                trueFalseOptions[static_cast<size_t>(i)]->setChecked(true);
    } else {
        uncheckAll(m_singleGroup);
        for (int p = 0; p < 5; ++p)
            if (m_attempt.isSelected(m_attempt.current, p))
                optionButtons[static_cast<size_t>(p)]->setChecked(true);
    }
    m_filling = false;
}

void McTestWindow::toggleRow(int position)
{
    // Ignored outside an attempt or outside the five rows.
    if (!m_attempt.inProgress || position < 0 || position >= 5)
        return;
    QCheckBox *check = checkBoxes[static_cast<size_t>(position)];
    // isVisible is false while the several-answers panel is hidden. Toggling a check box fires
    // toggled, which records the change in the attempt.
    if (check->isVisible())
        check->toggle();
}

// ---------------------------------------------------------------------------
// Showing a question

void McTestWindow::disableAllButtons()
{
    for (QPushButton *b : {startButton, backButton, firstButton, nextButton, finishButton})
        b->setEnabled(false);
}

void McTestWindow::showNavigation()
{
    const bool going = m_attempt.inProgress;
    // First and Back share one rule; Finish is on for the whole attempt.
    firstButton->setEnabled(going && m_attempt.canGoBack());
    backButton->setEnabled(going && m_attempt.canGoBack());
    nextButton->setEnabled(going && m_attempt.canGoNext());
    finishButton->setEnabled(going);
}

void McTestWindow::clearQuestionDisplay()
{
    // Set so that unchecking the check boxes does not write false selections into the attempt.
    m_filling = true;
    image1->clear();
    picture1->hide();
    numberBox->clear();
    questionBox->clear();
    questionBox->hide();
    questionBand->hide();
    type1->hide();
    type2a->hide();
    type2b->hide();
    uncheckAll(m_singleGroup);
    uncheckAll(m_trueFalseGroup);
    for (QCheckBox *c : checkBoxes)
        c->setChecked(false);
    for (QLabel *l : answerOptions)
        l->clear();
    for (QLabel *l : answerOptionsB)
        l->clear();
    m_filling = false;
}

void McTestWindow::placeCentred(QLabel *label, int rowTopTw, int bandTw, bool neverAbove)
{
    // The height is measured with the unscaled font, in twips, and the label is centred on the
    // band. Example: band 420 and height 300 put the top at rowTop + 60.
    const int h = AnswerArea::measureHeight(unscaledFont(label), label->text());
    int top = rowTopTw + (bandTw - h) / 2;
    // With neverAbove, a label taller than the band grows only downwards. For a height of 600,
    // (420 - 600) / 2 = -90, which becomes rowTop.
    if (neverAbove)
        top = qMax(top, rowTopTw);
    QRect place = label->geometry();
    place.moveTop(twAt(label, top));
    place.setHeight(twAt(label, h));
    label->setGeometry(place);
}

void McTestWindow::showQuestion()
{
    // Raised for the whole fill, so the handlers ignore the checks and unchecks set here.
    m_filling = true;
    image1->clear();
    picture1->hide();
    type1->hide();
    type2a->hide();
    type2b->hide();

    const int k = m_attempt.current;
    numberBox->setText(tr("Question %1 of %2").arg(k).arg(m_attempt.questionCount()));

    const TestQuestion *q = m_attempt.test.question(k);
    const QString text = q ? q->text : QString();
    // The question is centred on its band; a question too long for one line
    // wraps, and the box grows upwards and downwards alike.
    // Measured at scale 1, so that the layout is the same at every scale.
    const QFontMetrics metrics(unscaledFont(questionBox));
    const int oneLine = AnswerArea::measureHeight(unscaledFont(questionBox), text);
    // The wrapping width is the question box's width converted at scale 1.
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, tw(kQuestionWidth), 100000),
                                               Qt::TextWordWrap | Qt::AlignHCenter, text);
    // The wrapped pixel height is multiplied by 15 to give twips, the unit placeTw takes, and is
    // never less than one line.
    const int h = qMax(oneLine, wrapped.height() * 15);
    // Centred on the band, so a long question grows up and down alike. Example: h = 960 puts the
    // top at 3960 + (480 - 960) / 2 = 3720.
    const int top = kQuestionBandTop + (kQuestionBand - h) / 2;
    placeTw(questionBox, kQuestionLeft, top, kQuestionWidth, h);
    questionBox->setText(text);
    questionBand->show();
    questionBox->show();
    questionBox->raise();

    const QuestionState *s = m_attempt.state(k);
    if (q && s) {
        // panelFor decides which of the three panels the question uses.
        switch (panelFor(*q)) {
        case AnswerPanel::TrueFalse:
            uncheckAll(m_trueFalseGroup);
            // Only one ring is checked; if both were somehow selected, True is shown.
            if (s->selected[0])
                trueFalseOptions[0]->setChecked(true);
            else if (s->selected[1])
                trueFalseOptions[1]->setChecked(true);
            type1->show();
            break;
        case AnswerPanel::SingleAnswer:
            uncheckAll(m_singleGroup);
            for (int p = 0; p < 5; ++p) {
                const auto i = static_cast<size_t>(p);
                // Positions from optionCount on are blanked and hidden.
                const bool shown = p < q->optionCount;
                answerOptions[i]->setText(shown ? optionText(*q, *s, p) : QString());
                // The button is named by its option's text, since the text sits in a separate
                // label.
                optionButtons[i]->setAccessibleName(answerOptions[i]->text());
                answerOptions[i]->setVisible(shown);
                answerFrames[i]->setVisible(shown);
                optionButtons[i]->setVisible(shown);
                if (shown)
                    placeCentred(answerOptions[i], kRowPitch * p, kRowBand, true);
            }
            for (int p = 0; p < q->optionCount; ++p)
                if (s->selected[static_cast<size_t>(p)])
                    optionButtons[static_cast<size_t>(p)]->setChecked(true);
            type2a->show();
            break;
        case AnswerPanel::SeveralAnswers:
            for (int p = 0; p < 5; ++p) {
                const auto i = static_cast<size_t>(p);
                const bool shown = p < q->optionCount;
                answerOptionsB[i]->setText(shown ? optionText(*q, *s, p) : QString());
                checkBoxes[i]->setAccessibleName(answerOptionsB[i]->text());
                // The check boxes are set while m_filling is raised, so toggled does not write
                // these values back.
                checkBoxes[i]->setChecked(shown && s->selected[i]);
                answerFramesB[i]->setVisible(shown);
                if (shown)
                    placeCentred(answerOptionsB[i], 0, kRowBand, false);
            }
            noteLine->setText(noteLineFor(*q));
            noteLine->show();
            type2b->show();
            break;
        }
    }
    m_filling = false;
    // Announced after filling ends, and with the question text already in place.
    announceChange(questionBox);
    // The picture comes last because it may raise a notice over the question just shown.
    showPicture(k);
}

void McTestWindow::showPicture(int k)
{
    // Not const, because a missing picture is switched off on the question itself.
    TestQuestion *q = m_attempt.test.question(k);
    if (!q || !q->hasPicture)
        return;
    QImageReader reader(PicturePath(m_attempt.test.folder, m_attempt.test.name, k));
    const QImage image = reader.read();
    if (image.isNull()) {
        // Said once: the question is shown without its picture from now on.
        q->hasPicture = false;
        m_state.prompts->notice(this, QString(), messages::shown(messages::pictureNotFound));
        return;
    }
    image1->setPicture(image, q->fitPicture);
    picture1->show();
}

// ---------------------------------------------------------------------------
// Events

bool McTestWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Re-centres the panel on the client's resize without consuming the event.
    if (watched == m_client && event->type() == QEvent::Resize)
        centrePanel(m_client, background);

    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Also matches the text 0x05, the control character Ctrl+E types.
        const bool ctrlE = (key->key() == Qt::Key_E && (key->modifiers() & Qt::ControlModifier)) ||
                           key->text() == QString(QChar(5));
        if (ctrlE) {
            showEditorButtonToggle();
            // Consumed, so the focused control never sees Ctrl+E.
            return true;
        }
    }

    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A left click on a row's frame or label acts on that row: one-answer rows choose,
        // several-answer rows toggle. The click is then consumed.
        if (mouse->button() == Qt::LeftButton) {
            for (int i = 0; i < 5; ++i) {
                const auto n = static_cast<size_t>(i);
                if (watched == answerFrames[n] || watched == answerOptions[n]) {
                    chooseRow(i);
                    return true;
                }
                if (watched == answerFramesB[n] || watched == answerOptionsB[n]) {
                    toggleRow(i);
                    return true;
                }
            }
        }
    }
    // Every other event goes on as usual.
    return QMainWindow::eventFilter(watched, event);
}
