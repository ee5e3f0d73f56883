#include "mctest/testeditorwindow.h"

#include "mctest/testeditordialogs.h"
#include "mctest/testlisting.h"
#include "questions/editormessages.h"
#include "shell/dialogs.h"
#include "shell/helppages.h"
#include "shell/helpwindows.h"
#include "shell/printing.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "shell/undoactions.h"
#include "widgets/charpalettes.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

#include "questions/fileread.h"
#include "widgets/accessiblecontrol.h"

namespace {

const QString Verdana = QStringLiteral("Verdana");
const QString kMistake = QStringLiteral("Mistake.wav");
const QColor EditorGrey(224, 224, 224);
constexpr int kFrameWidth = 3225;
constexpr int kFrameHeight = 2265;
constexpr qint64 kMaxPictureFile = 64 * 1024 * 1024;

QLabel *plainLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                   int height)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    placeTw(label, left, top, width, height);
    label->setFont(pointFont(Verdana, 14.25));
    return label;
}

QLabel *borderedLabel(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    QLabel *label = plainLabel(parent, name, QString(), left, top, width, height);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setBackground(label, colours::White);
    setTextColour(label, colours::Black);
    return label;
}

QFont qfontOf(const DisplayFont &font)
{
    return pointFont(font.name, font.size, font.bold, font.italic);
}

} // namespace

TestEditorWindow::TestEditorWindow(SharedState &state, SharedDialogs &dialogs, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_dialogs(dialogs), m_document(*this), m_fontDialog(state)
{
    setObjectName(QStringLiteral("McChoiceEditor"));
    setWindowTitle(QStringLiteral("Multiple-Choice Test Editor"));
    setBackground(this, EditorGrey);
    quitApplication = [] { QApplication::quit(); };

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("McChoiceEditorClient"));
    setBackground(m_client, EditorGrey);
    setCentralWidget(m_client);
    m_client->installEventFilter(this);

    background = new QWidget(m_client);
    background->setObjectName(QStringLiteral("Background"));
    background->resize(tw(18000), tw(13155));
    setBackground(background, EditorGrey);

    buildForm();
    buildButtons();

    PalettePlaces places;
    places.showForeign = QPoint(12840, 2160);
    places.charsBox = QPoint(13080, 2160);
    places.showSymbols = QPoint(13560, 2640);
    places.symbolsBox = QPoint(13320, 2640);
    places.panelColour = EditorGrey;
    palettes = new CharacterPalettes(background, places);
    palettes->target = [this]() -> QWidget * {
        return m_paletteTarget >= 0 ? textBoxes[static_cast<size_t>(m_paletteTarget)] : nullptr;
    };

    buildMenus();
    palettes->attachMenu(foreignAction, symbolsAction);

    optionsDialog = std::make_unique<TestOptionsDialog>(state, dialogs.note());
    newOrOld = std::make_unique<NewOrOldDialog>(state);
    newQuestionBox = std::make_unique<NewQuestionBoxDialog>(state);
    moveQuestionBox = std::make_unique<MoveQuestionBoxDialog>(state);

    timer1 = makeTimer(this, "Timer1", 20, [this] { onTimer1(); });
    timer2 = makeTimer(this, "Timer2", 250, [this] { onTimer2(); });
    timer3 = makeTimer(this, "Timer3", 40, [this] { onTimer3(); });

    resize(tw(18000), tw(13155) + menuBar()->sizeHint().height());
    m_client->resize(tw(18000), tw(13155));
    centrePanel(m_client, background);

    applyDisplayFont();
    showDocument();
}

TestEditorWindow::~TestEditorWindow() = default;

// ---------------------------------------------------------------------------
// Building

