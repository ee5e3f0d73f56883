/*
 * Runs the multiple-choice test editor window on the EditorFrame base, keeping a form of six line
 * edits (the question and up to five answers) together with the picture and kind and count
 * controls in step with a TestDocument. Edits go into m_document through its type and choose
 * methods, and the window then redraws from it with showDocument, showPicture or showControls.
 * While widgets are being set from the document, m_filling is raised so their signals do not write
 * back into it. Arriving starts timer1 (reset) and timer2 (the new-or-open choice). File commands
 * ask to save first, and the TestEditorDialogs overrides at the end are how the document reaches
 * the window's prompts.
 */
#include "mctest/testeditorwindow.h"

#include "mctest/testattempt.h"
#include "mctest/testeditordialogs.h"
#include "mctest/testimport.h"
#include "mctest/testlisting.h"
#include "questions/editormessages.h"
#include "shell/dialogs.h"
#include "shell/helppages.h"
#include "shell/helpwindows.h"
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
#include <QCoreApplication>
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
// Size of the picture area inside the Picture2 frame, in the units placeTw and tw take;
// layoutPicture fits or centres images against it.
constexpr int kFrameWidth = 3225;
constexpr int kFrameHeight = 2265;
// The largest picture file loadPicture reads, 64 MiB.
constexpr qint64 kMaxPictureFile = 64 * 1024 * 1024;

QLabel *plainLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                   int height)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    // Plain text, so characters that look like markup are shown as they are.
    label->setTextFormat(Qt::PlainText);
    placeTw(label, left, top, width, height);
    label->setFont(pointFont(Verdana, 14.25));
    return label;
}

// A sunken white read-only display, used for the file name and the question counter.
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
    : EditorFrame(state, dialogs,
                  {QStringLiteral("McChoiceEditor"), QStringLiteral("McChoiceEditorClient"),
                   tr("Multiple-Choice Test Editor"), EditorGrey},
                  m_document, parent),
      m_document(*this), m_fontDialog(state)
{
    // The form comes first because the later steps use its widgets. buildMenus creates moveAction,
    // which showControls needs, so showDocument can only run at the end.
    buildForm();
    makeQuestionButtons({{1920, 9360, 1455},
                         {10830, 10560, 2535},
                         {14280, 10560, 2535},
                         {1920, 10560, 1335},
                         {4170, 10560, 1335},
                         {6450, 10560, 1335},
                         {8670, 10560, 1335}},
                        true);

    MenuPlan menus;
    menus.newDocument = [this] { newTest(); };
    menus.openDocument = [this] { openTest(); };
    menus.closeDocument = [this] { closeTest(); };
    menus.goBack = [this] { backToTests(); };
    menus.backText = tr("&Back to Tests");
    menus.editExtras = [this](QMenu *edit) {
        moveAction = addItem(edit, "mnuMove", QT_TRANSLATE_NOOP("EditorFrame", "&Move Question"),
                             [this] { moveQuestion(); });
    };
    menus.viewExtras = [this](QMenu *view) {
        view->addSeparator();
        optionsAction = addItem(view, "mnuOptions", QT_TRANSLATE_NOOP("EditorFrame", "&Options"),
                                [this] { showOptions(); });
    };
    // The frame shows the items' texts in the interface's language.
    menus.help = {
        {"mnuHelpTests", QT_TRANSLATE_NOOP("EditorFrame", "&Multiple-choice Test Editor"),
         helppages::TestEditor},
        {"mnuHelpEditor", QT_TRANSLATE_NOOP("EditorFrame", "&Games Editor"), helppages::GamesEditor},
        {"mnuAbout", QT_TRANSLATE_NOOP("EditorFrame", "&About Pondera"), helppages::EditorAbout}};
    menus.modalHelp = true;
    buildMenus(menus);
    // watchBoxes covers all six boxes, including answer boxes hidden for the current question.
    watchBoxes({textBoxes.begin(), textBoxes.end()});

    PalettePlaces places;
    places.showForeign = QPoint(12840, 2160);
    places.charsBox = QPoint(13080, 2160);
    places.showSymbols = QPoint(13560, 2640);
    places.symbolsBox = QPoint(13320, 2640);
    places.panelColour = EditorGrey;
    // The palettes type into the box named by m_paletteTarget; at -1, which clickOk sets, they
    // have no target.
    makePalettes(places, [this]() -> QWidget * {
        return m_paletteTarget >= 0 ? textBoxes[static_cast<size_t>(m_paletteTarget)] : nullptr;
    });

    // Each dialog is made once here and shown again on every use.
    optionsDialog = std::make_unique<TestOptionsDialog>(state, dialogs.note());
    newOrOld = std::make_unique<NewOrOldDialog>(state);
    newQuestionBox = std::make_unique<NewQuestionBoxDialog>(state);
    moveQuestionBox = std::make_unique<MoveQuestionBoxDialog>(state);

    timer1 = makeTimer(this, "Timer1", 20, [this] { onTimer1(); });
    timer2 = makeTimer(this, "Timer2", 250, [this] { onTimer2(); });
    timer3 = makeTimer(this, "Timer3", 40, [this] { onTimer3(); });
    finishBuilding();

    applyDisplayFont();
    showDocument();
}

