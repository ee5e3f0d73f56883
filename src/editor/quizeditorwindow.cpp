#include "editor/quizeditorwindow.h"

#include "editor/questionlisting.h"
#include "shell/printing.h"

#include "shell/dialogs.h"
#include "shell/helppages.h"
#include "shell/helpwindows.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "shell/undoactions.h"
#include "widgets/accessiblecontrol.h"
#include "widgets/charpalettes.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

namespace {

const QString Verdana = QStringLiteral("Verdana");
const QColor EditorGrey(192, 192, 192);

QLabel *plainLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                   int height, double points)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    placeTw(label, left, top, width, height);
    label->setFont(pointFont(Verdana, points));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// A thin dark border around a white box (only the box: its children keep their looks).
void setWhiteBoxLook(QWidget *widget)
{
    widget->setStyleSheet(
        QStringLiteral(
            "[objectName=\"%1\"] { background: white; color: black; border: 1px solid rgb(96, 96, 96); }")
            .arg(widget->objectName()));
}

// A white label with a thin border.
QLabel *borderedLabel(QWidget *parent, const QString &name, int left, int top, int width, int height,
                      double points, Qt::Alignment alignment)
{
    QLabel *label = plainLabel(parent, name, QString(), left, top, width, height, points);
    label->setAlignment(alignment);
    setWhiteBoxLook(label);
    return label;
}

QFont qfontOf(const DisplayFont &font)
{
    return pointFont(font.name, font.size, font.bold, font.italic);
}

} // namespace

QuizEditorWindow::QuizEditorWindow(SharedState &state, SharedDialogs &dialogs, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_dialogs(dialogs), m_document(state, *this), m_fontDialog(state)
{
    setObjectName(QStringLiteral("QuizEditor"));
    setWindowTitle(QStringLiteral("Pondera Editor"));
    setBackground(this, EditorGrey);
    quitApplication = [] { QApplication::quit(); };

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("QuizEditorClient"));
    setBackground(m_client, EditorGrey);
    setCentralWidget(m_client);
    m_client->installEventFilter(this);

    background = new QWidget(m_client);
    background->setObjectName(QStringLiteral("Background"));
    background->resize(tw(18000), tw(13155));
    setBackground(background, EditorGrey);

    buildForm();
    buildCounts();
    buildButtons();

    PalettePlaces places;
    places.showForeign = QPoint(12000, 6960);
    places.charsBox = QPoint(12240, 6960);
    places.showSymbols = QPoint(12720, 7560);
    places.symbolsBox = QPoint(12600, 7560);
    places.panelColour = EditorGrey;
    palettes = new CharacterPalettes(background, places);
    palettes->target = [this]() -> QWidget * {
        const int box = m_document.paletteTarget();
        return box >= 0 ? textBoxes[static_cast<size_t>(box)] : nullptr;
    };

    buildMenus();
    palettes->attachMenu(foreignAction, symbolsAction);

    timer1 = makeTimer(this, "Timer1", 20, [this] { onTimer1(); });

    resize(tw(18000), tw(13155) + menuBar()->sizeHint().height());
    m_client->resize(tw(18000), tw(13155));
    centrePanel(m_client, background);

    // A new, empty list until Timer1 resets it for real.
    m_boxesFont = m_document.font();
    showDocument();
}

QuizEditorWindow::~QuizEditorWindow() = default;

// ---------------------------------------------------------------------------
// Building