void TestEditorWindow::buildForm()
{
    plainLabel(background, QStringLiteral("Label1"), QStringLiteral("File name:"), 240, 360, 1575, 375);
    fileNameBox = borderedLabel(background, QStringLiteral("FileNameBox"), 1920, 360, 2415, 495);
    questionNumber = borderedLabel(background, QStringLiteral("QuestionNumber"), 7680, 360, 2925, 495);
    plainLabel(background, QStringLiteral("Label2"), QStringLiteral("Question:"), 240, 1320, 1455, 375);

    auto makeBox = [this](QWidget *parent, int i, int left, int top, int width) {
        auto *box = new QLineEdit(parent);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        placeTw(box, left, top, width, 495);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString &text) {
            if (m_filling)
                return;
            m_document.type(i, text);
            showControls();
        });
        // The palettes type through insert(), which textEdited does not report.
        connect(box, &QLineEdit::textChanged, this, [this, i, box](const QString &text) {
            if (m_filling || m_document.form()[static_cast<size_t>(i)] == text || !box->hasFocus())
                return;
            m_document.type(i, text);
            showControls();
        });
        textBoxes[static_cast<size_t>(i)] = box;
    };
    makeBox(background, 0, 1920, 1320, 11055);
    textBoxes[0]->setAccessibleName(QStringLiteral("Question"));

    fontButton = new QPushButton(QStringLiteral("Font"), background);
    fontButton->setObjectName(QStringLiteral("ComFont"));
    placeTw(fontButton, 1920, 2160, 1335, 615);
    connect(fontButton, &QPushButton::clicked, this, [this] { chooseFont(); });

    fitCheck = new QCheckBox(QStringLiteral(" Fit picture to frame"), background);
    fitCheck->setObjectName(QStringLiteral("Check2"));
    placeTw(fitCheck, 4440, 2040, 3255, 375);
    fitCheck->setEnabled(false);
    connect(fitCheck, &QCheckBox::clicked, this, [this](bool on) {
        if (m_filling)
            return;
        m_document.chooseFit(on);
        // Only the picture is laid out again: the form keeps what was typed.
        showPicture();
        showControls();
    });

    auto *frame = new QFrame(background);
    frame->setObjectName(QStringLiteral("Picture2"));
    placeTw(frame, 7800, 2040, 3255, 2295);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackground(frame, colours::White);
    picture2 = frame;
    auto *area = new QWidget(frame);
    area->setObjectName(QStringLiteral("Picture2Area"));
    area->setGeometry(1, 1, tw(kFrameWidth), tw(kFrameHeight));
    image1 = new QLabel(area);
    image1->setObjectName(QStringLiteral("Image1"));

    auto button = [this](const char *name, const char *text, int left, int top, int width, int height) {
        auto *b = new QPushButton(QString::fromLatin1(text), background);
        b->setObjectName(QString::fromLatin1(name));
        placeTw(b, left, top, width, height);
        b->setAutoDefault(false);
        return b;
    };
    pasteButton = button("ComPaste", "Paste Picture", 7080, 4440, 2295, 615);
    loadPictureButton = button("ComLoadPicture", "Load Picture", 9480, 4440, 2295, 615);
    removePictureButton = button("ComRemovePicture", "Remove Picture", 8040, 4440, 2775, 615);
    removePictureButton->hide();
    connect(pasteButton, &QPushButton::clicked, this, [this] { pastePicture(); });
    connect(loadPictureButton, &QPushButton::clicked, this, [this] { loadPicture(); });
    connect(removePictureButton, &QPushButton::clicked, this, [this] { removePicture(); });

    auto *kindGroup = new QButtonGroup(this);
    trueFalseOption = new QRadioButton(QStringLiteral(" True / False"), background);
    trueFalseOption->setObjectName(QStringLiteral("Option1"));
    placeTw(trueFalseOption, 1920, 3720, 2655, 375);
    choiceOption = new QRadioButton(QStringLiteral(" Multiple Choice"), background);
    choiceOption->setObjectName(QStringLiteral("Option2"));
    placeTw(choiceOption, 1920, 4200, 3135, 375);
    choiceOption->setChecked(true);
    kindGroup->addButton(trueFalseOption);
    kindGroup->addButton(choiceOption);
    connect(trueFalseOption, &QRadioButton::clicked, this, [this] { chooseKind(QuestionKind::TrueFalse); });
    connect(choiceOption, &QRadioButton::clicked, this, [this] { chooseKind(QuestionKind::MultipleChoice); });

    choiceNumberBox = new QGroupBox(QStringLiteral("Number of options"), background);
    choiceNumberBox->setObjectName(QStringLiteral("ChoiceNumberBox"));
    placeTw(choiceNumberBox, 1920, 5880, 4095, 2895);
    auto *countGroup = new QButtonGroup(this);
    for (int n = 2; n <= 5; ++n) {
        auto *option = new QRadioButton(QString::number(n), choiceNumberBox);
        option->setObjectName(QStringLiteral("ChoiceOption(%1)").arg(n));
        placeTw(option, 240 + 840 * (n - 2), 480, 615, 375);
        countGroup->addButton(option, n);
        countOptions[static_cast<size_t>(n - 2)] = option;
    }
    connect(countGroup, &QButtonGroup::idClicked, this, [this](int n) { chooseOptionCount(n); });
    QLabel *label3 = plainLabel(choiceNumberBox, QStringLiteral("Label3"),
                                QStringLiteral("Number of correct answers:"), 240, 960, 2415, 735);
    label3->setWordWrap(true);
    howManyCorrect = new QComboBox(choiceNumberBox);
    howManyCorrect->setObjectName(QStringLiteral("HowManyCorrect"));
    placeTw(howManyCorrect, 2880, 1080, 735, 465);
    connect(howManyCorrect, &QComboBox::activated, this, [this](int index) {
        if (m_filling)
            return;
        m_document.chooseCorrectCount(index + 1);
        showDocument();
    });
    tellCheck =
        new WrapCheckBox(QStringLiteral("Tell the candidate how   many are correct."), choiceNumberBox);
    tellCheck->setObjectName(QStringLiteral("Check1"));
    placeTw(tellCheck, 240, 1800, 3735, 855);
    tellCheck->setChecked(true);
    connect(tellCheck, &QCheckBox::clicked, this, [this](bool on) {
        if (m_filling)
            return;
        m_document.chooseTellCandidate(on);
        showControls();
    });

    choicesBox = new QWidget(background);
    choicesBox->setObjectName(QStringLiteral("ChoicesBox"));
    placeTw(choicesBox, 7080, 5880, 9735, 2895);
    const int labelTops[5] = {90, 690, 1290, 1890, 2460};
    for (int i = 1; i <= 5; ++i) {
        answerLabels[static_cast<size_t>(i - 1)] = plainLabel(
            choicesBox, QStringLiteral("AnswerLabel(%1)").arg(i), QString(), 0, labelTops[i - 1], 2415, 375);
        makeBox(choicesBox, i, 2400, 600 * (i - 1), 7575);
    }

    trueFalseBox = new QWidget(background);
    trueFalseBox->setObjectName(QStringLiteral("TrueFalseBox"));
    placeTw(trueFalseBox, 7560, 6360, 4095, 975);
    plainLabel(trueFalseBox, QStringLiteral("Label8"), QStringLiteral("Correct answer:"), 0, 120, 2415, 375);
    trueOption = new QRadioButton(QStringLiteral("True"), trueFalseBox);
    trueOption->setObjectName(QStringLiteral("Option7"));
    placeTw(trueOption, 2520, 120, 1455, 375);
    falseOption = new QRadioButton(QStringLiteral("False"), trueFalseBox);
    falseOption->setObjectName(QStringLiteral("Option8"));
    placeTw(falseOption, 2520, 480, 1455, 375);
    trueOption->setChecked(true);
    connect(trueOption, &QRadioButton::clicked, this, [this] {
        m_document.chooseAnswer(true);
        showControls();
    });
    connect(falseOption, &QRadioButton::clicked, this, [this] {
        m_document.chooseAnswer(false);
        showControls();
    });
    trueFalseBox->hide();

    for (QWidget *w : background->findChildren<QWidget *>())
        if (!qobject_cast<QLineEdit *>(w))
            w->setFont(pointFont(Verdana, 14.25));
    // Captions beside the boxes and circles show whole at every scale: the
    // boxes and circles grow and shrink with the scale, the captions' fonts
    // are made a little smaller where the type itself would not fit.
    QList<QWidget *> whole{fitCheck,  trueFalseOption, choiceOption, label3,
                           tellCheck, trueOption,      falseOption};
    for (QRadioButton *option : countOptions)
        whole << option;
    for (QWidget *w : whole)
        keepTextWhole(w, pointFont(Verdana, 14.25), 7);
}

