/*
 * Shows and edits a list of game questions one at a time: a fixed form of labels, one line edit
 * per question box, three grade radio buttons and a panel of counts per grade, all placed through
 * placeTw. Every command calls one operation of m_document and then showDocument, which copies the
 * boxes, the grade, the file name, the counter, the counts and the enabled state of the controls
 * back from the document, so the document is the only store of the question. The window itself
 * keeps only the callback for going back to the games and m_boxesFont, the font the boxes were
 * last given. Timer1 runs once for each startTimer1 and resets the document to a new list. The
 * document's questions to the user come back through the EditorDialogs overrides at the end, which
 * pass them on to the frame's prompts.
 */
#include "editor/quizeditorwindow.h"

#include "editor/questionlisting.h"
#include "questions/gameimport.h"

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
// Background colour of the editor, given both to the frame and to the palette panel.
const QColor EditorGrey(192, 192, 192);

// The text is plain, so markup characters in a translation are shown as typed. The label is placed
// by placeTw, aligned left and centred vertically.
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
    // The selector holds the object name, so the name must already be set when this is called; a
    // label built by borderedLabel gets it in plainLabel first.
    widget->setStyleSheet(
        QStringLiteral(
            "[objectName=\"%1\"] { background: white; color: black; border: 1px solid rgb(96, 96, 96); }")
            .arg(widget->objectName()));
}