void QuizEditorWindow::buildForm()
{
    plainLabel(background, QStringLiteral("Label1"), QStringLiteral("File name:"), 360, 600, 1575, 375, 12);
    fileNameBox = borderedLabel(background, QStringLiteral("FileNameBox"), 2400, 600, 3375, 495, 15.75,
                                Qt::AlignCenter);
    questionNumber = borderedLabel(background, QStringLiteral("QuestionNumber"), 7440, 600, 3135, 495, 15.75,
                                   Qt::AlignLeft | Qt::AlignVCenter);

    plainLabel(background, QStringLiteral("Label2"), QStringLiteral("Question:"), 360, 1860, 1335, 375, 12);
    plainLabel(background, QStringLiteral("Label3"), QStringLiteral("Correct answer:"), 360, 3120, 2415, 375,
               12);
    const int optionWidths[3] = {1575, 1455, 1455};
    for (int i = 0; i < 3; ++i)
        plainLabel(background, QStringLiteral("Label%1").arg(4 + i), QStringLiteral("Option %1:").arg(2 + i),
                   360, 4080 + 960 * i, optionWidths[i], 375, 12);

    for (int i = 0; i < GameFileDocument::kBoxes; ++i) {
        auto *box = new QLineEdit(background);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        box->setAccessibleName(i == 0   ? QStringLiteral("Question")
                               : i == 1 ? QStringLiteral("Correct answer")
                                        : QStringLiteral("Option %1").arg(i));
        if (i == 0) {
            placeTw(box, 2400, 1860, 15060, 495);
            box->setFont(pointFont(Verdana, 12));
        } else {
            placeTw(box, 2760, 3120 + 960 * (i - 1), 6420, 495);
            box->setFont(pointFont(Verdana, 14.25));
        }
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this,
                [this, i](const QString &text) { onBoxChanged(i, text); });
        textBoxes[static_cast<size_t>(i)] = box;
    }

    plainLabel(background, QStringLiteral("Label7"), QStringLiteral("Grade:"), 360, 6960, 1095, 375, 12);
    m_gradeGroup = new QButtonGroup(this);
    const std::array<std::pair<const char *, int>, 3> grades{
        {{"Easy", 2760}, {"Medium", 5040}, {"Difficult", 7560}}};
    for (int i = 0; i < 3; ++i) {
        auto *option =
            new QRadioButton(QString::fromLatin1(grades[static_cast<size_t>(i)].first), background);
        option->setObjectName(QStringLiteral("Options(%1)").arg(i + 1));
        placeTw(option, grades[static_cast<size_t>(i)].second, 6960, i == 0 ? 1095 : 1575, 375);
        option->setFont(pointFont(Verdana, 12));
        m_gradeGroup->addButton(option, i + 1);
        gradeOptions[static_cast<size_t>(i)] = option;
    }
    connect(m_gradeGroup, &QButtonGroup::idClicked, this, [this](int id) { chooseGrade(id); });
}

void QuizEditorWindow::buildCounts()
{
    auto *frame = new QFrame(background);
    frame->setObjectName(QStringLiteral("Picture1"));
    placeTw(frame, 12120, 3120, 3495, 2775);
    setWhiteBoxLook(frame);
    picture1 = frame;

    QLabel *title = plainLabel(frame, QStringLiteral("Label8"), QStringLiteral("Number of questions"), 0, 240,
                               3375, 375, 12);
    title->setAlignment(Qt::AlignCenter);
    const char *names[3] = {"Easy:", "Medium:", "Difficult:"};
    for (int i = 0; i < 3; ++i) {
        plainLabel(frame, QStringLiteral("Label%1").arg(9 + i), QString::fromLatin1(names[i]), 360,
                   840 + 600 * i, 1455, 375, 12);
        QLabel *count = borderedLabel(frame, QStringLiteral("AddUp(%1)").arg(i + 1), 1920, 840 + 600 * i, 855,
                                      375, 12, Qt::AlignCenter);
        addUp[static_cast<size_t>(i)] = count;
    }
}

void QuizEditorWindow::buildButtons()
{
    auto make = [this](const char *name, const char *text, int left, int top, int width) {
        return verdanaButton(background, QString::fromLatin1(name), QString::fromLatin1(text), left, top,
                             width, 615, 14.25);
    };
    fontButton = make("ComFont", "Font", 12600, 600, 1575);
    okButton = make("ComOK", "OK", 2400, 8520, 1455);
    newQuestionButton = make("ComNew", "New Question", 4800, 8520, 2655);
    deleteButton = make("ComDelete", "Delete Question", 8160, 8520, 2655);
    firstButton = make("ComFirst", "<<", 2400, 9720, 1455);
    previousButton = make("ComPrevious", "<", 4680, 9720, 1455);
    nextButton = make("ComNext", ">", 6960, 9720, 1455);
    lastButton = make("ComLast", ">>", 9360, 9720, 1455);
    nameQuestionArrows(firstButton, previousButton, nextButton, lastButton);

    connect(fontButton, &QPushButton::clicked, this, [this] { chooseFont(); });
    connect(okButton, &QPushButton::clicked, this, [this] { clickOk(); });
    connect(newQuestionButton, &QPushButton::clicked, this, [this] { clickNewQuestion(); });
    connect(deleteButton, &QPushButton::clicked, this, [this] { clickDelete(); });
    connect(firstButton, &QPushButton::clicked, this, [this] { clickFirst(); });
    connect(previousButton, &QPushButton::clicked, this, [this] { clickPrevious(); });
    connect(nextButton, &QPushButton::clicked, this, [this] { clickNext(); });
    connect(lastButton, &QPushButton::clicked, this, [this] { clickLast(); });
}