void TestEditorWindow::buildButtons()
{
    auto make = [this](const char *name, const char *text, int left, int top, int width) {
        return verdanaButton(background, QString::fromLatin1(name), QString::fromLatin1(text), left, top,
                             width, 615, 14.25);
    };
    okButton = make("ComOK", "OK", 1920, 9360, 1455);
    firstButton = make("ComFirst", "<<", 1920, 10560, 1335);
    previousButton = make("ComPrevious", "<", 4170, 10560, 1335);
    nextButton = make("ComNext", ">", 6450, 10560, 1335);
    lastButton = make("ComLast", ">>", 8670, 10560, 1335);
    nameQuestionArrows(firstButton, previousButton, nextButton, lastButton);
    newQuestionButton = make("ComNew", "New Question", 10830, 10560, 2535);
    deleteButton = make("ComDelete", "Delete Question", 14280, 10560, 2535);
    connect(okButton, &QPushButton::clicked, this, [this] { clickOk(); });
    connect(firstButton, &QPushButton::clicked, this, [this] { clickFirst(); });
    connect(previousButton, &QPushButton::clicked, this, [this] { clickPrevious(); });
    connect(nextButton, &QPushButton::clicked, this, [this] { clickNext(); });
    connect(lastButton, &QPushButton::clicked, this, [this] { clickLast(); });
    connect(newQuestionButton, &QPushButton::clicked, this, [this] { clickNewQuestion(); });
    connect(deleteButton, &QPushButton::clicked, this, [this] { clickDelete(); });
}

