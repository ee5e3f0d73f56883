#pragma once

#include "mctest/testdocument.h"
#include "shell/commondlgs.h"
#include "widgets/wrapcheckbox.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

class CharacterPalettes;
class NewOrOldDialog;
class NewQuestionBoxDialog;
class MoveQuestionBoxDialog;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;
class SharedState;
class TestOptionsDialog;
class SharedDialogs;
class UndoActions;

// "McChoiceEditor", the multiple-choice test editor: one question at a time in
// a form (question, kind, options with their number and correct count, the
// picture), the navigation and question buttons, the character palettes and
// the File, Edit, View and Help menus. Each event calls one operation of its
// TestDocument and the window then shows what the document holds.
class TestEditorWindow final : public QMainWindow, private TestEditorDialogs
{
    Q_OBJECT
public:
    TestEditorWindow(SharedState &state, SharedDialogs &dialogs, QWidget *parent = nullptr);
    ~TestEditorWindow() override;

    TestDocument &document() { return m_document; }

    // Shown from the test runner: a new empty test, then the choice between
    // a new test and an existing one.
    void arriveFrom(QWidget *from);
    // Where "Back to Tests" leads; receives this window.
    void connectTests(std::function<void(QWidget *editor)> show);
    // What "Exit" and closing the window do once the test is safe.
    std::function<void()> quitApplication;

    // The commands, as buttons, menus and keys run them.
    void clickOk();
    void clickFirst();
    void clickPrevious();
    void clickNext();
    void clickLast();
    void clickNewQuestion();
    void clickDelete();
    void moveQuestion();
    void chooseKind(QuestionKind kind);
    void chooseOptionCount(int n);
    void loadPicture();
    void pastePicture();
    void removePicture();
    void newTest();
    void openTest();
    void closeTest();
    void save();
    void saveAs();
    // File, "Print": the print dialog, then the test to the chosen printer.
    void print();
    void printPreview();
    bool mayPrint() const;
    void insertFile();
    // File, "Import...": a learning platform's or a spreadsheet's questions
    // appended to the test, after the import window. "Export...": the test's
    // questions written for them.
    void importQuestions();
    void exportQuestions();
    void showOptions();
    void chooseFont();
    void backToTests();
    void exitEditor();

    QWidget *background = nullptr;                // Background
    QLabel *fileNameBox = nullptr;                // FileNameBox
    QLabel *questionNumber = nullptr;             // QuestionNumber
    std::array<QLineEdit *, 6> textBoxes{};       // Text1(0) to Text1(5)
    QPushButton *fontButton = nullptr;            // ComFont
    QCheckBox *fitCheck = nullptr;                // Check2
    QWidget *picture2 = nullptr;                  // Picture2
    QLabel *image1 = nullptr;                     // Image1
    QPushButton *pasteButton = nullptr;           // ComPaste
    QPushButton *loadPictureButton = nullptr;     // ComLoadPicture
    QPushButton *removePictureButton = nullptr;   // ComRemovePicture
    QRadioButton *trueFalseOption = nullptr;      // Option1
    QRadioButton *choiceOption = nullptr;         // Option2
    QGroupBox *choiceNumberBox = nullptr;         // ChoiceNumberBox
    std::array<QRadioButton *, 4> countOptions{}; // ChoiceOption(2) to ChoiceOption(5)
    QComboBox *howManyCorrect = nullptr;          // HowManyCorrect
    WrapCheckBox *tellCheck = nullptr;            // Check1
    QWidget *choicesBox = nullptr;                // ChoicesBox
    std::array<QLabel *, 5> answerLabels{};       // AnswerLabel(1) to AnswerLabel(5)
    QWidget *trueFalseBox = nullptr;              // TrueFalseBox
    QRadioButton *trueOption = nullptr;           // Option7
    QRadioButton *falseOption = nullptr;          // Option8
    QPushButton *okButton = nullptr;              // ComOK
    QPushButton *firstButton = nullptr;           // ComFirst
    QPushButton *previousButton = nullptr;        // ComPrevious
    QPushButton *nextButton = nullptr;            // ComNext
    QPushButton *lastButton = nullptr;            // ComLast
    QPushButton *newQuestionButton = nullptr;     // ComNew
    QPushButton *deleteButton = nullptr;          // ComDelete
    CharacterPalettes *palettes = nullptr;
    QTimer *timer1 = nullptr; // the new-test reset
    QTimer *timer2 = nullptr; // the start-up choice
    QTimer *timer3 = nullptr; // New: the options, then Save As

    QAction *newAction = nullptr;
    QAction *openAction = nullptr;
    QAction *closeAction = nullptr;
    QAction *saveAction = nullptr;
    QAction *saveAsAction = nullptr;
    QAction *printAction = nullptr;
    QAction *previewAction = nullptr;
    QAction *importAction = nullptr; // mnuImport
    QAction *exportAction = nullptr; // mnuExport
    QAction *backAction = nullptr;
    QAction *exitAction = nullptr;
    QAction *undoAction = nullptr; // mnuUndo
    QAction *redoAction = nullptr; // mnuRedo
    QAction *newQuestionAction = nullptr;
    QAction *deleteAction = nullptr;
    QAction *moveAction = nullptr;
    QAction *insertAction = nullptr;
    QAction *nextAction = nullptr;
    QAction *previousAction = nullptr;
    QAction *firstAction = nullptr;
    QAction *lastAction = nullptr;
    QAction *foreignAction = nullptr;
    QAction *symbolsAction = nullptr;
    QAction *optionsAction = nullptr;

    std::unique_ptr<TestOptionsDialog> optionsDialog;
    std::unique_ptr<NewOrOldDialog> newOrOld;
    std::unique_ptr<NewQuestionBoxDialog> newQuestionBox;
    std::unique_ptr<MoveQuestionBoxDialog> moveQuestionBox;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void buildButtons();
    void buildMenus();
    void onTimer1();
    void onTimer2();
    void onTimer3();
    void startupChoice();
    // After a cancelled Save As or Open of a test without a name.
    void chooseAgainIfUnnamed();
    void showDocument();
    void showPicture();
    void layoutPicture(const QImage &image, bool fit);
    void showControls();
    void applyDisplayFont();
    void showUndone();
    void focusQuestion();
    QString startFolder() const;
    void placePictureBytes(const QByteArray &bytes);

    // TestEditorDialogs: how the document asks the user.
    TestEditorAnswer askSave() override;
    QString openTestPath(const QString &folder) override;
    QString saveTestPath(const QString &folder, const QString &proposed) override;
    TestEditorAnswer askReplace() override;
    void tell(const QString &sound, const QString &text) override;
    ChangedFileAnswer askChangedFile(const QString &fileName) override;

    SharedState &m_state;
    SharedDialogs &m_dialogs;
    TestDocument m_document;
    CommonDlgs m_fontDialog;
    QWidget *m_client = nullptr;
    int m_paletteTarget = -1;
    bool m_filling = false;
    std::function<void(QWidget *)> m_showTests;
    std::unique_ptr<UndoActions> m_undoActions;
};