TestEditorWindow::~TestEditorWindow() = default;

// ---------------------------------------------------------------------------
// Building

void TestEditorWindow::buildForm()
{
    plainLabel(background, QStringLiteral("Label1"), tr("File name:"), 240, 360, 1575, 375);
    fileNameBox = borderedLabel(background, QStringLiteral("FileNameBox"), 1920, 360, 2415, 495);
    questionNumber = borderedLabel(background, QStringLiteral("QuestionNumber"), 7680, 360, 2925, 495);
    plainLabel(background, QStringLiteral("Label2"), tr("Question:"), 240, 1320, 1455, 375);

    // Box 0 is the question and boxes 1 to 5 are the answers. textEdited reports only typing, so
    // the setText calls in showDocument do not feed back into the document.
    auto makeBox = [this](QWidget *parent, int i, int left, int top, int width) {
        auto *box = new QLineEdit(parent);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        placeTw(box, left, top, width, 495);
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString &text) {
            if (m_filling)
                return;
            m_document.type(i, text);
            showControls();
        });
        // The palettes type through insert(), which textEdited does not report.
        connect(box, &QLineEdit::textChanged, this, [this, i, box](const QString &text) {
            // This skips filling, text the document already holds (so a change already passed on
            // by textEdited is not typed twice), and boxes without the focus.
            if (m_filling || m_document.form()[static_cast<size_t>(i)] == text || !box->hasFocus())
                return;
            m_document.type(i, text);
            showControls();
        });
        textBoxes[static_cast<size_t>(i)] = box;
    };
    makeBox(background, 0, 1920, 1320, 11055);
    textBoxes[0]->setAccessibleName(tr("Question"));

    fontButton = new QPushButton(tr("Font"), background);
    fontButton->setObjectName(QStringLiteral("ComFont"));
    placeTw(fontButton, 1920, 2160, 1335, 615);
    connect(fontButton, &QPushButton::clicked, this, [this] { chooseFont(); });

    fitCheck = new QCheckBox(tr(" Fit picture to frame"), background);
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
    // The area is sized in pixels through tw and inset one pixel inside the frame's border.
    area->setGeometry(1, 1, tw(kFrameWidth), tw(kFrameHeight));
    image1 = new QLabel(area);
    image1->setObjectName(QStringLiteral("Image1"));

    auto button = [this](const char *name, const char *text, int left, int top, int width, int height) {
        auto *b = new QPushButton(tr(text), background);
        b->setObjectName(QString::fromLatin1(name));
        placeTw(b, left, top, width, height);
        b->setAutoDefault(false);
        return b;
    };
    pasteButton = button("ComPaste", QT_TR_NOOP("Paste Picture"), 7080, 4440, 2295, 615);
    loadPictureButton = button("ComLoadPicture", QT_TR_NOOP("Load Picture"), 9480, 4440, 2295, 615);
    // Remove Picture overlaps Paste and Load; showPicture shows either it alone or those two.
    removePictureButton = button("ComRemovePicture", QT_TR_NOOP("Remove Picture"), 8040, 4440, 2775, 615);
    removePictureButton->hide();
    connect(pasteButton, &QPushButton::clicked, this, [this] { pastePicture(); });
    connect(loadPictureButton, &QPushButton::clicked, this, [this] { loadPicture(); });
    connect(removePictureButton, &QPushButton::clicked, this, [this] { removePicture(); });

    auto *kindGroup = new QButtonGroup(this);
    trueFalseOption = new QRadioButton(tr(" True / False"), background);
    trueFalseOption->setObjectName(QStringLiteral("Option1"));
    placeTw(trueFalseOption, 1920, 3720, 2655, 375);
    choiceOption = new QRadioButton(tr(" Multiple Choice"), background);
    choiceOption->setObjectName(QStringLiteral("Option2"));
    placeTw(choiceOption, 1920, 4200, 3135, 375);
    choiceOption->setChecked(true);
    kindGroup->addButton(trueFalseOption);
    kindGroup->addButton(choiceOption);
    connect(trueFalseOption, &QRadioButton::clicked, this, [this] { chooseKind(QuestionKind::TrueFalse); });
    connect(choiceOption, &QRadioButton::clicked, this, [this] { chooseKind(QuestionKind::MultipleChoice); });

    choiceNumberBox = new QGroupBox(tr("Number of options"), background);
    choiceNumberBox->setObjectName(QStringLiteral("ChoiceNumberBox"));
    placeTw(choiceNumberBox, 1920, 5880, 4095, 2895);
    auto *countGroup = new QButtonGroup(this);
    for (int n = 2; n <= 5; ++n) {
        auto *option = new QRadioButton(QString::number(n), choiceNumberBox);
        option->setObjectName(QStringLiteral("ChoiceOption(%1)").arg(n));
        placeTw(option, 240 + 840 * (n - 2), 480, 615, 375);
        // The ids are the counts 2 to 5 themselves, so idClicked hands chooseOptionCount the count
        // directly, while countOptions holds them at index n - 2.
        countGroup->addButton(option, n);
        countOptions[static_cast<size_t>(n - 2)] = option;
    }
    connect(countGroup, &QButtonGroup::idClicked, this, [this](int n) { chooseOptionCount(n); });
    QLabel *label3 = plainLabel(choiceNumberBox, QStringLiteral("Label3"), tr("Number of correct answers:"),
                                240, 960, 2415, 735);
    label3->setWordWrap(true);
    howManyCorrect = new QComboBox(choiceNumberBox);
    howManyCorrect->setObjectName(QStringLiteral("HowManyCorrect"));
    placeTw(howManyCorrect, 2880, 1080, 735, 465);
    connect(howManyCorrect, &QComboBox::activated, this, [this](int index) {
        if (m_filling)
            return;
        // activated fires only for user choices. Item index 0 means one correct answer, so one is
        // added.
        m_document.chooseCorrectCount(index + 1);
        showDocument();
    });
    tellCheck = new WrapCheckBox(tr("Tell the candidate how   many are correct."), choiceNumberBox);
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
    // Each label sits a little below its box's top, for example label 3 at 1290 beside box 3 at
    // 600 * 2 = 1200.
    const int labelTops[5] = {90, 690, 1290, 1890, 2460};
    for (int i = 1; i <= 5; ++i) {
        answerLabels[static_cast<size_t>(i - 1)] = plainLabel(
            choicesBox, QStringLiteral("AnswerLabel(%1)").arg(i), QString(), 0, labelTops[i - 1], 2415, 375);
        makeBox(choicesBox, i, 2400, 600 * (i - 1), 7575);
    }

    trueFalseBox = new QWidget(background);
    trueFalseBox->setObjectName(QStringLiteral("TrueFalseBox"));
    placeTw(trueFalseBox, 7560, 6360, 4095, 975);
    plainLabel(trueFalseBox, QStringLiteral("Label8"), tr("Correct answer:"), 0, 120, 2415, 375);
    trueOption = new QRadioButton(tr("True"), trueFalseBox);
    trueOption->setObjectName(QStringLiteral("Option7"));
    placeTw(trueOption, 2520, 120, 1455, 375);
    falseOption = new QRadioButton(tr("False"), trueFalseBox);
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

    // Line edits are left out because applyDisplayFont gives them the test's own font.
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