void TestEditorWindow::buildMenus()
{
    auto action = [this](QMenu *menu, const char *name, const char *text, auto handler) {
        QAction *a = menu->addAction(QString::fromLatin1(text), this, handler);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    newAction = action(file, "mnuNew", "&New", [this] { newTest(); });
    newAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    openAction = action(file, "mnuOpen", "&Open", [this] { openTest(); });
    openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    closeAction = action(file, "mnuClose", "&Close", [this] { closeTest(); });
    file->addSeparator();
    saveAction = action(file, "mnuSave", "&Save", [this] { save(); });
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAsAction = action(file, "mnuSaveAs", "Save &As", [this] { saveAs(); });
    printAction = action(file, "mnuPrint", "&Print", [this] { print(); });
    printAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    printAction->setEnabled(false);
    previewAction = action(file, "mnuPrintPreview", "Print Pre&view", [this] { printPreview(); });
    previewAction->setEnabled(false);
    file->addSeparator();
    importAction = action(file, "mnuImport", "", [this] { importQuestions(); });
    importAction->setText(QStringLiteral("&Import\u2026"));
    exportAction = action(file, "mnuExport", "", [this] { exportQuestions(); });
    exportAction->setText(QStringLiteral("Expor&t\u2026"));
    file->addSeparator();
    backAction = action(file, "mnuBack", "&Back to Tests", [this] { backToTests(); });
    exitAction = action(file, "mnuExit", "E&xit", [this] { exitEditor(); });

    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    newQuestionAction = action(edit, "mnuNewQuestion", "&New Question", [this] { clickNewQuestion(); });
    deleteAction = action(edit, "mnuDelete", "&Delete Question", [this] { clickDelete(); });
    moveAction = action(edit, "mnuMove", "&Move Question", [this] { moveQuestion(); });
    edit->addSeparator();
    insertAction = action(edit, "mnuInsert", "&Insert File", [this] { insertFile(); });
    m_undoActions = std::make_unique<UndoActions>(
        edit, UndoActions::Steps{[this] { return m_document.undo(); }, [this] { return m_document.redo(); },
                                 [this] { showUndone(); }});
    m_undoActions->watchBoxes({textBoxes.begin(), textBoxes.end()});
    undoAction = m_undoActions->undoAction;
    redoAction = m_undoActions->redoAction;

    QMenu *view = menuBar()->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    nextAction = action(view, "mnuNext", "&Next Question", [this] { clickNext(); });
    previousAction = action(view, "mnuPrevious", "&Previous Question", [this] { clickPrevious(); });
    firstAction = action(view, "mnuFirst", "&First Question", [this] { clickFirst(); });
    lastAction = action(view, "mnuLast", "&Last Question", [this] { clickLast(); });
    view->addSeparator();
    foreignAction = view->addAction(QStringLiteral("Foreign &Characters"));
    foreignAction->setObjectName(QStringLiteral("mnuForeign"));
    symbolsAction = view->addAction(QStringLiteral("&Symbols"));
    symbolsAction->setObjectName(QStringLiteral("mnuSymbols"));
    view->addSeparator();
    optionsAction = action(view, "mnuOptions", "&Options", [this] { showOptions(); });

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("menuHelp"));
    auto openHelp = [this](int page) {
        m_dialogs.editorHelp().openAt(page);
        m_state.prompts->showModal(&m_dialogs.editorHelp());
    };
    action(help, "mnuHelpTests", "&Multiple-choice Test Editor",
           [openHelp] { openHelp(helppages::TestEditor); });
    action(help, "mnuHelpEditor", "&Games Editor", [openHelp] { openHelp(helppages::GamesEditor); });
    action(help, "mnuAbout", "&About Pondera", [openHelp] { openHelp(helppages::EditorAbout); });
}

// ---------------------------------------------------------------------------
// Showing what the document holds