void QuizEditorWindow::buildMenus()
{
    auto action = [this](QMenu *menu, const char *name, const char *text, auto handler) {
        QAction *a = menu->addAction(QString::fromLatin1(text), this, handler);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };

    fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("mnuFile"));
    newAction = action(fileMenu, "mnuNew", "&New", [this] { newList(); });
    newAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    openAction = action(fileMenu, "mnuOpen", "&Open", [this] { openFile(); });
    openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    closeAction = action(fileMenu, "mnuClose", "&Close", [this] { closeList(); });
    fileMenu->addSeparator();
    saveAction = action(fileMenu, "mnuSave", "&Save", [this] { save(); });
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAsAction = action(fileMenu, "mnuSaveAs", "Save &As", [this] { saveAs(); });
    printAction = action(fileMenu, "mnuPrint", "&Print", [this] { print(); });
    printAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    printAction->setEnabled(false);
    previewAction = action(fileMenu, "mnuPrintPreview", "Print Pre&view", [this] { printPreview(); });
    previewAction->setEnabled(false);
    fileMenu->addSeparator();
    importAction = action(fileMenu, "mnuImport", "", [this] { importQuestions(); });
    importAction->setText(QStringLiteral("&Import\u2026"));
    exportAction = action(fileMenu, "mnuExport", "", [this] { exportQuestions(); });
    exportAction->setText(QStringLiteral("Expor&t\u2026"));
    fileMenu->addSeparator();
    backAction = action(fileMenu, "mnuBack", "&Back to games", [this] { backToGames(); });
    backAction->setEnabled(false);
    exitAction = action(fileMenu, "mnuExit", "E&xit", [this] { exitEditor(); });

    editMenu = menuBar()->addMenu(QStringLiteral("&Edit"));
    editMenu->setObjectName(QStringLiteral("mnuEdit"));
    newQuestionAction = action(editMenu, "mnuNewQuestion", "&New Question", [this] { clickNewQuestion(); });
    deleteAction = action(editMenu, "mnuDelete", "&Delete Question", [this] { clickDelete(); });
    editMenu->addSeparator();
    insertAction = action(editMenu, "mnuInsert", "&Insert File", [this] { insertFile(); });
    m_undoActions = std::make_unique<UndoActions>(
        editMenu, UndoActions::Steps{[this] { return m_document.undo(); },
                                     [this] { return m_document.redo(); }, [this] { showUndone(); }});
    m_undoActions->watchBoxes({textBoxes.begin(), textBoxes.end()});
    undoAction = m_undoActions->undoAction;
    redoAction = m_undoActions->redoAction;

    viewMenu = menuBar()->addMenu(QStringLiteral("&View"));
    viewMenu->setObjectName(QStringLiteral("mnuView"));
    nextAction = action(viewMenu, "mnuNext", "&Next Question", [this] { clickNext(); });
    previousAction = action(viewMenu, "mnuPrevious", "&Previous Question", [this] { clickPrevious(); });
    firstAction = action(viewMenu, "mnuFirst", "&First Question", [this] { clickFirst(); });
    lastAction = action(viewMenu, "mnuLast", "&Last Question", [this] { clickLast(); });
    viewMenu->addSeparator();
    foreignAction = viewMenu->addAction(QStringLiteral("Foreign &Characters"));
    foreignAction->setObjectName(QStringLiteral("mnuForeign"));
    symbolsAction = viewMenu->addAction(QStringLiteral("&Symbols"));
    symbolsAction->setObjectName(QStringLiteral("mnuSymbols"));

    helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    helpMenu->setObjectName(QStringLiteral("menuHelp"));
    action(helpMenu, "mnuHelpEditor", "&Games Editor", [this] { showHelp(helppages::GamesEditor); });
    action(helpMenu, "mnuHelpTests", "&Multiple-choice Tests", [this] { showHelp(helppages::TestEditor); });
    action(helpMenu, "mnuAbout", "&About Pondera", [this] { showHelp(helppages::EditorAbout); });
}

