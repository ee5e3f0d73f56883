/*
 * Provides the window shell that the question editors share: a centred panel, question buttons,
 * menus, character palettes and the questions put to the user. The document is reached only
 * through EditedDocument and through hooks such as listing, showDocument, clickOk, mayLeave and
 * exchangeSide. Building runs in order: the constructor makes the client and panel;
 * makeQuestionButtons and buildMenus follow; makePalettes and watchBoxes need the menu actions and
 * UndoActions that buildMenus creates; finishBuilding then sizes the window around the menu bar.
 * showControls sets each button and its menu twin together, and eventFilter moves the focus
 * between the watched boxes and keeps the palettes aimed at the focused one.
 */
#include "shell/editorframe.h"

#include "shell/dialogs.h"
#include "shell/helpwindows.h"
#include "shell/importdialog.h"
#include "shell/printing.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "shell/undoactions.h"
#include "widgets/accessiblecontrol.h"
#include "widgets/charpalettes.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {
// The form's panel at every editor's size, in twips.
constexpr int kPanelWidth = 18000;
constexpr int kPanelHeight = 13155;
} // namespace

// The window, its client and the panel all take the look's colour, so no gap between them shows a
// different fill.
EditorFrame::EditorFrame(SharedState &state, SharedDialogs &dialogs, const Look &look,
                         EditedDocument &document, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_dialogs(dialogs), m_editedDocument(document)
{
    setObjectName(look.objectName);
    setWindowTitle(look.caption);
    setBackground(this, look.colour);
    // The default for closing an editor is to quit the application; the member can be replaced to
    // do something else after an accepted close.
    quitApplication = [] { QApplication::quit(); };

    m_client = new QWidget(this);
    m_client->setObjectName(look.clientName);
    setBackground(m_client, look.colour);
    setCentralWidget(m_client);
    // The client is watched so that the fixed-size panel is re-centred whenever the window is
    // resized.
    m_client->installEventFilter(this);

    background = new QWidget(m_client);
    background->setObjectName(QStringLiteral("Background"));
    background->resize(tw(kPanelWidth), tw(kPanelHeight));
    setBackground(background, look.colour);
}

EditorFrame::~EditorFrame() = default;

void EditorFrame::finishBuilding()
{
    // The menu bar's height is added, so the client below it is exactly the panel's size. This
    // must run after buildMenus, because the menus change that height.
    resize(tw(kPanelWidth), tw(kPanelHeight) + menuBar()->sizeHint().height());
    m_client->resize(tw(kPanelWidth), tw(kPanelHeight));
    centrePanel(m_client, background);
}

// ---------------------------------------------------------------------------
// Building

void EditorFrame::makeQuestionButtons(const ButtonPlaces &places, bool arrowsFirst)
{
    // Every question button is 615 high in Verdana 14.25 and may shrink to 8 points to keep its
    // caption whole.
    auto make = [this](const char *name, const QString &text, const ButtonPlace &place) {
        QPushButton *button = verdanaButton(background, QString::fromLatin1(name), text, place.left,
                                            place.top, place.width, 615, 14.25);
        // A caption longer in another language is written smaller, never cut.
        keepTextWhole(button, button->font(), 8);
        return button;
    };
    // Creation order sets the default tab order among the panel's children, so arrowsFirst decides
    // whether Tab reaches the arrows or New and Delete first.
    auto makeQuestion = [&] {
        newQuestionButton = make("ComNew", tr("New Question"), places.newQuestion);
        deleteButton = make("ComDelete", tr("Delete Question"), places.deleteQuestion);
    };
    okButton = make("ComOK", tr("OK"), places.ok);
    if (!arrowsFirst)
        makeQuestion();
    firstButton = make("ComFirst", QStringLiteral("<<"), places.first);
    previousButton = make("ComPrevious", QStringLiteral("<"), places.previous);
    nextButton = make("ComNext", QStringLiteral(">"), places.next);
    lastButton = make("ComLast", QStringLiteral(">>"), places.last);
    nameQuestionArrows(firstButton, previousButton, nextButton, lastButton);
    if (arrowsFirst)
        makeQuestion();

    // Connected only after all seven exist, because New and Delete may be made after the arrows.
    connect(okButton, &QPushButton::clicked, this, [this] { clickOk(); });
    connect(newQuestionButton, &QPushButton::clicked, this, [this] { clickNewQuestion(); });
    connect(deleteButton, &QPushButton::clicked, this, [this] { clickDelete(); });
    connect(firstButton, &QPushButton::clicked, this, [this] { clickFirst(); });
    connect(previousButton, &QPushButton::clicked, this, [this] { clickPrevious(); });
    connect(nextButton, &QPushButton::clicked, this, [this] { clickNext(); });
    connect(lastButton, &QPushButton::clicked, this, [this] { clickLast(); });
}

QAction *EditorFrame::addItem(QMenu *menu, const char *name, const QString &text,
                              std::function<void()> handler)
{
    // The object name lets each action be found by name, as the buttons are.
    QAction *a = menu->addAction(text, this, std::move(handler));
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

void EditorFrame::buildMenus(const MenuPlan &plan)
{
    fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("mnuFile"));
    // New, Open, Close and Back run the plan's handlers; the remaining items run the frame's own
    // methods.
    newAction = addItem(fileMenu, "mnuNew", tr("&New"), plan.newDocument);
    newAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    openAction = addItem(fileMenu, "mnuOpen", tr("&Open"), plan.openDocument);
    openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    closeAction = addItem(fileMenu, "mnuClose", tr("&Close"), plan.closeDocument);
    fileMenu->addSeparator();
    saveAction = addItem(fileMenu, "mnuSave", tr("&Save"), [this] { save(); });
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAsAction = addItem(fileMenu, "mnuSaveAs", tr("Save &As"), [this] { saveAs(); });
    printAction = addItem(fileMenu, "mnuPrint", tr("&Print"), [this] { print(); });
    printAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // Print and Preview start disabled until showControls enables them.
    printAction->setEnabled(false);
    previewAction = addItem(fileMenu, "mnuPrintPreview", tr("Print Pre&view"), [this] { printPreview(); });
    previewAction->setEnabled(false);
    fileMenu->addSeparator();
    importAction = addItem(fileMenu, "mnuImport", tr("&Import…"), [this] { importQuestions(); });
    exportAction = addItem(fileMenu, "mnuExport", tr("Expor&t…"), [this] { exportQuestions(); });
    fileMenu->addSeparator();
    backAction = fileMenu->addAction(plan.backText, this, plan.goBack);
    backAction->setObjectName(QStringLiteral("mnuBack"));
    exitAction = addItem(fileMenu, "mnuExit", tr("E&xit"), [this] { exitEditor(); });

    editMenu = menuBar()->addMenu(tr("&Edit"));
    editMenu->setObjectName(QStringLiteral("mnuEdit"));
    newQuestionAction =
        addItem(editMenu, "mnuNewQuestion", tr("&New Question"), [this] { clickNewQuestion(); });
    deleteAction = addItem(editMenu, "mnuDelete", tr("&Delete Question"), [this] { clickDelete(); });
    // The plan's extra Edit items go before the separator, with New and Delete Question.
    if (plan.editExtras)
        plan.editExtras(editMenu);
    editMenu->addSeparator();
    insertAction = addItem(editMenu, "mnuInsert", tr("&Insert File"), [this] { insertFile(); });
    // UndoActions gets three callbacks: undo and redo return whether the document stepped, and
    // showUndone redraws afterwards.
    m_undoActions = std::make_unique<UndoActions>(
        editMenu, UndoActions::Steps{[this] { return m_editedDocument.undo(); },
                                     [this] { return m_editedDocument.redo(); }, [this] { showUndone(); }});
    undoAction = m_undoActions->undoAction;
    redoAction = m_undoActions->redoAction;

    viewMenu = menuBar()->addMenu(tr("&View"));
    viewMenu->setObjectName(QStringLiteral("mnuView"));
    nextAction = addItem(viewMenu, "mnuNext", tr("&Next Question"), [this] { clickNext(); });
    previousAction = addItem(viewMenu, "mnuPrevious", tr("&Previous Question"), [this] { clickPrevious(); });
    firstAction = addItem(viewMenu, "mnuFirst", tr("&First Question"), [this] { clickFirst(); });
    lastAction = addItem(viewMenu, "mnuLast", tr("&Last Question"), [this] { clickLast(); });
    viewMenu->addSeparator();
    foreignAction = viewMenu->addAction(tr("Foreign &Characters"));
    foreignAction->setObjectName(QStringLiteral("mnuForeign"));
    symbolsAction = viewMenu->addAction(tr("&Symbols"));
    symbolsAction->setObjectName(QStringLiteral("mnuSymbols"));
    if (plan.viewExtras)
        plan.viewExtras(viewMenu);

    helpMenu = menuBar()->addMenu(helpMenuTitle());
    helpMenu->setObjectName(QStringLiteral("menuHelp"));
    // Each help item captures its own page and whether the plan wants modal help.
    for (const HelpItem &item : plan.help)
        addItem(helpMenu, item.name, item.text,
                [this, page = item.page, modal = plan.modalHelp] { showHelp(page, modal); });
}

// Must follow buildMenus: attachMenu links the palettes to the Foreign Characters and Symbols
// actions, which buildMenus creates.
void EditorFrame::makePalettes(const PalettePlaces &places, std::function<QWidget *()> target)
{
    palettes = new CharacterPalettes(background, places);
    palettes->target = std::move(target);
    palettes->attachMenu(foreignAction, symbolsAction);
}

// The list's order is the order that Enter, Up and Down move the focus in. Must follow buildMenus,
// since m_undoActions is made there.
void EditorFrame::watchBoxes(const QList<QLineEdit *> &boxes)
{
    m_boxes = boxes;
    for (QLineEdit *box : boxes)
        box->installEventFilter(this);
    m_undoActions->watchBoxes({boxes.begin(), boxes.end()});
}

// ---------------------------------------------------------------------------
// Showing

void EditorFrame::showControls(const Controls &c)
{
    // Each button and its menu twin take the same flag. Print and Preview share c.print, and
    // Import is asked of the document, not taken from c.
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
    importAction->setEnabled(m_editedDocument.canImport());
    exportAction->setEnabled(c.exporting);
    m_undoActions->show(m_editedDocument.history(), m_editedDocument.mayUndo());
}

void EditorFrame::go(bool (EditedDocument::*step)())
{
    // The display is redrawn and the question refocused only when the document accepted the step.
    if (!(m_editedDocument.*step)())
        return;
    showDocument();
    focusQuestion();
}

void EditorFrame::clickFirst()
{
    go(&EditedDocument::goFirst);
}

void EditorFrame::clickPrevious()
{
    go(&EditedDocument::goPrevious);
}

void EditorFrame::clickNext()
{
    go(&EditedDocument::goNext);
}

void EditorFrame::clickLast()
{
    go(&EditedDocument::goLast);
}

void EditorFrame::showHelp(int page, bool modal)
{
    EditorHelpDialog &help = m_dialogs.editorHelp();
    // Modal help opens at the page and runs through the prompts. Otherwise the window is centred
    // on this editor before opening, and the call returns at once.
    if (modal) {
        help.openAt(page);
        m_state.prompts->showModal(&help);
        return;
    }
    help.centreOn(this);
    help.openAt(page);
}

// ---------------------------------------------------------------------------
// Printing, import and export

void EditorFrame::print()
{
    if (!mayPrint())
        return;
    // The listing is fetched only after mayPrint allows it, and its font and layout are passed on
    // together.
    const Listing what = listing();
    PrintWithDialog(*m_state.prompts, this, what.font, what.layout);
}

void EditorFrame::printPreview()
{
    if (!mayPrint())
        return;
    const Listing what = listing();
    PreviewWithDialog(*m_state.prompts, this, what.font, what.layout);
}

void EditorFrame::importQuestions()
{
    if (!m_editedDocument.canImport())
        return;
    const ExchangeSide side = exchangeSide();
    const QString path = m_state.prompts->openFile(this, tr("Import"), importFilter(), exchangeFolder());
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    const ImportRead read = ReadImportFile(path);
    // A file that cannot be read plays the mistake sound and shows the reader's message; no dialog
    // opens.
    if (!read.ok) {
        m_state.sound.play(QStringLiteral("Mistake.wav"));
        m_state.prompts->message(this, read.message);
        return;
    }
    auto *dialog = exchangeDialogOf<ImportDialog>(this, m_state);
    // The preview callback uses the local read result. It is called while the modal dialog runs,
    // before this function returns.
    dialog->prepare(
        path, read.format, side == ExchangeSide::Games,
        [this, &read](Category level, bool replace) { return previewImport(read, level, replace); });
    if (m_state.prompts->showModal(dialog) != QDialog::Accepted)
        return;
    // The level and replace choice are read from the dialog after it was accepted.
    takeImport(read, dialog->level(), dialog->replace());
}

void EditorFrame::exportQuestions()
{
    if (!mayExport())
        return;
    auto *dialog = exchangeDialogOf<ExportDialog>(this, m_state);
    dialog->prepare(exchangeSide());
    if (m_state.prompts->showModal(dialog) != QDialog::Accepted)
        return;
    const ImportFormat format = dialog->format();
    const QString name = exportName();
    const QString path = chooseExportPath(*m_state.prompts, this, format, exchangeFolder(), name);
    // An empty path means the user gave up choosing where to save.
    if (path.isEmpty())
        return;
    // The export name is used both for the questions listed and by the format's writer.
    const QByteArray bytes = exchangeFormat(format).write(exportQuestionList(name), name);
    if (!writeExportFile(path, bytes))
        m_state.prompts->message(this, messages::cannotWrite);
}

// ---------------------------------------------------------------------------
// The questions to the user

EditorAnswer EditorFrame::askSave(const QString &sound)
{
    // An empty sound name plays nothing, here and in confirmDelete, askChangedFile and tell.
    if (!sound.isEmpty())
        m_state.sound.play(sound);
    SaveBoxDialog &box = m_dialogs.saveBox();
    box.centreOn(this);
    m_state.prompts->showModal(&box);
    // SaveBox resets its answer on each showing, so closing it without a button gives Cancel here.
    return box.answer();
}

bool EditorFrame::confirmDelete(const QString &sound)
{
    if (!sound.isEmpty())
        m_state.sound.play(sound);
    MessageBox2Dialog &box = m_dialogs.messageBox2();
    box.centreOn(this);
    // Started before the modal showing, so Yes gets the focus once the box is up.
    box.startFocusTimer();
    return m_state.prompts->showModal(&box) == QDialog::Accepted;
}

EditorAnswer EditorFrame::askReplace()
{
    switch (m_state.prompts->askYesNoCancel(this, messages::replaceFile)) {
    case PromptAnswer::Yes:
        return EditorAnswer::Yes;
    case PromptAnswer::No:
        return EditorAnswer::No;
    case PromptAnswer::Cancel:
        break;
    }
    // Cancel, and any answer outside the three, becomes Cancel.
    return EditorAnswer::Cancel;
}

ChangedFileAnswer EditorFrame::askChangedFile(const QString &fileName, const QString &sound)
{
    if (!sound.isEmpty())
        m_state.sound.play(sound);
    switch (
        m_state.prompts->choose(this, messages::changedOnDisk(fileName), messages::changedOnDiskButtons)) {
    // The indices follow the order of changedOnDiskButtons: 0 is Save As, 1 is Overwrite, and
    // anything else, such as a closed prompt, is Cancel.
    case 0:
        return ChangedFileAnswer::SaveAs;
    case 1:
        return ChangedFileAnswer::Overwrite;
    default:
        return ChangedFileAnswer::Cancel;
    }
}

void EditorFrame::tell(const QString &sound, const QString &text)
{
    if (!sound.isEmpty())
        m_state.sound.play(sound);
    m_state.prompts->message(this, text);
}

// ---------------------------------------------------------------------------
// Keys and leaving

void EditorFrame::exitEditor()
{
    // Goes through closeEvent, so leaving is asked about just as when the window is closed.
    close();
}

bool EditorFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize) {
        centrePanel(m_client, background);
        // Returning false lets the client handle its own resize after the panel is re-centred.
        return false;
    }
    // Anything that is not a watched box gives -1, because qobject_cast yields null for
    // non-line-edits.
    const int i = m_boxes.indexOf(qobject_cast<QLineEdit *>(watched));
    if (i < 0)
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // The palettes write into whichever watched box last took the focus.
        setPaletteTarget(i);
    } else if (event->type() == QEvent::KeyPress) {
        const int last = lastBox();
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter confirms when OK is enabled; otherwise it moves to the next box. It is
            // consumed even on the last box, where it does nothing.
            if (okButton->isEnabled())
                clickOk();
            else if (i < last)
                m_boxes[i + 1]->setFocus(Qt::TabFocusReason);
            return true;
        case Qt::Key_Down:
            // Movement is bounded by lastBox(), not the list's size. Down on the last box falls
            // through to the base, and so does Up on the first box.
            if (i >= last)
                break;
            m_boxes[i + 1]->setFocus(Qt::TabFocusReason);
            return true;
        case Qt::Key_Up:
            if (i == 0)
                break;
            m_boxes[i - 1]->setFocus(Qt::BacktabFocusReason);
            return true;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void EditorFrame::keyPressEvent(QKeyEvent *event)
{
    // Enter elsewhere in the window confirms too, but only while OK is enabled.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && okButton->isEnabled()) {
        clickOk();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void EditorFrame::closeEvent(QCloseEvent *event)
{
    // A refused leave redraws the document so the user sees what held it back.
    if (!mayLeave()) {
        event->ignore();
        showDocument();
        return;
    }
    // The shared state may still refuse to quit after the document agreed to leave.
    if (!m_state.mayQuit()) {
        event->ignore();
        return;
    }
    event->accept();
    // Runs only after the close is accepted; by default it quits the whole application.
    if (quitApplication)
        quitApplication();
}