void TestEditorWindow::showDocument()
{
    m_filling = true;
    const TestQuestion &q = m_document.currentQuestion();
    const auto &form = m_document.form();
    for (int i = 0; i < 6; ++i) {
        QLineEdit *box = textBoxes[static_cast<size_t>(i)];
        if (box->text() != form[static_cast<size_t>(i)])
            box->setText(form[static_cast<size_t>(i)]);
    }
    const bool tf = q.isTrueFalse();
    (tf ? trueFalseOption : choiceOption)->setChecked(true);
    (q.answerIsTrue ? trueOption : falseOption)->setChecked(true);
    trueFalseBox->setVisible(tf);
    choicesBox->setVisible(!tf);
    choiceNumberBox->setVisible(!tf);
    const int n = q.optionCount;
    const int c = q.correctCount;
    countOptions[static_cast<size_t>(n - 2)]->setChecked(true);
    for (int i = 1; i <= 5; ++i) {
        QLabel *label = answerLabels[static_cast<size_t>(i - 1)];
        label->setText(i <= c ? QStringLiteral("Correct answer:") : QStringLiteral("Option %1:").arg(i));
        textBoxes[static_cast<size_t>(i)]->setAccessibleName(label->text().chopped(1));
        label->setVisible(i <= n);
        textBoxes[static_cast<size_t>(i)]->setVisible(i <= n);
    }
    while (howManyCorrect->count() > n)
        howManyCorrect->removeItem(howManyCorrect->count() - 1);
    while (howManyCorrect->count() < n)
        howManyCorrect->addItem(u' ' + QString::number(howManyCorrect->count() + 1));
    howManyCorrect->setCurrentIndex(c - 1);
    tellCheck->setChecked(q.tellCandidate);
    m_filling = false;
    showPicture();
    showControls();

    // A save refused for an unfinished question: on to the empty box.
    const int unfinished = m_document.takeBoxToFinish();
    if (unfinished >= 0) {
        QLineEdit *box = textBoxes[static_cast<size_t>(unfinished)];
        box->setFocus(Qt::OtherFocusReason);
        box->end(false);
    }
}

void TestEditorWindow::showPicture()
{
    m_filling = true;
    image1->clear();
    image1->hide();
    const EditorSlot &slot = m_document.currentSlot();
    const bool has = slot.question.hasPicture;
    if (has) {
        const QImage image = slot.pictureUnread ? QImage() : QImage::fromData(slot.picture);
        if (!image.isNull()) {
            layoutPicture(image, slot.question.fitPicture);
        } else if (!slot.pictureUnread) {
            // Told once; the question keeps its picture file as it is, and
            // "Remove Picture" or a new picture replaces it.
            m_state.sound.play(kMistake);
            m_state.prompts->notice(this, QString(), messages::pictureNotFound);
            m_document.markPictureUnread();
        }
    }
    fitCheck->setEnabled(has);
    fitCheck->setChecked(has && slot.question.fitPicture);
    pasteButton->setVisible(!has);
    loadPictureButton->setVisible(!has);
    removePictureButton->setVisible(has);
    m_filling = false;
}

void TestEditorWindow::layoutPicture(const QImage &image, bool fit)
{
    const QSize frame(twAt(image1, kFrameWidth), twAt(image1, kFrameHeight));
    if (fit) {
        image1->setPixmap(QPixmap::fromImage(image.scaled(frame)));
        image1->setGeometry(0, 0, frame.width(), frame.height());
    } else {
        // Natural size (at the window's scale): centred along an axis where
        // it is smaller, cut off by the frame where it is larger.
        const double scale = uiScale(image1);
        const QImage shown = scale == 1.0 ? image
                                          : image.scaled(image.size() * scale, Qt::IgnoreAspectRatio,
                                                         Qt::SmoothTransformation);
        const int x = shown.width() < frame.width() ? (frame.width() - shown.width()) / 2 : 0;
        const int y = shown.height() < frame.height() ? (frame.height() - shown.height()) / 2 : 0;
        image1->setPixmap(QPixmap::fromImage(shown));
        image1->setGeometry(x, y, shown.width(), shown.height());
    }
    image1->show();
}

void TestEditorWindow::showControls()
{
    const TestEditorControls c = m_document.controls();
    okButton->setEnabled(c.ok);
    firstButton->setEnabled(c.first);
    firstAction->setEnabled(c.first);
    previousButton->setEnabled(c.previous);
    previousAction->setEnabled(c.previous);
    nextButton->setEnabled(c.next);
    nextAction->setEnabled(c.next);
    lastButton->setEnabled(c.last);
    lastAction->setEnabled(c.last);
    newQuestionButton->setEnabled(c.newQuestion);
    newQuestionAction->setEnabled(c.newQuestion);
    deleteButton->setEnabled(c.deleteQuestion);
    deleteAction->setEnabled(c.deleteQuestion);
    moveAction->setEnabled(c.move);
    insertAction->setEnabled(c.insertFile);
    importAction->setEnabled(m_document.canImport());
    exportAction->setEnabled(c.saveAs);
    saveAction->setEnabled(c.save);
    saveAsAction->setEnabled(c.saveAs);
    printAction->setEnabled(mayPrint());
    previewAction->setEnabled(mayPrint());
    closeAction->setEnabled(c.close);
    m_undoActions->show(m_document.history(), m_document.mayUndo());
    fileNameBox->setText(m_document.fileNameText());
    questionNumber->setText(m_document.counterText());
    // A long name is written smaller rather than cut, at every scale.
    keepTextWhole(fileNameBox, pointFont(Verdana, 14.25), 7);
}