// ---------------------------------------------------------------------------
// Showing what the document holds

void QuizEditorWindow::showDocument()
{
    for (int i = 0; i < GameFileDocument::kBoxes; ++i) {
        QLineEdit *box = textBoxes[static_cast<size_t>(i)];
        const QString &text = m_document.boxes()[static_cast<size_t>(i)];
        if (box->text() != text) {
            const QSignalBlocker blocker(box);
            box->setText(text);
        }
    }
    gradeOptions[static_cast<size_t>(m_document.grade()) - 1]->setChecked(true);
    fileNameBox->setText(m_document.fileNameText());
    questionNumber->setText(m_document.counterText());
    for (Category c : {Category::Easy, Category::Medium, Category::Difficult})
        addUp[static_cast<size_t>(c) - 1]->setText(QString::number(m_document.categoryCount(c)));

    const EditorControls c = m_document.controls();
    okButton->setEnabled(c.ok);
    newQuestionButton->setEnabled(c.newQuestion);
    newQuestionAction->setEnabled(c.newQuestion);
    deleteButton->setEnabled(c.deleteQuestion);
    deleteAction->setEnabled(c.deleteQuestion);
    firstButton->setEnabled(c.first);
    firstAction->setEnabled(c.first);
    previousButton->setEnabled(c.previous);
    previousAction->setEnabled(c.previous);
    nextButton->setEnabled(c.next);
    nextAction->setEnabled(c.next);
    lastButton->setEnabled(c.last);
    lastAction->setEnabled(c.last);
    saveAction->setEnabled(c.save);
    saveAsAction->setEnabled(c.saveAs);
    printAction->setEnabled(c.print);
    previewAction->setEnabled(c.print);
    insertAction->setEnabled(c.insertFile);
    closeAction->setEnabled(c.close);
    importAction->setEnabled(m_document.canImport());
    exportAction->setEnabled(m_document.count() > 0);
    m_undoActions->show(m_document.history(), m_document.mayUndo());

    // A save refused for an unfinished question: on to the empty box.
    const int unfinished = m_document.takeBoxToFinish();
    if (unfinished >= 0) {
        QLineEdit *box = textBoxes[static_cast<size_t>(unfinished)];
        box->setFocus(Qt::OtherFocusReason);
        box->end(false);
    }
}

void QuizEditorWindow::applyDisplayFont()
{
    const QFont font = qfontOf(m_document.font());
    for (QLineEdit *box : textBoxes)
        box->setFont(font);
    m_boxesFont = m_document.font();
}

void QuizEditorWindow::focusQuestion()
{
    // The box that takes the focus is the one the palettes type into.
    textBoxes[0]->setFocus(Qt::OtherFocusReason);
    textBoxes[0]->end(false);
    m_document.setPaletteTarget(0);
}

// ---------------------------------------------------------------------------
// Arriving and leaving

void QuizEditorWindow::connectGames(std::function<void(QWidget *)> show)
{
    m_showGames = std::move(show);
    backAction->setEnabled(static_cast<bool>(m_showGames));
}

void QuizEditorWindow::startTimer1()
{
    timer1->start();
}

void QuizEditorWindow::onTimer1()
{
    timer1->stop();
    m_document.reset();
    // The boxes keep their look until a file is opened or a font chosen.
    m_boxesFont = m_document.font();
    palettes->setUp();
    showDocument();
    focusQuestion();
}

void QuizEditorWindow::backToGames()
{
    if (!m_showGames)
        return;
    const bool goOn = m_document.mayLeave();
    showDocument();
    if (!goOn)
        return;
    m_document.handBackToGames();
    m_showGames(this);
}

// "Exit" is closing the window: the quit that follows closes every window,
// this one among them, so the save question is asked in one place only, once.
void QuizEditorWindow::exitEditor()
{
    close();
}

void QuizEditorWindow::closeEvent(QCloseEvent *event)
{
    const bool goOn = m_document.mayLeave();
    showDocument();
    if (!goOn || !m_state.mayQuit()) {
        event->ignore();
        return;
    }
    event->accept();
    quitApplication();
}