// A white label with a thin border.
QLabel *borderedLabel(QWidget *parent, const QString &name, int left, int top, int width, int height,
                      double points, Qt::Alignment alignment)
{
    // The bordered label starts empty; showDocument fills it in.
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
    : EditorFrame(state, dialogs,
                  {QStringLiteral("QuizEditor"), QStringLiteral("QuizEditorClient"), tr("Pondera Editor"),
                   EditorGrey},
                  m_document, parent),
      m_document(state, *this), m_fontDialog(state)
{
    // The form and counts are built before the menus, palettes and timer, because later steps such
    // as watchBoxes and the palette target read textBoxes.
    buildForm();
    buildCounts();
    fontButton =
        verdanaButton(background, QStringLiteral("ComFont"), tr("Font"), 12600, 600, 1575, 615, 14.25);
    connect(fontButton, &QPushButton::clicked, this, [this] { chooseFont(); });
    makeQuestionButtons({{2400, 8520, 1455},
                         {4800, 8520, 2655},
                         {8160, 8520, 2655},
                         {2400, 9720, 1455},
                         {4680, 9720, 1455},
                         {6960, 9720, 1455},
                         {9360, 9720, 1455}},
                        false);

    MenuPlan menus;
    menus.newDocument = [this] { newList(); };
    menus.openDocument = [this] { openFile(); };
    menus.closeDocument = [this] { closeList(); };
    menus.goBack = [this] { backToGames(); };
    menus.backText = tr("&Back to games");
    // The frame shows the items' texts in the interface's language.
    menus.help = {
        {"mnuHelpEditor", QT_TRANSLATE_NOOP("EditorFrame", "&Games Editor"), helppages::GamesEditor},
        {"mnuHelpTests", QT_TRANSLATE_NOOP("EditorFrame", "&Multiple-choice Tests"), helppages::TestEditor},
        {"mnuAbout", QT_TRANSLATE_NOOP("EditorFrame", "&About Pondera"), helppages::EditorAbout}};
    buildMenus(menus);
    // Back stays disabled until connectGames supplies a callback.
    backAction->setEnabled(false);
    watchBoxes({textBoxes.begin(), textBoxes.end()});

    PalettePlaces places;
    places.showForeign = QPoint(12000, 6960);
    places.charsBox = QPoint(12240, 6960);
    places.showSymbols = QPoint(12720, 7560);
    places.symbolsBox = QPoint(12600, 7560);
    places.panelColour = EditorGrey;
    // The palettes type into the box that the document names as its target; a negative target,
    // such as the -1 set after OK, gives them no box at all.
    makePalettes(places, [this]() -> QWidget * {
        const int box = m_document.paletteTarget();
        return box >= 0 ? textBoxes[static_cast<size_t>(box)] : nullptr;
    });

    // onTimer1 stops the timer before doing anything else, so every start gives one reset.
    timer1 = makeTimer(this, "Timer1", 20, [this] { onTimer1(); });
    finishBuilding();

    // A new, empty list until Timer1 resets it for real.
    m_boxesFont = m_document.font();
    showDocument();
}

QuizEditorWindow::~QuizEditorWindow() = default;

// ---------------------------------------------------------------------------
// Building

void QuizEditorWindow::buildForm()
{
    plainLabel(background, QStringLiteral("Label1"), tr("File name:"), 360, 600, 1575, 375, 12);
    fileNameBox = borderedLabel(background, QStringLiteral("FileNameBox"), 2400, 600, 3375, 495, 15.75,
                                Qt::AlignCenter);
    questionNumber = borderedLabel(background, QStringLiteral("QuestionNumber"), 7440, 600, 3135, 495, 15.75,
                                   Qt::AlignLeft | Qt::AlignVCenter);

    plainLabel(background, QStringLiteral("Label2"), tr("Question:"), 360, 1860, 1335, 375, 12);
    plainLabel(background, QStringLiteral("Label3"), tr("Correct answer:"), 360, 3120, 2415, 375, 12);
    const int optionWidths[3] = {1575, 1455, 1455};
    for (int i = 0; i < 3; ++i)
        plainLabel(background, QStringLiteral("Label%1").arg(4 + i), tr("Option %1:").arg(2 + i), 360,
                   4080 + 960 * i, optionWidths[i], 375, 12);

    for (int i = 0; i < GameFileDocument::kBoxes; ++i) {
        auto *box = new QLineEdit(background);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        box->setAccessibleName(i == 0   ? tr("Question")
                               : i == 1 ? tr("Correct answer")
                                        : tr("Option %1").arg(i));
        if (i == 0) {
            placeTw(box, 2400, 1860, 15060, 495);
            box->setFont(pointFont(Verdana, 12));
        } else {
            placeTw(box, 2760, 3120 + 960 * (i - 1), 6420, 495);
            box->setFont(pointFont(Verdana, 14.25));
        }
        connect(box, &QLineEdit::textChanged, this,
                [this, i](const QString &text) { onBoxChanged(i, text); });
        textBoxes[static_cast<size_t>(i)] = box;
    }

    plainLabel(background, QStringLiteral("Label7"), tr("Grade:"), 360, 6960, 1095, 375, 12);
    m_gradeGroup = new QButtonGroup(this);
    const std::array<std::pair<const char *, int>, 3> grades{
        {{QT_TR_NOOP("Easy"), 2760}, {QT_TR_NOOP("Medium"), 5040}, {QT_TR_NOOP("Difficult"), 7560}}};
    for (int i = 0; i < 3; ++i) {
        auto *option = new QRadioButton(tr(grades[static_cast<size_t>(i)].first), background);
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

    QLabel *title =
        plainLabel(frame, QStringLiteral("Label8"), tr("Number of questions"), 0, 240, 3375, 375, 12);
    title->setAlignment(Qt::AlignCenter);
    const char *names[3] = {QT_TR_NOOP("Easy:"), QT_TR_NOOP("Medium:"), QT_TR_NOOP("Difficult:")};
    for (int i = 0; i < 3; ++i) {
        plainLabel(frame, QStringLiteral("Label%1").arg(9 + i), tr(names[i]), 360, 840 + 600 * i, 1455, 375,
                   12);
        QLabel *count = borderedLabel(frame, QStringLiteral("AddUp(%1)").arg(i + 1), 1920, 840 + 600 * i, 855,
                                      375, 12, Qt::AlignCenter);
        addUp[static_cast<size_t>(i)] = count;
    }
}

// ---------------------------------------------------------------------------
// Showing what the document holds

void QuizEditorWindow::showDocument()
{
    for (int i = 0; i < GameFileDocument::kBoxes; ++i) {
        QLineEdit *box = textBoxes[static_cast<size_t>(i)];
        const QString &text = m_document.boxes()[static_cast<size_t>(i)];
        // Text is set only when it differs, which keeps the cursor of a box the user is typing in.
        // The blocker keeps setText from calling onBoxChanged, which would otherwise feed the text
        // back into the document and call showDocument again.
        if (box->text() != text) {
            const QSignalBlocker blocker(box);
            box->setText(text);
        }
    }
    // Grades run from 1 to 3 and the arrays from 0, so Medium (2) checks gradeOptions[1]; this
    // needs the document's grade to be 1, 2 or 3.
    gradeOptions[static_cast<size_t>(m_document.grade()) - 1]->setChecked(true);
    fileNameBox->setText(m_document.fileNameText());
    questionNumber->setText(m_document.counterText());
    for (Category c : {Category::Easy, Category::Medium, Category::Difficult})
        addUp[static_cast<size_t>(c) - 1]->setText(QString::number(m_document.categoryCount(c)));

    const EditorControls c = m_document.controls();
    // All flags come from the document except the last one, which mayExport works out from the
    // number of questions.
    showControls({c.ok, c.newQuestion, c.deleteQuestion, c.first, c.previous, c.next, c.last, c.save,
                  c.saveAs, c.print, c.insertFile, c.close, mayExport()});

    // A save refused for an unfinished question: on to the empty box.
    const int unfinished = m_document.takeBoxToFinish();
    // A negative value means no box to finish. end(false) puts the cursor after the text without
    // selecting it.
    if (unfinished >= 0) {
        QLineEdit *box = textBoxes[static_cast<size_t>(unfinished)];
        box->setFocus(Qt::OtherFocusReason);
        box->end(false);
    }
}

void QuizEditorWindow::applyDisplayFont()
{
    // Every box gets the document's font, and m_boxesFont records it so that showUndone can tell
    // when an undo step has changed the font.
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
    // Focus and palette target move together, so the palettes type into the box the user sees
    // active.
    m_document.setPaletteTarget(0);
}

// ---------------------------------------------------------------------------
// Arriving and leaving

void QuizEditorWindow::connectGames(std::function<void(QWidget *)> show)
{
    m_showGames = std::move(show);
    // An empty function disables Back again.
    backAction->setEnabled(static_cast<bool>(m_showGames));
}

void QuizEditorWindow::startTimer1()
{
    timer1->start();
}

void QuizEditorWindow::onTimer1()
{
    // Stopped first, so the reset below happens once for each startTimer1.
    timer1->stop();
    m_document.reset();
    // The boxes keep their look until a file is opened or a font chosen.
    m_boxesFont = m_document.font();
    // The palettes are set up after the reset and before the form shows the new, empty list.
    palettes->setUp();
    showDocument();
    focusQuestion();
}

bool QuizEditorWindow::mayLeave()
{
    return m_document.mayLeave();
}

void QuizEditorWindow::backToGames()
{
    if (!m_showGames)
        return;
    // showDocument runs whichever way the answer goes, so the form shows whatever mayLeave did to
    // the document before the window either stays or hands over.
    const bool goOn = m_document.mayLeave();
    showDocument();
    if (!goOn)
        return;
    // The document is handed back before the callback, which receives this window for the games
    // menu to take its place.
    m_document.handBackToGames();
    m_showGames(this);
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
        // The cursor moves back by what the refused edit added: with "abc" and the cursor at 5
        // after pasting two characters, it returns to 5 - 2 = 3. qMax keeps the position from
        // going below 0.
        const int cursor = edit->cursorPosition() - static_cast<int>(text.size() - before.size());
        {
            // Blocked so that putting the old text back does not come into onBoxChanged again.
            const QSignalBlocker blocker(edit);
            edit->setText(before);
        }
        edit->setCursorPosition(qMax(0, cursor));
        m_state.prompts->beep();
        return;
    }
    // After an accepted edit showDocument refreshes the counter, counts and enabled controls that
    // the edit can change.
    m_document.editBox(box, text);
    showDocument();
}

void QuizEditorWindow::chooseGrade(int grade)
{
    // The button group gives ids 1 to 3; any other id is ignored.
    if (grade < 1 || grade > 3)
        return;
    m_document.chooseGrade(static_cast<Category>(grade));
    showDocument();
    focusQuestion();
}

void QuizEditorWindow::clickOk()
{
    // A refused OK leaves the form as it is; after an accepted one the focus goes to New question
    // and the palettes get no target.
    if (!m_document.ok())
        return;
    showDocument();
    newQuestionButton->setFocus(Qt::OtherFocusReason);
    m_document.setPaletteTarget(-1);
}

void QuizEditorWindow::clickNewQuestion()
{
    // The same flag that enables the button is checked, so a menu item or key does nothing while
    // New question is disabled.
    if (!m_document.controls().newQuestion)
        return;
    m_document.newQuestion();
    showDocument();
    focusQuestion();
}

void QuizEditorWindow::clickDelete()
{
    // Slot and pending state are taken before the deletion, because focusQuestion runs only when
    // the deletion concerned or left a pending question or moved to another slot; otherwise the
    // focus stays where it was.
    const int before = m_document.currentSlot();
    const bool wasPending = m_document.pending();
    if (!m_document.deleteQuestion())
        return;
    showDocument();
    // Back to a question, or a new one: the question box takes the focus.
    if (wasPending || m_document.pending() || m_document.currentSlot() != before)
        focusQuestion();
}

// ---------------------------------------------------------------------------
// Files and the font

void QuizEditorWindow::newList()
{
    // The palettes are set up and the focus moved only when the document was actually reset, but
    // the form is shown in either case.
    const bool reset = m_document.newList();
    if (reset)
        palettes->setUp();
    showDocument();
    if (reset)
        focusQuestion();
}

void QuizEditorWindow::closeList()
{
    // Close is New list, run only while Close is enabled.
    if (m_document.controls().close)
        newList();
}

void QuizEditorWindow::openFile()
{
    // Only an opened file brings its own font into the boxes; a refused open shows the document
    // unchanged.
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
    // The override cursor is set and restored on the same condition, so the override stack stays
    // balanced even when no file is written.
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

QuizEditorWindow::Listing QuizEditorWindow::listing() const
{
    const QList<GameQuestion> questions = m_document.questions();
    const QString name = m_document.documentName();
    // The questions and name are copied into the lambda, so the layout prints the list as it was
    // when listing was called.
    return {m_document.font(), [questions, name](const PageMetrics &metrics) {
                return LayoutQuestionListing(questions, name, metrics);
            }};
}

bool QuizEditorWindow::mayPrint() const
{
    return m_document.controls().print;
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
    // An empty result means the dialog was cancelled; a false setFont means the document did not
    // take the font, and in both cases the boxes keep theirs.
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
    // The font is applied only when an undo or redo step has made it differ from the one the boxes
    // show.
    if (m_document.font() != m_boxesFont)
        applyDisplayFont();
    showDocument();
    focusQuestion();
}

void QuizEditorWindow::setPaletteTarget(int box)
{
    m_document.setPaletteTarget(box);
}

int QuizEditorWindow::lastBox() const
{
    // Index of the last box, from the document's box count.
    return GameFileDocument::kBoxes - 1;
}

// ---------------------------------------------------------------------------
// Import and export

bool QuizEditorWindow::mayExport() const
{
    // Export needs at least one question; exportQuestions checks the same condition.
    return m_document.count() > 0;
}

QString QuizEditorWindow::exchangeFolder() const
{
    return m_document.startFolder();
}

ImportReport QuizEditorWindow::previewImport(const ImportRead &read, Category level, bool replace) const
{
    const QList<GameQuestion> list = m_document.questions();
    // The room is the number of free places: kMaxQuestions less the questions already in the list.
    GameImport fitted = FitForGames(read, level, replace, kMaxQuestions - m_document.count());
    // The window says too when the list would still not make a game.
    if (fitted.report.imported > 0)
        fitted.report.afterwards = LevelShortfall(list + fitted.questions);
    return fitted.report;
}

void QuizEditorWindow::takeImport(const ImportRead &read, Category level, bool replace)
{
    // The questions are fitted again with the final choices instead of taking the preview's
    // result, and the room is worked out against the count at that moment.
    m_document.appendImported(
        FitForGames(read, level, replace, kMaxQuestions - m_document.count()).questions);
    showDocument();
    focusQuestion();
}

QString QuizEditorWindow::exportName() const
{
    // "Questions" stands in when the list has no name, both for the suggested file name and for
    // the export itself.
    return m_document.documentName().isEmpty() ? QStringLiteral("Questions") : m_document.documentName();
}

QList<ImportedQuestion> QuizEditorWindow::exportQuestionList(const QString &name) const
{
    return GameQuestionsForExport(m_document.questions(), name);
}

// ---------------------------------------------------------------------------
// How the document asks the user

EditorAnswer QuizEditorWindow::saveQuestion()
{
    return askSave(QString());
}

bool QuizEditorWindow::confirmDelete()
{
    return EditorFrame::confirmDelete(QString());
}

EditorAnswer QuizEditorWindow::replaceQuestion()
{
    return askReplace();
}

QString QuizEditorWindow::openPath(const QString &title, const QString &folder)
{
    return m_state.prompts->openFile(this, title, tr("Pondera Files") + QStringLiteral(" (*.pdg)"), folder);
}

QString QuizEditorWindow::savePath(const QString &folder)
{
    return m_state.prompts->saveFile(this, tr("Save As"), tr("Pondera Files") + QStringLiteral("  (*.pdg)"),
                                     folder, QString());
}

void QuizEditorWindow::tell(const QString &text)
{
    EditorFrame::tell(QString(), text);
}

ChangedFileAnswer QuizEditorWindow::askChangedFile(const QString &fileName)
{
    return EditorFrame::askChangedFile(fileName, QString());
}