void TestEditorWindow::applyDisplayFont()
{
    const QFont font = qfontOf(m_document.test().font);
    for (QLineEdit *box : textBoxes)
        box->setFont(font);
}

void TestEditorWindow::focusQuestion()
{
    textBoxes[0]->setFocus(Qt::OtherFocusReason);
    textBoxes[0]->end(false);
    m_paletteTarget = 0;
}

QString TestEditorWindow::startFolder() const
{
    // The user's own documents folder when the program's folder is read-only.
    return m_state.folders.documents;
}

// ---------------------------------------------------------------------------
// Editing

void TestEditorWindow::clickOk()
{
    if (!m_document.controls().ok || !m_document.confirm())
        return;
    m_paletteTarget = -1;
    showDocument();
    if (newQuestionButton->isEnabled())
        newQuestionButton->setFocus(Qt::OtherFocusReason);
}

void TestEditorWindow::chooseKind(QuestionKind kind)
{
    if (m_filling)
        return;
    m_document.chooseKind(kind);
    showDocument();
}

void TestEditorWindow::chooseOptionCount(int n)
{
    if (m_filling)
        return;
    m_document.chooseOptionCount(n);
    showDocument();
}

void TestEditorWindow::clickFirst()
{
    m_document.goFirst();
    showDocument();
    focusQuestion();
}

void TestEditorWindow::clickPrevious()
{
    m_document.goPrevious();
    showDocument();
    focusQuestion();
}

void TestEditorWindow::clickNext()
{
    m_document.goNext();
    showDocument();
    focusQuestion();
}

void TestEditorWindow::clickLast()
{
    m_document.goLast();
    showDocument();
    focusQuestion();
}

void TestEditorWindow::clickNewQuestion()
{
    if (!m_document.controls().newQuestion)
        return;
    NewQuestionPlace place = NewQuestionPlace::AtEnd;
    if (m_document.newQuestionAsksWhere()) {
        newQuestionBox->timer1->start();
        newQuestionBox->prepare();
        m_state.prompts->showModal(newQuestionBox.get());
        if (newQuestionBox->choice() < 0)
            return;
        place = static_cast<NewQuestionPlace>(newQuestionBox->choice());
    }
    m_document.newQuestion(place);
    showDocument();
    focusQuestion();
}

void TestEditorWindow::clickDelete()
{
    if (!m_document.controls().deleteQuestion)
        return;
    m_state.sound.play(kMistake);
    m_state.answers.yesNoAnswer = 0;
    m_dialogs.messageBox2().startFocusTimer();
    m_state.prompts->showModal(&m_dialogs.messageBox2());
    if (m_state.answers.yesNoAnswer != -1)
        return;
    m_document.deleteQuestion();
    showDocument();
    focusQuestion();
}

void TestEditorWindow::moveQuestion()
{
    if (!m_document.controls().move)
        return;
    moveQuestionBox->prepareFor(m_document.current(), m_document.count());
    m_state.prompts->showModal(moveQuestionBox.get());
    if (moveQuestionBox->choice() < 0)
        return;
    m_document.moveQuestion(moveQuestionBox->number());
    showDocument();
}

void TestEditorWindow::placePictureBytes(const QByteArray &bytes)
{
    m_document.placePicture(bytes, fitCheck->isChecked());
    showPicture();
    showControls();
}

void TestEditorWindow::loadPicture()
{
    const QString folder = m_document.test().folder.isEmpty() ? startFolder() : m_document.test().folder;
    const QString path = m_state.prompts->openFile(
        this, QStringLiteral("Load Picture"),
        QStringLiteral("Picture Files (*.bmp *.jpg *.jpeg *.gif *.ico *.png)"), folder);
    if (path.isEmpty())
        return;
    const auto raw = readWholeFile(path, kMaxPictureFile);
    const auto bytes = raw ? pictureFileBytes(*raw) : std::nullopt;
    if (!bytes) {
        m_state.sound.play(kMistake);
        m_state.prompts->message(this, QStringLiteral("     Not a valid picture !       "));
        showPicture();
        return;
    }
    placePictureBytes(*bytes);
}

