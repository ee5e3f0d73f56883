#pragma once

#include "questions/editormessages.h"
#include "questions/exchangeformats.h"
#include "questions/questionimport.h"
#include "shell/edithistory.h"
#include "shell/printlayout.h"

#include <QColor>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class CharacterPalettes;
class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class SharedDialogs;
class SharedState;
class UndoActions;
struct PalettePlaces;

// The floor both editors stand on: the client area and the form's panel
// (`Background`) at the editor's size, kept centred; the menus File, Edit,
// View and Help with the commands they share (New, Open, Close, Save, Save
// As, Print, Print Preview, Import, Export, back to where the editor came
// from, Exit, Undo and Redo, the question buttons and the palettes); Enter
// and the arrow keys in the form's text boxes; the save, delete, replace and
// changed-on-disk questions to the user; and leaving the program.
//
// An editor keeps only what is its own: building its form, showing its
// document, and the operations of that document, through the hooks below.
class EditorFrame : public QMainWindow
{
    Q_OBJECT
public:
    // What tells the editors apart to the frame.
    struct Look
    {
        QString objectName; // the window's name
        QString clientName; // its client area's
        QString caption;    // its title
        QColor colour;      // the client area and the panel
    };

    ~EditorFrame() override;

    // What "Exit" and closing the window do once the document is safe.
    std::function<void()> quitApplication;

    // The commands of the buttons, menus and keys.
    virtual void clickOk() = 0;
    virtual void clickNewQuestion() = 0;
    virtual void clickDelete() = 0;
    // The arrows: another question shown, its question box taking the focus.
    void clickFirst();
    void clickPrevious();
    void clickNext();
    void clickLast();
    virtual void save() = 0;
    virtual void saveAs() = 0;
    virtual void insertFile() = 0;
    virtual void chooseFont() = 0;
    // File, "Print": the print dialog, then the listing to the chosen
    // printer; "Print Preview" the same listing in a preview window.
    void print();
    void printPreview();
    // File, "Import...": a learning platform's or a spreadsheet's questions
    // appended to the document, after the import window. "Export...": the
    // document's questions written for them.
    void importQuestions();
    void exportQuestions();
    // "Exit" is closing the window: the quit that follows closes every
    // window, this one among them, so the save question is asked in one
    // place only, once.
    void exitEditor();

    QWidget *background = nullptr;            // Background, the panel the form lies on
    QPushButton *okButton = nullptr;          // ComOK
    QPushButton *newQuestionButton = nullptr; // ComNew
    QPushButton *deleteButton = nullptr;      // ComDelete
    QPushButton *firstButton = nullptr;       // ComFirst
    QPushButton *previousButton = nullptr;    // ComPrevious
    QPushButton *nextButton = nullptr;        // ComNext
    QPushButton *lastButton = nullptr;        // ComLast
    CharacterPalettes *palettes = nullptr;

    QMenu *fileMenu = nullptr; // mnuFile
    QAction *newAction = nullptr;
    QAction *openAction = nullptr;
    QAction *closeAction = nullptr;
    QAction *saveAction = nullptr;
    QAction *saveAsAction = nullptr;
    QAction *printAction = nullptr;   // mnuPrint
    QAction *previewAction = nullptr; // mnuPrintPreview
    QAction *importAction = nullptr;  // mnuImport
    QAction *exportAction = nullptr;  // mnuExport
    QAction *backAction = nullptr;
    QAction *exitAction = nullptr;
    QMenu *editMenu = nullptr;     // mnuEdit
    QAction *undoAction = nullptr; // mnuUndo
    QAction *redoAction = nullptr; // mnuRedo
    QAction *newQuestionAction = nullptr;
    QAction *deleteAction = nullptr;
    QAction *insertAction = nullptr;
    QMenu *viewMenu = nullptr; // mnuView
    QAction *nextAction = nullptr;
    QAction *previousAction = nullptr;
    QAction *firstAction = nullptr;
    QAction *lastAction = nullptr;
    QAction *foreignAction = nullptr; // mnuForeign
    QAction *symbolsAction = nullptr; // mnuSymbols
    QMenu *helpMenu = nullptr;        // menuHelp

protected:
    // The document is the editor's own member: it is kept, not used, until
    // the editor's constructor builds the menus.
    EditorFrame(SharedState &state, SharedDialogs &dialogs, const Look &look, EditedDocument &document,
                QWidget *parent = nullptr);