void QuizEditorWindow::showHelp(int page)
{
    m_dialogs.editorHelp().centreOn(this);
    m_dialogs.editorHelp().openAt(page);
}

// ---------------------------------------------------------------------------
// The question in the form

void QuizEditorWindow::onBoxChanged(int box, const QString &text)
{
    QLineEdit *edit = textBoxes[static_cast<size_t>(box)];
    const QString &before = m_document.boxes()[static_cast<size_t>(box)];
    // A character the file could not keep is refused as it is typed or
    // pasted; what the box held before stays.
    if (CountUnstorable(text) > CountUnstorable(before)) {
        const int cursor = edit->cursorPosition() - static_cast<int>(text.size() - before.size());
        {
            const QSignalBlocker blocker(edit);
            edit->setText(before);
        }
        edit->setCursorPosition(qMax(0, cursor));
        m_state.prompts->beep();
        return;
    }
    m_document.editBox(box, text);
    showDocument();
}

void QuizEditorWindow::chooseGrade(int grade)
{
    if (grade < 1 || grade > 3)
        return;
    m_document.chooseGrade(static_cast<Category>(grade));
    showDocument();
    focusQuestion();
}

void QuizEditorWindow::clickOk()
{
    if (!m_document.ok())
        return;
    showDocument();
    newQuestionButton->setFocus(Qt::OtherFocusReason);
    m_document.setPaletteTarget(-1);
}

void QuizEditorWindow::clickNewQuestion()
{
    if (!m_document.controls().newQuestion)
        return;
    m_document.newQuestion();
    showDocument();
    focusQuestion();
}

void QuizEditorWindow::clickDelete()
{
    const int before = m_document.currentSlot();
    const bool wasPending = m_document.pending();
    if (!m_document.deleteQuestion())
        return;
    showDocument();
    // Back to a question, or a new one: the question box takes the focus.
    if (wasPending || m_document.pending() || m_document.currentSlot() != before)
        focusQuestion();
}

void QuizEditorWindow::clickFirst()
{
    if (!m_document.controls().first)
        return;
    m_document.goFirst();
    showDocument();
    focusQuestion();
}

void QuizEditorWindow::clickPrevious()
{
    if (!m_document.controls().previous)
        return;
    m_document.goPrevious();
    showDocument();
    focusQuestion();
}

void QuizEditorWindow::clickNext()
{
    if (!m_document.controls().next)
        return;
    m_document.goNext();
    showDocument();
    focusQuestion();
}

void QuizEditorWindow::clickLast()
{
    if (!m_document.controls().last)
        return;
    m_document.goLast();
    showDocument();
    focusQuestion();
}

// ---------------------------------------------------------------------------
// Files and the font

void QuizEditorWindow::newList()
{
    const bool reset = m_document.newList();
    if (reset)
        palettes->setUp();
    showDocument();
    if (reset)
        focusQuestion();
}

void QuizEditorWindow::closeList()
{
    if (m_document.controls().close)
        newList();
}

void QuizEditorWindow::openFile()
{
    const bool opened = m_document.open();
    if (opened)
        applyDisplayFont();
    showDocument();
    if (opened)
        focusQuestion();
}

void QuizEditorWindow::save()
{
    if (!m_document.controls().save)
        return;
    // A list with a file is written at once: the hourglass meanwhile.
    const bool writing = !m_document.path().isEmpty();
    if (writing)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    m_document.save();
    if (writing)
        QApplication::restoreOverrideCursor();
    showDocument();
}

void QuizEditorWindow::saveAs()
{
    if (!m_document.controls().saveAs)
        return;
    m_document.saveAs();
    showDocument();
}

void QuizEditorWindow::print()
{
    if (!m_document.controls().print)
        return;
    const QList<GameQuestion> questions = m_document.questions();
    const QString name = m_document.documentName();
    PrintWithDialog(*m_state.prompts, this, m_document.font(), [&](const PageMetrics &metrics) {
        return LayoutQuestionListing(questions, name, metrics);
    });
}