// ---------------------------------------------------------------------------
// Showing what the document holds

void TestEditorWindow::showDocument()
{
    // m_filling stays raised until every widget holds the document's values, so the clicked,
    // activated and textEdited handlers ignore these changes.
    m_filling = true;
    const TestQuestion &q = m_document.currentQuestion();
    const auto &form = m_document.form();
    for (int i = 0; i < 6; ++i) {
        QLineEdit *box = textBoxes[static_cast<size_t>(i)];
        // Only boxes whose text differs are set, because setText would otherwise move the cursor
        // of a box being typed in.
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
    // optionCount is expected to be 2 to 5, the range of countOptions.
    countOptions[static_cast<size_t>(n - 2)]->setChecked(true);
    for (int i = 1; i <= 5; ++i) {
        QLabel *label = answerLabels[static_cast<size_t>(i - 1)];
        // The first c labels read "Correct answer:" and the rest "Option i:". With n 4 and c 2 the
        // labels read Correct, Correct, Option 3, Option 4, and the fifth row is hidden.
        // chopped(1) drops the colon for the accessible name.
        label->setText(i <= c ? tr("Correct answer:") : tr("Option %1:").arg(i));
        textBoxes[static_cast<size_t>(i)]->setAccessibleName(label->text().chopped(1));
        label->setVisible(i <= n);
        textBoxes[static_cast<size_t>(i)]->setVisible(i <= n);
    }
    // The combo holds exactly n items, " 1" to " n", so index c - 1 selects c correct answers.
    while (howManyCorrect->count() > n)
        howManyCorrect->removeItem(howManyCorrect->count() - 1);
    while (howManyCorrect->count() < n)
        howManyCorrect->addItem(u' ' + QString::number(howManyCorrect->count() + 1));
    howManyCorrect->setCurrentIndex(c - 1);
    tellCheck->setChecked(q.tellCandidate);
    // This is cleared before showPicture, which raises the flag itself.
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
        // A picture already marked unread is not decoded again, so its failure is reported only
        // once.
        const QImage image = slot.pictureUnread ? QImage() : QImage::fromData(slot.picture);
        if (!image.isNull()) {
            layoutPicture(image, slot.question.fitPicture);
        } else if (!slot.pictureUnread) {
            // Told once; the question keeps its picture file as it is, and
            // "Remove Picture" or a new picture replaces it.
            m_state.sound.play(kMistake);
            m_state.prompts->notice(this, QString(), messages::shown(messages::pictureNotFound));
            m_document.markPictureUnread();
        }
    }
    // Fit is unchecked and disabled whenever the question has no picture.
    fitCheck->setEnabled(has);
    fitCheck->setChecked(has && slot.question.fitPicture);
    pasteButton->setVisible(!has);
    loadPictureButton->setVisible(!has);
    removePictureButton->setVisible(has);
    m_filling = false;
}