    // One of the question buttons in Verdana 14.25, 615 twips high.
    struct ButtonPlace
    {
        int left;
        int top;
        int width;
    };
    struct ButtonPlaces
    {
        ButtonPlace ok, newQuestion, deleteQuestion, first, previous, next, last;
    };
    // Makes the question buttons in the order the editor's Tab goes through
    // them (OK first, then the arrows first or the question buttons first).
    void makeQuestionButtons(const ButtonPlaces &places, bool arrowsFirst);

    // The menus, with what tells the editors apart in them.
    struct HelpItem
    {
        const char *name;
        const char *text;
        int page;
    };
    struct MenuPlan
    {
        std::function<void()> newDocument, openDocument, closeDocument, goBack;
        QString backText;
        // Items of the editor's own after "Delete Question" and after "Symbols".
        std::function<void(QMenu *)> editExtras, viewExtras;
        std::vector<HelpItem> help;
        // The help window is shown modal (the test editor) or beside the
        // editor (the games editor).
        bool modalHelp = false;
    };
    void buildMenus(const MenuPlan &plan);
    // A named item of a menu that runs handler.
    QAction *addItem(QMenu *menu, const char *name, const QString &text, std::function<void()> handler);

    // The palettes at their places, typing into the box target gives.
    void makePalettes(const PalettePlaces &places, std::function<QWidget *()> target);
    // The form's text boxes: Enter goes on to the next box (or is OK), the
    // arrows move between them, the focus names the palettes' box, and
    // Undo and Redo leave a box's own typing to the box.
    void watchBoxes(const QList<QLineEdit *> &boxes);
    // Call last in the editor's constructor: the window takes its size.
    void finishBuilding();

    // Enables the frame's buttons and items from what the document allows.
    struct Controls
    {
        bool ok, newQuestion, deleteQuestion, first, previous, next, last;
        bool save, saveAs, print, insertFile, close, exporting;
    };
    // With the Undo and Redo items and Import as the document stands.
    void showControls(const Controls &c);

    // The questions to the user, with their dialogs, after sound (none when empty).
    EditorAnswer askSave(const QString &sound);
    bool confirmDelete(const QString &sound);
    EditorAnswer askReplace();
    ChangedFileAnswer askChangedFile(const QString &fileName, const QString &sound);
    void tell(const QString &sound, const QString &text);

    // The hooks an editor fills in.
    virtual void showDocument() = 0;
    // The save question before the document is left; false when the user
    // stays.
    virtual bool mayLeave() = 0;
    // The question box takes the focus (and the palettes type into it).
    virtual void focusQuestion() = 0;
    // After Undo or Redo: the document as the step left it.
    virtual void showUndone() = 0;
    // The box the palettes type into: -1 for none.
    virtual void setPaletteTarget(int box) = 0;
    // The last box Enter and Down reach.
    virtual int lastBox() const = 0;
    // What is printed: the font and the pages for a page size. Empty layout:
    // nothing to print.
    struct Listing
    {
        DisplayFont font;
        std::function<Printout(const PageMetrics &)> layout;
    };
    virtual Listing listing() const = 0;
    virtual bool mayPrint() const = 0;
    virtual bool mayExport() const = 0;
    // Import and export: the side of the program this editor is, where the
    // file dialogs start, and what the import window shows and takes in.
    virtual ExchangeSide exchangeSide() const = 0;
    virtual QString exchangeFolder() const = 0;
    virtual ImportReport previewImport(const ImportRead &read, Category level, bool replace) const = 0;
    virtual void takeImport(const ImportRead &read, Category level, bool replace) = 0;
    // The document's questions for export and the name the file is offered
    // under.
    virtual QList<ImportedQuestion> exportQuestionList(const QString &name) const = 0;
    virtual QString exportName() const = 0;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    SharedState &m_state;
    SharedDialogs &m_dialogs;
    QWidget *m_client = nullptr;

private:
    void showHelp(int page, bool modal);
    void go(bool (EditedDocument::*step)());

    EditedDocument &m_editedDocument;
    QList<QLineEdit *> m_boxes;
    std::unique_ptr<UndoActions> m_undoActions;
};