void QuizEditorWindow::printPreview()
{
    if (!m_document.controls().print)
        return;
    const QList<GameQuestion> questions = m_document.questions();
    const QString name = m_document.documentName();
    PreviewWithDialog(*m_state.prompts, this, m_document.font(), [&](const PageMetrics &metrics) {
        return LayoutQuestionListing(questions, name, metrics);
    });
}

void QuizEditorWindow::insertFile()
{
    if (!m_document.controls().insertFile)
        return;
    m_document.insertFile();
    showDocument();
}

void QuizEditorWindow::chooseFont()
{
    const auto chosen = ChooseDisplayFont(m_fontDialog, *m_state.prompts, m_document.font(), this);
    if (!chosen || !m_document.setFont(*chosen))
        return;
    applyDisplayFont();
    showDocument();
}

// After Undo or Redo: the question as the document holds it, and the font
// when the step changed it.
void QuizEditorWindow::showUndone()
{
    if (m_document.font() != m_boxesFont)
        applyDisplayFont();
    showDocument();
    focusQuestion();
}

// ---------------------------------------------------------------------------
// Keys

bool QuizEditorWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize) {
        centrePanel(m_client, background);
        return false;
    }
    for (int i = 0; i < GameFileDocument::kBoxes; ++i) {
        if (watched != textBoxes[static_cast<size_t>(i)])
            continue;
        if (event->type() == QEvent::FocusIn) {
            m_document.setPaletteTarget(i);
        } else if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (okButton->isEnabled())
                    clickOk();
                else if (i < GameFileDocument::kBoxes - 1)
                    textBoxes[static_cast<size_t>(i + 1)]->setFocus(Qt::TabFocusReason);
                return true;
            case Qt::Key_Down:
                if (i < GameFileDocument::kBoxes - 1)
                    textBoxes[static_cast<size_t>(i + 1)]->setFocus(Qt::TabFocusReason);
                return true;
            case Qt::Key_Up:
                if (i > 0)
                    textBoxes[static_cast<size_t>(i - 1)]->setFocus(Qt::BacktabFocusReason);
                return true;
            default:
                break;
            }
        }
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void QuizEditorWindow::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && okButton->isEnabled()) {
        clickOk();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// ---------------------------------------------------------------------------
// How the document asks the user

EditorAnswer QuizEditorWindow::saveQuestion()
{
    m_state.answers.saveAnswer = 0;
    m_dialogs.saveBox().centreOn(this);
    m_state.prompts->showModal(&m_dialogs.saveBox());
    switch (m_state.answers.saveAnswer) {
    case 1:
        return EditorAnswer::Yes;
    case 2:
        return EditorAnswer::No;
    default:
        return EditorAnswer::Cancel;
    }
}

bool QuizEditorWindow::confirmDelete()
{
    m_state.answers.yesNoAnswer = 0;
    m_dialogs.messageBox2().centreOn(this);
    m_dialogs.messageBox2().startFocusTimer();
    m_state.prompts->showModal(&m_dialogs.messageBox2());
    return m_state.answers.yesNoAnswer == -1;
}

EditorAnswer QuizEditorWindow::replaceQuestion()
{
    switch (m_state.prompts->askYesNoCancel(this, messages::replaceFile)) {
    case PromptAnswer::Yes:
        return EditorAnswer::Yes;
    case PromptAnswer::No:
        return EditorAnswer::No;
    case PromptAnswer::Cancel:
        break;
    }
    return EditorAnswer::Cancel;
}

QString QuizEditorWindow::openPath(const QString &title, const QString &folder)
{
    return m_state.prompts->openFile(this, title, QStringLiteral("Pondera Files (*.pdg)"), folder);
}

QString QuizEditorWindow::savePath(const QString &folder)
{
    return m_state.prompts->saveFile(this, QStringLiteral("Save As"),
                                     QStringLiteral("Pondera Files  (*.pdg)"), folder, QString());
}

void QuizEditorWindow::tell(const QString &text)
{
    m_state.prompts->message(this, text);
}

ChangedFileAnswer QuizEditorWindow::askChangedFile(const QString &fileName)
{
    switch (
        m_state.prompts->choose(this, messages::changedOnDisk(fileName), messages::changedOnDiskButtons)) {
    case 0:
        return ChangedFileAnswer::SaveAs;
    case 1:
        return ChangedFileAnswer::Overwrite;
    default:
        return ChangedFileAnswer::Cancel;
    }
}