void TestEditorWindow::pastePicture()
{
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull())
        return;
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        return;
    placePictureBytes(out);
}

void TestEditorWindow::removePicture()
{
    m_document.removePicture();
    showPicture();
    showControls();
}

void TestEditorWindow::chooseFont()
{
    const auto font = ChooseDisplayFont(m_fontDialog, *m_state.prompts, m_document.test().font, this);
    if (!font)
        return;
    m_document.setFont(*font);
    applyDisplayFont();
    showControls();
}

// After Undo or Redo: the font and the question as the document holds them.
void TestEditorWindow::showUndone()
{
    applyDisplayFont();
    showDocument();
    focusQuestion();
}

// ---------------------------------------------------------------------------
// Keys

bool TestEditorWindow::eventFilter(QObject *watched, QEvent *event)
{
    for (int i = 0; i < 6; ++i) {
        QLineEdit *box = textBoxes[static_cast<size_t>(i)];
        if (watched != box)
            continue;
        if (event->type() == QEvent::FocusIn)
            m_paletteTarget = i;
        if (event->type() != QEvent::KeyPress)
            break;
        const auto *key = static_cast<QKeyEvent *>(event);
        const int n =
            m_document.currentQuestion().isTrueFalse() ? 0 : m_document.currentQuestion().optionCount;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (okButton->isEnabled())
                clickOk();
            else if (i < n)
                textBoxes[static_cast<size_t>(i + 1)]->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (key->key() == Qt::Key_Down && i < 5 && i < n) {
            textBoxes[static_cast<size_t>(i + 1)]->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (key->key() == Qt::Key_Up && i > 0) {
            textBoxes[static_cast<size_t>(i - 1)]->setFocus(Qt::TabFocusReason);
            return true;
        }
        break;
    }
    if (watched == m_client && event->type() == QEvent::Resize)
        centrePanel(m_client, background);
    return QMainWindow::eventFilter(watched, event);
}

void TestEditorWindow::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && okButton->isEnabled()) {
        clickOk();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TestEditorWindow::closeEvent(QCloseEvent *event)
{
    if (!m_document.askToSave()) {
        event->ignore();
        showDocument();
        return;
    }
    if (!m_state.mayQuit()) {
        event->ignore();
        return;
    }
    event->accept();
    if (quitApplication)
        quitApplication();
}

// ---------------------------------------------------------------------------
// Arriving, the reset and the start-up choice

void TestEditorWindow::connectTests(std::function<void(QWidget *)> show)
{
    m_showTests = std::move(show);
}

void TestEditorWindow::arriveFrom(QWidget *from)
{
    handOver(from, this);
    timer1->start();
    timer2->start();
}

void TestEditorWindow::onTimer1()
{
    timer1->stop();
    m_document.reset();
    for (QLineEdit *box : textBoxes)
        box->clear();
    palettes->setUp();
    applyDisplayFont();
    showDocument();
    focusQuestion();
}

void TestEditorWindow::onTimer2()
{
    timer2->stop();
    startupChoice();
}

void TestEditorWindow::startupChoice()
{
    newOrOld->timer1->start();
    newOrOld->prepare();
    m_state.prompts->showModal(newOrOld.get());
    switch (newOrOld->choice()) {
    case 0:
        optionsDialog->startTimer1();
        m_state.prompts->showModal(optionsDialog.get());
        if (!optionsDialog->accepted()) {
            backToTests();
            return;
        }
        m_document.setNewTestOptions(optionsDialog->savePerformance(), optionsDialog->immediateFeedback(),
                                     optionsDialog->marking());
        if (!m_document.saveAs(startFolder()))
            chooseAgainIfUnnamed();
        showDocument();
        focusQuestion();
        return;
    case 1:
        openTest();
        return;
    default:
        backToTests();
        return;
    }
}

void TestEditorWindow::chooseAgainIfUnnamed()
{
    if (!m_document.hasName())
        timer2->start();
}

void TestEditorWindow::onTimer3()
{
    timer3->stop();
    m_state.prompts->showModal(optionsDialog.get());
    if (optionsDialog->accepted())
        m_document.setNewTestOptions(optionsDialog->savePerformance(), optionsDialog->immediateFeedback(),
                                     optionsDialog->marking());
    if (!m_document.saveAs(startFolder()))
        chooseAgainIfUnnamed();
    showDocument();
    focusQuestion();
}

// ---------------------------------------------------------------------------
// Files

void TestEditorWindow::newTest()
{
    if (!m_document.askToSave()) {
        showDocument();
        return;
    }
    onTimer1();
    timer3->start();
}

void TestEditorWindow::openTest()
{
    if (!m_document.askToSave()) {
        showDocument();
        return;
    }
    const TestDocument::OpenResult result = m_document.open(startFolder());
    if (result == TestDocument::OpenResult::Cancelled) {
        chooseAgainIfUnnamed();
        showDocument();
        return;
    }
    if (result == TestDocument::OpenResult::Opened) {
        applyDisplayFont();
        m_state.editorFolder = m_document.test().folder;
    }
    showDocument();
    focusQuestion();
    if (result == TestDocument::OpenResult::Invalid)
        chooseAgainIfUnnamed();
}

void TestEditorWindow::closeTest()
{
    if (!m_document.askToSave()) {
        showDocument();
        return;
    }
    onTimer1();
    timer2->start();
}

void TestEditorWindow::save()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_document.save(startFolder());
    QApplication::restoreOverrideCursor();
    showDocument();
}