void TestEditorWindow::layoutPicture(const QImage &image, bool fit)
{
    // The frame in pixels at image1's scale.
    const QSize frame(twAt(image1, kFrameWidth), twAt(image1, kFrameHeight));
    if (fit) {
        // QImage::scaled ignores the aspect ratio by default, so the picture fills the whole
        // frame.
        image1->setPixmap(QPixmap::fromImage(image.scaled(frame)));
        image1->setGeometry(0, 0, frame.width(), frame.height());
    } else {
        // Natural size (at the window's scale): centred along an axis where
        // it is smaller, cut off by the frame where it is larger.
        const double scale = uiScale(image1);
        const QImage shown = scale == 1.0 ? image
                                          : image.scaled(image.size() * scale, Qt::IgnoreAspectRatio,
                                                         Qt::SmoothTransformation);
        // For a 300-pixel-wide frame, a 200-pixel image sits at x 50 and a 400-pixel image at 0,
        // with its right part cut off by the frame.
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
    const bool printing = mayPrint();
    // Print and Export come from the window's own checks; the other flags come from the document.
    EditorFrame::showControls({c.ok, c.newQuestion, c.deleteQuestion, c.first, c.previous, c.next, c.last,
                               c.save, c.saveAs, printing, c.insertFile, c.close, mayExport()});
    moveAction->setEnabled(c.move);
    fileNameBox->setText(m_document.fileNameText());
    questionNumber->setText(m_document.counterText());
    // A long name is written smaller rather than cut, at every scale.
    keepTextWhole(fileNameBox, pointFont(Verdana, 14.25), 7);
}

void TestEditorWindow::applyDisplayFont()
{
    // Only the six text boxes take the test's font; the rest of the form keeps Verdana.
    const QFont font = qfontOf(m_document.test().font);
    for (QLineEdit *box : textBoxes)
        box->setFont(font);
}

// The cursor is put at the end of the question box, and the palettes type there.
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
    // confirm can still refuse an unfinished question; showDocument then moves the focus to the
    // box that needs finishing.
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

void TestEditorWindow::clickNewQuestion()
{
    if (!m_document.controls().newQuestion)
        return;
    NewQuestionPlace place = NewQuestionPlace::AtEnd;
    if (m_document.newQuestionAsksWhere()) {
        // The timer is started before prepare, so the choice is cleared now and again once the
        // window is up.
        newQuestionBox->timer1->start();
        newQuestionBox->prepare();
        // Cancel, or an accept without a place, adds no question.
        if (m_state.prompts->showModal(newQuestionBox.get()) != QDialog::Accepted || !newQuestionBox->place())
            return;
        place = *newQuestionBox->place();
    }
    m_document.newQuestion(place);
    showDocument();
    focusQuestion();
}

void TestEditorWindow::clickDelete()
{
    if (!m_document.controls().deleteQuestion)
        return;
    if (!confirmDelete(kMistake))
        return;
    m_document.deleteQuestion();
    showDocument();
    focusQuestion();
}

void TestEditorWindow::moveQuestion()
{
    if (!m_document.controls().move)
        return;
    // The current position and count decide which options are available; number() gives the target
    // only after OK.
    moveQuestionBox->prepareFor(m_document.current(), m_document.count());
    if (m_state.prompts->showModal(moveQuestionBox.get()) != QDialog::Accepted)
        return;
    m_document.moveQuestion(moveQuestionBox->number());
    showDocument();
}

void TestEditorWindow::placePictureBytes(const QByteArray &bytes)
{
    // The Fit box's current state goes with the bytes.
    m_document.placePicture(bytes, fitCheck->isChecked());
    showPicture();
    showControls();
}

void TestEditorWindow::loadPicture()
{
    const QString folder = m_document.test().folder.isEmpty() ? startFolder() : m_document.test().folder;
    const QString path = m_state.prompts->openFile(
        this, tr("Load Picture"),
        tr("Picture Files") + QStringLiteral(" (*.bmp *.jpg *.jpeg *.gif *.ico *.png)"), folder);
    if (path.isEmpty())
        return;
    // A file that cannot be read, is over the size limit or is not a picture gives no bytes and is
    // refused with a message.
    const auto raw = readWholeFile(path, kMaxPictureFile);
    const auto bytes = raw ? pictureFileBytes(*raw) : std::nullopt;
    if (!bytes) {
        m_state.sound.play(kMistake);
        m_state.prompts->message(this, tr("     Not a valid picture !       "));
        showPicture();
        return;
    }
    placePictureBytes(*bytes);
}

void TestEditorWindow::pastePicture()
{
    // The clipboard image is stored as BMP bytes; an empty clipboard or a failed encoding does
    // nothing, silently.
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
    // An empty result means the font window was cancelled.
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

void TestEditorWindow::setPaletteTarget(int box)
{
    m_paletteTarget = box;
}

// A true/false question uses only box 0; a choice question with 4 options uses boxes 0 to 4.
int TestEditorWindow::lastBox() const
{
    const TestQuestion &q = m_document.currentQuestion();
    return q.isTrueFalse() ? 0 : q.optionCount;
}

bool TestEditorWindow::mayLeave()
{
    return m_document.askToSave();
}

// ---------------------------------------------------------------------------
// Arriving, the reset and the start-up choice

void TestEditorWindow::connectTests(std::function<void(QWidget *)> show)
{
    m_showTests = std::move(show);
}

void TestEditorWindow::arriveFrom(QWidget *from)
{
    // Both timers start after the handover, so the reset and the start-up choice run from the
    // event loop; timer1's shorter interval makes the reset come first.
    handOver(from, this);
    timer1->start();
    timer2->start();
}

void TestEditorWindow::onTimer1()
{
    timer1->stop();
    // The boxes are cleared as well as reset, so no text from the last test remains, even in
    // hidden boxes.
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
    // Closing the window without OK leaves the choice at -1, which answer() reports as Cancel.
    m_state.prompts->showModal(newOrOld.get());
    switch (newOrOld->answer()) {
    case NewOrOldDialog::Answer::CreateNew:
        optionsDialog->startTimer1();
        // Refusing Options while creating a test returns to the tests screen.
        if (m_state.prompts->showModal(optionsDialog.get()) != QDialog::Accepted) {
            backToTests();
            return;
        }
        m_document.setNewTestOptions(optionsDialog->savePerformance(), optionsDialog->immediateFeedback(),
                                     optionsDialog->marking());
        // A failed Save As leaves the test unnamed, so the start-up choice is offered again.
        if (!m_document.saveAs(startFolder()))
            chooseAgainIfUnnamed();
        showDocument();
        focusQuestion();
        return;
    case NewOrOldDialog::Answer::OpenExisting:
        openTest();
        return;
    case NewOrOldDialog::Answer::Cancel:
        backToTests();
        return;
    }
}

// Restarting timer2 brings back the new-or-open choice, so the editor is not left with an unnamed
// test.
void TestEditorWindow::chooseAgainIfUnnamed()
{
    if (!m_document.hasName())
        timer2->start();
}

void TestEditorWindow::onTimer3()
{
    timer3->stop();
    // Unlike at start-up, refusing Options here keeps the choices it already held and still goes
    // on to Save As.
    if (m_state.prompts->showModal(optionsDialog.get()) == QDialog::Accepted)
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
    // If saving is refused or cancelled, the editor stays on the current test.
    if (!m_document.askToSave()) {
        showDocument();
        return;
    }
    // The reset runs at once; timer3 then opens Options and Save As from the event loop.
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
    // Cancelling the open keeps the current test, and re-asks only if that test has no name.
    if (result == TestDocument::OpenResult::Cancelled) {
        chooseAgainIfUnnamed();
        showDocument();
        return;
    }
    if (result == TestDocument::OpenResult::Opened) {
        applyDisplayFont();
        // The folder of a test that opened is remembered in the shared state.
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
    // The wait cursor is restored before showDocument, whatever the save did.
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
    // Printing also needs at least one question.
    return m_document.controls().saveAs && m_document.count() > 0;
}

TestEditorWindow::Listing TestEditorWindow::listing() const
{
    // The pending new question is left out of the test that is printed.
    const TestFile test = m_document.confirmedTest();
    // The lambda holds its own copy of the test, so the layout does not depend on later edits.
    return {test.font, [test](const PageMetrics &metrics) {
                return LayoutTestListing(test, test.questionCount(), metrics);
            }};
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
    // The window opens with the test's stored options; they are applied only on OK, and the
    // controls are redrawn either way.
    optionsDialog->preset(test.savePerformance, test.immediateFeedback, test.marking);
    optionsDialog->startTimer1();
    if (m_state.prompts->showModal(optionsDialog.get()) == QDialog::Accepted)
        m_document.setOptions(optionsDialog->savePerformance(), optionsDialog->immediateFeedback(),
                              optionsDialog->marking());
    showControls();
}

void TestEditorWindow::backToTests()
{
    // Leaving happens only after the save question is answered, and only if a callback was
    // connected.
    if (!m_document.askToSave()) {
        showDocument();
        return;
    }
    if (m_showTests)
        m_showTests(this);
}

// ---------------------------------------------------------------------------
// Import and export

bool TestEditorWindow::mayExport() const
{
    return m_document.controls().saveAs;
}

QString TestEditorWindow::exchangeFolder() const
{
    return m_document.test().folder.isEmpty() ? startFolder() : m_document.test().folder;
}

ImportReport TestEditorWindow::previewImport(const ImportRead &read, Category, bool replace) const
{
    // Preview and take call FitForTest with the same room, so an unchanged document takes exactly
    // what was previewed.
    return FitForTest(read, replace, m_document.importRoom()).report;
}

void TestEditorWindow::takeImport(const ImportRead &read, Category, bool replace)
{
    m_document.appendImported(FitForTest(read, replace, m_document.importRoom()).questions);
    showDocument();
}

QString TestEditorWindow::exportName() const
{
    const QString &name = m_document.test().name;
    return name.isEmpty() ? QStringLiteral("Test") : name;
}

QList<ImportedQuestion> TestEditorWindow::exportQuestionList(const QString &name) const
{
    return TestQuestionsForExport(m_document.confirmedTest().questions, name);
}

// ---------------------------------------------------------------------------
// TestEditorDialogs

EditorAnswer TestEditorWindow::askSave()
{
    // The TestEditorDialogs methods below let m_document reach the window's prompts; askSave and
    // askChangedFile pass Mistake.wav as their sound.
    return EditorFrame::askSave(kMistake);
}

QString TestEditorWindow::openTestPath(const QString &folder)
{
    // Tests are offered and saved as .pdt files.
    return m_state.prompts->openFile(this, tr("Open"),
                                     tr("Multi-Choice Test Files") + QStringLiteral(" (*.pdt)"), folder);
}

QString TestEditorWindow::saveTestPath(const QString &folder, const QString &proposed)
{
    return m_state.prompts->saveFile(this, tr("Save As"), tr("Pondera Files") + QStringLiteral(" (*.pdt)"),
                                     folder, proposed);
}

EditorAnswer TestEditorWindow::askReplace()
{
    return EditorFrame::askReplace();
}

void TestEditorWindow::tell(const QString &sound, const QString &text)
{
    EditorFrame::tell(sound, text);
}

ChangedFileAnswer TestEditorWindow::askChangedFile(const QString &fileName)
{
    return EditorFrame::askChangedFile(fileName, kMistake);
}
