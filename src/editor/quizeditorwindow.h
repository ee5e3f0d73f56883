#pragma once

#include "editor/gamefiledocument.h"
#include "shell/commondlgs.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

class CharacterPalettes;
class QAction;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;
class SharedState;
class SharedDialogs;
class UndoActions;

// "QuizEditor", the games editor: one question of the list at a time in five
// text boxes with its grade, the counts per grade, the navigation buttons, the
// character palettes and the File, Edit, View and Help menus. Each event calls
// one operation of its GameFileDocument; the window then shows what the
// document holds. The document's questions to the user go through the shared
// dialogs (SaveBox, MessageBox2) and the prompts.
class QuizEditorWindow final : public QMainWindow, private EditorDialogs
{
    Q_OBJECT
public:
    QuizEditorWindow(SharedState &state, SharedDialogs &dialogs, QWidget *parent = nullptr);
    ~QuizEditorWindow() override;

    GameFileDocument &document() { return m_document; }

    // Back to the games menu: receives this window, for the menu to take its
    // place. Until it is set "Back to games" is disabled.
    void connectGames(std::function<void(QWidget *editor)> show);
    // What "Exit" and closing the window do once the list is safe.
    std::function<void()> quitApplication;

    // The start-up timer: the games menu starts it when it shows the editor;
    // it resets the editor to a new, empty list.
    void startTimer1();

    // The window's commands, as its buttons, menus and keys run them.
    void clickOk();
    void clickNewQuestion();
    void clickDelete();
    void clickFirst();
    void clickPrevious();
    void clickNext();
    void clickLast();
    void chooseGrade(int grade); // 1 Easy, 2 Medium, 3 Difficult
    void newList();
    void openFile();
    void closeList();
    void save();
    void saveAs();
    // File, "Print": the print dialog, then the list to the chosen printer.
    void print();
    void printPreview();
    void insertFile();
    // File, "Import...": a learning platform's or a spreadsheet's questions
    // appended to the list, after the import window. "Export...": the list
    // written for them.
    void importQuestions();
    void exportQuestions();
    void chooseFont();
    void backToGames();
    void exitEditor();
    void showHelp(int page);

    QWidget *background = nullptr;                                 // Background
    QLabel *fileNameBox = nullptr;                                 // FileNameBox
    QLabel *questionNumber = nullptr;                              // QuestionNumber
    QPushButton *fontButton = nullptr;                             // ComFont
    std::array<QLineEdit *, GameFileDocument::kBoxes> textBoxes{}; // Text1(0) to Text1(4)
    std::array<QRadioButton *, 3> gradeOptions{};                  // Options(1) to Options(3)
    QPushButton *okButton = nullptr;                               // ComOK
    QPushButton *newQuestionButton = nullptr;                      // ComNew
    QPushButton *deleteButton = nullptr;                           // ComDelete
    QPushButton *firstButton = nullptr;                            // ComFirst
    QPushButton *previousButton = nullptr;                         // ComPrevious
    QPushButton *nextButton = nullptr;                             // ComNext
    QPushButton *lastButton = nullptr;                             // ComLast
    QWidget *picture1 = nullptr;                                   // Picture1
    std::array<QLabel *, 3> addUp{};                               // AddUp(1) to AddUp(3)
    CharacterPalettes *palettes = nullptr;
    QTimer *timer1 = nullptr;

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
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void buildCounts();
    void buildButtons();
    void buildMenus();
    void onTimer1();
    void onBoxChanged(int box, const QString &text);
    void showDocument();
    void applyDisplayFont();
    void showUndone();
    void focusQuestion();

    // EditorDialogs: how the document asks the user.
    EditorAnswer saveQuestion() override;
    bool confirmDelete() override;
    EditorAnswer replaceQuestion() override;
    QString openPath(const QString &title, const QString &folder) override;
    QString savePath(const QString &folder) override;
    void tell(const QString &text) override;
    ChangedFileAnswer askChangedFile(const QString &fileName) override;

    SharedState &m_state;
    SharedDialogs &m_dialogs;
    GameFileDocument m_document;
    CommonDlgs m_fontDialog;
    QWidget *m_client = nullptr;
    QButtonGroup *m_gradeGroup = nullptr;
    std::function<void(QWidget *)> m_showGames;
    std::unique_ptr<UndoActions> m_undoActions;
    // The display font the boxes stand for: taken by them when a file is
    // opened or a font chosen (a new list keeps their first look).
    DisplayFont m_boxesFont;
};
