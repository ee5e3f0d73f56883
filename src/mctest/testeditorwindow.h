#pragma once

#include "mctest/testdocument.h"
#include "shell/commondlgs.h"
#include "shell/editorframe.h"
#include "widgets/wrapcheckbox.h"

#include <array>
#include <functional>
#include <memory>

class NewOrOldDialog;
class NewQuestionBoxDialog;
class MoveQuestionBoxDialog;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class TestOptionsDialog;

// "McChoiceEditor", the multiple-choice test editor: one question at a time in
// a form (question, kind, options with their number and correct count, the
// picture), the navigation and question buttons, the character palettes and
// the File, Edit, View and Help menus of the editor frame. Each event calls
// one operation of its TestDocument and the window then shows what the
// document holds.
class TestEditorWindow final : public EditorFrame, private TestEditorDialogs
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

    // The commands, as buttons, menus and keys run them.
    void clickOk() override;
    void clickNewQuestion() override;
    void clickDelete() override;
    void moveQuestion();
    void chooseKind(QuestionKind kind);
    void chooseOptionCount(int n);
    void loadPicture();
    void pastePicture();
    void removePicture();
    void newTest();
    void openTest();
    void closeTest();
    void save() override;
    void saveAs() override;
    // Printing goes with Save As, for a test that has confirmed questions.
    bool mayPrint() const override;
    void insertFile() override;
    void showOptions();
    void chooseFont() override;
    void backToTests();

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
    QTimer *timer1 = nullptr;                     // the new-test reset
    QTimer *timer2 = nullptr;                     // the start-up choice
    QTimer *timer3 = nullptr;                     // New: the options, then Save As

    QAction *moveAction = nullptr;
    QAction *optionsAction = nullptr;

    std::unique_ptr<TestOptionsDialog> optionsDialog;
    std::unique_ptr<NewOrOldDialog> newOrOld;
    std::unique_ptr<NewQuestionBoxDialog> newQuestionBox;
    std::unique_ptr<MoveQuestionBoxDialog> moveQuestionBox;

private:
    void buildForm();
    void onTimer1();
    void onTimer2();
    void onTimer3();
    void startupChoice();
    // After a cancelled Save As or Open of a test without a name.
    void chooseAgainIfUnnamed();
    void showPicture();
    void layoutPicture(const QImage &image, bool fit);
    void showControls();
    void applyDisplayFont();
    QString startFolder() const;
    void placePictureBytes(const QByteArray &bytes);

    // The frame's hooks.
    void showDocument() override;
    void focusQuestion() override;
    bool mayLeave() override;
    void showUndone() override;
    void setPaletteTarget(int box) override;
    int lastBox() const override;
    Listing listing() const override;
    bool mayExport() const override;
    ExchangeSide exchangeSide() const override { return ExchangeSide::Tests; }
    QString exchangeFolder() const override;
    ImportReport previewImport(const ImportRead &read, Category level, bool replace) const override;
    void takeImport(const ImportRead &read, Category level, bool replace) override;
    QList<ImportedQuestion> exportQuestionList(const QString &name) const override;
    QString exportName() const override;

    // TestEditorDialogs: how the document asks the user.
    EditorAnswer askSave() override;
    QString openTestPath(const QString &folder) override;
    QString saveTestPath(const QString &folder, const QString &proposed) override;
    EditorAnswer askReplace() override;
    void tell(const QString &sound, const QString &text) override;
    ChangedFileAnswer askChangedFile(const QString &fileName) override;

    TestDocument m_document;
    CommonDlgs m_fontDialog;
    int m_paletteTarget = -1;
    bool m_filling = false;
    std::function<void(QWidget *)> m_showTests;
};