void TestEditorWindow::saveAs()
{
    if (!m_document.saveAs(startFolder()))
        chooseAgainIfUnnamed();
    showDocument();
}

bool TestEditorWindow::mayPrint() const
{
    // Printing goes with Save As, for a test that has confirmed questions.
    return m_document.controls().saveAs && m_document.count() > 0;
}

void TestEditorWindow::print()
{
    if (!mayPrint())
        return;
    // The pending new question is left out of the test that is printed.
    const TestFile test = m_document.confirmedTest();
    PrintWithDialog(*m_state.prompts, this, test.font, [&](const PageMetrics &metrics) {
        return LayoutTestListing(test, test.questionCount(), metrics);
    });
}

void TestEditorWindow::printPreview()
{
    if (!mayPrint())
        return;
    const TestFile test = m_document.confirmedTest();
    PreviewWithDialog(*m_state.prompts, this, test.font, [&](const PageMetrics &metrics) {
        return LayoutTestListing(test, test.questionCount(), metrics);
    });
}

void TestEditorWindow::insertFile()
{
    if (!m_document.controls().insertFile)
        return;
    m_document.insertFile(startFolder());
    showDocument();
}

void TestEditorWindow::showOptions()
{
    const TestFile &test = m_document.test();
    optionsDialog->preset(test.savePerformance, test.immediateFeedback, test.marking);
    optionsDialog->startTimer1();
    m_state.prompts->showModal(optionsDialog.get());
    if (optionsDialog->accepted())
        m_document.setOptions(optionsDialog->savePerformance(), optionsDialog->immediateFeedback(),
                              optionsDialog->marking());
    showControls();
}

void TestEditorWindow::backToTests()
{
    if (!m_document.askToSave()) {
        showDocument();
        return;
    }
    if (m_showTests)
        m_showTests(this);
}

// "Exit" is closing the window: the quit that follows closes every window,
// this one among them, so the save question is asked in one place only, once.
void TestEditorWindow::exitEditor()
{
    close();
}

// ---------------------------------------------------------------------------
// TestEditorDialogs

TestEditorAnswer TestEditorWindow::askSave()
{
    m_state.sound.play(kMistake);
    m_state.answers.saveAnswer = 0;
    m_state.prompts->showModal(&m_dialogs.saveBox());
    switch (m_state.answers.saveAnswer) {
    case 1:
        return TestEditorAnswer::Yes;
    case 2:
        return TestEditorAnswer::No;
    default:
        return TestEditorAnswer::Cancel;
    }
}

QString TestEditorWindow::openTestPath(const QString &folder)
{
    return m_state.prompts->openFile(this, QStringLiteral("Open"),
                                     QStringLiteral("Multi-Choice Test Files (*.pdt)"), folder);
}

QString TestEditorWindow::saveTestPath(const QString &folder, const QString &proposed)
{
    return m_state.prompts->saveFile(this, QStringLiteral("Save As"), QStringLiteral("Pondera Files (*.pdt)"),
                                     folder, proposed);
}

TestEditorAnswer TestEditorWindow::askReplace()
{
    switch (m_state.prompts->askYesNoCancel(this, messages::replaceFile)) {
    case PromptAnswer::Yes:
        return TestEditorAnswer::Yes;
    case PromptAnswer::No:
        return TestEditorAnswer::No;
    case PromptAnswer::Cancel:
        break;
    }
    return TestEditorAnswer::Cancel;
}

void TestEditorWindow::tell(const QString &sound, const QString &text)
{
    if (!sound.isEmpty())
        m_state.sound.play(sound);
    m_state.prompts->message(this, text);
}

ChangedFileAnswer TestEditorWindow::askChangedFile(const QString &fileName)
{
    m_state.sound.play(kMistake);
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
